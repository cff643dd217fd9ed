// What the mixer renders: levels, loop seams, one-shots over the main clip,
// cuts without clicks, the limiter and the clock.
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "headless_fixture.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

namespace {
std::shared_ptr<AudioClip> Dc(size_t frames, float v) {
    return AudioClip::FromFloat("dc", 1, std::vector<float>(frames, v));
}
// 0, 1/n, 2/n ... scaled: every sample differs, so a skipped or repeated one shows.
std::shared_ptr<AudioClip> Ramp(size_t frames, float top) {
    std::vector<float> s(frames);
    for (size_t i = 0; i < frames; ++i) s[i] = top * static_cast<float>(i) / static_cast<float>(frames);
    return AudioClip::FromFloat("ramp", 1, s);
}
}  // namespace

class AudioMixTest : public HeadlessTest {
protected:
    engine::AudioCapture cap;
    AudioSystem& sys = AudioSystem::Of(world);
    void SetUp() override { sys.SetOutput(&cap); }
    // The capture goes before the world that feeds it.
    void TearDown() override { sys.SetOutput(static_cast<engine::AudioOutput*>(nullptr)); }
    AudioSource& Source(const std::shared_ptr<AudioClip>& clip) {
        auto& s = Make("s").AddComponent<AudioSource>();
        s.SetClip(clip);
        return s;
    }
    float L(size_t frame) const { return cap.samples.at(2 * frame); }
    float R(size_t frame) const { return cap.samples.at(2 * frame + 1); }
};

TEST_F(AudioMixTest, RendersExactlyTheClocksFrames) {
    Frames(60);
    EXPECT_EQ(cap.Frames(), 44100u);
    platform.SetFrameTime(1.0 / 30.0);
    Frames(3);
    EXPECT_EQ(cap.Frames(), 44100u + 3 * 1470u);
    for (float v : cap.samples) ASSERT_EQ(v, 0.0f);
}

TEST_F(AudioMixTest, VolumeScalesAndStartsAtItsLevel) {
    auto& s = Source(Dc(44100, 0.5f));
    s.SetVolume(0.5f);
    s.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(L(0), 0.25f);  // no fade-in from silence: attacks stay crisp
    EXPECT_FLOAT_EQ(R(700), 0.25f);
}

TEST_F(AudioMixTest, VolumeChangesGlideWithoutSteps) {
    auto& s = Source(Dc(44100, 0.5f));
    s.Play();
    Frames(1);
    s.SetVolume(0.0f);
    Frames(1);
    const size_t start = 735;
    float maxStep = 0;
    for (size_t i = start; i < start + 735; ++i) maxStep = std::max(maxStep, std::fabs(L(i) - L(i - 1)));
    EXPECT_LE(maxStep, 0.5f / AudioSystem::kRampFrames + 1e-5f);
    EXPECT_EQ(L(start + AudioSystem::kRampFrames + 10), 0.0f);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioMixTest, LoopSeamIsSampleExact) {
    auto clip = Ramp(1000, 0.5f);
    auto& s = Source(clip);
    s.loop = true;
    s.Play();
    Frames(4);
    for (size_t i = 0; i < cap.Frames(); ++i) ASSERT_FLOAT_EQ(L(i), clip->Sample(i % 1000, 0)) << i;
}

TEST_F(AudioMixTest, OneShotLaysOverTheMainClip) {
    auto& s = Source(Dc(44100, 0.25f));
    s.loop = true;
    s.Play();
    s.PlayOneShot(Dc(1000, 0.5f), 0.5f);
    s.SetClip(s.Clip());  // same clip: a no-op, the main clip keeps playing
    Frames(2);
    EXPECT_FLOAT_EQ(L(0), 0.5f);
    EXPECT_FLOAT_EQ(L(999), 0.5f);
    EXPECT_FLOAT_EQ(L(1000), 0.25f);
    EXPECT_EQ(s.OneShotCount(), 0);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioMixTest, OneClipStartedTwiceInAFrameIsHeardOnceOthersAdd) {
    auto& s = Source(nullptr);
    auto a = Ramp(2000, 0.2f), b = Ramp(2000, 0.2f);                     // the same sound, two clips
    for (int k = 0; k < 4; ++k) s.PlayOneShot(a, k == 2 ? 1.0f : 0.5f);  // four buttons at once
    s.PlayOneShot(b, 1.0f);
    Frames(1);
    s.PlayOneShot(a, 1.0f);          // a frame later: a second, distinct sound
    EXPECT_EQ(s.OneShotCount(), 6);  // the copies still run their course
    Frames(3);
    for (size_t i : {1u, 400u, 734u})  // a at the loudest copy's level, plus b
        EXPECT_FLOAT_EQ(L(i), 2 * a->Sample(i, 0)) << i;
    for (size_t i : {735u, 1500u, 1999u})
        EXPECT_FLOAT_EQ(L(i), 2 * a->Sample(i, 0) + a->Sample(i - 735, 0)) << i;
    EXPECT_FLOAT_EQ(L(2100), a->Sample(2100 - 735, 0));
    EXPECT_EQ(s.OneShotCount(), 0);  // all ended with their clips
}

