// The penguin of screen 2-3: waddles in once its igloo has a door, looks
// about and thinks of a snowman, and at the end walks happily home through
// the door, which ends the house.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "scene/game_obj_base.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine
class MovePointToPoint;
class TimeScale;

class G23_Pinguin : public GameObj_Base {
    ENGINE_CLASS(G23_Pinguin, GameObj_Base)
public:
    engine::Animator* m_Animator = nullptr;
    MovePointToPoint* m_Mover = nullptr;
    std::vector<engine::Transform*> m_points;  // 0 entry, 1 waiting place, 2 the igloo's door
    int i_state = 0;                           // 0 arriving, 1 going home
    TimeScale* m_Think_Bubble = nullptr;
    const engine::AudioClip* a_Move_Pinguin = nullptr;
    const engine::AudioClip* a_GoHome_Pinguin = nullptr;
    // How far beyond the left edge the walk in starts, so the penguin comes from off screen.
    float f_EntryOutside = 0.25f;

    static void RegisterMethods(engine::MethodBuilder<G23_Pinguin>& m);

    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    void Spawn() override;
    using GameObj_Base::Complite;
    void Complite() override;
    void Thinking(bool _value);
    void GoHome();

    engine::Routine IToSad();
    engine::Routine IGoHome();
};
