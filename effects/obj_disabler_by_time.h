// Switches its object off a set time after it was switched on, optionally
// handing it back to a parent first: effects parked elsewhere while they
// play return to their pool by themselves.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

class Obj_Disabler_by_Time : public engine::Component {
    ENGINE_CLASS(Obj_Disabler_by_Time, engine::Component)
public:
    engine::Transform* m_parent = nullptr;
    float f_Time_Off = 3.1f;

    void OnEnable() override;

private:
    engine::Routine IDisable(float _time);
};
