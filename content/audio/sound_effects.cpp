// Every sound effect of the game as a short recipe. Friendly, soft-edged,
// kept below ~5 kHz where they can be (nothing shrill for small ears). Loops
// are built on a circle: events that run past the end wrap to the start and
// filters run twice round, so the seam cannot be heard.
#include <algorithm>
#include <cmath>
#include <utility>

#include "content/audio/sound_synth.h"
#include "base/sound_names.h"

namespace synth {

namespace {

// ---------------------------------------------------------------- helpers

struct Tone {
    Tone() { partials.emplace_back(1.0f, 1.0f); }
    double f0 = 440, f1 = 0, glide = 0.1;           // exponential glide f0 -> f1 over `glide` s (f1 0: none)
    std::vector<std::pair<float, float>> partials;  // (ratio, amplitude)
    double damp = 0;                                // extra decay of the upper partials (1/s per ratio step)
    double attack = 0.005, tau = 0.2;
    double hold = -1, release = 0.05;  // hold >= 0: a gate instead of a decay
    double vibHz = 0, vibCents = 0;
    float gain = 1;
};

double ToneLength(const Tone& t) {
    return t.hold >= 0 ? t.hold + t.release : t.attack + 6.0 * t.tau;
}

// Pitch, envelope and partial levels change slowly: they are worked out every
// kBlock samples and interpolated in between, which keeps start-up fast.
constexpr size_t kBlock = 32;

void AddTone(Buffer& b, double at, const Tone& t, bool wrap = false) {
    const size_t n = Frames(ToneLength(t));
    const size_t k = t.partials.size();
    Buffer v(n);
    std::vector<float> ph(k, 0.0f), ratio(k);
    for (size_t j = 0; j < k; ++j) ratio[j] = t.partials[j].first;
    std::vector<float> a0(k), a1(k);
    auto control = [&](size_t i, double& f, float& env, std::vector<float>& amps) {
        const double s = static_cast<double>(i) / kRate;
        f = t.f0;
        if (t.f1 > 0) f = t.f0 * std::pow(t.f1 / t.f0, std::min(1.0, s / t.glide));
        if (t.vibHz > 0) f *= std::pow(2.0, t.vibCents / 1200.0 * Sin(t.vibHz * s) * Rise(s, 0.15));
        env = (t.hold >= 0 ? Gate(s, t.attack, t.hold, t.release) : Perc(s, t.attack, t.tau)) * t.gain;
        for (size_t j = 0; j < k; ++j) {
            const auto [ratio, amp] = t.partials[j];
            amps[j] = amp;
            if (t.damp > 0 && ratio > 1.0f)
                amps[j] *= static_cast<float>(std::exp(-t.damp * (ratio - 1.0) * s));
        }
    };
    double f0 = 0, f1 = 0;
    float e0 = 0, e1 = 0;
    control(0, f0, e0, a0);
    for (size_t i0 = 0; i0 < n; i0 += kBlock) {
        control(i0 + kBlock, f1, e1, a1);
        const size_t m = std::min(kBlock, n - i0);
        for (size_t i = 0; i < m; ++i) {
            const float u = static_cast<float>(i) / kBlock;
            const float inc = static_cast<float>((f0 + (f1 - f0) * u) * kInvRate);
            float x = 0;
            for (size_t j = 0; j < k; ++j) {
                x += (a0[j] + (a1[j] - a0[j]) * u) * SinUnit(ph[j]);
                // Partials above the Nyquist limit are left silent rather than folded back.
                Advance(ph[j], std::min(0.49f, inc * ratio[j]));
            }
            v[i0 + i] = x * (e0 + (e1 - e0) * u);
        }
        f0 = f1;
        e0 = e1;
        a0.swap(a1);
    }
    // The envelope's first block ramps from 0, so the tone starts at silence;
    // a decay cut at its length would leave a small step, so it ends in a fade.
    if (t.hold < 0) FadeEdges(v, 0, std::min(0.03, 0.5 * ToneLength(t)));
    const size_t pos = Frames(at);
    if (wrap)
        AddWrapped(b, v, pos, 1.0f);
    else
        AddAt(b, v, pos, 1.0f);
}

struct Noise {
    double length = 0.3;
    double attack = 0.01, tau = 0.1;
    double hold = -1, release = 0.05;
    double f0 = 1000, f1 = 0, q = 0.7;  // centre glide over the length (f1 0: none)
    enum Mode { Band, Low, High } mode = Band;
    float gain = 1;
};

void AddNoise(Buffer& b, double at, const Noise& nz, Rng& rng, bool wrap = false) {
    const size_t n = Frames(nz.length);
    Buffer v(n);
    Svf f;
    // A band-pass alone leaves a thin hiss up to the top; two poles more take
    // the edge off (one was not enough: a whoosh still reached 20 kHz).
    OnePole soft, soft2;
    soft.SetCutoff(std::min(5000.0, 2.5 * std::max(nz.f0, nz.f1)));
    soft2.a = soft.a;
    for (size_t i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / kRate;
        if (i == 0 || (nz.f1 > 0 && i % kBlock == 0)) {
            double hz = nz.f0;
            if (nz.f1 > 0) hz = nz.f0 * std::pow(nz.f1 / nz.f0, s / nz.length);
            f.Set(hz, nz.q);
        }
        const auto o = f.Process(rng.Bi());
        const float x = nz.mode == Noise::Band ? o.bp : nz.mode == Noise::Low ? o.lp : o.hp;
        v[i] = soft2.Lp(soft.Lp(x));
    }
    auto env = [&](size_t i) {
        const double s = static_cast<double>(i) / kRate;
        return (nz.hold >= 0 ? Gate(s, nz.attack, nz.hold, nz.release) : Perc(s, nz.attack, nz.tau)) *
               nz.gain;
    };
    float e0 = env(0);
    for (size_t i0 = 0; i0 < n; i0 += kBlock) {
        const float e1 = env(i0 + kBlock);
        for (size_t i = 0; i < kBlock && i0 + i < n; ++i)
            v[i0 + i] *= e0 + (e1 - e0) * static_cast<float>(i) / kBlock;
        e0 = e1;
    }
    // The envelope may not have reached zero at the cut: end softly.
    FadeEdges(v, 0, std::min(0.02, nz.length * 0.3));
    const size_t pos = Frames(at);
    if (wrap)
        AddWrapped(b, v, pos, 1.0f);
    else
        AddAt(b, v, pos, 1.0f);
}

// Runs a stateful per-sample process (a filter) round the loop twice and keeps
// the second lap, so the state at the seam is the state the loop itself leads to.
template <class F>
void Circular(Buffer& b, F&& f) {
    for (size_t i = 0; i < b.size(); ++i) f(b[i]);
    for (size_t i = 0; i < b.size(); ++i) b[i] = f(b[i]);
}

// A loop of filtered noise: the noise is fixed first, so both laps see the same input.
template <class F>
void NoiseLoop(Buffer& b, Rng& r, F&& filter) {
    for (float& x : b) x = r.Bi();
    Circular(b, filter);
}

Buffer Silence(double seconds) {
    return Buffer(Frames(seconds), 0.0f);
}

// The last word on brightness: a gentle two-pole roll-off from 7 kHz, so no
// attack, scrape or whoosh carries hiss up to the top of small ears' hearing.
struct Air {
    Svf f;
    Air() { f.Set(7000, 0.7071); }
    float operator()(float x) { return f.Process(x).lp; }
};

// One-shots: silence at both ends, no DC, no long inaudible tail.
Buffer Finish(Buffer b) {
    Air air;
    for (float& x : b) x = air(x);
    const float floor = Peak(b) * DbToGain(-60);
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
    b.resize(std::min(b.size(), end + Frames(0.01)));
    RemoveDc(b);
    FadeEdges(b, 0.001, 0.01);
    return b;
}
Buffer FinishLoop(Buffer b) {
    Circular(b, Air());
    RemoveDc(b);
    return b;
}

const std::vector<std::pair<float, float>> kBell = {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.08f}};
const std::vector<std::pair<float, float>> kWarm = {{1.0f, 1.0f}, {2.0f, 0.25f}, {3.0f, 0.08f}};
const std::vector<std::pair<float, float>> kMarimba = {{1.0f, 1.0f}, {3.9f, 0.2f}, {9.2f, 0.04f}};

Tone Bell(double hz, double tau, float gain = 1) {
    Tone t;
    t.f0 = hz;
    t.partials = kBell;
    t.damp = 3;
    t.attack = 0.003;
    t.tau = tau;
    t.gain = gain;
    return t;
}
Tone Marimba(double hz, double tau, float gain = 1) {
    Tone t;
    t.f0 = hz;
    t.partials = kMarimba;
    t.damp = 6;
    t.attack = 0.002;
    t.tau = tau;
    t.gain = gain;
    return t;
}
Tone Glide(double f0, double f1, double glide, double tau, float gain = 1) {
    Tone t;
    t.f0 = f0;
    t.f1 = f1;
    t.glide = glide;
    t.partials = kWarm;
    t.attack = 0.006;
    t.tau = tau;
    t.gain = gain;
    return t;
}
Noise Swoosh(double length, double f0, double f1, float gain = 1) {
    Noise n;
    n.length = length;
    n.hold = length * 0.45;
    n.attack = length * 0.45;
    n.release = length * 0.5;
    n.f0 = f0;
    n.f1 = f1;
    n.q = 1.4;
    n.gain = gain;
    return n;
}
// A soft wooden or earthy thud.
Tone Thud(double hz, double tau, float gain = 1) {
    Tone t = Glide(hz * 1.6, hz, 0.03, tau, gain);
    t.partials = {{1.0f, 1.0f}, {2.3f, 0.15f}};
    t.attack = 0.002;
    return t;
}
Tone Knock(double hz, double tau, float gain = 1) {
    Tone t;
    t.f0 = hz;
    t.partials = {{1.0f, 1.0f}, {2.3f, 0.45f}, {3.9f, 0.12f}};
    t.damp = 20;
    t.attack = 0.001;
    t.tau = tau;
    t.gain = gain;
    return t;
}
Noise Click(double hz, double tau, float gain = 1) {
    Noise n;
    n.length = std::max(0.02, tau * 6);
    n.attack = 0.0008;
    n.tau = tau;
    n.f0 = hz;
    n.q = 1.2;
    n.gain = gain;
    return n;
}

// ---------------------------------------------------------------- the game's named sounds

Buffer FingerHelp() {
    Buffer b = Silence(0.8);
    AddTone(b, 0.0, Bell(880.0, 0.22));
    AddTone(b, 0.13, Bell(1318.5, 0.28));
    return Finish(b);
}

Buffer SideButton(bool on) {
    Buffer b = Silence(0.35);
    Rng r(on ? 11 : 12);
    AddTone(b, 0.0, Glide(on ? 520 : 1040, on ? 1040 : 520, 0.12, 0.07));
    AddNoise(b, 0.0, Swoosh(0.22, on ? 1200 : 2600, on ? 2600 : 1200, 0.25f), r);
    return Finish(b);
}

Buffer Panel(bool on) {
    Buffer b = Silence(0.5);
    Rng r(on ? 21 : 22);
    AddNoise(b, 0.0, Swoosh(0.32, on ? 500 : 1800, on ? 1800 : 500, 0.9f), r);
    if (on)
        AddTone(b, 0.28, Knock(700, 0.03, 0.35f));
    else
        AddTone(b, 0.27, Thud(140, 0.06, 0.4f));
    return Finish(b);
}

Buffer Collision() {
    Buffer b = Silence(0.4);
    Rng r(31);
    AddTone(b, 0.0, Thud(170, 0.08));
    AddNoise(b, 0.0, Click(1500, 0.01, 0.3f), r);
    return Finish(b);
}

Buffer Fail() {
    Buffer b = Silence(0.65);
    Tone t = Glide(392, 370, 0.18, 0.1, 0.8f);
    t.hold = 0.16;
    t.release = 0.06;
    t.attack = 0.02;
    AddTone(b, 0.0, t);
    t.f0 = 330;
    t.f1 = 294;
    t.glide = 0.3;
    t.hold = 0.24;
    t.release = 0.12;
    t.vibHz = 6;
    t.vibCents = 25;
    AddTone(b, 0.22, t);
    return Finish(b);
}

Buffer ThinkCloud() {
    Buffer b = Silence(0.6);
    for (int i = 0; i < 3; ++i) {
        const double base = 330.0 * std::pow(1.25, i);
        Tone t = Glide(base, base * 2.1, 0.06, 0.05, 0.8f);
        t.partials = {{1.0f, 1.0f}};
        AddTone(b, 0.13 * i, t);
    }
    return Finish(b);
}

Buffer ItemOnScreen(bool on) {
    Buffer b = Silence(0.45);
    Rng r(on ? 41 : 42);
    AddNoise(b, 0.0, Swoosh(0.34, on ? 400 : 1700, on ? 1700 : 400), r);
    AddTone(b, on ? 0.26 : 0.0, Glide(on ? 600 : 900, on ? 900 : 600, 0.08, 0.05, 0.3f));
    return Finish(b);
}

Buffer Magic1() {
    Buffer b = Silence(1.2);
    Rng r(51);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) AddTone(b, 0.065 * i, Bell(notes[i], 0.3, 0.7f));
    for (int i = 0; i < 14; ++i) {  // a soft glitter over the arpeggio
        Tone t;
        t.f0 = r.Range(2200, 3600);
        t.attack = 0.002;
        t.tau = 0.04;
        t.gain = 0.12f;
        AddTone(b, 0.05 + 0.05 * i + r.Range(0, 0.03), t);
    }
    return Finish(b);
}

