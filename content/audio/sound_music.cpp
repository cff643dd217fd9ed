// The music: a tiny sequencer that writes an 8-bar loop per variant from a
// style (tempo, key, chords, instruments), then renders it note by note.
// Notes are rendered once per pitch and instrument and copied into place;
// tails that run past the end wrap to the start, and the echo runs twice
// round, so every loop is seamless.
#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <tuple>

#include "content/audio/sound_synth.h"

namespace synth {

namespace {

enum class Inst { Marimba, Pluck, Bell, Flute, Bass, Pad, Kick, Shaker, Wood };

struct Event {
    double beat;
    double len;  // beats
    int midi;
    float vel;
    Inst inst;
};

struct Style {
    const char* group;
    int variant;
    double bpm;
    int root;                   // the tonic; the tune sits from a fifth to two octaves above it
    std::array<int, 8> chords;  // scale degrees (0 = I ... 5 = vi), one chord a bar
    Inst lead, arp;
    bool pad;
    int drums;     // 0 none, 1 light, 2 bouncy
    int bassKind;  // 0 root and fifth, 1 walking on every beat
    bool arpEighths;
    uint32_t seed;
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
// How much louder the tune plays than the same instrument accompanying it.
constexpr float kLeadLift = 1.7f;
// Pad notes sit at or above this, so the pads leave the low end to the bass
// and a small speaker, which has no low end, still hears them.
constexpr int kPadLowest = 63;  // D#4, about 311 Hz
constexpr int kPenta[5] = {0, 2, 4, 7, 9};

int ScaleNote(int root, int degree) {
    const int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int d = degree - 7 * oct;
    return root + 12 * oct + kMajor[d];
}
std::array<int, 3> Triad(int root, int degree) {
    return {ScaleNote(root, degree), ScaleNote(root, degree + 2), ScaleNote(root, degree + 4)};
}
bool InChord(int midi, const std::array<int, 3>& triad) {
    for (int t : triad)
        if (((midi - t) % 12 + 12) % 12 == 0) return true;
    return false;
}

// Pentatonic notes of the key between lo and hi.
std::vector<int> PentaRange(int root, int lo, int hi) {
    std::vector<int> v;
    for (int n = lo; n <= hi; ++n) {
        const int pc = ((n - root) % 12 + 12) % 12;
        for (int p : kPenta)
            if (p == pc) v.push_back(n);
    }
    return v;
}

int NearestIndex(const std::vector<int>& notes, int midi) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(notes.size()); ++i)
        if (std::abs(notes[static_cast<size_t>(i)] - midi) <
            std::abs(notes[static_cast<size_t>(best)] - midi))
            best = i;
    return best;
}

// Rhythms of one bar in eighths: (start, length).
using Rhythm = std::vector<std::pair<int, int>>;
const std::vector<Rhythm>& Rhythms() {
    static const std::vector<Rhythm>& r = *new std::vector<Rhythm>{
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}},
        {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
        {{0, 3}, {3, 1}, {4, 2}, {6, 2}},
        {{0, 2}, {2, 1}, {3, 1}, {4, 4}},
        {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}},
        {{0, 4}, {4, 2}, {6, 2}},
    };
    return r;
}
const Rhythm kEnding = {{0, 2}, {2, 2}, {4, 4}};

struct BarNotes {
    Rhythm rhythm;
    std::vector<int> pitch;
};

class Composer {
public:
    explicit Composer(const Style& s)
        : s_(s), rng_(s.seed), lead_(PentaRange(s.root, s.root + 12, s.root + 26)) {
        last_ = NearestIndex(lead_, s.root + 19);
    }

    std::vector<Event> Write() {
        std::vector<Event> ev;
        // Phrase plan: A B A' C | A B' D ending.
        std::array<BarNotes, 8> bars;
        bars[0] = Fresh(0);
        bars[1] = Fresh(1);
        bars[2] = Refit(bars[0], 2);
        bars[3] = Fresh(3);
        bars[4] = Refit(bars[0], 4);
        bars[5] = Refit(bars[1], 5);
        bars[6] = Fresh(6);
        bars[7] = Ending(7);
        for (int b = 0; b < 8; ++b) {
            const double bar = 4.0 * b;
            const BarNotes& m = bars[static_cast<size_t>(b)];
            for (size_t i = 0; i < m.rhythm.size(); ++i) {
                const auto [st, ln] = m.rhythm[i];
                const float vel = (st % 4 == 0 ? 0.9f : 0.72f) + rng_.Range(-0.05f, 0.05f);
                // The tune stands out over its accompaniment, even on a small speaker.
                ev.push_back({bar + st * 0.5, ln * 0.5, m.pitch[i], vel * kLeadLift, s_.lead});
            }
            Accompany(b, bar, ev);
        }
        return ev;
    }

private:
    std::array<int, 3> Chord(int bar) const { return Triad(s_.root, s_.chords[static_cast<size_t>(bar)]); }

