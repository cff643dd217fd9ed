// What the three help fingers share: the start sound, the callback by name
// and the trace line of a hint.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Component;
}

namespace finger_detail {

// Hands stand in front of the scene at this z.
inline constexpr float kHandZ = -3;

// Plays s_FingerHelp when the sound manager exists.
void PlayStartSound(engine::Component* source);
// Calls the method by name; an empty receiver or name, or a receiver without
// the method, is ignored (and never logged, even on a strict receiver).
void Callback(engine::Component* sender, const std::string& function);
// Trace lines: "hint" when shown at a point, "hint_done" when the child answered.
void TraceShown(std::string_view finger, engine::Vec3 at);
void TraceDone(std::string_view finger);

}  // namespace finger_detail