Buffer Magic2Banana() {
    Buffer b = Silence(0.8);
    AddTone(b, 0.0, Marimba(784.0, 0.18));
    AddTone(b, 0.1, Marimba(1046.5, 0.25));
    AddTone(b, 0.2, Bell(1568.0, 0.2, 0.35f));
    return Finish(b);
}

Buffer PersTrebble() {
    // Teeth chattering over a shivery hum; 1.2 s holds 15 tremolo cycles exactly.
    const double len = 1.2;
    Buffer b = Silence(len);
    Rng r(61);
    Phase p, q;
    for (size_t i = 0; i < b.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        const double f = 175.0 * (1.0 + 0.02 * Sin(2.5 * s));
        const double ph = p.Next(f);
        const float hum = Sin(ph) + 0.3f * Sin(2 * ph) + 0.1f * Sin(3 * ph);
        const float trem = 0.55f + 0.45f * Sin(q.Next(12.5));
        b[i] = 0.35f * hum * trem;
    }
    for (int i = 0; i < 12; ++i) AddNoise(b, i * 0.1 + r.Range(0, 0.02), Click(2200, 0.006, 0.9f), r, true);
    return FinishLoop(b);
}

Buffer ItemToResp() {
    Buffer b = Silence(0.35);
    Rng r(71);
    AddNoise(b, 0.0, Swoosh(0.24, 1500, 500), r);
    AddTone(b, 0.02, Glide(900, 450, 0.2, 0.08, 0.25f));
    return Finish(b);
}

