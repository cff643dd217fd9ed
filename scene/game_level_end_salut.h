// The level-end celebration: after the last mini-game of a house a stream of
// coloured balloons rises from below the screen while fireworks burst, and
// the child can tap the balloons to pop them into a burst of their colour.
// Balloons, fireworks and bursts are fixed pools of scene objects, only
// switched on and off; a turn that finds its pool busy passes at once.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/touch_receiver.h"

namespace engine {
class AudioClip;
class Camera;
class SpriteRenderer;
}  // namespace engine
class SectionBuild;
class SpriteObjAnimation;

// One balloon: flies in a straight line to its end point, then switches off.
class Baloon_Final : public GameObj_Base {
    ENGINE_CLASS(Baloon_Final, GameObj_Base)
public:
    engine::Color c_Color = engine::Color::White();
    engine::Vec3 end_Pos{};
    float f_time_move = 2;

    static void RegisterMethods(engine::MethodBuilder<Baloon_Final>& m);

    void StartMove(engine::Vec3 _endPos);
    void Stop();
    engine::Routine IFollowToEndPoint();
};

// The pool of pop bursts: four-frame animations tinted with the balloon's colour.
class Game5_ExplosionManager : public GameObj_Base {
    ENGINE_CLASS(Game5_ExplosionManager, GameObj_Base)
public:
    std::vector<engine::GameObject*> m_Explosion;
    std::vector<SpriteObjAnimation*> m_anims;
    std::vector<std::array<engine::SpriteRenderer*, 4>> m_sprites;

    void Init() override;
    void Init_AtStart() override;
    void SpawnExlosion(engine::Vec3 tPos, engine::Color _color);
};

class Game_LevelEndSalut : public TouchReceiver {
    ENGINE_CLASS(Game_LevelEndSalut, TouchReceiver)
public:
    Game5_ExplosionManager* m_ExplosionManager = nullptr;
    std::vector<engine::GameObject*> m_ParticlesGo;
    engine::Camera* m_Camera = nullptr;
    engine::Transform* m_CameraTr = nullptr;
    std::vector<Baloon_Final*> m_Baloons;
    std::vector<engine::GameObject*> m_BaloonsGo;
    int m_BaloonMask = 1 << 0;
    engine::Vec3 v_Xrange{-1, 1, 0.1f};
    engine::Vec3 v_Yrange{-1.25f, 1.25f, 0.15f};
    // How far a balloon rises in one flight: 3 units suits a small world; a
    // scene sets it so a balloon crosses its whole screen.
    float f_Rise = 3;
    const engine::AudioClip* a_spawnSound = nullptr;
    const engine::AudioClip* a_fireWork_1 = nullptr;
    const engine::AudioClip* a_fireWork_2 = nullptr;
    const engine::AudioClip* a_hit_Baloon0 = nullptr;
    const engine::AudioClip* a_hit_Baloon1 = nullptr;
    const engine::AudioClip* a_hit_Baloon2 = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_LevelEndSalut>& m);

    void Init() override;
    // Activates the object, registers for taps and clears what an earlier celebration left.
    void Initilization() override;
    void SpawnEffect(float _delay, int _baloons, int _particles);
    void Off_Objects();
    void StopSalut();
    void OnGesture(const CGesture& gesture) override;
    void OnDisable() override;

    // How many celebrations were started (tests and tools).
    int SpawnCount() const { return spawnCount_; }

    engine::Routine IBaloonsMove(float _delay, int _baloons);
    engine::Routine IParticles(float _delay, int _particles);

private:
    const engine::AudioClip* PickPopSound();
    void Play(const engine::AudioClip* clip);
    int spawnCount_ = 0;
};

// Builds the celebration's pools (balloons, fireworks, pop bursts) under its object.
Game_LevelEndSalut& BuildLevelEndSalut(SectionBuild& b, engine::GameObject& salut);