TEST_F(AudioMixTest, CopiesOfAOneShotFadeOutAsOneWhenStopped) {
    auto& s = Source(nullptr);
    for (int k = 0; k < 4; ++k) s.PlayOneShot(Dc(44100, 0.1f), 1.0f);  // four clips: four sounds
    auto one = Dc(44100, 0.1f);
    for (int k = 0; k < 4; ++k) s.PlayOneShot(one, k == 1 ? 1.0f : 0.5f);  // one clip four times: one sound
    Frames(1);
    EXPECT_FLOAT_EQ(L(734), 0.5f);
    s.Stop();
    Frames(1);
    EXPECT_NEAR(L(735), 0.5f, 0.01f);  // the fade starts where the sound was, not above it
    EXPECT_EQ(L(735 + AudioSystem::kDeclickFrames), 0.0f);
}

TEST_F(AudioMixTest, StereoAndInt16ClipsMixLikeFloatMono) {
    auto stereo = AudioClip::FromFloat("st", 2, {0.5f, -0.25f, 0.5f, -0.25f});
    auto i16 = AudioClip::FromFloatAsInt16("i16", 1, std::vector<float>(4, 0.25f));
    EXPECT_EQ(stereo->FrameCount(), 2u);
    EXPECT_EQ(i16->SampleFormat(), AudioClip::Format::Int16);
    std::vector<float> out(8, 0.0f);
    stereo->MixInto(out.data(), 0, 2, 1.0f, 1.0f);
    i16->MixInto(out.data() + 4, 0, 2, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
    EXPECT_FLOAT_EQ(out[4], 0.25f);
    EXPECT_FLOAT_EQ(out[5], 0.25f);
}

TEST_F(AudioMixTest, StopFadesOutQuicklyInsteadOfClicking) {
    auto& s = Source(Dc(44100, 0.5f));
    s.Play();
    Frames(1);
    s.Stop();
    Frames(1);
    const size_t at = 735;
    EXPECT_GT(L(at), 0.45f);
    for (size_t i = at + 1; i < at + AudioSystem::kDeclickFrames; ++i) ASSERT_LE(L(i), L(i - 1));
    EXPECT_EQ(L(at + AudioSystem::kDeclickFrames), 0.0f);
    EXPECT_EQ(sys.TailCount(), 0u);
}

TEST_F(AudioMixTest, MutedSourcesAndMasterMuteAreSilentButRunOn) {
    auto& s = Source(Dc(44100, 0.5f));
    s.mute = true;
    s.Play();
    Frames(1);
    EXPECT_EQ(L(100), 0.0f);
    EXPECT_EQ(s.TimeSamples(), 735u);
    s.mute = false;
    sys.muted = true;
    Frames(1);
    EXPECT_EQ(L(735 + 600), 0.0f);
    EXPECT_EQ(s.TimeSamples(), 1470u);
}

TEST_F(AudioMixTest, LoudSumsAreLimitedNotClipped) {
    auto& a = Source(Dc(44100, 0.7f));
    auto& b = Source(Dc(44100, 0.7f));
    a.Play();
    b.Play();
    Frames(2);
    float top = 0;
    for (float v : cap.samples) top = std::max(top, std::fabs(v));
    EXPECT_LE(top, AudioSystem::kLimitThreshold + 1e-4f);
    EXPECT_NEAR(L(0), AudioSystem::kLimitThreshold, 1e-4f);  // held at -1 dBFS from the first sample
    EXPECT_NEAR(L(700), AudioSystem::kLimitThreshold, 1e-4f);
    a.Stop();
    b.Stop();
    Frames(30);  // the gain comes back once the loud sum is gone
    auto& c = Source(Dc(44100, 0.5f));
    c.Play();
    Frames(1);
    EXPECT_NEAR(L(cap.Frames() - 1), 0.5f, 0.01f);
    EXPECT_EQ(AudioSystem::SoftClip(0.5f), 0.5f);
    EXPECT_EQ(AudioSystem::SoftClip(-0.9f), -0.9f);
    EXPECT_NEAR(AudioSystem::SoftClip(0.9001f), 0.9001f, 1e-4f);  // no kink at the knee
    EXPECT_LE(AudioSystem::SoftClip(10.0f), 1.0f);
    EXPECT_GE(AudioSystem::SoftClip(-10.0f), -1.0f);
}

TEST_F(AudioMixTest, InactiveSourcesAreSilent) {
    auto& s = Source(Dc(44100, 0.5f));
    s.playOnEnable = true;
    s.gameObject().SetActive(false);
    s.Play();
    Frames(1);
    EXPECT_EQ(L(100), 0.0f);
    s.gameObject().SetActive(true);  // plays on enable
    Frames(1);
    EXPECT_FLOAT_EQ(L(735 + 100), 0.5f);
}

TEST_F(AudioMixTest, AnOutputThatGoesFirstDetachesItself) {
    auto& s = Source(Dc(44100, 0.5f));
    s.Play();
    {
        engine::AudioCapture shortLived;
        sys.SetOutput(&shortLived);
        Frames(1);
        EXPECT_EQ(shortLived.Frames(), 735u);
    }
    EXPECT_EQ(sys.Output(), nullptr);
    Frames(1);  // renders to nothing, sources still advance
    EXPECT_EQ(s.TimeSamples(), 1470u);
    // Moving an output to another system takes it from the first.
    engine::World other;
    auto& otherSys = AudioSystem::Of(other);
    sys.SetOutput(&cap);
    otherSys.SetOutput(&cap);
    EXPECT_EQ(sys.Output(), nullptr);
    EXPECT_EQ(otherSys.Output(), &cap);
    otherSys.SetOutput(static_cast<engine::AudioOutput*>(nullptr));
    world.MakeCurrent();
}