    int ChordToneNear(int from, int bar) {
        const auto triad = Chord(bar);
        int best = -1;
        for (int i = 0; i < static_cast<int>(lead_.size()); ++i) {
            if (!InChord(lead_[static_cast<size_t>(i)], triad)) continue;
            if (best < 0 || std::abs(i - from) < std::abs(best - from) ||
                (std::abs(i - from) == std::abs(best - from) && rng_.Uni() < 0.5f))
                best = i;
        }
        return best < 0 ? from : best;
    }

    int Step(int from) {
        static const int steps[] = {-2, -1, -1, 1, 1, 2, 0};
        int to = from + steps[rng_.Int(7)];
        if (to < 0) to = 1;
        if (to >= static_cast<int>(lead_.size())) to = static_cast<int>(lead_.size()) - 2;
        // Lean back towards the middle so the tune never wanders to an edge.
        const int mid = static_cast<int>(lead_.size()) / 2;
        if (std::abs(to - mid) > 4) to += to > mid ? -1 : 1;
        return to;
    }

    BarNotes Fresh(int bar) {
        BarNotes m;
        m.rhythm = Rhythms()[static_cast<size_t>(rng_.Int(static_cast<int>(Rhythms().size())))];
        for (const auto& [st, ln] : m.rhythm) {
            last_ = (st % 4 == 0) ? ChordToneNear(Step(last_), bar) : Step(last_);
            m.pitch.push_back(lead_[static_cast<size_t>(last_)]);
        }
        return m;
    }

    BarNotes Refit(const BarNotes& src, int bar) {
        BarNotes m = src;
        const auto triad = Chord(bar);
        for (size_t i = 0; i < m.rhythm.size(); ++i) {
            if (m.rhythm[i].first % 4 != 0 || InChord(m.pitch[i], triad)) continue;
            m.pitch[i] = lead_[static_cast<size_t>(ChordToneNear(NearestIndex(lead_, m.pitch[i]), bar))];
        }
        last_ = NearestIndex(lead_, m.pitch.back());
        return m;
    }

    // The last bar: a chord tone, a step towards the middle, then a different
    // chord tone held, leaning back into the first bar.
    BarNotes Ending(int bar) {
        BarNotes m;
        m.rhythm = kEnding;
        const int size = static_cast<int>(lead_.size()), mid = size / 2;
        const int a = ChordToneNear(last_, bar);
        const int b = std::clamp(a + (a > mid ? -1 : 1), 0, size - 1);
        int c = ChordToneNear(b + (b > a ? 1 : -1), bar);
        if (c == b || c == a) c = ChordToneNear(b + (b > a ? 2 : -2), bar);
        for (int i : {a, b, c}) m.pitch.push_back(lead_[static_cast<size_t>(i)]);
        last_ = c;
        return m;
    }

