// The WAV writer: header fields, sample conversion and the headless mix file.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "headless_fixture.h"
#include "wav_file.h"

// Checks WAV output by writing real files and reading them back with ReadWav. Samples reach the
// writer three ways: a clip dumped in one call, an AudioSource mixed while a headless world is
// stepped, and frames handed straight to a WavWriter. The writer tests also cover targets that
// cannot be opened or cannot keep data, where failure must come back as a result.
TEST(AudioWavTest, ClipDumpHasAValidHeaderAndRoundedSamples) {
    const std::string path = WavTempPath("lh_clip.wav");
    auto clip = engine::AudioClip::FromFloat("c", 1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f});
    ASSERT_TRUE(engine::WriteWav(path, *clip));
    Wav w = ReadWav(path);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100u);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_EQ(w.byteRate, 88200u);
    EXPECT_EQ(w.dataSize, 12u);
    // The RIFF size leaves out the 8 bytes of its own tag and size field.
    EXPECT_EQ(w.riffSize, w.fileSize - 8);
    // Halves round away from zero: 0.5 * 32767 = 16383.5 becomes 16384. The out-of-range 2.0 is
    // clamped to 32767 instead of wrapping.
    EXPECT_EQ(w.samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767}));
    std::remove(path.c_str());
}

class AudioWavMixTest : public HeadlessTest {};

TEST_F(AudioWavMixTest, HeadlessMixFileFollowsTheClock) {
    const std::string path = WavTempPath("lh_mix.wav");
    {
        auto out = std::make_unique<engine::WavFileOutput>(path);
        ASSERT_TRUE(out->IsOpen());
        auto& sys = engine::AudioSystem::Of(world);
        sys.SetOutput(std::move(out));
        auto& s = Make("s").AddComponent<engine::AudioSource>();
        s.SetClip(engine::AudioClip::FromFloat("st", 2, std::vector<float>(2 * 1000, 0.25f)));
        s.Play();
        Frames(60);
        // Closed before ReadWav opens the same path; the audio system owns the output by now,
        // hence the cast.
        static_cast<engine::WavFileOutput*>(sys.Output())->Close();
    }
    Wav w = ReadWav(path);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.blockAlign, 4);
    // Sixty frames make one second: 44100 stereo frames of 4 bytes each.
    EXPECT_EQ(w.dataSize, 44100u * 4);
    ASSERT_EQ(w.samples.size(), 2u * 44100);
    EXPECT_EQ(w.samples[0], 8192);
    EXPECT_EQ(w.samples[1], 8192);
    // The clip lasts 1000 frames, so the left sample of frame 5000 is silence.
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

TEST(AudioWavTest, AFullDiskIsAFailureNotASuccess) {
    engine::WavWriter w;
    ASSERT_TRUE(w.Open("/dev/full", 2));  // opens, but nothing it is given is kept
    const std::vector<float> frames(2 * 44100, 0.25f);
    w.WriteFrames(frames.data(), 44100);
    // One second is 176400 bytes of samples, and Close must still report that they were lost.
    EXPECT_FALSE(w.Close());
    EXPECT_TRUE(w.Failed());

    const std::string path = WavTempPath("lh_ok.wav");
    ASSERT_TRUE(w.Open(path, 2));  // a writer reused after a failure starts clean
    w.WriteFrames(frames.data(), 10);
    EXPECT_TRUE(w.Close());
    EXPECT_EQ(ReadWav(path).dataSize, 40u);
    std::remove(path.c_str());
}
