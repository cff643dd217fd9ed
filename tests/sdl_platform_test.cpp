// The desktop backend: pointer from mouse and touch, pausing, frame time, links.
#include "engine/platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

using namespace engine;

namespace {

// Builds a zeroed event. SDL_Event is a union, so motion and button events have to be filled
// through their own members. The default id 0 stands for an ordinary mouse; tests pass
// SDL_TOUCH_MOUSEID for the mouse events SDL makes from touches.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
// mouse, so tests divide by the window size where they start from pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

TEST(SdlPointerTest, MouseButtonOneIsThePointerWithTheOriginBottomLeft) {
    SdlPointer p;
    // The scale is 1280 / 640 = 2 and y is flipped: window (100, 60) becomes (200, 120) from the
    // top, which is (200, 720 - 120) = (200, 600) from the bottom.
    p.SetScale(640, 360, 1280, 720);  // a window at half the game's size
    p.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    PointerState s = p.Sample();
    EXPECT_TRUE(s.down);
    EXPECT_TRUE(s.held);
    EXPECT_FALSE(s.up);
    EXPECT_EQ(s.position, (Vec2{200, 600}));
    p.Feed(Mouse(SDL_MOUSEMOTION, 300, 360));
    s = p.Sample();
    // The down flag belongs to a single sample while held lasts until the release, so a second
    // sample without a new press must show held alone.
    EXPECT_FALSE(s.down);
    EXPECT_TRUE(s.held);
    EXPECT_EQ(s.position, (Vec2{600, 0}));
    // Other buttons do nothing.
    SDL_Event right = Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    // The helper fills in the left button, so it is overwritten here. A release of the right
    // button must not end the press of the left one.
    right.button.button = SDL_BUTTON_RIGHT;
    p.Feed(right);
    EXPECT_TRUE(p.Sample().held);
    p.Feed(Mouse(SDL_MOUSEBUTTONUP, 300, 360));
    s = p.Sample();
    EXPECT_TRUE(s.up);
    EXPECT_FALSE(s.held);
}

// An upright 800x1280 screen shows the game in a 800x600 band across its
// middle: positions are read from the band's corner, and a press in the bars
// is not a press at all, even when the finger then slides into the band.
TEST(SdlPointerTest, ALetterboxedGameReadsItsBandAndIgnoresTheBars) {
    SdlPointer p;
    p.SetScale(800, 1280, 800, 1280);
    const ScreenBand band = FitLandscape(800, 1280);
    // 800 wide at 4:3 gives a height of 600, and the remaining 680 rows are split evenly, so the
    // band starts at 340 and ends at 940.
    ASSERT_EQ(band, (ScreenBand{0, 340, 800, 600}));
    p.SetBand(band);
    p.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 400, 640));  // the middle of the window
    PointerState s = p.Sample();
    EXPECT_TRUE(s.down);
    // Window y 640 lies 300 below the band's top edge, and 600 - 300 leaves 300 from its bottom
    // edge. Measured from the window the result would be 640.
    EXPECT_EQ(s.position, (Vec2{400, 300}));
    p.Feed(Mouse(SDL_MOUSEBUTTONUP, 400, 640));
    // The first sample takes the release and the second comes back idle, so no edge is left over
    // for the loop below.
    p.Sample();
    p.Sample();

    for (int y : {100, 1200}) {  // the top bar, the bottom bar
        // 100 / 1280 is about 0.08, above the band, and 1200 / 1280 is about 0.94, below it. Both
        // lie outside the rows from 340 to 940.
        p.Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, y / 1280.0f));
        EXPECT_FALSE(p.Sample().down) << y;
        p.Feed(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
        s = p.Sample();
        EXPECT_FALSE(s.held) << y;
        p.Feed(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
        s = p.Sample();
        // A press that was refused must not produce a release either, or listeners would get an up
        // without a down before it.
        EXPECT_FALSE(s.up) << y;
        // The next press in the band counts again.
        p.Feed(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
        EXPECT_TRUE(p.Sample().down) << y;
        p.Feed(Finger(SDL_FINGERUP, 2, 0.5f, 0.5f));
        p.Sample();
        p.Sample();
    }
}

// A tap shorter than a frame would be lost if only the latest state were sampled. The release is
// therefore held back one sample: first down and held, then up.
TEST(SdlPointerTest, APressAndReleaseInOneFrameAreSeenInTwoFrames) {
    SdlPointer p;
    p.SetScale(1280, 720, 1280, 720);
    p.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    p.Feed(Mouse(SDL_MOUSEBUTTONUP, 12, 10));
    PointerState s = p.Sample();
    EXPECT_TRUE(s.down);
    EXPECT_TRUE(s.held);
    EXPECT_FALSE(s.up);
    s = p.Sample();
    EXPECT_TRUE(s.up);
    EXPECT_FALSE(s.down || s.held);
    // The second sample carries the place of the release: x is 12, and y is 720 - 10 = 710.
    EXPECT_EQ(s.position, Vec2(12, 710));
    s = p.Sample();
    EXPECT_FALSE(s.down || s.up || s.held);

    // Released and pressed again before a sample: one continuing press.
    p.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    p.Feed(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    p.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    s = p.Sample();
    EXPECT_TRUE(s.down && s.held);
    // The release between the two presses must be swallowed completely. If it were merely delayed,
    // it would turn up in this sample and end a press that is still going on.
    s = p.Sample();
    EXPECT_TRUE(s.held);
    EXPECT_FALSE(s.up);
}

TEST(SdlPointerTest, TheFirstFingerDrivesThePointerAndItsMouseEchoIsDropped) {
    SdlPointer p;
    p.SetScale(1280, 720, 1280, 720);
    p.Feed(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    // The echo of the touch arrives under SDL_TOUCH_MOUSEID. Fed through as a real mouse it would
    // count the same press twice.
    p.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_TOUCH_MOUSEID));
    p.Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger is ignored
    PointerState s = p.Sample();
    EXPECT_TRUE(s.down);
    // 0.25 of 1280 is 320, and 0.25 of 720 is 180 from the top, which is 540 from the bottom.
    EXPECT_EQ(s.position, (Vec2{320, 540}));
    p.Feed(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    // Neither moving nor lifting finger 8 may touch the pointer, because the press belongs to
    // finger 7 until that one is lifted.
    p.Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    s = p.Sample();
    EXPECT_TRUE(s.held);
    EXPECT_FALSE(s.up);
    EXPECT_EQ(s.position, (Vec2{320, 540}));
    p.Feed(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    // If these echoes got through, the motion would throw the pointer into the top left corner and
    // the button event would end a press whose finger is still down.
    p.Feed(Mouse(SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID));
    p.Feed(Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID));
    s = p.Sample();
    EXPECT_TRUE(s.held);
    EXPECT_EQ(s.position, (Vec2{640, 360}));
    p.Feed(Finger(SDL_FINGERUP, 7, 0.5f, 1.0f));
    s = p.Sample();
    EXPECT_TRUE(s.up);
    // The lifting event carries a position of its own: y 1.0 is the bottom edge, so the release is
    // reported at (640, 0) and not at the last motion.
    EXPECT_EQ(s.position, (Vec2{640, 0}));
}

TEST(SdlPointerTest, CancelEndsAHeldPress) {
    SdlPointer p;
    p.Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    p.Sample();
    // Cancelling does not silently drop the press. The next sample reports an ordinary release, so
    // code waiting for the up flag still gets it.
    p.Cancel();
    PointerState s = p.Sample();
    EXPECT_TRUE(s.up);
    EXPECT_FALSE(s.held);
    // The next finger is followed again.
    p.Feed(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    // Had Cancel() kept finger 1 as the one being followed, finger 2 would be ignored as a second
    // finger.
    EXPECT_TRUE(p.Sample().down);
}

// The accepted links start with a letter, have a scheme and carry something after the colon; the
// scheme need not be a web one. A leading dash or digit, a bare scheme and a line break inside the
// link are each refused.
TEST(SdlPlatformTest, OnlyRealLinksGoToTheOpener) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/a?b=c&d=e", true},
        {"http://example.org", true},
        {"mailto:someone@example.org", true},
        {"market://details?id=x", true},
        {"--help", false},  // would be read as an option
        {"-https://x", false},
        {"example.org", false},  // no scheme
        {":nothing", false},
        {"https:", false},
        {"https://a\nb", false},
        {"", false},
        {"1http://x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlPlatform::IsOpenableUrl(c.url), c.ok) << c.url;
}

// The opener gets the link as one argument and none of the game's open files.
TEST(SdlPlatformTest, TheLinkReachesTheOpenerAsOneUntouchedArgument) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    fs::path dir = fs::temp_directory_path() / ("lh_opener_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path out = dir / "args.txt", opener = dir / "xdg-open";
    // A file the game holds open without close-on-exec, as a library might.
    const int held = ::open((dir / "held").c_str(), O_WRONLY | O_CREAT, 0600);
    // Descriptors 0 to 2 are the standard streams, so a number from 3 up is certain to be a file
    // of the test's own.
    ASSERT_GE(held, 3);
    {
        // The inner scope closes the script before it is run, since Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream f(opener);
        f << "#!/bin/sh\nif [ -e /proc/self/fd/" << held << " ]; then fd=leaked; else fd=closed; fi\n"
          << "printf '%s\\n' \"$#\" \"$1\" \"$fd\" > \"" << out.string() << ".tmp\"\nmv \"" << out.string()
          << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The directory goes to the front of PATH, so this xdg-open is found before one installed on
    // the system.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // The link is full of shell syntax. If it passed through a shell, the part after the semicolon
    // would create the file "pwned" and the rest would be split or expanded.
    const std::string url = "https://example.org/?a=1;touch " + (dir / "pwned").string() + "&b=$(id) 'q'";
    SdlPlatform platform;
    platform.OpenURL(url);
    // The opener runs as a process of its own, so its result is polled for up to 500 times 10 ms,
    // five seconds, instead of being expected at once.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + url + "\nclosed\n");
    ::close(held);
    EXPECT_FALSE(fs::exists(dir / "pwned"));

    LogCapture log;
    platform.OpenURL("--help");
    EXPECT_TRUE(log.Contains("not opened"));
    fs::remove_all(dir);
}

// Region and encoding after the language code are ignored, as is upper or lower case. A code that
// is not known gives "Unknown" and not an empty name.
TEST(SdlPlatformTest, LanguageCodesGiveLanguageNames) {
    EXPECT_EQ(SdlPlatform::LanguageName("en"), "English");
    EXPECT_EQ(SdlPlatform::LanguageName("ru_RU.UTF-8"), "Russian");
    EXPECT_EQ(SdlPlatform::LanguageName("DE"), "German");
    EXPECT_EQ(SdlPlatform::LanguageName("xx"), "Unknown");
    EXPECT_EQ(SdlPlatform::LanguageName(""), "Unknown");
}

// Shows whether a frame really ran the world: its count rises by one for each Update.
struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class SdlWindowTest : public ::testing::Test {
protected:
    // Declared before the platform, so it is destroyed after it and outlives the platform that was
    // opened on it.
    World world;
    SdlPlatform platform{[] {
        SdlWindowOptions o;
        o.width = 320, o.height = 180;
        o.vsync = false;
        o.maxFps = 0;
        return o;
    }()};
    void SetUp() override {
        // Skipping inside SetUp() also skips the test body, so the tests below may take an open
        // window for granted.
        if (!platform.Open(world)) GTEST_SKIP() << "no video device";
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(SdlWindowTest, RunsFramesAndStopsTheClockWhileMinimised) {
    Counter& c = world.CreateObject("c").AddComponent<Counter>();
    EXPECT_EQ(&world.services(), static_cast<AppServices*>(&platform));
    EXPECT_EQ(world.services().ScreenWidth(), 320);
    EXPECT_TRUE(platform.RunFrame(world));
    EXPECT_EQ(c.updates, 1);
    std::vector<bool> pauses;
    platform.onPause = [&](bool p) { pauses.push_back(p); };
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    double t = world.time().time;
    // RunFrame keeps returning true while minimised, because false would end the game loop. Only
    // the updates and the clock stand still.
    EXPECT_TRUE(platform.RunFrame(world));
    EXPECT_EQ(c.updates, 1);
    EXPECT_EQ(world.time().time, t);
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(platform.RunFrame(world));
    EXPECT_EQ(c.updates, 2);
    // Exactly two calls, paused and then resumed: the frames run in between must not repeat the
    // notice.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlWindowTest, ALongFrameIsClampedAndQuitEndsTheLoop) {
    platform.RunFrame(world);
    // The frame before this gives the clock a starting point. The 250 ms pause would make a step
    // of 0.25 s, which must be cut to 0.1 s so that nothing jumps after a stall.
    SDL_Delay(250);
    platform.RunFrame(world);
    EXPECT_LE(world.time().unscaledDeltaTime, 0.1f + 1e-6f);
    EXPECT_GT(world.time().unscaledDeltaTime, 0.0f);
    world.services().Quit();
    EXPECT_FALSE(platform.RunFrame(world));
}

TEST_F(SdlWindowTest, TheWindowDrawsTheSceneAndCanBeShot) {
    GameObject& cam = world.CreateObject("cam");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = Color::Hex(0x336699);
    EXPECT_TRUE(platform.RunFrame(world));
    Image img;
    ASSERT_NE(platform.Renderer(), nullptr);
    ASSERT_TRUE(platform.Renderer()->RenderToImage(world, 32, 18, img));
    Color c = img.ColorAt(16, 9);
    // The blue part of 0x336699 is 0x99, so 153 / 255 = 0.6 is expected in the middle of the 32 by
    // 18 picture.
    EXPECT_NEAR(c.b, 0x99 / 255.0f, 0.01f);
    size_t textures = platform.Renderer()->TextureCount();
    platform.RunFrame(world);
    // The scene has not changed, so a further frame must reuse the textures it has. A count that
    // grows here means they are made anew each frame.
    EXPECT_EQ(platform.Renderer()->TextureCount(), textures);
    // After a device reset the textures are made again and the frame looks the same.
    world.CreateObject("s").AddComponent<SpriteRenderer>(
        Art::Circle("t/reset", 20, Paint::Solid(Color::Hex(0xFF0000))));
    ASSERT_TRUE(platform.Renderer()->RenderToImage(world, 32, 18, img));
    EXPECT_GT(platform.Renderer()->TextureCount(), 0u);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    platform.HandleEvent(reset);
    // The old textures are dropped when the event is handled, and new ones are made only by the
    // next drawing. Keeping them would mean drawing with handles the device no longer honours.
    EXPECT_EQ(platform.Renderer()->TextureCount(), 0u);
    ASSERT_TRUE(platform.Renderer()->RenderToImage(world, 32, 18, img));
    EXPECT_NEAR(img.ColorAt(16, 9).r, 1, 0.01f);
    Art::Clear();
}

TEST_F(SdlWindowTest, TexturesOfArtNoLongerDrawnAreDropped) {
    GameObject& cam = world.CreateObject("cam");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    TextLabel& counter = world.CreateObject("n").AddComponent<TextLabel>();
    platform.Renderer()->textureLifetimeFrames = 2;
    for (int i = 0; i < 300; ++i) {
        counter.text = std::to_string(i);  // a new picture every frame
        platform.RunFrame(world);
    }
    // 300 different texts would leave 300 textures if none were dropped. The limit of 70 asks for
    // a bounded count, not for removal exactly two frames after the last use.
    EXPECT_LE(platform.Renderer()->TextureCount(), 70u);
}

TEST_F(SdlWindowTest, F11AndAltEnterToggleFullscreen) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    bool before = platform.Fullscreen();
    platform.HandleEvent(key);
    EXPECT_NE(platform.Fullscreen(), before);
    key.key.keysym.sym = SDLK_RETURN;
    // The modifier field is still zero from the initialisation, so this is a plain Enter and the
    // state set by F11 must stay.
    platform.HandleEvent(key);  // Enter alone does nothing
    EXPECT_NE(platform.Fullscreen(), before);
    key.key.keysym.mod = KMOD_LALT;
    platform.HandleEvent(key);
    EXPECT_EQ(platform.Fullscreen(), before);
}

}  // namespace

namespace {
// With no display SDL falls back to a driver that shows nothing: a window run
// refuses it unless that driver was asked for by name.
TEST(SdlPlatformDisplay, DriversThatShowNothingCountOnlyWhenAskedFor) {
    // A driver with a real display is usable whatever was asked for. "offscreen" and "dummy" need
    // the request to name that very driver, so "dummy" fails when "offscreen" was asked for, and
    // so does having no driver at all.
    struct Case {
        const char* chosen;
        const char* asked;
        bool usable;
    };
    const Case cases[] = {
        {"x11", nullptr, true},      {"wayland", nullptr, true},       {"offscreen", nullptr, false},
        {"dummy", nullptr, false},   {"offscreen", "offscreen", true}, {"dummy", "offscreen", false},
        {"x11", "offscreen", true},  {nullptr, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::DisplayDriverUsable(c.chosen, c.asked), c.usable)
            << (c.chosen ? c.chosen : "null") << " / " << (c.asked ? c.asked : "null");
}
}  // namespace

namespace {
// Without a GPU the window draws through SDL's software renderer (GL would be
// a software rasteriser costing some 70 MB); the user's own choice wins.
TEST(SdlPlatformDisplay, NoGpuDrawsInSoftwareUnlessTheUserChose) {
    struct Case {
        const char* asked;
        bool gpu;
        const char* driver;
    };
    const Case cases[] = {
        {nullptr, false, "software"}, {"", false, "software"}, {nullptr, true, nullptr},
        {"opengl", false, nullptr},   {"software", true, nullptr},
    };
    for (const Case& c : cases) {
        // A null result means that no driver is forced and SDL goes by its own rules or the user's
        // setting. It is shown as "(sdl)" so that a failure message stays readable.
        const char* d = engine::RenderDriverFor(c.asked, c.gpu);
        EXPECT_STREQ(d ? d : "(sdl)", c.driver ? c.driver : "(sdl)") << (c.asked ? c.asked : "null") << c.gpu;
    }
}
}  // namespace