    void Accompany(int b, double bar, std::vector<Event>& ev) {
        const int degree = s_.chords[static_cast<size_t>(b)];
        const auto triad = Triad(s_.root - 12, degree);  // the arpeggio sits an octave under the tune
        // Keep the arpeggio between the tonic and the octave over it: lower, a
        // long marimba note booms, and a small speaker loses it.
        std::array<int, 4> arp;
        for (int i = 0; i < 3; ++i) {
            int n = triad[static_cast<size_t>(i)];
            while (n < s_.root) n += 12;
            while (n > s_.root + 12) n -= 12;
            arp[static_cast<size_t>(i)] = n;
        }
        std::sort(arp.begin(), arp.begin() + 3);
        arp[3] = arp[1];
        if (s_.arpEighths) {
            static const int order[8] = {0, 1, 2, 1, 0, 1, 2, 3};
            for (int i = 0; i < 8; ++i)
                ev.push_back({bar + 0.5 * i, 0.5, arp[static_cast<size_t>(order[i] % 4)],
                              i % 2 ? 0.32f : 0.4f, s_.arp});
        } else {
            for (int i = 0; i < 4; ++i)
                ev.push_back({bar + i, 1.0, arp[static_cast<size_t>(i % 3)], 0.4f, s_.arp});
        }
        const int bassRoot = ScaleNote(s_.root - 12, degree) - (degree >= 4 ? 12 : 0);
        const int fifth = bassRoot + 7;
        if (s_.bassKind == 0) {
            ev.push_back({bar, 1.5, bassRoot, 0.85f, Inst::Bass});
            ev.push_back({bar + 2, 1.0, fifth, 0.7f, Inst::Bass});
            ev.push_back({bar + 3, 0.5, bassRoot + 12, 0.55f, Inst::Bass});
        } else {
            const int walk[4] = {bassRoot, fifth, bassRoot + 12, fifth};
            for (int i = 0; i < 4; ++i)
                ev.push_back({bar + i, 0.8, walk[i], i == 0 ? 0.8f : 0.5f, Inst::Bass});
        }
        if (s_.pad)
            for (int i = 0; i < 3; ++i) {
                int n = Triad(s_.root, degree)[static_cast<size_t>(i)];
                while (n < kPadLowest) n += 12;
                ev.push_back({bar, 4.0, n, 0.22f, Inst::Pad});
            }
        if (s_.drums >= 1) {
            ev.push_back({bar, 0, 0, 0.7f, Inst::Kick});
            for (int i = 0; i < 8; ++i)
                ev.push_back({bar + 0.5 * i, 0, 0, i % 2 ? 0.35f : 0.18f, Inst::Shaker});
        }
        if (s_.drums >= 2) {
            ev.push_back({bar + 2, 0, 0, 0.55f, Inst::Kick});
            ev.push_back({bar + 1.5, 0, 0, 0.35f, Inst::Wood});
            ev.push_back({bar + 3.5, 0, 0, 0.3f, Inst::Wood});
        }
    }

    const Style& s_;
    Rng rng_;
    std::vector<int> lead_;
    int last_;
};

// ---------------------------------------------------------------- instruments

// Sum of sine partials, each with its own exponential decay; trimmed at -60 dB.
struct Partial {
    double ratio;
    float amp;
    double tau;
};
Buffer Partials(double hz, const std::vector<Partial>& ps, double attack, double maxLen) {
    const size_t n = Frames(maxLen);
    Buffer b(n);
    std::vector<float> ph(ps.size(), 0.0f), inc(ps.size());
    std::vector<float> env(ps.size()), k(ps.size());
    for (size_t j = 0; j < ps.size(); ++j) {
        inc[j] = static_cast<float>(std::fmin(0.45, hz * ps[j].ratio / kRate));
        env[j] = ps[j].amp;
        k[j] = static_cast<float>(std::exp(-1.0 / (ps[j].tau * kRate)));
    }
    const size_t att = Frames(attack);
    for (size_t i = 0; i < n; ++i) {
        float x = 0;
        for (size_t j = 0; j < ps.size(); ++j) {
            x += env[j] * SinUnit(ph[j]);
            Advance(ph[j], inc[j]);
            env[j] *= k[j];
        }
        b[i] = i < att ? x * Rise(static_cast<double>(i), static_cast<double>(att)) : x;
    }
    FadeEdges(b, 0, 0.02);
    return b;
}

// A held tone: partials under an attack / hold / release, with optional
// vibrato; envelope and pitch are worked out every 32 samples.
Buffer Held(double hz, const std::vector<std::pair<double, float>>& ps, double attack, double hold,
            double release, double vibCents, float breath, uint32_t seed) {
    constexpr size_t kBlock = 32;
    const size_t n = Frames(hold + release);
    Buffer b(n);
    std::vector<float> ph(ps.size(), 0.0f), ratio(ps.size()), amp(ps.size());
    for (size_t j = 0; j < ps.size(); ++j) {
        ratio[j] = static_cast<float>(ps[j].first);
        amp[j] = ps[j].second;
    }
    Rng r(seed);
    OnePole lp;
    lp.SetCutoff(2000);
    auto control = [&](size_t i, double& vib, float& env) {
        const double s = static_cast<double>(i) / kRate;
        vib = vibCents > 0 ? std::pow(2.0, vibCents / 1200.0 * Sin(5.0 * s) * Rise(s - 0.15, 0.2)) : 1.0;
        env = Gate(s, attack, hold, release);
    };
    double v0, v1;
    float e0, e1;
    control(0, v0, e0);
    for (size_t i0 = 0; i0 < n; i0 += kBlock) {
        control(i0 + kBlock, v1, e1);
        const size_t m = std::min(kBlock, n - i0);
        for (size_t i = 0; i < m; ++i) {
            const float u = static_cast<float>(i) / kBlock;
            const float step = static_cast<float>(hz * (v0 + (v1 - v0) * u) * kInvRate);
            float x = 0;
            for (size_t j = 0; j < ph.size(); ++j) {
                x += amp[j] * SinUnit(ph[j]);
                Advance(ph[j], step * ratio[j]);
            }
            if (breath > 0) x += breath * lp.Lp(r.Bi());
            b[i0 + i] = x * (e0 + (e1 - e0) * u);
        }
        v0 = v1;
        e0 = e1;
    }
    return b;
}

