// The SDL device output: opening (with the fallback when no card answers),
// the ring between the main thread and the audio thread, pause and detach.
#include <SDL.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "headless_fixture.h"

namespace {
bool WaitFor(const std::function<bool()>& cond, int ms = 2000) {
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
    EXPECT_LE(out.BufferedFrames(), target);
    EXPECT_GT(out.BufferedFrames(), target / 2);  // the first frame fills to the target, not one frame's worth
    Frames(5);                                    // a full ring asks for nothing more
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
