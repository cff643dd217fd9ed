// The SDL device output: opening (with the fallback when no card answers),
// the ring between the main thread and the audio thread, pause and detach.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_writer.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "headless_fixture.h"

namespace {
// Generous: a loaded machine may not run the device thread for a while.
bool WaitFor(const std::function<bool()>& cond, int ms = 10000) {
    for (int i = 0; i < ms / 5; ++i) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return cond();
}
}  // namespace

class AudioSdlTest : public HeadlessTest {};

TEST_F(AudioSdlTest, FallsBackToTheDummyDriverWhenTheDeviceFailsToOpen) {
    // ALSA finds no card on a machine without one; with a card it opens for real.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
    engine::SdlAudioOutput out;
    ASSERT_TRUE(out.Open());
    EXPECT_TRUE(out.DriverName() == "alsa" || out.DriverName() == "dummy") << out.DriverName();
    if (out.DriverName() == "dummy") {
        EXPECT_TRUE(log.Contains("using the dummy driver"));
    }
    out.Close();
    EXPECT_FALSE(out.IsOpen());
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST_F(AudioSdlTest, MainThreadKeepsTheRingToppedUpAndTheDeviceDrainsIt) {
    engine::SdlAudioOutput out;
    ASSERT_TRUE(out.Open(0.05));
    auto& sys = engine::AudioSystem::Of(world);
    out.Attach(sys);
    auto& src = Make("s").AddComponent<engine::AudioSource>();
    src.SetClip(engine::AudioClip::FromFloat("dc", 1, std::vector<float>(44100, 0.25f)));
    src.loop = true;
    src.Play();

    Frames(1);
    const size_t target = static_cast<size_t>(0.05 * 44100);
    // The first frame fills the ring to the target, not one frame's worth, and never beyond it.
    EXPECT_EQ(sys.FramesRendered(), target);
    Frames(5);
    EXPECT_LE(out.BufferedFrames(), target);

    ASSERT_TRUE(WaitFor([&] { return out.PlayedFrames() > 0; })) << "the device never pulled";
    const uint64_t before = sys.FramesRendered();
    Frames(1);
    EXPECT_GT(sys.FramesRendered(), before);  // what was pulled is replaced

    out.SetPaused(true);
    EXPECT_TRUE(sys.Paused());
    const size_t pos = src.TimeSamples();
    Frames(3);
    EXPECT_EQ(src.TimeSamples(), pos);
    out.SetPaused(false);
    EXPECT_FALSE(sys.Paused());
    out.Close();
    EXPECT_EQ(sys.Output(), nullptr);
}

TEST_F(AudioSdlTest, TheSystemGoingFirstLeavesTheOutputSafe) {
    engine::SdlAudioOutput out;
    ASSERT_TRUE(out.Open());
    {
        engine::World other;
        out.Attach(engine::AudioSystem::Of(other));
    }
    out.SetPaused(true);  // must not touch the destroyed system
    out.Close();
    world.MakeCurrent();
}

// The whole path to a device: the disk driver writes what it pulls, so the
// frames the mixer rendered must come out of it in order, as int16.
TEST_F(AudioSdlTest, WhatTheMixerRendersReachesTheDevice) {
    // Per process: other checkouts on the machine run the same test.
    const std::string path =
        std::string(::testing::TempDir()) + "lh_disk_audio_" + std::to_string(getpid()) + ".raw";
    std::remove(path.c_str());
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    SDL_SetHintWithPriority("SDL_DISKAUDIOFILE", path.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    engine::SdlAudioOutput out;
    const bool opened = out.Open(0.05);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_TRUE(opened);
    if (out.DriverName() != "disk") GTEST_SKIP() << "no disk driver in this SDL build";
    auto& sys = engine::AudioSystem::Of(world);
    out.Attach(sys);
    auto& src = Make("s").AddComponent<engine::AudioSource>();
    std::vector<float> ramp(4000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.25f + 0.5f * static_cast<float>(i) / 4000.0f;
    src.SetClip(engine::AudioClip::FromFloat("ramp", 1, ramp));
    src.Play();
    // The main loop: a frame now and then keeps the ring topped up while the device pulls.
    ASSERT_TRUE(WaitFor(
        [&] {
            Frames(1);
            return out.PlayedFrames() >= 6000;
        },
        3000));
    out.Close();

    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<int16_t> pcm(1 << 16);
    pcm.resize(std::fread(pcm.data(), sizeof(int16_t), pcm.size(), f));
    std::fclose(f);
    std::remove(path.c_str());
    // The device plays silence whenever the ring runs dry (before the first
    // frame, or when a loaded machine holds the test back); the ramp never
    // touches zero, so without the silent frames it must come out whole and in order.
    std::vector<int16_t> heard;
    for (size_t i = 0; i + 1 < pcm.size(); i += 2)
        if (pcm[i] != 0 || pcm[i + 1] != 0) {
            heard.push_back(pcm[i]);
            heard.push_back(pcm[i + 1]);
        }
    ASSERT_GE(heard.size(), 2u * 4000);
    for (size_t i = 0; i < 4000; ++i) {
        const int16_t want = engine::FloatToInt16(ramp[i]);
        ASSERT_EQ(heard[2 * i], want) << i;
        ASSERT_EQ(heard[2 * i + 1], want) << i;
    }
}
