/*
 * Builds sound clips from float or int16 samples and adds them into a stereo buffer. The factories
 * settle the channel count, drop a partial last frame and pass exactly one sample vector to the
 * constructor, which derives format and frame count from it. Reading then branches on format and
 * channels, and MixInto does so once per call, not per sample. On-demand clips hold a maker
 * instead of samples and give the real clip through Resolve.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kInt16Scale = 1.0f / 32768.0f;

// Any count but 2 is treated as mono, so later divisions by the channel count never meet zero.
int ClampChannels(int c) {
    return c == 2 ? 2 : 1;
}

template <class S>
void Trim(std::vector<S>& v, int channels) {
    // Seven stereo samples become six, so reading a frame's second channel stays inside the
    // vector.
    v.resize(v.size() - v.size() % static_cast<size_t>(channels));
}

// The inner loop, one instance per sample type and channel count.
template <class S, int Ch>
void MixLoop(const S* src, float scale, float* out, size_t count, float g0, float g1) {
    // The step reaches g1 one frame past the end: four frames from 0 to 1 get 0, 0.25, 0.5 and
    // 0.75. A following block that starts at g1 continues without a jump.
    const float step = count ? (g1 - g0) / static_cast<float>(count) : 0.0f;
    // The sample scale is folded into the gain, so int16 needs no extra multiplication per sample.
    float g = g0 * scale;
    const float gs = step * scale;
    for (size_t i = 0; i < count; ++i, g += gs) {
        if constexpr (Ch == 1) {
            const float v = static_cast<float>(src[i]) * g;
            out[2 * i] += v;
            out[2 * i + 1] += v;
        } else {
            out[2 * i] += static_cast<float>(src[2 * i]) * g;
            out[2 * i + 1] += static_cast<float>(src[2 * i + 1]) * g;
        }
    }
}
}  // namespace

// Members are initialised in the order the class declares them, so format_ and frames_ read the
// vectors before these are moved away. Declaring the vectors earlier would leave both reading
// emptied ones. With no samples at all the format is Int16.
AudioClip::AudioClip(Key, std::string name, int channels, std::vector<float> f32, std::vector<int16_t> i16)
    : name_(std::move(name)),
      channels_(channels),
      format_(i16.empty() && !f32.empty() ? Format::Float32 : Format::Int16),
      frames_((f32.empty() ? i16.size() : f32.size()) / static_cast<size_t>(channels)),
      f32_(std::move(f32)),
      i16_(std::move(i16)) {}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int channels, std::vector<float> samples) {
    channels = ClampChannels(channels);
    Trim(samples, channels);
    return std::make_shared<AudioClip>(Key{}, std::move(name), channels, std::move(samples),
                                       std::vector<int16_t>{});
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, int channels,
                                                std::vector<int16_t> samples) {
    channels = ClampChannels(channels);
    Trim(samples, channels);
    return std::make_shared<AudioClip>(Key{}, std::move(name), channels, std::vector<float>{},
                                       std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromFloatAsInt16(std::string name, int channels,
                                                       const std::vector<float>& samples, float gain) {
    std::vector<int16_t> s(samples.size());
    const float k = gain * 32768.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Rounded by offset and truncation (lrint is a library call, and music
        // clips are millions of samples); this form also vectorises.
        const float x = std::clamp(samples[i] * k, -32768.0f, 32767.0f);
        // The offset makes the value positive, so truncation rounds negatives to nearest too: -1.6
        // becomes 32766.9, then 32766, then -2.
        s[i] = static_cast<int16_t>(static_cast<int32_t>(x + 32768.5f) - 32768);
    }
    return FromInt16(std::move(name), channels, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::OnDemand(std::string name, int channels,
                                               std::function<std::shared_ptr<const AudioClip>()> make) {
    auto c = std::make_shared<AudioClip>(Key{}, std::move(name), ClampChannels(channels), std::vector<float>{},
                                         std::vector<int16_t>{});
    c->make_ = std::move(make);
    return c;
}

// Runs the maker on each call and stores nothing here, so the caller's pointer is what keeps the
// made clip. A normal clip must be owned by a shared_ptr, or shared_from_this() throws.
std::shared_ptr<const AudioClip> AudioClip::Resolve() const {
    if (!make_) return shared_from_this();
    std::shared_ptr<const AudioClip> made = make_();
    // A maker answering another stand-in would send the mixer a clip without samples.
    return made && !made->IsOnDemand() ? made : nullptr;
}

float AudioClip::Sample(size_t frame, int channel) const {
    if (frame >= frames_) return 0.0f;
    // A channel other than 1 reads the left side.
    const size_t i = frame * static_cast<size_t>(channels_) + (channels_ == 2 && channel == 1 ? 1 : 0);
    return format_ == Format::Float32 ? f32_[i] : static_cast<float>(i16_[i]) * kInt16Scale;
}

void AudioClip::MixInto(float* out, size_t from, size_t count, float g0, float g1) const {
    if (from >= frames_) return;
    // Comparing with the frames left avoids from + count, which could overflow. The buffer needs
    // two floats per frame even for a mono clip.
    count = std::min(count, frames_ - from);
    const size_t at = from * static_cast<size_t>(channels_);
    if (format_ == Format::Float32) {
        if (channels_ == 1)
            MixLoop<float, 1>(f32_.data() + at, 1.0f, out, count, g0, g1);
        else
            MixLoop<float, 2>(f32_.data() + at, 1.0f, out, count, g0, g1);
    } else {
        if (channels_ == 1)
            MixLoop<int16_t, 1>(i16_.data() + at, kInt16Scale, out, count, g0, g1);
        else
            MixLoop<int16_t, 2>(i16_.data() + at, kInt16Scale, out, count, g0, g1);
    }
}

}  // namespace engine
