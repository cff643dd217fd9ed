/*
 * Passes a request to the current manager, or drops it silently.
 */
#include "effects/effect_sound.h"

#include "sound/sound_manager.h"

void EffectSound::Play(ESound sound, engine::Component* who) {
    if (sound == ESound::s_None || !SoundManager::insta) return;
    SoundManager::insta->PlaySound(sound, who);
}
