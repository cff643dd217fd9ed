// The recipes behind the sound bank: every effect and every music loop as a
// function that renders it, and the render of the whole set.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/synth.h"
#include "engine/audio/audio_clip.h"

namespace synth {

// Loudness targets (gated RMS, dBFS). Music sits 6 dB under the effects so
// the effects carry over it without either being loud; both leave room for a
// busy screen (music, a loop and an effect a second, as in 1-1) to sum
// without reaching the mixer's limiter.
inline constexpr double kEffectLevelDb = -17.0;
inline constexpr double kMusicLevelDb = -23.0;
inline constexpr double kPeakCeilingDb = -1.2;  // under -1 dBFS after int16 rounding

struct EffectDef {
    std::string name;
    bool loop;       // made to repeat seamlessly
    double levelDb;  // offset from kEffectLevelDb (ambiences sit lower)
    std::function<Buffer()> make;
};
const std::vector<EffectDef>& EffectDefs();

// The 22 sound names in value order; s_None has no clip.
const std::vector<std::string>& SoundNames();
// Which clip answers each sound name (index = value).
const std::vector<std::string>& SoundClipFor();

// Notes shared between the songs of one render (thread-safe).
struct MusicContext;
std::shared_ptr<MusicContext> MakeMusicContext();

struct SongDef {
    std::string group;  // an EMusic name
    int variant;
    std::function<Buffer(MusicContext&)> make;  // interleaved stereo, a seamless loop
};
const std::vector<SongDef>& SongDefs();
const std::vector<std::string>& MusicGroups();  // the 9 EMusic names in value order

struct SoundSet {
    struct Effect {
        std::string name;
        bool loop;
        double levelDb;
        engine::AudioClipPtr clip;
    };
    std::vector<Effect> effects;                           // EffectDefs order
    std::vector<std::vector<engine::AudioClipPtr>> music;  // by MusicGroups index, then variant
};
// Renders and balances every effect and the songs `songWanted` picks (all when
// it is empty; the others are left null), stored as int16, on up to `threads`
// threads (0: the machine's cores, at most 16).
SoundSet RenderAll(int threads = 0, const std::function<bool(const SongDef&)>& songWanted = {});
// One song, balanced and stored as int16, the same whichever render it is part of.
engine::AudioClipPtr MakeSongClip(const SongDef& song, MusicContext& notes);

// The gain that brings a clip to its loudness target, keeping the peak under the ceiling.
float BalanceGain(const Buffer& b, int channels, double targetDb);

}  // namespace synth
