#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "content/audio/sound_synth.h"
#include "engine/core/heap.h"

namespace synth {

float BalanceGain(const Buffer& b, int channels, double targetDb) {
    const Levels l = Measure(b.data(), b.size(), channels);
    const float rms = l.gatedRms, peak = l.peak;
    if (rms <= 0 || peak <= 0) return 1.0f;
    return std::min(DbToGain(targetDb) / rms, DbToGain(kPeakCeilingDb) / peak);
}

namespace {
void RemoveDcInterleaved(Buffer& b, int channels) {
    const size_t ch = channels == 2 ? 2 : 1, frames = b.size() / ch;
    if (frames == 0) return;
    double sum[2] = {0, 0};
    for (size_t f = 0; f < frames; ++f)
        for (size_t c = 0; c < ch; ++c) sum[c] += b[f * ch + c];
    float m[2];
    for (size_t c = 0; c < 2; ++c) m[c] = static_cast<float>(sum[c % ch] / static_cast<double>(frames));
    if (ch == 1) m[1] = m[0];
    // One pass over the interleaved frames; with mono both entries are the same.
    for (size_t i = 0; i + 1 < frames * ch; i += 2) {
        b[i] -= m[0];
        b[i + 1] -= m[1];
    }
    if ((frames * ch) % 2) b.back() -= m[0];
}
}  // namespace

engine::AudioClipPtr MakeSongClip(const SongDef& s, MusicContext& notes) {
    Buffer b = s.make(notes);
    RemoveDcInterleaved(b, 2);
    const float gain = BalanceGain(b, 2, kMusicLevelDb);
    return engine::AudioClip::FromFloatAsInt16(s.group + "_" + std::to_string(s.variant), 2, b, gain);
}

SoundSet RenderAll(int threads, const std::function<bool(const SongDef&)>& songWanted) {
    const auto& fx = EffectDefs();
    const auto& songs = SongDefs();
    const auto& groups = MusicGroups();
    SoundSet set;
    set.effects.resize(fx.size());
    set.music.resize(groups.size());
    for (const SongDef& s : songs) {
        const size_t g =
            static_cast<size_t>(std::find(groups.begin(), groups.end(), s.group) - groups.begin());
        if (g < groups.size() && set.music[g].size() <= static_cast<size_t>(s.variant))
            set.music[g].resize(static_cast<size_t>(s.variant) + 1);
    }
    // Songs are the long jobs and hold tens of megabytes of float mix while
    // they are made: a few at a time, each turned into its int16 clip as it
    // ends, while the other threads make the short effects.
    constexpr int kSongsAtOnce = 4;
    std::vector<size_t> wanted;
    for (size_t i = 0; i < songs.size(); ++i)
        if (!songWanted || songWanted(songs[i])) wanted.push_back(i);
    const size_t total = wanted.size() + fx.size();
    std::atomic<size_t> nextSong{0}, nextEffect{0};
    std::atomic<int> songMakers{0};
    auto notes = MakeMusicContext();
    // A thread takes a song while fewer than kSongsAtOnce are being made,
    // else an effect; with neither left it ends, and the song makers finish
    // the rest of the songs.
    auto take = [&](size_t& i) {
        if (songMakers.fetch_add(1) < kSongsAtOnce && (i = nextSong.fetch_add(1)) < wanted.size()) return true;
        songMakers.fetch_sub(1);
        if ((i = nextEffect.fetch_add(1)) < fx.size()) {
            i += wanted.size();
            return true;
        }
        return false;
    };
    auto work = [&] {
        for (size_t i; take(i);) {
            if (i < wanted.size()) {
                const SongDef& s = songs[wanted[i]];
                const size_t g =
                    static_cast<size_t>(std::find(groups.begin(), groups.end(), s.group) - groups.begin());
                set.music[g][static_cast<size_t>(s.variant)] = MakeSongClip(s, *notes);
                songMakers.fetch_sub(1);
            } else {
                const EffectDef& e = fx[i - wanted.size()];
                const Buffer b = e.make();
                const float gain = BalanceGain(b, 1, kEffectLevelDb + e.levelDb);
                set.effects[i - wanted.size()] = {e.name, e.loop, e.levelDb,
                                                 engine::AudioClip::FromFloatAsInt16(e.name, 1, b, gain)};
            }
        }
    };
    if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    threads = std::min<int>(threads, static_cast<int>(total));
    std::vector<std::thread> pool;
    try {
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No (more) threads, as in a browser build without them: the rest runs here.
    }
    work();
    for (auto& t : pool) t.join();
    // The threads' heaps keep the freed mixes; give them back to the system.
    engine::ReturnFreedMemory();
    return set;
}

}  // namespace synth
