#include "effects/effect_sound.h"

void EffectSound::Play(ESound sound, engine::Component* /*who*/) {
    if (static_cast<int>(sound) == 0) return;
}
