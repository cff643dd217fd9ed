/*
 * Gives the help hands one way to sound, to call their sender by method name and to write trace
 * lines; it keeps no state of its own.
 */
#include "input/c_finger_common.h"

#include "engine/core/component.h"
#include "input/c_finger_prms.h"
#include "base/game_trace.h"
#include "sound/sound_manager.h"

const char* ToString(EFinger f) {
    switch (f) {
        case EFinger::none:
            return "none";
        case EFinger::Touch:
            return "Touch";
        case EFinger::Slide:
            return "Slide";
        case EFinger::Figure:
            return "Figure";
    }
    // Reached only by a number outside the enum, which a cast can produce; it reads as none.
    return "none";
}

namespace finger_detail {

void PlayStartSound(engine::Component* source) {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_FingerHelp, source);
}

void Callback(engine::Component* sender, const std::string& function) {
    if (!sender || function.empty() || !sender->HasMethod(function)) return;
    sender->CallByName(function);
}

void TraceShown(std::string_view finger, engine::Vec3 at) {
    GameTrace::Emit("hint", {{"finger", finger}, {"x", at.x}, {"y", at.y}});
}

void TraceDone(std::string_view finger) {
    GameTrace::Emit("hint_done", {{"finger", finger}});
}

}  // namespace finger_detail
