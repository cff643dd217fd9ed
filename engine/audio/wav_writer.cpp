/*
 * Turns float samples into little-endian 16-bit bytes behind a 44-byte RIFF header. Open writes
 * that header with a size of zero, WriteFrames appends samples and counts frames, and Close goes
 * back to put in the real size, so a file that never reaches Close claims to hold no samples.
 * Write errors gather in one flag, which Close reports.
 */
#include "engine/audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}
}  // namespace

int16_t FloatToInt16(float x) {
    // Tested first: clamp lets NaN through, and lrint has no defined result for it.
    if (std::isnan(x)) return 0;
    // The factor is 32767 on both sides, so -1 gives -32767 and nothing overflows.
    return static_cast<int16_t>(std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
}

bool WavWriter::Open(const std::string& path, int channels) {
    Close();
    channels_ = channels == 1 ? 1 : 2;
    frames_ = 0;
    failed_ = false;
    file_ = std::fopen(path.c_str(), "wbe");
    if (!file_) {
        Log::Warning("audio: cannot write '" + path + "'");
        return false;
    }
    WriteHeader(0);
    return true;
}

void WavWriter::WriteHeader(uint32_t dataBytes) {
    std::vector<uint8_t> h;
    h.reserve(44);
    const uint16_t blockAlign = static_cast<uint16_t>(channels_ * 2);
    h.insert(h.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    Put32(h, 36 + dataBytes);
    h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(h, 16);
    Put16(h, 1);  // PCM
    Put16(h, static_cast<uint16_t>(channels_));
    Put32(h, kAudioSampleRate);
    Put32(h, kAudioSampleRate * blockAlign);
    Put16(h, blockAlign);
    Put16(h, 16);
    h.insert(h.end(), {'d', 'a', 't', 'a'});
    Put32(h, dataBytes);
    std::fwrite(h.data(), 1, h.size(), file_);
}

void WavWriter::WriteFrames(const float* in, size_t frames) {
    if (!file_ || frames == 0) return;
    const size_t n = frames * static_cast<size_t>(channels_);
    std::vector<uint8_t> bytes(n * 2);
    for (size_t i = 0; i < n; ++i) {
        const uint16_t v = static_cast<uint16_t>(FloatToInt16(in[i]));
        bytes[2 * i] = static_cast<uint8_t>(v & 0xff);
        bytes[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
    if (written != bytes.size()) failed_ = true;
    // Counts whole frames only: if 10 bytes of a stereo block get out, that is 10 / 4 = 2 frames.
    frames_ += written / (2 * static_cast<size_t>(channels_));
}

bool WavWriter::Close() {
    if (!file_) return !failed_;
    // A RIFF size is 32 bits; a longer run keeps its samples but clamps the header.
    const uint64_t bytes = frames_ * static_cast<uint64_t>(channels_) * 2;
    // The 36 is held back so that 36 + dataBytes in WriteHeader cannot wrap.
    const uint32_t dataBytes = static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFFull - 36));
    if (std::fflush(file_) != 0) failed_ = true;
    std::fseek(file_, 0, SEEK_SET);
    WriteHeader(dataBytes);
    // WriteHeader does not look at the result of fwrite; the stream's error flag shows a failure
    // there.
    if (std::ferror(file_)) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

bool WriteWav(const std::string& path, const float* interleaved, size_t frames, int channels) {
    WavWriter w;
    if (!w.Open(path, channels)) return false;
    w.WriteFrames(interleaved, frames);
    // Closed by hand because the destructor would drop the result.
    return w.Close();
}

bool WriteWav(const std::string& path, const AudioClip& clip) {
    const int ch = clip.Channels();
    std::vector<float> s(clip.FrameCount() * static_cast<size_t>(ch));
    for (size_t f = 0; f < clip.FrameCount(); ++f)
        for (int c = 0; c < ch; ++c)
            s[f * static_cast<size_t>(ch) + static_cast<size_t>(c)] = clip.Sample(f, c);
    return WriteWav(path, s.data(), clip.FrameCount(), ch);
}

}  // namespace engine