Buffer RenderNote(Inst inst, int midi, double seconds) {
    const double hz = Midi(midi);
    Rng r(static_cast<uint32_t>(midi * 7919 + static_cast<int>(inst) * 104729));
    switch (inst) {
        case Inst::Marimba: {
            const double t = 0.45 * std::pow(440.0 / hz, 0.3);
            return Partials(hz, {{1, 1.0f, t}, {2, 0.12f, 0.5 * t}, {3.9, 0.34f, 0.07}, {9.2, 0.08f, 0.02}}, 0.002,
                            std::min(1.0, 5.5 * t));
        }
        case Inst::Pluck: {
            Buffer b = Pluck(hz, 0.6, 0.5f, 0.7f, r);  // -48 dB by then: the rest is trimmed anyway
            FadeEdges(b, 0, 0.05);
            // A string's noise burst comes out at no set level: bring it to the
            // full peak the other instruments have, so a plucked tune is heard.
            const float peak = Peak(b);
            if (peak > 0)
                for (float& x : b) x /= peak;
            return b;
        }
        case Inst::Bell:
            return Partials(hz, {{1, 1.0f, 0.5}, {2, 0.38f, 0.28}, {3, 0.14f, 0.14}, {4.1, 0.07f, 0.07}},
                            0.003, 1.4);
        case Inst::Flute:
            return Held(hz, {{1, 1.0f}, {2, 0.22f}, {3, 0.1f}, {4, 0.04f}}, 0.05, std::max(0.08, seconds - 0.03), 0.12,
                        12, 0.02f, r.U32());
        case Inst::Bass: {
            Buffer b = Held(hz, {{1, 1.0f}, {2, 0.5f}, {3, 0.25f}, {4, 0.1f}}, 0.008, std::max(0.06, seconds - 0.04),
                            0.06, 0, 0, 0);
            // A plucked bass: a gentle decay over the held note.
            const float k = static_cast<float>(std::exp(-1.0 / (0.5 * kRate)));
            float e = 1.0f;
            for (float& x : b) {
                x *= 0.65f + 0.35f * e;
                e *= k;
            }
            return b;
        }
        case Inst::Pad: {
            // Two voices 5 cents apart: sin a + sin b = 2 sin((a+b)/2) cos((a-b)/2), so one
            // sine at the mean pitch under a slow beat does the work of both.
            const double d = std::pow(2.0, 5.0 / 1200.0);
            Buffer b = Held(hz * (1 + d) / 2, {{1, 1.0f}}, 0.3, std::max(0.3, seconds - 0.1), 0.5, 0, 0, 0);
            const double beat = 3.141592653589793 * hz * (d - 1) / kRate;  // radians per sample of (a-b)/2
            for (size_t i = 0; i < b.size(); i += 32) {
                const float c0 = static_cast<float>(std::cos(beat * i)),
                            c1 = static_cast<float>(std::cos(beat * (i + 32)));
                for (size_t k = 0; k < 32 && i + k < b.size(); ++k) b[i + k] *= c0 + (c1 - c0) * (k / 32.0f);
            }
            return b;
        }
        case Inst::Kick: {
            Buffer b(Frames(0.35));
            Phase p;
            for (size_t i = 0; i < b.size(); ++i) {
                const double s = static_cast<double>(i) / kRate;
                const double f = 48 + 72 * std::exp(-s / 0.03);
                b[i] = Sin(p.Next(f)) * Perc(s, 0.002, 0.09);
            }
            FadeEdges(b, 0, 0.02);
            return b;
        }
        case Inst::Shaker: {
            Buffer b(Frames(0.12));
            Svf f;
            f.Set(4200, 1.0);
            for (size_t i = 0; i < b.size(); ++i)
                b[i] = f.Process(r.Bi()).bp * Perc(static_cast<double>(i) / kRate, 0.004, 0.025);
            FadeEdges(b, 0, 0.01);
            return b;
        }
        case Inst::Wood:
            return Partials(1046.5, {{1, 1.0f, 0.03}, {2.3, 0.4f, 0.015}}, 0.001, 0.2);
    }
    return {};
}