Buffer ItemTaken() {
    Buffer b = Silence(0.3);
    AddTone(b, 0.0, Marimba(1046.5, 0.07));
    AddTone(b, 0.04, Marimba(1568.0, 0.06, 0.4f));
    return Finish(b);
}

// A placed part: a short bell and its fifth on a rising pentatonic step, a
// few sparkles over it; each step of a screen's progress a little higher.
Buffer PlacedChime(int step) {
    static const double scale[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
    const double f = scale[step];
    Buffer b = Silence(0.6);
    Rng r(91 + static_cast<unsigned>(step));
    AddTone(b, 0.0, Bell(f, 0.14, 0.75f));
    AddTone(b, 0.06, Bell(f * 1.5, 0.12, 0.5f));
    for (int i = 0; i < 5; ++i) {
        Tone t;
        t.f0 = r.Range(2400, 3800);
        t.attack = 0.002;
        t.tau = 0.03;
        t.gain = 0.1f;
        AddTone(b, 0.04 + 0.045 * i + r.Range(0, 0.02), t);
    }
    return Finish(b);
}

// A taken item: the pluck of ItemTaken on a rising step.
Buffer TakenPluck(int step) {
    static const double scale[] = {880.0, 987.8, 1046.5, 1174.7};
    Buffer b = Silence(0.25);
    AddTone(b, 0.0, Marimba(scale[step], 0.06));
    AddTone(b, 0.035, Marimba(scale[step] * 1.5, 0.05, 0.4f));
    return Finish(b);
}

// Wicker: a crackly rustle, then the basket sets down.
Buffer Basket(bool on) {
    Buffer b = Silence(0.55);
    Rng r(on ? 81 : 82);
    for (int i = 0; i < 16; ++i) AddNoise(b, r.Range(0, 0.3), Click(r.Range(1800, 3200), 0.008, 0.5f), r);
    if (on)
        AddTone(b, 0.3, Thud(110, 0.07));
    else
        AddNoise(b, 0.1, Swoosh(0.3, 1400, 450, 0.7f), r);
    return Finish(b);
}

// The milk can: a soft metallic clank (inharmonic partials).
Buffer Bidon(bool on) {
    Buffer b = Silence(0.7);
    Rng r(on ? 91 : 92);
    Tone t;
    t.f0 = on ? 420 : 330;
    t.partials = {{1.0f, 1.0f}, {2.76f, 0.35f}, {5.4f, 0.1f}};
    t.damp = 4;
    t.attack = 0.002;
    t.tau = 0.16;
    AddTone(b, 0.0, t);
    if (!on) AddNoise(b, 0.05, Swoosh(0.3, 1500, 500, 0.6f), r);
    return Finish(b);
}

Buffer HayRustle() {
    Buffer b = Silence(0.55);
    Rng r(101);
    Noise n;
    n.length = 0.5;
    n.hold = 0.2;
    n.attack = 0.06;
    n.release = 0.25;
    n.f0 = 1700;
    n.q = 0.9;
    n.gain = 0.5f;
    AddNoise(b, 0.0, n, r);
    for (int i = 0; i < 20; ++i) AddNoise(b, r.Range(0, 0.4), Click(r.Range(1200, 2400), 0.005, 0.5f), r);
    return Finish(b);
}

Buffer HoneyBucket() {
    Buffer b = Silence(0.6);
    Rng r(111);
    AddTone(b, 0.0, Knock(330, 0.05));
    AddTone(b, 0.11, Knock(290, 0.05, 0.7f));
    Noise slosh;
    slosh.length = 0.4;
    slosh.attack = 0.05;
    slosh.tau = 0.1;
    slosh.f0 = 500;
    slosh.f1 = 900;
    slosh.q = 1.5;
    slosh.gain = 0.6f;
    AddNoise(b, 0.12, slosh, r);
    return Finish(b);
}

// ---------------------------------------------------------------- the screens' own clips

Buffer Birds() {
    // A meadow's birds over 20 s, so the loop's return is not heard: three
    // kinds of bird call at random times from random places in their range,
    // near or far, with quiet gaps between; each call is drawn afresh, so no
    // two sound alike.
    const double len = 20.0;
    Buffer b = Silence(len);
    Rng r(121);
    // Quick chirps in a little burst.
    const auto chirps = [&](double at, float gain) {
        const int n = 2 + r.Int(4);
        const double base = r.Range(2300, 3300);
        const double gap = r.Range(0.06, 0.1);
        for (int c = 0; c < n; ++c) {
            Tone t = Glide(base * r.Range(0.97f, 1.03f), base * r.Range(1.12f, 1.38f), 0.035, 0.025, 0.7f * gain);
            t.partials = {{1.0f, 1.0f}, {2.0f, 0.05f}};
            AddTone(b, at + c * gap, t, true);
        }
    };
    // A two-note whistle, falling then rising, or the other way round.
    const auto whistle = [&](double at, float gain) {
        const double hi = r.Range(1800, 2300), lo = hi * r.Range(0.78f, 0.88f);
        const bool fallFirst = r.Uni() < 0.5f;
        for (int k = 0; k < 2; ++k) {
            const bool fall = (k == 0) == fallFirst;
            Tone t = Glide(fall ? hi : lo, fall ? lo : hi, 0.18, 0.1, 0.5f * gain);
            t.partials = {{1.0f, 1.0f}};
            t.hold = r.Range(0.1, 0.16);
            t.attack = 0.02;
            t.release = 0.06;
            AddTone(b, at + k * 0.24, t, true);
        }
    };
    // A fast trill that slows a little as it ends.
    const auto trill = [&](double at, float gain) {
        const int n = 6 + r.Int(6);
        const double f = r.Range(3200, 4000);
        double t0 = at;
        for (int c = 0; c < n; ++c) {
            Tone t = Glide(f, f * 0.9, 0.022, 0.012, 0.45f * gain * (1.0f - 0.04f * static_cast<float>(c)));
            t.partials = {{1.0f, 1.0f}};
            AddTone(b, t0, t, true);
            t0 += 0.038 + 0.003 * c;
        }
    };
    for (double at = r.Range(0.1, 0.5); at < len - 1.2; at += r.Range(0.45, 1.6)) {
        // Now and then a bird further off, softer.
        const float gain = r.Uni() < 0.3f ? 0.45f : 1.0f;
        const float kind = r.Uni();
        if (kind < 0.5f)
            chirps(at, gain);
        else if (kind < 0.8f)
            whistle(at, gain);
        else
            trill(at, gain);
        // A longer quiet now and then, as birds take turns.
        if (r.Uni() < 0.15f) at += r.Range(1.0, 2.0);
    }
    return FinishLoop(b);
}

Buffer Moo() {
    // A glottal buzz through "oo" formants, with a rise and fall in pitch.
    const double len = 1.4;
    Buffer src = Silence(len);
    Phase p;
    for (size_t i = 0; i < src.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        const double contour = s < 0.35 ? 105 + 35 * (s / 0.35) : 140 - 30 * std::min(1.0, (s - 0.35) / 0.9);
        const double f = contour * (1.0 + 0.012 * Sin(5.5 * s) * Rise(s, 0.3));
        static const float w[14] = {1.0f,       1 / 4.0f,   1 / 9.0f,   1 / 16.0f, 1 / 25.0f,
                                    1 / 36.0f,  1 / 49.0f,  1 / 64.0f,  1 / 81.0f, 1 / 100.0f,
                                    1 / 121.0f, 1 / 144.0f, 1 / 169.0f, 1 / 196.0f};
        src[i] = Harmonics(p.Next(f), w, 14) * Gate(s, 0.12, 1.0, 0.35);
    }
    Buffer b(src.size());
    Svf f1, f2;
    f1.Set(330, 2.5);
    f2.Set(800, 3.0);
    OnePole lp;
    lp.SetCutoff(1500);
    for (size_t i = 0; i < src.size(); ++i)
        b[i] = lp.Lp(f1.Process(src[i]).bp + 0.5f * f2.Process(src[i]).bp + 0.1f * src[i]);
    return Finish(b);
}

Buffer Swipe() {
    Buffer b = Silence(0.32);
    Rng r(131);
    AddNoise(b, 0.0, Swoosh(0.26, 700, 2800), r);
    return Finish(b);
}

Buffer BananaDrop() {
    Buffer b = Silence(0.65);
    Rng r(141);
    Tone w = Glide(1100, 480, 0.36, 0.1, 0.35f);
    w.partials = {{1.0f, 1.0f}};
    w.hold = 0.3;
    w.attack = 0.03;
    w.release = 0.06;
    AddTone(b, 0.0, w);
    AddTone(b, 0.36, Thud(95, 0.09));
    AddNoise(b, 0.36, Click(900, 0.02, 0.3f), r);
    return Finish(b);
}

Buffer Splash() {
    Buffer b = Silence(0.9);
    Rng r(151);
    Noise n;
    n.length = 0.7;
    n.attack = 0.01;
    n.tau = 0.16;
    n.f0 = 2600;
    n.f1 = 700;
    n.mode = Noise::Low;
    n.q = 0.8;
    AddNoise(b, 0.0, n, r);
    for (int i = 0; i < 7; ++i) {
        const double f = r.Range(380, 800);
        Tone t = Glide(f, f * 1.8, 0.05, 0.03, 0.35f);
        t.partials = {{1.0f, 1.0f}};
        AddTone(b, 0.08 + r.Range(0, 0.45), t);
    }
    return Finish(b);
}

// A soft rain bed with droplets; `seconds` long, seamless.
Buffer RainBed(double seconds, uint32_t seed) {
    Buffer b = Silence(seconds);
    Rng r(seed);
    for (float& x : b) x = r.Bi();
    // Three gentle poles: a soft, far-away patter rather than a hiss.
    OnePole lp1, lp2, lp3, hp;
    lp1.SetCutoff(1800);
    lp2.SetCutoff(2400);
    lp3.SetCutoff(3000);
    hp.SetCutoff(250);
    Circular(b, [&](float x) { return 0.5f * hp.Hp(lp3.Lp(lp2.Lp(lp1.Lp(x)))); });
    const int drops = static_cast<int>(seconds * 9);
    for (int i = 0; i < drops; ++i) {
        Tone t = Glide(r.Range(1400, 2600), 0, 0.1, 0.008, 0.25f);
        t.f1 = t.f0 * 1.3;
        t.glide = 0.02;
        t.partials = {{1.0f, 1.0f}};
        t.attack = 0.001;
        AddTone(b, r.Range(0, static_cast<float>(seconds)), t, true);
    }
    return b;
}

Buffer Rain() {
    return FinishLoop(RainBed(4.0, 161));
}

// A distant, rounded rumble: brown noise, low-passed, in slow swells.
Buffer Rumble(double seconds, uint32_t seed, double swell) {
    Buffer b = Silence(seconds);
    Rng r(seed);
    float brown = 0;
    OnePole lp, lp2;
    lp.SetCutoff(180);
    lp2.SetCutoff(240);
    for (size_t i = 0; i < b.size(); ++i) {
        brown = 0.995f * brown + 0.05f * r.Bi();
        const double s = static_cast<double>(i) / kRate;
        const float env = Perc(s, swell, seconds * 0.3) * (0.75f + 0.25f * Sin(1.3 * s));
        b[i] = lp2.Lp(lp.Lp(brown)) * env * 3.0f;
    }
    return b;
}

Buffer Thunder() {
    Buffer b = Rumble(3.0, 171, 0.25);
    Buffer second = Rumble(2.0, 172, 0.2);
    AddAt(b, second, Frames(0.7), 0.6f);
    b.resize(Frames(3.0));
    return Finish(b);
}

Buffer RainThunder() {
    const double len = 8.0;
    Buffer b = RainBed(len, 181);
    Buffer rumble = Rumble(3.5, 182, 0.5);
    FadeEdges(rumble, 0.3, 1.0);
    AddWrapped(b, rumble, Frames(3.0), 0.9f);
    return FinishLoop(b);
}

// Two soft footfalls a loop.
Buffer Steps(double period, double hz, double scuffHz, uint32_t seed) {
    Buffer b = Silence(2 * period);
    Rng r(seed);
    for (int i = 0; i < 2; ++i) {
        AddTone(b, i * period, Thud(hz * (i ? 0.94 : 1.0), 0.045), true);
        Noise n = Click(scuffHz, 0.025, 0.35f);
        n.mode = Noise::Low;
        AddNoise(b, i * period + 0.005, n, r, true);
    }
    return FinishLoop(b);
}

// A rasp through the wood, pushed and pulled once each per loop.
Buffer Saw() {
    const double len = 1.0;
    Buffer b = Silence(len);
    Rng r(191);
    Svf f;
    Phase teeth;
    for (size_t i = 0; i < b.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        const double stroke = std::fmod(s, 0.5) / 0.5;  // 0..1 within a stroke
        if (i % 16 == 0) f.Set(1500 + 900 * std::sin(3.14159 * stroke), 2.0);
        const float shape = static_cast<float>(std::pow(std::sin(3.14159 * stroke), 2.0));
        const float rasp = 0.6f + 0.4f * Sin(teeth.Next(70.0));
        b[i] = f.Process(r.Bi()).bp * shape * rasp * 0.8f;
    }
    OnePole lp;
    lp.SetCutoff(3500);
    Circular(b, [&](float x) { return lp.Lp(x); });
    return FinishLoop(b);
}

Buffer Hammer() {
    Buffer b = Silence(0.4);
    Rng r(201);
    AddTone(b, 0.0, Knock(560, 0.045));
    AddTone(b, 0.0, Thud(120, 0.06, 0.6f));
    AddNoise(b, 0.0, Click(1800, 0.006, 0.4f), r);
    return Finish(b);
}

Buffer Axe() {
    // A chop: a woody crack on a thud; the clip ends in silence, so it also repeats cleanly.
    Buffer b = Silence(0.5);
    Rng r(211);
    AddTone(b, 0.0, Thud(150, 0.06));
    AddTone(b, 0.0, Knock(420, 0.035, 0.6f));
    Noise crack = Click(1300, 0.03, 0.6f);
    crack.mode = Noise::Low;
    AddNoise(b, 0.004, crack, r);
    return Finish(b);
}

// Bristles over a board, two strokes a loop.
Buffer Brush() {
    const double len = 1.2;
    Buffer b = Silence(len);
    Rng r(221);
    Svf f;
    f.Set(2000, 0.8);
    OnePole lp;
    lp.SetCutoff(4000);
    NoiseLoop(b, r, [&](float x) { return lp.Lp(f.Process(x).bp); });
    for (size_t i = 0; i < b.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        b[i] *= 0.15f + 0.85f * static_cast<float>(std::pow(std::sin(3.14159 * s / 0.6), 2.0));
    }
    return FinishLoop(b);
}

// The woodworking plane: one long curl of shaving a loop.
Buffer Plane() {
    const double len = 0.9;
    Buffer b = Silence(len);
    Rng r(231);
    Svf f;
    for (size_t i = 0; i < b.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        if (i % 16 == 0) f.Set(1200 + 1400 * (s / len), 1.5);
        const float shape = static_cast<float>(std::pow(std::sin(3.14159 * s / len), 1.5));
        b[i] = f.Process(r.Bi()).bp * shape;
    }
    OnePole lp;
    lp.SetCutoff(3500);
    Circular(b, [&](float x) { return lp.Lp(x); });
    for (int i = 0; i < 10; ++i)
        AddNoise(b, r.Range(0.1, 0.8), Click(r.Range(1500, 2500), 0.006, 0.3f), r, true);
    return FinishLoop(b);
}

Buffer Pop() {
    Buffer b = Silence(0.3);
    Rng r(241);
    Noise n = Click(2000, 0.018);
    n.mode = Noise::Low;
    AddNoise(b, 0.0, n, r);
    AddTone(b, 0.0, Glide(320, 130, 0.06, 0.05, 0.6f));
    return Finish(b);
}

// A balloon bursting: a short bright snap, a softer body of air and a little
// squeak of the skin; the variants differ in pitch so a run of pops is lively.
Buffer BalloonPop(int variant) {
    Buffer b = Silence(0.32);
    Rng r(271 + static_cast<uint32_t>(variant));
    const double k = 1 + 0.12 * variant;
    AddNoise(b, 0.0, Click(2400 * k, 0.012, 0.9f), r);
    Noise air = Click(900 * k, 0.05, 0.55f);
    air.mode = Noise::Low;
    AddNoise(b, 0.004, air, r);
    AddTone(b, 0.0, Glide(780 * k, 360 * k, 0.05, 0.03, 0.25f));
    return Finish(b);
}

Buffer Firework() {
    Buffer b = Silence(1.8);
    Rng r(251);
    Tone w = Glide(550, 1300, 0.5, 0.1, 0.2f);
    w.partials = {{1.0f, 1.0f}};
    w.hold = 0.45;
    w.attack = 0.1;
    w.release = 0.05;
    AddTone(b, 0.0, w);
    Noise boom;
    boom.length = 0.9;
    boom.attack = 0.005;
    boom.tau = 0.22;
    boom.f0 = 700;
    boom.mode = Noise::Low;
    boom.q = 0.7;
    AddNoise(b, 0.5, boom, r);
    AddTone(b, 0.5, Thud(70, 0.18, 0.7f));
    for (int i = 0; i < 26; ++i) {  // crackle as the sparks fall
        const double at = 0.6 + r.Range(0, 0.9);
        AddNoise(b, at, Click(r.Range(1800, 3200), 0.004, 0.35f * static_cast<float>(1.4 - (at - 0.6))), r);
    }
    return Finish(b);
}

Buffer BalloonSpawn() {
    Buffer b = Silence(0.45);
    Tone t = Glide(260, 620, 0.25, 0.1, 0.8f);
    t.partials = {{1.0f, 1.0f}, {2.0f, 0.15f}};
    t.hold = 0.22;
    t.attack = 0.03;
    t.release = 0.12;
    AddTone(b, 0.0, t);
    return Finish(b);
}

Buffer Celebrate() {
    Buffer b = Silence(1.5);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5, 783.99, 1046.5};
    const double at[] = {0.0, 0.1, 0.2, 0.3, 0.5, 0.62};
    for (int i = 0; i < 6; ++i) AddTone(b, at[i], Marimba(notes[i], i == 5 ? 0.4 : 0.15));
    AddTone(b, 0.62, Bell(1568, 0.35, 0.4f));
    return Finish(b);
}

