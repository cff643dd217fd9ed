/*
 * Carries mixed sound to SDL's audio callback through a ring of 16-bit stereo frames. FramesWanted
 * says how much to render, Write puts it in the ring, and the callback takes it out through Pull.
 * While the device runs, write_ is stored only by Write and read_ only by Pull; both just count
 * up, and their difference is the fill. Open resets them before it starts the device.
 */
#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput() : ring_(2 * kRingFrames, 0) {}

SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

bool SdlAudioOutput::Open(double latencySeconds) {
    Close();
    // The default 0.06 s is about 2646 frames at 44100 Hz; the upper limit of 0.25 s is 11025,
    // still below the ring's 16384.
    targetFrames_ = static_cast<size_t>(std::clamp(latencySeconds, 0.02, 0.25) * kAudioSampleRate);
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: SDL audio init failed: ") + SDL_GetError());
            return false;
        }
        // Close shuts the subsystem down only if it was started here.
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no change of format: SDL converts, so the callback gets 16-bit stereo
    // whatever the hardware takes.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        // No sound card: the failure comes at open, so a driver list cannot fall back.
        Log::Info(std::string("audio: no device (") + SDL_GetError() + "), using the dummy driver");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: dummy driver failed: ") + SDL_GetError());
            ownsSubsystem_ = false;
            return false;
        }
        ownsSubsystem_ = true;
        dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (dev == 0) {
        Log::Warning(std::string("audio: cannot open a device: ") + SDL_GetError());
        return false;
    }
    device_ = dev;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    // SDL opens a device paused, so the counters are reset before the callback can run.
    write_.store(0);
    read_.store(0);
    underrun_.store(0);
    paused_ = false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for the callback to return
        device_ = 0;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
    if (AudioSystem* s = system_) {
        system_ = nullptr;
        // Another output set in the meantime stays in place.
        if (s->Output() == this) s->SetOutput(static_cast<AudioOutput*>(nullptr));
    }
}

void SdlAudioOutput::Attach(AudioSystem& system) {
    system_ = &system;
    system.SetOutput(this);
}

void SdlAudioOutput::SetPaused(bool paused) {
    paused_ = paused;
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    if (system_) system_->SetPaused(paused);
}

size_t SdlAudioOutput::BufferedFrames() const {
    return static_cast<size_t>(write_.load(std::memory_order_acquire) -
                               read_.load(std::memory_order_acquire));
}

size_t SdlAudioOutput::FramesWanted(size_t clockDue) {
    if (!device_) return clockDue;  // nothing to feed: follow the clock so sources still advance
    if (paused_) return 0;
    const size_t have = BufferedFrames();
    // With a target of 2646 and 2000 frames queued, 646 are wanted.
    return have >= targetFrames_ ? 0 : targetFrames_ - have;
}

void SdlAudioOutput::Write(const float* stereo, size_t frames) {
    if (!device_) return;
    uint64_t w = write_.load(std::memory_order_relaxed);
    const uint64_t r = read_.load(std::memory_order_acquire);
    // Frames beyond the free space are dropped; they would overwrite sound not yet played.
    frames = std::min<size_t>(frames, kRingFrames - static_cast<size_t>(w - r));
    for (size_t i = 0; i < frames; ++i, ++w) {
        const size_t at = 2 * static_cast<size_t>(w % kRingFrames);
        ring_[at] = FloatToInt16(stereo[2 * i]);
        ring_[at + 1] = FloatToInt16(stereo[2 * i + 1]);
    }
    // Stored after the samples with release order, so Pull cannot see the new count before the
    // data.
    write_.store(w, std::memory_order_release);
}

void SdlAudioOutput::Pull(int16_t* out, size_t frames) {
    uint64_t r = read_.load(std::memory_order_relaxed);
    const uint64_t w = write_.load(std::memory_order_acquire);
    const size_t n = std::min<size_t>(frames, static_cast<size_t>(w - r));
    const bool mute = muted_.load(std::memory_order_relaxed);
    for (size_t i = 0; i < n; ++i, ++r) {
        const size_t at = 2 * static_cast<size_t>(r % kRingFrames);
        // Muted frames are still consumed, so sound resumes in step.
        out[2 * i] = mute ? 0 : ring_[at];
        out[2 * i + 1] = mute ? 0 : ring_[at + 1];
    }
    // If 512 frames are asked for and 300 are queued, the last 212 are silence and count as
    // underrun.
    std::fill(out + 2 * n, out + 2 * frames, int16_t{0});
    if (n < frames) underrun_.fetch_add(frames - n, std::memory_order_relaxed);
    read_.store(r, std::memory_order_release);
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int len) {
    // A frame is two 16-bit samples, 4 bytes, so 2048 bytes make 512 frames.
    static_cast<SdlAudioOutput*>(self)->Pull(reinterpret_cast<int16_t*>(stream),
                                             static_cast<size_t>(len) / 4);
}

}  // namespace engine
