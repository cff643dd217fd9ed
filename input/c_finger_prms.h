// What a help-finger hint asks for: which hand, its points and times, and
// whom to tell when the child makes the gesture it asks for. Screens and
// items keep these as scene data and hand one to Fingers_Manager::StartFinger.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

// Values are fixed: scene data stores them by number.
enum class EFinger : int { none = 0, Touch = 1, Slide = 2, Figure = 3 };

const char* ToString(EFinger f);

struct CFingerPrms {
    EFinger _finger = EFinger::none;
    // Touch: one spot, or several to hop between; Slide: start and end; Figure: the path.
    std::vector<engine::Transform*> _points;
    // Touch, several spots: x = seconds at each spot. Touch, one spot: z rounded
    // (halves to even) = pulses before the hand hides, 0 never. Slide: x = wait
    // before pressing, y = the slide, z = pause after lifting.
    engine::Vec3 _time{0.15f, 0.6f, 0.25f};
    engine::Component* _senderScript = nullptr;
    std::string _function;
};
