// Art made at the density the screen shows it, and let go when a screen is left.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <sstream>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/art.h"
#include "engine/render/art_prefetch.h"

using engine::Art;

namespace {

TEST(ArtDensity, StepsAreQuarterOctavesAtOrAboveTheNeed) {
    struct Case {
        float need, step;
    };
    const Case cases[] = {{72, 76.11f}, {64, 64}, {76.2f, 90.51f}, {108, 128}, {128, 128}, {1, 1}, {0, 1}};
    for (const Case& c : cases) EXPECT_NEAR(Art::DensityStep(c.need), c.step, 0.01f) << c.need;
}

// A composed picture asked for at a 720p screen's density is made at that
// density (its own cap is the most), and each density is its own picture.
TEST(ArtDensity, DrawnArtIsMadeAtTheDensityAskedFor) {
    Art::SetScreenDensity(0);
    const engine::Sprite& s =
        Art::RoundRect("t/density_card", {2, 1}, 0.2f, engine::Paint::Solid(engine::Color::Hex(0x44AA66)));
    ASSERT_TRUE(s.Scalable());
    const auto small = s.PixelsAt(72);
    const auto full = s.PixelsAt(1000);
    EXPECT_NEAR(small->width - 2 * small->pad, 2 * 76.11f, 2);
    EXPECT_NEAR(full->width - 2 * full->pad, 2 * Art::kPixelsPerUnit, 2);
    EXPECT_NE(small->id, full->id);
    EXPECT_EQ(s.PixelsAt(70)->id, small->id);  // the same step
    // Never below what the screen shows at scale 1: a scale-in from nothing needs no new picture.
    Art::SetScreenDensity(72);
    EXPECT_EQ(s.PixelsAt(3)->id, small->id);
    Art::SetScreenDensity(0);
    s.ReleasePixels();
    EXPECT_FALSE(s.HasPixelsAt(72));
    EXPECT_EQ(s.PixelsAt(72)->width, small->width);  // made again, the same size
}

// Shows every 120th frame of a headless run in a real window: the window's
// renderer, its prefetch behind the fader and its release on leaving a screen.
struct SparsePresenter : engine::FramePresenter {
    engine::SdlPlatform& window;
    int frame = 0;
    explicit SparsePresenter(engine::SdlPlatform& w) : window(w) {}
    void Present(engine::World& world) override {
        if (++frame % 120 == 0) window.Present(world);
    }
    void PrepareAssets(const engine::GameObject& root, bool shared) override {
        window.PrepareAssets(root, shared);
    }
    void ReleaseUnusedAssets() override { window.ReleaseUnusedAssets(); }
};

// Playing house 1 twice holds no more art than playing it once: what a
// screen alone showed is let go when it is left.
TEST(SdlWindowArt, VisitingTheScreensTwiceHoldsNoMoreArt) {
    engine::World world;
    world.MakeCurrent();
    engine::HeadlessPlatform platform(world);
    app::Options o;
    o.mute = true;
    std::string why;
    ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
    engine::SdlWindowOptions wo;
    wo.vsync = false;
    wo.maxFps = 0;
    wo.resizable = false;
    engine::SdlPlatform window(wo);
    if (!window.OpenAsPresenter(world)) GTEST_SKIP() << "no video device";
    SparsePresenter shown(window);
    platform.services().presenter = &shown;
    app::RegisterBuiltInBots();
    app::Driver driver(platform, app::GameDriverHooks(world));
    std::ostringstream log;
    size_t held[2] = {0, 0};
    std::string split;  // for a failure's message
    for (int round = 0; round < 2; ++round) {
        app::AutoplayOptions ao;
        ao.house = 1;
        const app::AutoplayResult r = app::RunAutoplay(driver, ao, log);
        ASSERT_TRUE(r.ok) << r.message;
        engine::ArtPrefetch::Instance().Wait();
        // As a window would go on drawing the screen it ended on: the release
        // asked for when the last screen was left, and the uploads of the
        // pictures made for this one, happen in drawn frames. Without them the
        // figure depends on where the sparse frames fell.
        for (int k = 0; k < 60; ++k) window.Present(world);
        held[round] = Art::HeldBytes() + window.Renderer()->TextureBytes();
        split += " round " + std::to_string(round + 1) + ": " + std::to_string(Art::HeldBytes()) + " B on the CPU, " +
                 std::to_string(window.Renderer()->TextureBytes()) + " B in textures;";
    }
    platform.services().presenter = nullptr;
    EXPECT_GT(held[0], 0u);
    EXPECT_LE(held[1], held[0] + held[0] / 10) << split;
    // Back on the house choice, what house 1's screens alone showed is gone.
    EXPECT_LT(held[1], 40u << 20) << split;
}

}  // namespace

// A worker drawing a large picture must not hold up a renderer that only asks
// whether it is there, and a second asker waits for the one drawing.
TEST(ArtDensity, AskingWhetherArtIsMadeNeverWaitsForTheThreadDrawingIt) {
    std::mutex m;
    std::condition_variable cv;
    bool drawing = false, release = false;
    std::atomic<int> made{0};
    engine::Sprite s("t/slow", {1, 1}, {0.5f, 0.5f}, engine::Sprite::ScaledMaker([&](float) {
                 std::unique_lock<std::mutex> lock(m);
                 drawing = true;
                 cv.notify_all();
                 cv.wait(lock, [&] { return release; });
                 ++made;
                 return engine::Image(4, 4);
             }),
             64);
    std::thread worker([&] { s.PixelsAt(32); });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return drawing; });
    }
    // The question is answered while the worker is still drawing (a wait here
    // would hold the worker's release, so give up after a while rather than hang).
    std::future<bool> answer = std::async(std::launch::async, [&] { return s.HasPixelsAt(32); });
    const bool answered = answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    std::thread second([&] { EXPECT_EQ(s.PixelsAt(32)->width, 4); });
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    worker.join();
    second.join();
    ASSERT_TRUE(answered) << "HasPixelsAt waited for the drawing thread";
    EXPECT_FALSE(answer.get());
    EXPECT_TRUE(s.HasPixelsAt(32));
    EXPECT_EQ(made.load(), 1);  // the second asker took the first one's picture
}
