// A sound clip: PCM frames at 44100 Hz, mono or stereo, float or int16.
//
// Clips are made once (synthesised at start-up) and shared between every
// source that plays them; a clip never changes after it is made, so the
// mixer can read it from any thread without locks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

// Shared ownership: a raw pointer to a clip (as scene data holds them) gets
// back its owner through weak_from_this().
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    enum class Format { Float32, Int16 };

    // Samples are interleaved when channels == 2. A trailing partial frame is dropped.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int channels, std::vector<float> samples);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, int channels, std::vector<int16_t> samples);
    // Stores float samples (times gain) as int16: half the memory, for long music loops.
    static std::shared_ptr<AudioClip> FromFloatAsInt16(std::string name, int channels,
                                                       const std::vector<float>& samples, float gain = 1.0f);

    // A stand-in for a clip made only while it is wanted: a long music loop
    // costs its megabytes only while it plays or is about to. It holds no
    // samples (no frames); Resolve() answers the clip that does, through
    // `make`, which may be called from any thread. Sources resolve it when
    // they are given it, so the mixer only ever sees made clips.
    static std::shared_ptr<AudioClip> OnDemand(std::string name, int channels,
                                               std::function<std::shared_ptr<const AudioClip>()> make);
    bool IsOnDemand() const { return static_cast<bool>(make_); }
    // This clip; for a stand-in, the made clip (nullptr if it cannot be made).
    std::shared_ptr<const AudioClip> Resolve() const;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    Format SampleFormat() const { return format_; }
    int SampleRate() const { return kAudioSampleRate; }
    size_t FrameCount() const { return frames_; }
    double Length() const { return static_cast<double>(frames_) / kAudioSampleRate; }
    size_t MemoryBytes() const { return f32_.size() * sizeof(float) + i16_.size() * sizeof(int16_t); }

    // One channel of one frame as -1..1; a mono clip answers the same for both channels.
    float Sample(size_t frame, int channel) const;

    // Adds frames [from, from + count) to an interleaved stereo buffer, the gain
    // going linearly from g0 (first frame) towards g1 (one past the last frame).
    void MixInto(float* stereoOut, size_t from, size_t count, float g0, float g1) const;

    // Public for make_shared; use the factories.
    struct Key {};
    AudioClip(Key, std::string name, int channels, std::vector<float> f32, std::vector<int16_t> i16);

private:
    std::string name_;
    int channels_;
    Format format_;
    size_t frames_;
    std::vector<float> f32_;
    std::vector<int16_t> i16_;
    std::function<std::shared_ptr<const AudioClip>()> make_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
