// The monkey of screen 1-3: runs in from the left to watch the building,
// cheers at the end of each phase, thinks about how its house should look,
// and at the end runs home through its new door.
#pragma once

#include <vector>

#include "scene/game_obj_base.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine
class MovePointToPoint;
class TimeScale;

class G13_Monkey : public GameObj_Base {
    ENGINE_CLASS(G13_Monkey, GameObj_Base)
public:
    engine::Animator* m_Animator = nullptr;
    MovePointToPoint* m_Mover = nullptr;
    std::vector<engine::Transform*> m_points;  // entry, waiting place, the house door
    int i_state = 0;                           // 0 arriving or waiting, 1 going home
    TimeScale* m_Think_Bubble = nullptr;
    const engine::AudioClip* a_Move_Sound = nullptr;
    // How far beyond the left edge it starts, so it runs in from off screen.
    float f_EntryOutside = 0.25f;

    void Init_AtStart() override;
    void Spawn() override;
    using GameObj_Base::Spawn;
    void Complite() override;
    using GameObj_Base::Complite;
    void Touched() override;
    void Thinking(bool _value);
    void GoHome();
};