Buffer Happy() {
    Buffer b = Silence(1.1);
    Rng r(261);
    const double notes[] = {392.0, 493.88, 587.33, 783.99};
    for (int i = 0; i < 4; ++i) {
        Buffer p = Pluck(notes[i], 0.7, 0.4f, 0.5f, r);
        AddAt(b, p, Frames(0.09 * i), 0.8f);
    }
    b.resize(Frames(1.1));
    return Finish(b);
}

// Water running from a bucket or a hose: a bubbly band of noise.
Buffer Water() {
    const double len = 2.0;
    Buffer b = Silence(len);
    Rng r(271);
    Svf f;
    f.Set(900, 0.7);
    OnePole lp;
    lp.SetCutoff(2500);
    NoiseLoop(b, r, [&](float x) { return lp.Lp(f.Process(x).bp) * 0.6f; });
    for (size_t i = 0; i < b.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        b[i] *= 0.8f + 0.2f * Sin(3.0 * s) * Sin(1.5 * s + 0.3);
    }
    for (int i = 0; i < 22; ++i) {
        const double fq = r.Range(500, 1200);
        Tone t = Glide(fq, fq * 1.6, 0.04, 0.025, 0.3f);
        t.partials = {{1.0f, 1.0f}};
        AddTone(b, r.Range(0, static_cast<float>(len)), t, true);
    }
    return FinishLoop(b);
}

