// Every sound of the game, synthesised in memory at start-up (there are no
// recorded assets and nothing is cached on disk).
//
// Effect(name) answers the 22 sound names ("s_Magic_1", "Panel_On_Screen";
// "s_None" has no clip) and the clips the screens use by their own names
// ("birds", "moo", "swipe", "banana_drop", "splash", "rain", "thunder",
// "steps", "saw", "hammer", "axe", "brush", "pop", "firework", ... see
// EffectNames()). Music(group, variant) answers the nine music groups by
// name ("none" has no music); every other group has VariantCount() loops of
// its own character. Clips marked IsLoop() repeat without a seam.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

class SoundBank {
public:
    // Makes everything (on several threads) unless already made; every other
    // call does this on first use. Safe to call from any thread.
    static void Preload();
    // Starts making everything on background threads and returns at once, so
    // the work overlaps the rest of start-up (window, fonts, the logo screen);
    // the first call that needs a clip waits for it.
    static void PreloadAsync();

    static engine::AudioClipPtr Effect(std::string_view name);
    static engine::AudioClipPtr Music(std::string_view group, int variant);
    static int VariantCount(std::string_view group);
    static bool IsLoop(std::string_view effectName);

    // The clip names Effect() answers besides the sound names.
    static std::vector<std::string> EffectNames();
    // The 22 sound names in value order, and the 9 music groups in value order.
    static const std::vector<std::string>& SoundNames();
    static const std::vector<std::string>& MusicGroups();
};
