/*
 * Generates, shapes, mixes and measures float sample buffers. The shaping functions edit the
 * caller's buffer in place, and the mixing ones add a source onto a destination, either wrapping
 * round its end for loops or growing it. The string generator instead returns a new buffer and
 * draws its noise from the caller's generator. Both level readings of a clip, peak and gated RMS,
 * come out of one windowed pass. Apart from that generator's state, nothing is carried from one
 * call to the next.
 */
#include "content/audio/synth.h"

#include <algorithm>

namespace synth {

// Fills kSize + 2 entries, so v must have room for them. The last two repeat the first two to
// within rounding, so a lookup just past the period needs no wrap.
SinTable::SinTable() {
    for (int i = 0; i <= kSize + 1; ++i) v[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
}

void FadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    const size_t n = b.size();
    // Each fade is cut to the buffer's length. On a short buffer the two can overlap, and samples
    // there are multiplied by both.
    const size_t fi = std::min(n, Frames(inSeconds)), fo = std::min(n, Frames(outSeconds));
    for (size_t i = 0; i < fi; ++i) b[i] *= Rise(static_cast<double>(i), static_cast<double>(fi));
    for (size_t i = 0; i < fo; ++i) b[n - 1 - i] *= Rise(static_cast<double>(i), static_cast<double>(fo));
}

void Scale(Buffer& b, float g) {
    for (float& x : b) x *= g;
}

void RemoveDc(Buffer& b) {
    if (b.empty()) return;
    double sum = 0;
    for (float x : b) sum += x;
    const float m = static_cast<float>(sum / static_cast<double>(b.size()));
    for (float& x : b) x -= m;
}

// A source longer than dst folds over itself: with 10 samples in dst, 25 in src and at = 27,
// writing starts at 7 and goes in runs of 3, 10, 10 and 2.
void AddWrapped(Buffer& dst, const Buffer& src, size_t at, float gain) {
    const size_t n = dst.size();
    if (n == 0) return;
    size_t j = at % n, i = 0;
    while (i < src.size()) {
        const size_t run = std::min(src.size() - i, n - j);  // up to the end of dst, then wrap
        float* d = dst.data() + j;
        const float* s = src.data() + i;
        for (size_t k = 0; k < run; ++k) d[k] += s[k] * gain;
        i += run;
        j = 0;
    }
}

void AddWrappedStereo(Buffer& dst, const Buffer& src, size_t atFrame, float gl, float gr) {
    // n, j and run count frames, while src is mono, so one source sample feeds both sides of a
    // frame.
    const size_t n = dst.size() / 2;
    if (n == 0) return;
    size_t j = atFrame % n, i = 0;
    while (i < src.size()) {
        const size_t run = std::min(src.size() - i, n - j);
        float* d = dst.data() + 2 * j;
        const float* s = src.data() + i;
        for (size_t k = 0; k < run; ++k) {
            d[2 * k] += s[k] * gl;
            d[2 * k + 1] += s[k] * gr;
        }
        i += run;
        j = 0;
    }
}

void AddAt(Buffer& dst, const Buffer& src, size_t at, float gain) {
    // Only ever grows dst; a start past its old end leaves silence between.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

Buffer Pluck(double hz, double seconds, float brightness, float sustain, Rng& rng) {
    // Loop delay = line + 0.5 (the averaging) + d (linear interpolation) = the period.
    const double period = kRate / hz;
    // A period of 100.3 samples gives len = 99 and d = 0.8, and 99 + 0.5 + 0.8 is the period
    // again. Below 2.5 samples the floor of 2 holds and the note comes out flat.
    const size_t len = std::max<size_t>(2, static_cast<size_t>(period - 0.5));
    const float d = static_cast<float>(std::clamp(period - 0.5 - static_cast<double>(len), 0.0, 0.999));
    std::vector<float> line(len);
    // A soft, low-passed burst: a plucked nylon string rather than a harpsichord.
    // Two poles: with one, the burst's hiss rang out as a click at every pluck.
    OnePole lp, lp2;
    lp.SetCutoff(hz * (1.5 + 6.0 * brightness));
    lp2.a = lp.a;
    // Takes len draws from rng, so the pitch decides how far the shared generator moves on for the
    // next caller.
    for (size_t i = 0; i < len; ++i) line[i] = lp2.Lp(lp.Lp(rng.Bi()));
    const size_t n = Frames(seconds);
    Buffer out(n);
    // Per-period loss chosen so the note decays by ~60 dB over `sustain` seconds.
    const float loss = static_cast<float>(std::pow(0.001, 1.0 / (std::max(0.05f, sustain) * hz)));
    size_t idx = 0;
    float prev = 0, prevAvg = 0;
    for (size_t i = 0; i < n; ++i) {
        const float cur = line[idx];
        const float avg = 0.5f * (cur + prev);
        out[i] = cur;
        // Written back to be read again len samples later. Averaging neighbours dulls the highs a
        // little on each trip, so they die before the fundamental.
        line[idx] = loss * ((1.0f - d) * avg + d * prevAvg);
        prev = cur;
        prevAvg = avg;
        if (++idx == len) idx = 0;
    }
    // Remove the burst's DC and fade the attack over 3 ms so it never clicks.
    OnePole dc;
    dc.SetCutoff(20.0);
    for (size_t i = 0; i < n; ++i) out[i] = dc.Hp(out[i]) * Rise(static_cast<double>(i) / kRate, 0.003);
    return out;
}

float Peak(const float* s, size_t n) {
    float p = 0;
    for (size_t i = 0; i < n; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

float Rms(const float* s, size_t n) {
    if (n == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(n)));
}

Levels Measure(const float* s, size_t n, int channels) {
    const size_t ch = channels == 2 ? 2 : 1;
    const size_t frames = n / ch;
    Levels out{0, 0};
    if (frames == 0) return out;
    const size_t win = Frames(0.05) * ch;
    std::vector<double> ms;
    float peak = 0;
    for (size_t at = 0; at < frames * ch; at += win) {
        const size_t m = std::min(win, frames * ch - at);
        // The first window is kept however short, so ms is never empty below.
        if (m < win / 4 && !ms.empty()) break;  // a sliver at the end says nothing
        float sum = 0, top = 0;                 // float is plenty within one 50 ms window
        for (size_t i = at; i < at + m; ++i) {
            sum += s[i] * s[i];
            top = std::max(top, std::fabs(s[i]));
        }
        peak = std::max(peak, top);
        ms.push_back(static_cast<double>(sum) / static_cast<double>(m));
    }
    // Non-zero only when a sliver was dropped: its peak must still count, though its loudness does
    // not. A short last window that was kept makes ms.size() * win overshoot, hence the min.
    const size_t tail = frames * ch - std::min(frames * ch, ms.size() * win);
    if (tail > 0) peak = std::max(peak, Peak(s + frames * ch - tail, tail));
    const double top = *std::max_element(ms.begin(), ms.end());
    double sum = 0;
    size_t count = 0;
    // Windows over 20 dB below the loudest are left out, so pauses don't lower the reading: mean
    // squares 0.04, 0.02 and 0.0001 put the gate at 0.0004 and average to 0.03. The loudest passes
    // its own gate, even in silence, so count is at least 1.
    for (double v : ms)
        if (v >= top * 0.01) {
            sum += v;
            ++count;
        }
    out.peak = peak;
    out.gatedRms = static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
    return out;
}

float GatedRms(const float* s, size_t n, int channels) {
    return Measure(s, n, channels).gatedRms;
}

// RMS of the sample-to-sample change over RMS of the signal, each channel compared with itself: a
// constant gives 0, samples alternating between 1 and -1 give 2.
float Brightness(const float* s, size_t n, int channels) {
    const size_t ch = channels == 2 ? 2 : 1;
    const size_t frames = n / ch;
    if (frames < 2) return 0;
    double d = 0, e = 0;
    for (size_t f = 1; f < frames; ++f)
        for (size_t c = 0; c < ch; ++c) {
            const double x = s[f * ch + c], p = s[(f - 1) * ch + c];
            d += (x - p) * (x - p);
            e += x * x;
        }
    return e > 0 ? static_cast<float>(std::sqrt(d / e)) : 0.0f;
}

}  // namespace synth