Buffer Freeze() {
    Buffer b = Silence(1.2);
    const double notes[] = {2093.0, 1760.0, 1568.0, 1318.5, 1046.5};
    for (int i = 0; i < 5; ++i) AddTone(b, 0.09 * i, Bell(notes[i], 0.25, 0.6f));
    Tone shimmer;
    shimmer.f0 = 1046.5;
    shimmer.partials = {{1.0f, 1.0f}, {1.5f, 0.4f}, {2.0f, 0.3f}};
    shimmer.attack = 0.2;
    shimmer.hold = 0.5;
    shimmer.release = 0.4;
    shimmer.vibHz = 7;
    shimmer.vibCents = 15;
    shimmer.gain = 0.2f;
    AddTone(b, 0.2, shimmer);
    return Finish(b);
}

Buffer FishFlop() {
    Buffer b = Silence(0.35);
    Rng r(281);
    Noise n = Click(1400, 0.03);
    n.mode = Noise::Low;
    AddNoise(b, 0.0, n, r);
    AddTone(b, 0.0, Glide(220, 130, 0.06, 0.05, 0.6f));
    AddNoise(b, 0.12, n, r);
    return Finish(b);
}

Buffer RodCast() {
    Buffer b = Silence(0.5);
    Rng r(291);
    AddNoise(b, 0.0, Swoosh(0.35, 600, 2200), r);
    AddTone(b, 0.35, Glide(700, 500, 0.05, 0.04, 0.3f));  // the float lands
    return Finish(b);
}

Buffer RodReel() {
    Buffer b = Silence(0.65);
    Rng r(301);
    for (int i = 0; i < 14; ++i) AddTone(b, 0.04 * i, Knock(1100 - 15 * i, 0.008, 0.5f));
    AddNoise(b, 0.0, Swoosh(0.6, 900, 1800, 0.3f), r);
    return Finish(b);
}

Buffer Dig() {
    Buffer b = Silence(0.5);
    Rng r(311);
    Noise n;
    n.length = 0.35;
    n.attack = 0.01;
    n.tau = 0.08;
    n.f0 = 1100;
    n.mode = Noise::Low;
    AddNoise(b, 0.0, n, r);
    for (int i = 0; i < 8; ++i) AddNoise(b, r.Range(0.0, 0.2), Click(r.Range(800, 1600), 0.008, 0.5f), r);
    AddTone(b, 0.0, Thud(100, 0.06, 0.7f));
    return Finish(b);
}

