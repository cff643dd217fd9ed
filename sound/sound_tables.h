// The sound manager's two tables: a clip for every named effect and the
// tracks of every music group, all from the synthesised sound bank, made once
// per process and shared by every game scene built in it.
#pragma once

#include "sound/sound_manager.h"

const engine::AudioClip* EffectClip(ESound s);
const engine::AudioClip* MusicClip(EMusic group, int variant);
int MusicVariants(EMusic group);
void FillSoundTables(SoundManager& manager);
// A clip the screens use by its own name ("birds", "moo", ...), or nullptr.
const engine::AudioClip* NamedClip(const char* name);
