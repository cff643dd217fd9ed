// Every sound of the game, synthesised in memory at start-up (there are no
// recorded assets and nothing is cached on disk).
//
// Effect(name) answers the 22 sound names ("s_Magic_1", "Panel_On_Screen";
// "s_None" has no clip) and the clips the screens use by their own names
// (EffectNames() lists them all). Loops (IsLoop) repeat without a seam and
// suit the loop channels; the rest are one-shots that start and end in
// silence. By use:
//   menus and panels: birds (loop), swipe, celebrate, balloon_spawn, pop, firework
//   weather and water: rain, rain_thunder, water (loops), thunder, splash
//   characters: steps, waddle, munch (loops), moo, happy, shiver (loop), flap
//   items: banana_drop, fish_flop, rod_cast, rod_reel, seeds, earth_puff, leaf_fall,
//          milk, freeze, can_on/can_off, basket_on/basket_off, hay_on, honey_bucket_on
//   tools: saw, brush, plane, crank, roll, roll_back (loops), hammer, axe, dig, snip
//   bees and honey: bee, bees, honey, smoke (loops)
// Music(group, variant) answers the nine music groups by name ("none" has no
// music); every other group has VariantCount() seamless 8-bar loops of its
// own character, about 6 dB under the effects. A loop is megabytes, so music
// is made on demand: Music() answers a stand-in (AudioClip::OnDemand) that a
// source makes when given it; PrepareMusic() makes a group ahead, on a worker,
// and the bank holds the last KeepMusicGroups() groups asked for (the first
// screen's group is made with the effects) and whatever a source plays.
#pragma once

#include <cstddef>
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

    // Starts making `group`'s loops on a worker (the covered half of a switch
    // is time enough) and holds them; the oldest group past the limit is let
    // go once nothing plays it.
    static void PrepareMusic(std::string_view group);
    // Groups held made besides what plays (0: every group once made); one by default.
    static void KeepMusicGroups(int groups);
    // Waits for the loops PrepareMusic started (also done at exit).
    static void WaitForMusic();
    // Bytes of music made and still held by someone.
    static size_t MusicBytesMade();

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
