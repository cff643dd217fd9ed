// The small synthesiser behind every sound of the game: oscillators, noise,
// filters, envelopes, a plucked string, and the level analysis the sound bank
// uses to balance clips. Mono buffers of floats at 44100 Hz.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr double kRate = 44100.0;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kInvRate = 1.0 / kRate;
using Buffer = std::vector<float>;

inline size_t Frames(double seconds) {
    return seconds <= 0 ? 0 : static_cast<size_t>(std::lround(seconds * kRate));
}
inline double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline float DbToGain(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}
inline double GainToDb(double g) {
    return g > 1e-12 ? 20.0 * std::log10(g) : -240.0;
}

// Fractional part, without a libm call (std::floor is one on baseline x86-64).
inline double Frac(double x) {
    double f = x - static_cast<double>(static_cast<int64_t>(x));
    return f < 0 ? f + 1.0 : f;
}

// Sine of a phase given in cycles (table with linear interpolation; error < 1e-6).
// Inline: it is the inner loop of almost every sound.
struct SinTable {
    static constexpr int kSize = 4096;
    float v[kSize + 2];  // one spare: Frac may round up to exactly 1
    SinTable();
};
inline const SinTable kSinTable;
inline float Sin(double cycles) {
    const double x = Frac(cycles) * SinTable::kSize;
    const int i = static_cast<int>(x);
    const float f = static_cast<float>(x - i);
    const float a = kSinTable.v[i];
    return a + f * (kSinTable.v[i + 1] - a);
}

// A phase accumulator in cycles.
struct Phase {
    double p = 0;
    double Next(double hz) {
        p = Frac(p + hz * kInvRate);
        return p;
    }
};

// Sine of a phase already in [0, 1): the fast path for oscillators that wrap their own phase.
inline float SinUnit(float ph) {
    const float x = ph * SinTable::kSize;
    const int i = static_cast<int>(x);
    const float a = kSinTable.v[i];
    return a + (x - static_cast<float>(i)) * (kSinTable.v[i + 1] - a);
}
inline void Advance(float& ph, float inc) {
    ph += inc;
    if (ph >= 1.0f) ph -= 1.0f;
}

// Sum of harmonics 1..count of a phase, harmonic h weighted by w[h-1]; uses the
// recurrence sin((h+1)x) = 2cos(x)sin(hx) - sin((h-1)x), two table reads in all.
inline float Harmonics(double ph, const float* w, int count) {
    const float s1 = Sin(ph), c2 = 2.0f * Sin(ph + 0.25);
    float prev = 0, cur = s1, sum = 0;
    for (int h = 0; h < count; ++h) {
        sum += w[h] * cur;
        const float next = c2 * cur - prev;
        prev = cur;
        cur = next;
    }
    return sum;
}

// Triangle from a phase in cycles, -1..1.
inline float Tri(double ph) {
    const float x = static_cast<float>(Frac(ph));
    return x < 0.5f ? 4.0f * x - 1.0f : 3.0f - 4.0f * x;
}

// Deterministic noise and choices.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    uint32_t U32() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float Uni() { return static_cast<float>(U32() >> 8) * (1.0f / 16777216.0f); }  // 0..1
    float Bi() { return 2.0f * Uni() - 1.0f; }                                     // -1..1
    float Range(float a, float b) { return a + (b - a) * Uni(); }
    int Int(int n) { return n <= 1 ? 0 : static_cast<int>(U32() % static_cast<uint32_t>(n)); }

private:
    uint32_t s_;
};

// One-pole low-pass (and its high-pass complement).
struct OnePole {
    float a = 1, z = 0;
    void SetCutoff(double hz) { a = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate)); }
    float Lp(float x) { return z += a * (x - z); }
    float Hp(float x) { return x - Lp(x); }
};

// State-variable filter (trapezoidal, stable under modulation).
struct Svf {
    float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
    void Set(double hz, double q) {
        const double g = std::tan(3.141592653589793 * std::fmin(hz, kRate * 0.45) / kRate);
        k = static_cast<float>(1.0 / q);
        a1 = static_cast<float>(1.0 / (1.0 + g * (g + k)));
        a2 = static_cast<float>(g) * a1;
        a3 = static_cast<float>(g) * a2;
    }
    struct Out {
        float lp, bp, hp;
    };
    Out Process(float x) {
        const float v3 = x - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return {v2, v1, x - k * v1 - v2};
    }
};

// Envelopes, t in seconds. Shaped attacks (raised cosine) so no clip starts with a step.
inline float Rise(double t, double attack) {
    if (t <= 0) return 0.0f;
    if (t >= attack) return 1.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(3.141592653589793 * t / attack));
}
// Attack then exponential decay with time constant tau.
inline float Perc(double t, double attack, double tau) {
    if (t <= 0) return 0.0f;
    return Rise(t, attack) * static_cast<float>(std::exp(-(t > attack ? t - attack : 0.0) / tau));
}
// Attack, hold until `length`, release.
inline float Gate(double t, double attack, double length, double release) {
    if (t <= 0) return 0.0f;
    if (t < length) return Rise(t, attack);
    const double r = t - length;
    if (r >= release) return 0.0f;
    return Rise(length, attack) * static_cast<float>(0.5 + 0.5 * std::cos(3.141592653589793 * r / release));
}

// Raised-cosine fades at both ends (one-shots start and stop at silence).
void FadeEdges(Buffer& b, double inSeconds, double outSeconds);
void Scale(Buffer& b, float g);
void RemoveDc(Buffer& b);
// Adds src into dst at a frame offset, wrapping around dst's end (for loops).
void AddWrapped(Buffer& dst, const Buffer& src, size_t at, float gain);
// Adds mono src into interleaved stereo dst at a frame, with a gain per side, wrapping.
void AddWrappedStereo(Buffer& dst, const Buffer& src, size_t atFrame, float gl, float gr);
// Adds src into dst at an offset; grows dst if needed.
void AddAt(Buffer& dst, const Buffer& src, size_t at, float gain);

// A plucked string (Karplus-Strong): soft excitation, gentle decay.
Buffer Pluck(double hz, double seconds, float brightness, float sustain, Rng& rng);

// Levels.
float Peak(const float* s, size_t n);
inline float Peak(const Buffer& b) {
    return Peak(b.data(), b.size());
}
float Rms(const float* s, size_t n);
// Loudness of the clip's body: RMS over the 50 ms windows within 20 dB of the
// loudest one, so short effects and long loops compare fairly.
float GatedRms(const float* s, size_t n, int channels = 1);
// The peak and the gated RMS in one pass.
struct Levels {
    float peak, gatedRms;
};
Levels Measure(const float* s, size_t n, int channels = 1);
inline float GatedRms(const Buffer& b, int channels = 1) {
    return GatedRms(b.data(), b.size(), channels);
}
// Brightness: RMS of the first difference over the RMS (0 for DC, ~1.4 for white noise).
float Brightness(const float* s, size_t n, int channels = 1);

}  // namespace synth
