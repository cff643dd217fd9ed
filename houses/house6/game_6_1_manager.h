// Screen 6-1, the bear's apiary. Bees fly in from the screen edges in three
// waves and hover at the hives; the child drives each away with the held
// smoker. Then a tap slides each hive's roof open, each comb is dragged into
// the extractor and emptied by circling the crank's ring of arrows, the
// picture zooms to the extractor while a jar fills with honey, and the bear
// walks in, sad, dreaming of a house. Next leads on to 6-2.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"
#include "scene/idle_help.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine
class Game_6_1_Bee_spawner;
class g_11_ProgressBar;
class G61_Smoker;
class G61_Sota;
class G61_HonetBucket;
class G61_Banka;
class G61_Hive;
class G31_Rabbit;

// One bee wave: x small bees, y big bees, and z the job count at which the wave is over.
struct Vector3Int {
    int x = 0, y = 0, z = 0;
};

class Game_6_1_manager : public Game_Manager {
    ENGINE_CLASS(Game_6_1_manager, Game_Manager)
public:
    Game_6_1_Bee_spawner* m_Bee_Spawner = nullptr;
    g_11_ProgressBar* m_Progress_Bar = nullptr;
    G61_Smoker* m_Smoker = nullptr;
    std::vector<Vector3Int> m_Bee_Waves;
    std::vector<G61_Sota*> m_Sotas;
    G61_HonetBucket* m_HoneyBucket = nullptr;
    engine::Vec3 v_HoneyBucket_offset{1, 1, 1};
    G61_Banka* m_Banka = nullptr;
    engine::Vec2 v_Ortho_timer{1, 1};
    engine::Transform* m_Map_tr = nullptr;
    engine::Vec3 v_Map_start_scale{1, 1, 1};
    engine::Vec3 v_Map_honey_scale{1.2f, 1.2f, 1.2f};
    G31_Rabbit* m_Bear = nullptr;
    int i_bee_counter = 0;
    const engine::AudioClip* a_Bee_one = nullptr;
    const engine::AudioClip* a_Bee_many = nullptr;
    const engine::AudioClip* a_Honey_Flow = nullptr;

    // What the progress bar shows it counts on this screen.
    const engine::Sprite* m_Progress_Icon = nullptr;
    // The hint for circling the crank (a hand going round the ring), shown
    // while a comb waits in the extractor.
    CFingerPrms m_Crank_Finger;

    static void RegisterMethods(engine::MethodBuilder<Game_6_1_manager>& m);

    void Init_AtStart() override;
    void BackButton() override;
    void DisableManager() override;
    void Event1_On_Screen() override;
    void Event2_Off_Screen() override;
    void JobComplite() override;
    void Complite(std::string _string, bool _value) override;
    void ItemCounter(int _num) override;
    void ItemTaken() override;
    void StartHoney();
    // The gesture of the step the child is at, for the hint that comes back to a waiting child.
    bool StepHint(IdleGesture& out) override;

    engine::Routine IActivate() override;
    engine::Routine IBeesComplite();
    engine::Routine IDelayedBeesComplited();
    engine::Routine IDelayedRoothsComplited();
    engine::Routine ICameraScale();
    engine::Routine IHoneyEnd();

    // The hives of the spawner, for the bots and the tests.
    const std::vector<G61_Hive*>& Hives() const;

private:
    void SpawnWave(size_t k);
    engine::Routine IZoom(engine::Vec3 bucketFrom, engine::Vec3 bucketTo, engine::Vec3 mapFrom,
                          engine::Vec3 mapTo);
    bool honey_started_ = false;
};
