// The cow of the house: she walks in from the right, opens her mouth for the
// hay the child brings, chews, stands calm while she is milked, turns sad and
// dreams of a barn when her milk has gone, moos, and walks on to her new home.
// Her walk is a mover on her own object whose end calls her Complite.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "scene/game_obj_base.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine
class MovePointToPoint;
class TimeScale;

class G51_Cow : public GameObj_Base {
    ENGINE_CLASS(G51_Cow, GameObj_Base)
public:
    bool b_StartPossOffScreen = true;
    engine::Animator* m_Animator = nullptr;
    MovePointToPoint* m_Mover = nullptr;
    TimeScale* m_Think_Bubble = nullptr;
    engine::Transform* m_Mouth = nullptr;
    const engine::AudioClip* a_Move_sound = nullptr;
    const engine::AudioClip* a_Cow_Eat_Seno_sound = nullptr;
    const engine::AudioClip* a_Cow_Doika_sound = nullptr;
    const engine::AudioClip* a_Muu_sound = nullptr;

    static constexpr const char* kTriggers[] = {"_walk", "_idleHappy", "_idleSad", "_idleOpen", "_eat", "_milk"};
    // Seconds the cow chews one portion, with the drag controller blocked.
    static constexpr float kEatTime = 2;

    static void RegisterMethods(engine::MethodBuilder<G51_Cow>& m);

    void Init() override;
    void Init_AtStart() override;
    void Spawn() override;
    void Complite() override;
    using GameObj_Base::Complite;
    using GameObj_Base::Spawn;

    void Sad();
    void OpenMouth();
    void CloseMouth();
    void Eating();
    void Doyka();
    void Muu();
    // Whether she is chewing a portion now.
    bool IsEating() const { return IsRoutineRunning("IDelayedEat"); }

    engine::Routine ISad();
    engine::Routine IDelayedEat();
    engine::Routine IMuu();

private:
    void Trigger(const char* name);
    bool moveTimeKept_ = false;
    float sceneMoveTime_ = 0;
};

// The udder, a drop target for the milk pails: where a pail stands while it fills.
class G51_Vimya : public engine::Component {
    ENGINE_CLASS(G51_Vimya, engine::Component)
public:
    G51_Cow* m_Cow = nullptr;
    engine::Transform* m_BidonPoint = nullptr;
};
