// The tip of a tool at work (the seed packet tipping over a hole, the
// shovel biting into snow): its pivot turns about z from one angle to
// another in a set time and ends exactly on the second. The owner starts it
// as one of its own routines: StartRoutine(TurnPivotZ(this, pivot, 0, 65, 0.25f), "ITip").
#pragma once

#include "engine/core/routine.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

engine::Routine TurnPivotZ(const engine::Component* owner, engine::Transform* pivot, float fromDeg, float toDeg,
                           float seconds);
