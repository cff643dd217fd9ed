// The sound manager's two tables: a clip for every named effect and one or
// more tracks for every music group. Clips are made once per process and
// shared by every game scene built in it.
#pragma once

#include "sound/sound_manager.h"

const engine::AudioClip* EffectClip(ESound s);
const engine::AudioClip* MusicClip(EMusic group, int variant);
int MusicVariants(EMusic group);
void FillSoundTables(SoundManager& manager);
