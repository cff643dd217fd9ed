// Switches its object off a set time after it was switched on, returning it
// to its pool parent first; keeps the star-burst pool from running dry.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

class TimedSwitchOff : public engine::Component {
    ENGINE_CLASS(TimedSwitchOff, engine::Component)
public:
    engine::Transform* m_parent = nullptr;
    float f_Time_Off = 1.5f;

    void OnEnable() override;
    engine::Routine IOff();
};
