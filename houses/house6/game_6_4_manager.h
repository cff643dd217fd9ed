// Screen 6-4, the bear's garden, the last of its house: the seed packet
// comes in and the child sows nine holes in the bed in front of the cabin;
// the spade comes and throws the earth of each heap onto its sown hole; the
// hose comes and the child waters the nine flowers until each is in full
// bloom. The bear walks in and cheers, the celebration plays and the game
// returns to the house choice.
#pragma once

#include <vector>

#include "scene/game_manager.h"

namespace engine {
class AudioClip;
}
class G31_Rabbit;
class G31_EarthHole;
class G64_Seed_Package;
class G64_Shovel;
class G64_Pit;
class G64_Shlang;
class G64_Flower;
class G_Following_Item;

class Game_6_4_manager : public Game_Manager {
    ENGINE_CLASS(Game_6_4_manager, Game_Manager)
public:
    std::vector<G64_Pit*> m_Pits;
    G64_Seed_Package* m_Seed_Package = nullptr;
    bool b_Seed_Package = false;
    G64_Shovel* m_Shovel = nullptr;
    bool b_Shovel = false;
    G64_Shlang* m_Shlang = nullptr;
    bool b_Shlang = false;
    std::vector<G64_Flower*> m_Flowers;
    G31_Rabbit* m_Bear = nullptr;
    // The bear's cheer over its garden.
    const engine::AudioClip* a_Cheer = nullptr;

    // The holes the packet sows (one under each pit), and the finished cabin behind the garden.
    std::vector<G31_EarthHole*> m_Holes;
    std::vector<engine::GameObject*> m_Cabin_Windows;
    std::vector<engine::GameObject*> m_Cabin_Doors;
    // The hose's reel and the hose from it to the nozzle, shown from the watering on.
    engine::GameObject* m_Reel = nullptr;
    engine::GameObject* m_Hose_Line = nullptr;
    // Where the help hands start and end; placed when each hint starts.
    engine::Transform* m_Help_From = nullptr;
    engine::Transform* m_Help_To = nullptr;
    // Just beside m_Help_To: the hose's hand stays there, kept down, before it lifts.
    engine::Transform* m_Help_Stay = nullptr;

    // Job counts at which the sowing, the covering and the watering end.
    static constexpr int kSown = 9;
    static constexpr int kCovered = 18;
    static constexpr int kWatered = 27;

    static void RegisterMethods(engine::MethodBuilder<Game_6_4_manager>& m);

    void Init_AtStart() override;
    void FinishGame() override;
    void ItemOnResp() override;
    void Event1_On_Screen() override;
    void Event2_Off_Screen() override;
    void JobComplite() override;
    void Update() override;
    // The drag the stage waits for: its tool onto the first place still to do.
    bool StepHint(IdleGesture& out) override;

    // The tool of the stage now under way, or nullptr between stages.
    G_Following_Item* CurrentTool() const;

    engine::Routine IActivate() override;
    engine::Routine IDelayerShovel();
    engine::Routine IDelayerShlang();
    engine::Routine IDelayedShlangComplited();
    engine::Routine IDelayerBear();
    engine::Routine IFinishGame() override;

private:
    // The help hand of the stage: the tool dragged to the first place still to do.
    void ShowHelp();
    // Where the finger takes the stage's tool and where it lets go; false when nothing is left to do.
    bool StepDrag(engine::Vec3& _from, engine::Vec3& _to, size_t& _help) const;
    // The window and door the child chose for the cabin on the screen before.
    void ShowChosenCabin();
    bool carried_ = false;
};
