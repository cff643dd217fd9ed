// The mixer: renders every live AudioSource into stereo frames once a frame,
// on the main thread, and hands the frames to an output.
//
// Threading: sources are main-thread state and are only ever read by this
// mixer on the main thread. A device that plays on its own thread (the SDL
// output) gets finished blocks through its own ring, so no game state is
// shared with the audio thread.
//
// Timing: without an output, or with a clock-driven one (the WAV file, a test
// capture), each frame renders exactly the frames that the world's unscaled
// clock has advanced by, so a headless run is reproducible to the sample. A
// device output instead asks for what keeps its ring topped up.
//
// Mixing: per-source gain changes are ramped over a few milliseconds; stops
// and pauses fade out in ~5 ms; the sum goes through a limiter (fast attack,
// slow release, at -1 dBFS) and a soft clip, so several loud sources together
// get quieter instead of distorting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace engine {

class AudioSource;

class AudioSystem;

// Where mixed frames go. Either side may go first: an output destroyed while
// attached detaches itself, and a system destroyed first tells its output
// (Detached) and forgets it.
class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput();
    // How many frames to render now, given the frames the clock says are due.
    virtual size_t FramesWanted(size_t clockDue) { return clockDue; }
    // Interleaved stereo floats in -1..1.
    virtual void Write(const float* stereo, size_t frames) = 0;
    // The system stops using this output (replaced, or the system is gone).
    virtual void Detached() {}

private:
    friend class AudioSystem;
    AudioSystem* attached_ = nullptr;
};

// Keeps everything it is given (tests, analysis).
class AudioCapture : public AudioOutput {
public:
    std::vector<float> samples;  // interleaved stereo
    void Write(const float* stereo, size_t frames) override {
        samples.insert(samples.end(), stereo, stereo + 2 * frames);
    }
    size_t Frames() const { return samples.size() / 2; }
};

class AudioSystem : public System {
public:
    static constexpr size_t kDeclickFrames = 256;    // ~5.8 ms fade for cuts
    static constexpr size_t kRampFrames = 512;       // ~11.6 ms glide for volume changes
    static constexpr float kLimitThreshold = 0.89f;  // -1 dBFS

    // The world's audio system, made on first use.
    static AudioSystem& Of(World& world);

    AudioSystem() = default;
    ~AudioSystem() override;

    // Not owned when given as a pointer; nullptr renders to nothing (still clock-driven).
    void SetOutput(AudioOutput* out);
    void SetOutput(std::unique_ptr<AudioOutput> out);
    AudioOutput* Output() const { return output_; }

    float masterVolume = 1.0f;
    bool muted = false;  // silence, time still runs
    // Paused (e.g. the window is minimised): nothing renders and nothing advances.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    void EndFrame(World& world) override;

    // Renders n frames into out (interleaved stereo floats, overwritten) and
    // advances every source; with out null it only advances them. Public for
    // tests and benchmarks.
    void Mix(float* out, size_t frames);
    static float SoftClip(float x);

    size_t SourceCount() const { return sources_.size(); }
    size_t TailCount() const { return tails_.size(); }
    uint64_t FramesRendered() const { return rendered_; }

private:
    friend class AudioSource;
    friend class AudioOutput;
    struct Tail {
        AudioClipPtr clip;
        size_t pos;
        float gain;
        size_t left;  // frames of fade left
        bool loop;
    };
    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    void AddTail(const AudioClipPtr& clip, size_t pos, float gain, bool loop);
    void MixSource(AudioSource& s, float* out, size_t frames);

    std::vector<AudioSource*> sources_;
    std::vector<Tail> tails_;
    std::vector<float> buffer_;
    std::vector<float> playScale_;  // per one-shot of the source being mixed; 0 for an unheard copy
    std::unique_ptr<AudioOutput> owned_;
    AudioOutput* output_ = nullptr;
    uint64_t clockFrames_ = 0;  // frames the clock has accounted for
    uint64_t rendered_ = 0;
    bool paused_ = false;
    float limitGain_ = 1.0f;
};

}  // namespace engine