Buffer Seeds() {
    Buffer b = Silence(0.45);
    Rng r(321);
    for (int i = 0; i < 14; ++i) AddTone(b, r.Range(0.0, 0.32), Knock(r.Range(1800, 2600), 0.006, 0.4f));
    return Finish(b);
}

Buffer EarthPuff() {
    Buffer b = Silence(0.4);
    Rng r(331);
    Noise n;
    n.length = 0.35;
    n.attack = 0.02;
    n.tau = 0.08;
    n.f0 = 700;
    n.mode = Noise::Low;
    AddNoise(b, 0.0, n, r);
    return Finish(b);
}

Buffer Milk() {
    Buffer b = Silence(0.3);
    Rng r(341);
    Noise n;
    n.length = 0.22;
    n.attack = 0.01;
    n.hold = 0.1;
    n.release = 0.1;
    n.f0 = 2400;
    n.f1 = 1800;
    n.q = 2.0;
    AddNoise(b, 0.0, n, r);
    AddTone(b, 0.05, Glide(600, 900, 0.05, 0.03, 0.15f));
    return Finish(b);
}

Buffer Munch() {
    // Three crunches of hay, evenly spaced so it also loops.
    Buffer b = Silence(0.75);
    Rng r(351);
    for (int i = 0; i < 3; ++i) {
        Noise n = Click(1400, 0.03, 0.8f);
        AddNoise(b, 0.25 * i, n, r, true);
        AddTone(b, 0.25 * i, Thud(130, 0.03, 0.5f), true);
    }
    return FinishLoop(b);
}

// A round, soft buzz; `hz` of the wing beat, tremolo cycles whole in the loop.
void AddBuzz(Buffer& b, double hz, double tremHz, float gain, double phase0) {
    Phase p;
    p.p = phase0;
    Phase t;
    for (size_t i = 0; i < b.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        static const float w[8] = {1.0f,     1 / 2.0f, 1 / 3.0f, 1 / 4.0f,
                                   1 / 5.0f, 1 / 6.0f, 1 / 7.0f, 1 / 8.0f};
        const double ph = p.Next(hz * (1.0 + 0.01 * Sin(tremHz * 0.5 * s)));
        b[i] += Harmonics(ph, w, 8) * gain * (0.7f + 0.3f * Sin(t.Next(tremHz) + phase0));
    }
}

Buffer Bee() {
    Buffer b = Silence(1.0);
    AddBuzz(b, 220, 4.0, 0.5f, 0.0);
    OnePole lp;
    lp.SetCutoff(1100);
    Circular(b, [&](float x) { return lp.Lp(x); });
    return FinishLoop(b);
}

Buffer Bees() {
    Buffer b = Silence(2.0);
    AddBuzz(b, 205, 3.0, 0.4f, 0.0);
    AddBuzz(b, 232, 2.5, 0.35f, 0.3);
    AddBuzz(b, 258, 3.5, 0.3f, 0.6);
    OnePole lp;
    lp.SetCutoff(1100);
    Circular(b, [&](float x) { return lp.Lp(x); });
    return FinishLoop(b);
}

Buffer Honey() {
    const double len = 1.6;
    Buffer b = Silence(len);
    Rng r(361);
    Svf f;
    f.Set(350, 0.9);
    NoiseLoop(b, r, [&](float x) { return f.Process(x).bp * 0.3f; });
    for (int i = 0; i < 6; ++i) {
        const double fq = r.Range(140, 220);
        Tone t = Glide(fq, fq * 1.7, 0.09, 0.06, 0.8f);
        t.partials = {{1.0f, 1.0f}, {2.0f, 0.1f}};
        AddTone(b, i * (len / 6) + r.Range(0, 0.08), t, true);
    }
    return FinishLoop(b);
}

Buffer Smoke() {
    const double len = 1.0;
    Buffer b = Silence(len);
    Rng r(371);
    OnePole lp, lp2;
    lp.SetCutoff(650);
    lp2.SetCutoff(900);
    NoiseLoop(b, r, [&](float x) { return lp2.Lp(lp.Lp(x)) * 2.0f; });
    for (size_t i = 0; i < b.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        b[i] *= 0.25f + 0.75f * static_cast<float>(std::pow(std::sin(3.14159 * s / 0.5), 2.0));
    }
    return FinishLoop(b);
}

Buffer Crank() {
    Buffer b = Silence(0.6);
    for (int i = 0; i < 6; ++i) AddTone(b, 0.1 * i, Knock(900 + (i % 2) * 80, 0.012, 0.7f), true);
    return FinishLoop(b);
}

Buffer LeafFall() {
    Buffer b = Silence(0.9);
    Rng r(381);
    AddNoise(b, 0.0, Swoosh(0.8, 1800, 700, 0.6f), r);
    for (int i = 0; i < 10; ++i) AddNoise(b, r.Range(0.05, 0.6), Click(r.Range(1500, 2800), 0.006, 0.3f), r);
    return Finish(b);
}

Buffer Snip() {
    Buffer b = Silence(0.25);
    Rng r(391);
    AddNoise(b, 0.0, Click(3000, 0.012, 0.7f), r);
    AddTone(b, 0.0, Knock(1500, 0.015, 0.5f));
    AddTone(b, 0.06, Knock(1700, 0.012, 0.35f));
    return Finish(b);
}

// Something round rolling over snow or ground; `hz` sets its size.
Buffer Roll(double hz, uint32_t seed) {
    const double len = 1.0;
    Buffer b = Silence(len);
    Rng r(seed);
    OnePole lp, lp2;
    lp.SetCutoff(hz);
    lp2.SetCutoff(hz * 1.5);
    NoiseLoop(b, r, [&](float x) { return lp2.Lp(lp.Lp(x)) * 3.0f; });
    for (int i = 0; i < 8; ++i) AddTone(b, i * 0.125 + r.Range(0, 0.03), Thud(hz * 0.4, 0.03, 0.25f), true);
    return FinishLoop(b);
}

Buffer Flap() {
    Buffer b = Silence(0.45);
    Rng r(401);
    for (int i = 0; i < 2; ++i) {
        Noise n;
        n.length = 0.14;
        n.attack = 0.03;
        n.tau = 0.035;
        n.f0 = 900;
        n.mode = Noise::Low;
        AddNoise(b, 0.16 * i, n, r);
    }
    return Finish(b);
}

// Chops in the blade's rhythm while a tool cuts along a line: one on
// touching down and one each time the blade comes back onto the wood.
Buffer AxeChops() {
    Buffer b = Silence(1.2);
    Rng r(441);
    for (int i = 0; i < 3; ++i) {
        const double at = 0.376 * i;
        AddTone(b, at, Thud(150, 0.06, 0.9f));
        AddTone(b, at, Knock(420 - 25 * i, 0.035, 0.55f));
        Noise crack = Click(1300, 0.03, 0.55f);
        crack.mode = Noise::Low;
        AddNoise(b, at + 0.004, crack, r);
    }
    return Finish(b);
}

// Quick snips in the rhythm of the scissors' blade.
Buffer Snips() {
    Buffer b = Silence(1.2);
    Rng r(442);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.05 + 0.28 * i;
        AddNoise(b, at, Click(3000 + 150 * i, 0.012, 0.6f), r);
        AddTone(b, at, Knock(1500, 0.015, 0.45f));
        AddTone(b, at + 0.05, Knock(1700, 0.012, 0.3f));
    }
    return Finish(b);
}