float InstGain(Inst i) {
    switch (i) {
        case Inst::Marimba:
            return 0.55f;
        case Inst::Pluck:
            return 0.8f;
        case Inst::Bell:
            return 0.4f;
        case Inst::Flute:
            return 0.4f;
        case Inst::Bass:
            return 0.36f;
        case Inst::Pad:
            return 0.16f;
        case Inst::Kick:
            return 0.42f;
        case Inst::Shaker:
            return 0.12f;
        case Inst::Wood:
            return 0.18f;
    }
    return 0.5f;
}
float InstPan(Inst i) {  // -1 left .. 1 right
    switch (i) {
        case Inst::Marimba:
            return -0.2f;
        case Inst::Pluck:
            return 0.3f;
        case Inst::Bell:
            return -0.1f;
        case Inst::Flute:
            return 0.1f;
        case Inst::Pad:
            return 0.0f;
        case Inst::Shaker:
            return 0.4f;
        case Inst::Wood:
            return -0.4f;
        default:
            return 0.0f;
    }
}
bool Sustained(Inst i) {
    return i == Inst::Flute || i == Inst::Bass || i == Inst::Pad;
}
bool Echoed(Inst i) {
    return i == Inst::Marimba || i == Inst::Pluck || i == Inst::Bell || i == Inst::Flute;
}

Buffer RenderTrimmedNote(Inst inst, int midi, size_t lenFrames) {
    Buffer note = RenderNote(inst, midi, static_cast<double>(lenFrames) / kRate);
    // Drop the inaudible end of long decays: less to copy for every repeat.
    const float floor = Peak(note) * DbToGain(-48);  // under the other notes, quieter is not heard
    size_t end = note.size();
    while (end > 0 && std::fabs(note[end - 1]) < floor) --end;
    if (end < note.size()) {
        note.resize(end + Frames(0.005));
        FadeEdges(note, 0, 0.005);
    }
    return note;
}

}  // namespace

// Rendered notes, shared by every song of one render (the same marimba note or
// shaker serves many loops). The first song to need a note renders it; any
// other thread asking meanwhile waits for that one.
struct MusicContext {
    using Key = std::tuple<int, int, size_t>;
    std::mutex mutex;
    std::map<Key, std::shared_future<Buffer>> notes;

    const Buffer& Note(Inst inst, int midi, size_t lenFrames) {
        const Key key{static_cast<int>(inst), midi, lenFrames};
        std::promise<Buffer> promise;
        std::shared_future<Buffer> future;
        bool mine = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = notes.find(key);
            if (it == notes.end()) {
                future = promise.get_future().share();
                notes.emplace(key, future);
                mine = true;
            } else {
                future = it->second;
            }
        }
        if (mine) promise.set_value(RenderTrimmedNote(inst, midi, lenFrames));
        return future.get();  // the map keeps the shared state alive
    }
};

std::shared_ptr<MusicContext> MakeMusicContext() {
    return std::make_shared<MusicContext>();
}

namespace {

Buffer RenderSong(const Style& s, MusicContext& ctx) {
    const std::vector<Event> events = Composer(s).Write();
    const double spb = 60.0 / s.bpm;
    const size_t n = Frames(32 * spb);
    // Interleaved stereo buses: the dry one becomes the output.
    Buffer dry(2 * n), wet(2 * n);
    for (const Event& e : events) {
        const size_t lenFrames = Sustained(e.inst) ? Frames(std::lround(e.len * 4) * 0.25 * spb) : 0;
        const Buffer& note = ctx.Note(e.inst, e.midi, lenFrames);
        const float pan = InstPan(e.inst);
        const float g = e.vel * InstGain(e.inst);
        const float gl = g * std::sqrt(0.5f * (1.0f - pan)), gr = g * std::sqrt(0.5f * (1.0f + pan));
        AddWrappedStereo(Echoed(e.inst) ? wet : dry, note, Frames(e.beat * spb), gl, gr);
    }
    // A soft ping-pong echo of a dotted eighth gives the tune some air.
    const size_t d = Frames(0.75 * spb);
    std::vector<float> lineL(d, 0.0f), lineR(d, 0.0f);
    OnePole lpL, lpR;
    lpL.SetCutoff(4000);
    lpR.SetCutoff(4000);
    size_t idx = 0;
    // The first lap only warms the echo on the loop's last seconds (older
    // repeats have died away), so the echo runs on across the seam.
    const size_t warm = std::min(n, Frames(3.0));
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = lap == 0 ? n - warm : 0; i < n; ++i) {
            const float eL = lineL[idx], eR = lineR[idx];
            const float wl = wet[2 * i], wr = wet[2 * i + 1];
            lineL[idx] = lpL.Lp(wr * 0.5f + eR * 0.3f);
            lineR[idx] = lpR.Lp(wl * 0.5f + eL * 0.3f);
            if (++idx == d) idx = 0;
            if (lap == 1) {
                dry[2 * i] += wl + 0.45f * eL;
                dry[2 * i + 1] += wr + 0.45f * eR;
            }
        }
    }
    return dry;  // DC and level are settled when it becomes a clip
}

