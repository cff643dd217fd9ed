// The WAV writer: header fields, sample conversion and the headless mix file.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "headless_fixture.h"

namespace {

struct Wav {
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t riffSize = 0, rate = 0, byteRate = 0, dataSize = 0;
    std::vector<int16_t> samples;
    size_t fileSize = 0;
};

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

Wav Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Wav w;
    w.fileSize = b.size();
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVEfmt ", 8) ||
        std::memcmp(b.data() + 36, "data", 4))
        return w;
    w.riffSize = U32(b, 4);
    w.format = U16(b, 20);
    w.channels = U16(b, 22);
    w.rate = U32(b, 24);
    w.byteRate = U32(b, 28);
    w.blockAlign = U16(b, 32);
    w.bits = U16(b, 34);
    w.dataSize = U32(b, 40);
    for (size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(static_cast<int16_t>(U16(b, i)));
    return w;
}

// Per process: other checkouts on the machine run the same tests.
std::string TempPath(const char* name) {
    return std::string(::testing::TempDir()) + std::to_string(getpid()) + "_" + name;
}

}  // namespace

TEST(AudioWavTest, ClipDumpHasAValidHeaderAndRoundedSamples) {
    const std::string path = TempPath("lh_clip.wav");
    auto clip = engine::AudioClip::FromFloat("c", 1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f});
    ASSERT_TRUE(engine::WriteWav(path, *clip));
    Wav w = Read(path);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100u);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_EQ(w.byteRate, 88200u);
    EXPECT_EQ(w.dataSize, 12u);
    EXPECT_EQ(w.riffSize, w.fileSize - 8);
    EXPECT_EQ(w.samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767}));
    std::remove(path.c_str());
}

class AudioWavMixTest : public HeadlessTest {};

TEST_F(AudioWavMixTest, HeadlessMixFileFollowsTheClock) {
    const std::string path = TempPath("lh_mix.wav");
    {
        auto out = std::make_unique<engine::WavFileOutput>(path);
        ASSERT_TRUE(out->IsOpen());
        auto& sys = engine::AudioSystem::Of(world);
        sys.SetOutput(std::move(out));
        auto& s = Make("s").AddComponent<engine::AudioSource>();
        s.SetClip(engine::AudioClip::FromFloat("st", 2, std::vector<float>(2 * 1000, 0.25f)));
        s.Play();
        Frames(60);
        static_cast<engine::WavFileOutput*>(sys.Output())->Close();
    }
    Wav w = Read(path);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.blockAlign, 4);
    EXPECT_EQ(w.dataSize, 44100u * 4);
    ASSERT_EQ(w.samples.size(), 2u * 44100);
    EXPECT_EQ(w.samples[0], 8192);
    EXPECT_EQ(w.samples[1], 8192);
    EXPECT_EQ(w.samples[2 * 5000], 0);
    std::remove(path.c_str());
}

TEST(AudioWavTest, UnwritablePathIsReportedNotFatal) {
    engine::LogCapture log;
    engine::WavWriter w;
    EXPECT_FALSE(w.Open("/nonexistent-dir/x.wav", 2));
    w.WriteFrames(nullptr, 0);
    w.Close();
    EXPECT_TRUE(log.Contains("cannot write"));
}
