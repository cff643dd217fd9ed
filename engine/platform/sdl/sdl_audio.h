// The desktop sound device. The mixer renders on the main thread once a
// frame; this output keeps those blocks in a single-producer single-consumer
// ring that SDL's audio thread drains. The ring is kept about `latency`
// seconds ahead of the device, so a frame that runs late does not starve it,
// and no game state is ever touched from the audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device at 44100 Hz stereo. With no sound card the
    // chosen driver fails at open; the audio subsystem is then restarted on
    // the dummy driver so the game runs on (silently). False only if that
    // fails too.
    bool Open(double latencySeconds = 0.06);
    void Close();
    bool IsOpen() const { return device_ != 0; }
    const std::string& DriverName() const { return driver_; }

    // Makes this the system's output; SetPaused then pauses both.
    void Attach(AudioSystem& system);
    // The window is minimised or the app goes to the background: the device
    // stops pulling and the sources hold where they are.
    void SetPaused(bool paused);
    void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
    bool Muted() const { return muted_.load(std::memory_order_relaxed); }

    size_t FramesWanted(size_t clockDue) override;
    void Write(const float* stereo, size_t frames) override;
    void Detached() override { system_ = nullptr; }

    size_t BufferedFrames() const;
    uint64_t UnderrunFrames() const { return underrun_.load(std::memory_order_relaxed); }
    uint64_t PlayedFrames() const { return read_.load(std::memory_order_relaxed); }

private:
    static void Callback(void* self, uint8_t* stream, int len);
    void Pull(int16_t* out, size_t frames);

    static constexpr size_t kRingFrames = 1 << 14;  // ~370 ms, far above the target fill
    std::vector<int16_t> ring_;                     // interleaved stereo
    std::atomic<uint64_t> write_{0}, read_{0};      // frame counters; the ring index is counter % size
    std::atomic<uint64_t> underrun_{0};
    std::atomic<bool> muted_{false};
    size_t targetFrames_ = 2646;
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    bool paused_ = false;
    AudioSystem* system_ = nullptr;
    std::string driver_;
};

}  // namespace engine
