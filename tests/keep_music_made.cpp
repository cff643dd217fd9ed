// The test binary builds hundreds of games in one process: it keeps every
// music loop once made instead of making each house's again and again. The
// sound-bank test checks the game's own limit by setting it back.
#include "content/audio/sound_bank.h"

namespace {
const bool kept = [] {
    SoundBank::KeepMusicGroups(0);
    return true;
}();
}  // namespace
