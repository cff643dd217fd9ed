// The one place where the effect components reach the sound manager, so a
// missing manager (tests, tools) is handled once.
#pragma once

namespace engine {
class Component;
}
enum class ESound : int;

struct EffectSound {
    // Plays the named effect unless it is s_None or there is no sound manager.
    static void Play(ESound sound, engine::Component* who);
};
