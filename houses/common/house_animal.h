// The animal of a house assembly screen (the monkey of 1-3, the penguin of
// 2-3): it comes in from beyond the left edge to wait beside the site, thinks
// in a bubble, and at the end goes in through its new door, which ends the
// house. The screen's own class adds how it moves, sounds and cheers.
#pragma once

#include <vector>

#include "scene/game_obj_base.h"

namespace engine {
class Animator;
}  // namespace engine
class MovePointToPoint;
class TimeScale;

class House_Animal : public GameObj_Base {
    ENGINE_CLASS(House_Animal, GameObj_Base)
public:
    engine::Animator* m_Animator = nullptr;
    MovePointToPoint* m_Mover = nullptr;
    std::vector<engine::Transform*> m_points;  // 0 entry, 1 waiting place, 2 the house door
    int i_state = 0;                           // 0 arriving or waiting, 1 going home
    TimeScale* m_Think_Bubble = nullptr;
    // How far beyond the left edge it starts, so it comes in from off screen.
    float f_EntryOutside = 0.25f;

    void Thinking(bool _value);
    // Stands still where it is: the child went back, and a walk that reached the
    // door behind the fader would finish the house on the way out.
    void Halt();

protected:
    // Back at the entry beyond the left edge, the way to the waiting place ready,
    // no thought shown; false (and nothing done) without its three points.
    bool ResetWalk();
    // Through its door: the screen's manager finishes the house.
    void EnterHouse();
};