// A cut trunk top tips over: a short creak, a swish and a soft thud on the grass.
Buffer TimberFall() {
    Buffer b = Silence(1.3);
    Rng r(443);
    AddTone(b, 0.0, Glide(210, 150, 0.35, 0.18, 0.25f));
    AddNoise(b, 0.2, Swoosh(0.6, 900, 400, 0.4f), r);
    AddTone(b, 0.85, Thud(95, 0.12, 1.0f));
    AddNoise(b, 0.86, Click(700, 0.03, 0.3f), r);
    return Finish(b);
}

// A straw roll turned over the stubble: a soft low roll under a dry rustle.
Buffer StrawRoll(double hz, uint32_t seed) {
    Buffer b = Silence(1.0);
    Rng r(seed);
    OnePole lp, lp2;
    lp.SetCutoff(hz);
    lp2.SetCutoff(hz * 1.5);
    NoiseLoop(b, r, [&](float x) { return lp2.Lp(lp.Lp(x)) * 2.2f; });
    for (int i = 0; i < 26; ++i) AddNoise(b, r.Range(0.0, 0.96), Click(r.Range(1300, 2600), 0.006, 0.35f), r, true);
    return FinishLoop(b);
}

// The scissors snipping round a bale, as a loop in the blade's rhythm.
Buffer SnipsLoop() {
    Buffer b = Silence(0.8);
    Rng r(444);
    for (int i = 0; i < 2; ++i) {
        const double at = 0.4 * i;
        AddNoise(b, at, Click(3000 + 200 * i, 0.012, 0.55f), r, true);
        AddTone(b, at, Knock(1500 + 100 * i, 0.015, 0.4f), true);
        AddTone(b, at + 0.05, Knock(1700, 0.012, 0.28f), true);
        for (int k = 0; k < 4; ++k) AddNoise(b, at + 0.08 + r.Range(0, 0.2), Click(r.Range(1500, 2400), 0.005, 0.2f), r, true);
    }
    return FinishLoop(b);
}


// ---------------------------------------------------------------- the rabbit's garden

// A rustle of paper: the seed packet picked up.
Buffer PaperRustle() {
    Buffer b = Silence(0.4);
    Rng r(451);
    for (int i = 0; i < 6; ++i) {
        Noise n = Swoosh(r.Range(0.05, 0.1), r.Range(2500, 3800), r.Range(1800, 3000), 0.35f);
        AddNoise(b, r.Range(0.0, 0.25), n, r);
    }
    return Finish(b);
}

// The crunch of a shovel biting into snow, and the snow sliding off it.
Buffer SnowCrunch() {
    Buffer b = Silence(0.55);
    Rng r(461);
    for (int i = 0; i < 10; ++i) AddNoise(b, r.Range(0.0, 0.12), Click(r.Range(1400, 2600), 0.012, 0.45f), r);
    Noise slide = Swoosh(0.35, 1800, 900, 0.35f);
    AddNoise(b, 0.14, slide, r);
    AddTone(b, 0.0, Thud(140, 0.04, 0.4f));
    return Finish(b);
}

// A carrot plucked from the earth: a soft pop with a little crumble.
Buffer CarrotPull() {
    Buffer b = Silence(0.45);
    Rng r(471);
    AddTone(b, 0.0, Glide(260, 520, 0.06, 0.05, 0.8f));
    Noise n;
    n.length = 0.3;
    n.attack = 0.01;
    n.tau = 0.07;
    n.f0 = 900;
    n.mode = Noise::Low;
    n.gain = 0.6f;
    AddNoise(b, 0.03, n, r);
    for (int i = 0; i < 5; ++i) AddNoise(b, r.Range(0.05, 0.2), Click(r.Range(900, 1500), 0.008, 0.3f), r);
    return Finish(b);
}

// A carrot landing among the others in the basket.
Buffer BasketDrop() {
    Buffer b = Silence(0.35);
    Rng r(481);
    AddTone(b, 0.0, Knock(420, 0.03, 0.6f));
    AddTone(b, 0.06, Knock(360, 0.025, 0.35f));
    AddNoise(b, 0.0, Click(1200, 0.02, 0.25f), r);
    return Finish(b);
}
// A gust of wind over the steppe: a long airy swell that rises and falls.
Buffer WindGust() {
    Buffer b = Silence(2.6);
    Rng r(454);
    Noise n = Swoosh(2.4, 350, 900, 0.8f);
    n.attack = 0.7;
    n.hold = 0.6;
    n.release = 1.1;
    n.q = 0.9;
    AddNoise(b, 0.0, n, r);
    AddNoise(b, 0.5, Swoosh(1.4, 700, 1500, 0.35f), r);
    return Finish(b);
}

// A grain drops into the basket: a soft tick and a small bright note.
Buffer SeedIn(double hz, uint32_t seed) {
    Buffer b = Silence(0.5);
    Rng r(seed);
    AddTone(b, 0.0, Knock(2200, 0.008, 0.35f));
    AddTone(b, 0.01, Marimba(hz, 0.22, 0.5f));
    for (int i = 0; i < 3; ++i) AddTone(b, 0.04 + r.Range(0.0, 0.1), Knock(r.Range(1800, 2600), 0.005, 0.2f));
    return Finish(b);
}

// An ice block cracking open: a sharp snap, a few bright tinkles of
// falling shards and a soft crunch of snow under it.
Buffer IceCrack() {
    Buffer b = Silence(0.7);
    Rng r(451);
    AddNoise(b, 0.0, Click(3200, 0.012, 0.9f), r);
    AddNoise(b, 0.015, Click(1800, 0.02, 0.5f), r);
    Noise crunch = Click(900, 0.05, 0.35f);
    crunch.mode = Noise::Low;
    AddNoise(b, 0.03, crunch, r);
    const double tinkles[] = {2637.0, 3136.0, 2349.3, 3520.0};
    for (int i = 0; i < 4; ++i) AddTone(b, 0.08 + 0.07 * i, Bell(tinkles[i], 0.08, 0.22f));
    return Finish(b);
}

// A hive roof lifted and slid aside: a wooden scrape and a soft knock as it settles.
Buffer RoofSlide() {
    Buffer b = Silence(0.75);
    Rng r(431);
    AddNoise(b, 0.0, Swoosh(0.5, 500, 900, 0.45f), r);
    AddTone(b, 0.02, Knock(210, 0.04, 0.5f));
    AddTone(b, 0.55, Knock(260, 0.05, 0.7f));
    return Finish(b);
}

// A comb pulled from its slot or set down: a sticky, low little "shlup".
Buffer HoneyComb() {
    Buffer b = Silence(0.4);
    Rng r(433);
    Tone t = Glide(160, 300, 0.12, 0.07, 0.7f);
    t.partials = {{1.0f, 1.0f}, {2.0f, 0.2f}};
    AddTone(b, 0.0, t);
    Noise n = Click(700, 0.05, 0.3f);
    n.mode = Noise::Low;
    AddNoise(b, 0.02, n, r);
    return Finish(b);
}

// An insect peeking out of its hole: a tiny rising chirp.
Buffer BugPeek() {
    Buffer b = Silence(0.3);
    AddTone(b, 0.0, Glide(520, 820, 0.08, 0.06, 0.5f));
    AddTone(b, 0.08, Glide(700, 980, 0.06, 0.05, 0.35f));
    return Finish(b);
}

// An insect caught under a finger: a soft boop falling away, with a little sparkle.
Buffer BugCatch() {
    Buffer b = Silence(0.45);
    Rng r(437);
    AddTone(b, 0.0, Glide(640, 260, 0.12, 0.1, 0.7f));
    for (int i = 0; i < 4; ++i) AddTone(b, 0.06 + 0.05 * i, Knock(1400 + 180 * i, 0.03, 0.2f));
    AddNoise(b, 0.0, Click(1800, 0.01, 0.3f), r);
    return Finish(b);
}

