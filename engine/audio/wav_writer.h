// 16-bit PCM WAV files at 44100 Hz: a streaming writer for the headless mix
// (--audio-out) and one-call dumps of clips and buffers for analysis.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace engine {

// Float -1..1 to int16, clamped and rounded.
int16_t FloatToInt16(float x);

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter() { Close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Truncates the file. False (and a logged warning) if it cannot be opened.
    bool Open(const std::string& path, int channels);
    bool IsOpen() const { return file_ != nullptr; }
    void WriteFrames(const float* interleaved, size_t frames);
    // Fixes the header sizes and closes. Safe to call twice. False when any
    // write failed (a full disk): the file is then cut short and not to be trusted.
    bool Close();
    uint64_t FramesWritten() const { return frames_; }
    bool Failed() const { return failed_; }

private:
    void WriteHeader(uint32_t dataBytes);
    std::FILE* file_ = nullptr;
    int channels_ = 2;
    uint64_t frames_ = 0;
    bool failed_ = false;
};

// The headless mix as a stereo file, in step with the world's clock.
class WavFileOutput : public AudioOutput {
public:
    explicit WavFileOutput(const std::string& path) { writer_.Open(path, 2); }
    bool IsOpen() const { return writer_.IsOpen(); }
    void Write(const float* stereo, size_t frames) override { writer_.WriteFrames(stereo, frames); }
    bool Close() { return writer_.Close(); }
    uint64_t FramesWritten() const { return writer_.FramesWritten(); }
    bool Failed() const { return writer_.Failed(); }

private:
    WavWriter writer_;
};

bool WriteWav(const std::string& path, const AudioClip& clip);
bool WriteWav(const std::string& path, const float* interleaved, size_t frames, int channels);

}  // namespace engine