const std::vector<Style>& Styles() {
    using I = Inst;
    // Progressions end on V so each loop leans back into its first bar.
    static const std::vector<Style>& styles = *new std::vector<Style>{
        {"mainMenu", 0, 108, 60, {0, 4, 5, 3, 0, 4, 3, 4}, I::Marimba, I::Pluck, false, 1, 0, true, 101},
        {"mainMenu", 1, 108, 60, {0, 3, 0, 4, 5, 3, 1, 4}, I::Marimba, I::Pluck, false, 1, 0, true, 102},
        {"choose", 0, 96, 57, {0, 5, 3, 4, 0, 5, 3, 4}, I::Bell, I::Marimba, true, 0, 0, false, 201},
        {"choose", 1, 96, 57, {0, 3, 5, 4, 3, 0, 1, 4}, I::Bell, I::Marimba, true, 0, 0, false, 202},
        {"game1", 0, 116, 55, {0, 3, 0, 4, 0, 3, 4, 4}, I::Marimba, I::Pluck, false, 2, 0, true, 301},
        {"game1", 1, 116, 55, {0, 4, 3, 4, 0, 5, 3, 4}, I::Marimba, I::Pluck, false, 2, 0, true, 302},
        {"game2", 0, 100, 62, {0, 4, 5, 3, 0, 4, 3, 4}, I::Bell, I::Pluck, true, 1, 0, true, 401},
        {"game2", 1, 100, 62, {0, 5, 1, 4, 0, 5, 3, 4}, I::Bell, I::Pluck, true, 1, 0, true, 402},
        {"game3", 0, 104, 57, {0, 5, 3, 4, 0, 5, 4, 4}, I::Flute, I::Marimba, false, 1, 0, true, 501},
        {"game3", 1, 104, 57, {0, 3, 4, 0, 5, 3, 1, 4}, I::Flute, I::Marimba, false, 1, 0, true, 502},
        {"game4", 0, 108, 52, {5, 3, 0, 4, 5, 3, 0, 4}, I::Pluck, I::Marimba, false, 2, 0, true, 601},
        {"game4", 1, 108, 52, {0, 5, 3, 4, 5, 3, 1, 4}, I::Pluck, I::Marimba, false, 2, 0, true, 602},
        {"game5", 0, 120, 53, {0, 3, 0, 4, 0, 3, 4, 4}, I::Pluck, I::Marimba, false, 2, 1, true, 701},
        {"game5", 1, 120, 53, {0, 0, 3, 3, 4, 4, 0, 4}, I::Pluck, I::Marimba, false, 2, 1, true, 702},
        {"game6", 0, 96, 58, {0, 1, 4, 0, 3, 0, 4, 4}, I::Flute, I::Pluck, true, 1, 0, false, 801},
        {"game6", 1, 96, 58, {0, 3, 5, 4, 3, 0, 1, 4}, I::Flute, I::Pluck, true, 1, 0, false, 802},
    };
    return styles;
}

}  // namespace

const std::vector<std::string>& MusicGroups() {
    static const std::vector<std::string>& g = *new std::vector<std::string>{"none",  "mainMenu", "choose", "game1", "game2",
                                               "game3", "game4",    "game5",  "game6"};
    return g;
}

// The tables here are never destroyed: a song may still be made on a worker
// while the process exits.
const std::vector<SongDef>& SongDefs() {
    static const std::vector<SongDef>& defs = *new std::vector<SongDef>([] {
        std::vector<SongDef> v;
        for (const Style& s : Styles())
            v.push_back({s.group, s.variant, [&s](MusicContext& ctx) { return RenderSong(s, ctx); }});
        return v;
    }());
    return defs;
}

}  // namespace synth