// A wood shaving curling off and landing: a light rustle and a tiny tap.
Buffer ShavingFall() {
    Buffer b = Silence(0.6);
    Rng r(439);
    AddNoise(b, 0.0, Swoosh(0.35, 1400, 800, 0.4f), r);
    AddTone(b, 0.4, Knock(600, 0.02, 0.4f));
    return Finish(b);
}

}  // namespace

// ---------------------------------------------------------------- tables

const std::vector<EffectDef>& EffectDefs() {
    static const std::vector<EffectDef>& defs = *new std::vector<EffectDef>{
        // The sound table's clips.
        {"finger_help", false, 0, FingerHelp},
        {"side_button_on", false, -2, [] { return SideButton(true); }},
        {"side_button_off", false, -2, [] { return SideButton(false); }},
        {"panel_on", false, -2, [] { return Panel(true); }},
        {"panel_off", false, -2, [] { return Panel(false); }},
        {"collision", false, 0, Collision},
        {"fail", false, -1, Fail},
        {"think_cloud", false, 0, ThinkCloud},
        {"item_on", false, -2, [] { return ItemOnScreen(true); }},
        {"item_off", false, -2, [] { return ItemOnScreen(false); }},
        {"magic", false, 0, Magic1},
        {"magic_banana", false, 0, Magic2Banana},
        {"shiver", true, -3, PersTrebble},
        {"item_to_rest", false, -2, ItemToResp},
        {"item_taken", false, -1, ItemTaken},
        {"basket_on", false, -1, [] { return Basket(true); }},
        {"can_on", false, -1, [] { return Bidon(true); }},
        {"can_off", false, -1, [] { return Bidon(false); }},
        {"hay_on", false, -1, HayRustle},
        {"honey_bucket_on", false, -1, HoneyBucket},
        {"basket_off", false, -1, [] { return Basket(false); }},
        // The screens' own clips.
        {"birds", true, -4, Birds},
        {"moo", false, 0, Moo},
        {"swipe", false, -2, Swipe},
        {"banana_drop", false, 0, BananaDrop},
        {"splash", false, 0, Splash},
        {"rain", true, -6, Rain},
        {"thunder", false, -2, Thunder},
        {"rain_thunder", true, -5, RainThunder},
        {"steps", true, -3, [] { return Steps(0.36, 95, 900, 411); }},
        {"waddle", true, -3, [] { return Steps(0.27, 150, 1400, 412); }},
        {"saw", true, -2, Saw},
        {"hammer", false, 0, Hammer},
        {"axe", false, 0, Axe},
        {"brush", true, -3, Brush},
        {"plane", true, -3, Plane},
        {"pop", false, -1, Pop},
        {"balloon_pop_1", false, -1, [] { return BalloonPop(0); }},
        {"balloon_pop_2", false, -1, [] { return BalloonPop(1); }},
        {"balloon_pop_3", false, -1, [] { return BalloonPop(2); }},
        {"firework", false, 0, Firework},
        {"balloon_spawn", false, -2, BalloonSpawn},
        {"celebrate", false, 0, Celebrate},
        {"happy", false, 0, Happy},
        {"water", true, -4, Water},
        {"freeze", false, -1, Freeze},
        {"fish_flop", false, 0, FishFlop},
        {"rod_cast", false, -1, RodCast},
        {"rod_reel", false, -1, RodReel},
        {"dig", false, 0, Dig},
        {"seeds", false, -1, Seeds},
        {"earth_puff", false, -2, EarthPuff},
        {"milk", false, -1, Milk},
        {"munch", true, -2, Munch},
        {"bee", true, -5, Bee},
        {"bees", true, -4, Bees},
        {"honey", true, -4, Honey},
        {"smoke", true, -4, Smoke},
        {"crank", true, -2, Crank},
        {"leaf_fall", false, -1, LeafFall},
        {"snip", false, -1, Snip},
        {"roll", true, -3, [] { return Roll(300, 421); }},
        {"roll_back", true, -3, [] { return Roll(240, 422); }},
        {"flap", false, -2, Flap},
        {"axe_chops", false, 0, AxeChops},
        {"snips", false, -1, Snips},
        {"timber_fall", false, -1, TimberFall},
        {"straw_roll", true, -3, [] { return StrawRoll(260, 451); }},
        {"straw_roll_back", true, -3, [] { return StrawRoll(220, 452); }},
        {"snips_loop", true, -2, SnipsLoop},
        {"wind_gust", false, -2, WindGust},
        {"seed_in_1", false, -2, [] { return SeedIn(784, 455); }},
        {"seed_in_2", false, -2, [] { return SeedIn(880, 456); }},
        {"seed_in_3", false, -2, [] { return SeedIn(1047, 457); }},
        {"jerboa_hops", true, -4, [] { return Steps(0.4, 140, 1100, 453); }},
        {"hops", true, -4, [] { return Steps(0.26, 120, 1300, 441); }},
        {"paper_rustle", false, -3, PaperRustle},
        {"snow_crunch", false, -1, SnowCrunch},
        {"carrot_pull", false, -1, CarrotPull},
        {"basket_drop", false, -2, BasketDrop},
        {"ice_crack", false, -1, IceCrack},
        // Success sounds that vary: placed parts and taken items, rising with a screen's progress.
        {"placed_1", false, -1, [] { return PlacedChime(0); }},
        {"placed_2", false, -1, [] { return PlacedChime(1); }},
        {"placed_3", false, -1, [] { return PlacedChime(2); }},
        {"placed_4", false, -1, [] { return PlacedChime(3); }},
        {"placed_5", false, -1, [] { return PlacedChime(4); }},
        {"placed_6", false, -1, [] { return PlacedChime(5); }},
        {"taken_1", false, -2, [] { return TakenPluck(0); }},
        {"taken_2", false, -2, [] { return TakenPluck(1); }},
        {"taken_3", false, -2, [] { return TakenPluck(2); }},
        {"taken_4", false, -2, [] { return TakenPluck(3); }},
        {"bear_steps", true, -2, [] { return Steps(0.5, 70, 650, 441); }},
        {"roof_slide", false, -1, RoofSlide},
        {"honey_comb", false, -1, HoneyComb},
        {"bug_peek", false, -2, BugPeek},
        {"bug_catch", false, -1, BugCatch},
        {"shaving_fall", false, -2, ShavingFall},
    };
    return defs;
}

const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string>& names = *new std::vector<std::string>([] {
        std::vector<std::string> n;
        for (int i = 0; i < kESoundCount; ++i) n.emplace_back(ToString(static_cast<ESound>(i)));
        return n;
    }());
    return names;
}

const std::vector<std::string>& SoundClipFor() {
    static const std::vector<std::string>& clips = *new std::vector<std::string>{"",
                                                   "finger_help",
                                                   "side_button_on",
                                                   "side_button_off",
                                                   "panel_on",
                                                   "panel_off",
                                                   "collision",
                                                   "fail",
                                                   "think_cloud",
                                                   "item_on",
                                                   "item_off",
                                                   "magic",
                                                   "magic_banana",
                                                   "shiver",
                                                   "item_to_rest",
                                                   "item_taken",
                                                   "basket_on",
                                                   "can_on",
                                                   "can_off",
                                                   "hay_on",
                                                   "honey_bucket_on",
                                                   "basket_off"};
    return clips;
}

}  // namespace synth
