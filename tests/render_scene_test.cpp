// Whole scenes rendered headless through the offscreen renderer; colours are
// read back at known pixels.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "headless_fixture.h"

using namespace engine;

namespace {

const Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF), kGreen = Color::Hex(0x00FF00);
constexpr int W = 320, H = 180;  // 18 pixels a world unit at the default camera

// Each test draws a small world into an image and reads single pixels. The camera stays at the
// origin with its default size, which the conversion in At relies on.
class RenderSceneTest : public HeadlessTest {
protected:
    Camera* cam = nullptr;
    void SetUp() override {
        platform.SetScreenSize(W, H);
        GameObject& c = Make("Main Camera");
        c.tag = "MainCamera";
        c.transform().SetPosition({0, 0, -10});
        cam = &c.AddComponent<Camera>();
        // Uncovered pixels read as black, which the tests take to mean that nothing was drawn
        // there.
        cam->backgroundColor = Color::Black();
    }
    void TearDown() override { Art::Clear(); }

    SpriteRenderer& Square(const char* name, Color c, Vec3 pos = {}, float side = 2) {
        GameObject& o = Make(name);
        o.transform().SetPosition(pos);
        // White art tinted by the renderer's colour.
        std::string art = "t/square" + std::to_string(side);
        auto& r =
            o.AddComponent<SpriteRenderer>(Art::Rectangle(art, {side, side}, Paint::Solid(Color::White())));
        r.color = c;
        return r;
    }
    // Red on the left half, blue on the right; pivot as given.
    SpriteRenderer& Halves(const char* name, Vec2 pivot = {0.5f, 0.5f}, bool topBottom = false) {
        // Layout and pivot.x go into the name for the same reason as in Square; under one shared
        // name a later call would get the earlier art.
        std::string art = std::string("t/halves") + (topBottom ? "tb" : "lr") + std::to_string(pivot.x);
        const Sprite& s = Art::Compose(art, {2, 2}, pivot, [topBottom](Canvas& c) {
            c.Rectangle(topBottom ? Rect{0, 1, 2, 1} : Rect{0, 0, 1, 2}, Paint::Solid(kRed));
            c.Rectangle(topBottom ? Rect{0, 0, 2, 1} : Rect{1, 0, 1, 2}, Paint::Solid(kBlue));
        });
        return Make(name).AddComponent<SpriteRenderer>(s);
    }
    Image Render() {
        Image img;
        // An EXPECT is used because ASSERT macros return without a value and so cannot stand in a
        // function that returns an image.
        EXPECT_TRUE(RenderWorldImage(world, img, W, H));
        return img;
    }
    static Color At(const Image& img, Vec2 w) {
        // Pixel rows run downward, so y is subtracted. World {1.5, 0} becomes column 160 + 27 =
        // 187 in row 90. The clamp below keeps points at the screen's edge readable.
        int x = static_cast<int>(W / 2 + w.x * 18), y = static_cast<int>(H / 2 - w.y * 18);
        return img.ColorAt(std::clamp(x, 0, W - 1), std::clamp(y, 0, H - 1));
    }
};

// Alpha is not compared; the tolerance absorbs rounding to 8 bits a channel.
void ExpectColor(Color got, Color want, float tol = 0.02f) {
    EXPECT_NEAR(got.r, want.r, tol) << "r";
    EXPECT_NEAR(got.g, want.g, tol) << "g";
    EXPECT_NEAR(got.b, want.b, tol) << "b";
}

TEST_F(RenderSceneTest, DrawOrderIsLayerThenOrderThenFartherFirst) {
    // Object a is red and made first, b is blue and made second. A full tie goes to b, so a row
    // that expects red shows that its key outranks the order of creation.
    struct Case {
        const char* what;
        int layerA, orderA;
        float zA;
        int layerB, orderB;
        float zB;
        Color top;
    };
    // The camera stands at z -10 and looks towards larger z, so the smaller z is the nearer one
    // and is drawn later, on top.
    const Case cases[] = {
        {"all equal: the later one", SortingLayer::Default, 0, 0, SortingLayer::Default, 0, 0, kBlue},
        {"higher layer", SortingLayer::UI, 0, 0, SortingLayer::Default, 0, 0, kRed},
        {"layer beats order", SortingLayer::Background, 100, 0, SortingLayer::Default, 0, 0, kBlue},
        {"higher order", SortingLayer::Default, 1, 0, SortingLayer::Default, 0, 0, kRed},
        {"nearer z", SortingLayer::Default, 0, -1, SortingLayer::Default, 0, 0, kRed},
        {"farther z", SortingLayer::Default, 0, 5, SortingLayer::Default, 0, 0, kBlue},
        {"order beats z", SortingLayer::Default, 0, -5, SortingLayer::Default, 1, 0, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& a = Square("a", kRed, {0, 0, c.zA});
        SpriteRenderer& b = Square("b", kBlue, {0, 0, c.zB});
        a.sortingLayer = c.layerA, a.sortingOrder = c.orderA;
        b.sortingLayer = c.layerB, b.sortingOrder = c.orderB;
        ExpectColor(At(Render(), {0, 0}), c.top);
        // Both go before the next row, or older squares would take part in its draw order.
        world.Destroy(a.gameObject());
        world.Destroy(b.gameObject());
    }
}

TEST_F(RenderSceneTest, AlphaBlendsAndColourTints) {
    Square("under", kBlue);
    // Drawn after the blue square at the same spot, so half red over blue gives 0.5 of each.
    SpriteRenderer& over = Square("over", kRed.WithAlpha(0.5f));
    Square("tinted", kGreen, {4, 0});
    Image img = Render();
    ExpectColor(At(img, {0, 0}), {0.5f, 0, 0.5f});
    ExpectColor(At(img, {4, 0}), kGreen);
    ExpectColor(At(img, {-4, 0}), Color::Black());  // the camera's background
    over.SetAlpha(0);
    // With alpha 0 the upper square must leave the one below unchanged.
    ExpectColor(At(Render(), {0, 0}), kBlue);
}

TEST_F(RenderSceneTest, FlipsAndNegativeScalesMirrorAboutThePivot) {
    SpriteRenderer& plain = Halves("plain");
    // The three sprites are 2 units wide and 5 apart, so no sample point touches a neighbour.
    plain.transform().SetPosition({-5, 0, 0});
    SpriteRenderer& flipped = Halves("flipped");
    flipped.flipX = true;
    SpriteRenderer& tb = Halves("tb", {0.5f, 0.5f}, true);
    tb.transform().SetPosition({5, 0, 0});
    tb.flipY = true;
    Image img = Render();
    ExpectColor(At(img, {-5.5f, 0}), kRed);
    ExpectColor(At(img, {-4.5f, 0}), kBlue);
    ExpectColor(At(img, {-0.5f, 0}), kBlue);
    ExpectColor(At(img, {0.5f, 0}), kRed);
    ExpectColor(At(img, {5, 0.5f}), kBlue);
    ExpectColor(At(img, {5, -0.5f}), kRed);

    // Pivot at the left edge: the flipped sprite hangs to the left of its position.
    world.Destroy(flipped.gameObject());
    // Unflipped, this sprite covers x 0 to 2 with red nearest the pivot. The flip turns it over to
    // -2 to 0, red still nearest, so blue is read at -1.5.
    SpriteRenderer& edge = Halves("edge", {0, 0.5f});
    edge.flipX = true;
    img = Render();
    ExpectColor(At(img, {-1.5f, 0}), kBlue);
    ExpectColor(At(img, {-0.5f, 0}), kRed);
    ExpectColor(At(img, {0.5f, 0}), Color::Black());
    // A negative scale is the same mirror; with the flip as well they cancel.
    edge.transform().SetLocalScale({-1, 1, 1});
    img = Render();
    ExpectColor(At(img, {0.5f, 0}), kRed);
    ExpectColor(At(img, {1.5f, 0}), kBlue);
}

TEST_F(RenderSceneTest, RotationTurnsCounterClockwiseAboutThePivot) {
    SpriteRenderer& s = Halves("turned");
    // A quarter turn counterclockwise takes the sprite's left side to the bottom.
    s.transform().SetLocalEulerZ(90);
    Image img = Render();
    ExpectColor(At(img, {0, -0.5f}), kRed);  // the left half now points down
    ExpectColor(At(img, {0, 0.5f}), kBlue);
    s.transform().SetLocalScale({2, 1, 1});  // scales along the sprite's own x before turning
    img = Render();
    // The doubled length now runs up and down: red reaches from y 0 to -2, while the width stays
    // at 2, so x 1.5 is empty.
    ExpectColor(At(img, {0, -1.5f}), kRed);
    ExpectColor(At(img, {1.5f, 0}), Color::Black());
}

TEST_F(RenderSceneTest, MasksShowTheirGroupOnlyInsideOrOnlyOutside) {
    GameObject& m = Make("mask");
    // The disc has a diameter of 4, so it covers x from -2 to 2 along the middle row.
    SpriteMask& mask = m.AddComponent<SpriteMask>(Art::Circle("t/disc", 4, Paint::Solid(Color::White())), 1);
    Square("backdrop", kGreen, {0, 0, 0}, 12).sortingOrder = -1;
    // The square spans x -7 to 1. Both sample points lie on it, but only x -1 is also inside the
    // disc.
    SpriteRenderer& inside = Square("inside", kRed, {-3, 0}, 8);
    inside.maskInteraction = MaskMode::VisibleInside;
    inside.maskGroup = 1;
    SpriteRenderer& on = Square("on top", kBlue, {0, 0}, 0.5f);
    on.sortingOrder = 2;  // drawn after the masked run, unmasked
    Image img = Render();
    ExpectColor(At(img, {-1, 0}), kRed);    // inside the disc
    ExpectColor(At(img, {-5, 0}), kGreen);  // the square goes on, but outside the disc
    ExpectColor(At(img, {0, 0}), kBlue);    // order kept around the masked pass

    inside.maskInteraction = MaskMode::VisibleOutside;
    img = Render();
    ExpectColor(At(img, {-1, 0}), kGreen);
    ExpectColor(At(img, {-5, 0}), kRed);

    // A mask of another group, or a disabled mask, does not reveal the sprite.
    inside.maskInteraction = MaskMode::VisibleInside;
    // With no live mask in its group, a sprite that shows only inside a mask disappears altogether
    // and the backdrop is seen.
    mask.maskGroup = 2;
    ExpectColor(At(Render(), {-1, 0}), kGreen);
    mask.maskGroup = 1;
    mask.SetEnabled(false);
    ExpectColor(At(Render(), {-1, 0}), kGreen);
    mask.SetEnabled(true);
    // Two masks of a group add up.
    GameObject& m2 = Make("mask2");
    // The second disc covers x -7 to -3 around its own centre.
    m2.transform().SetPosition({-5, 0, 0});
    m2.AddComponent<SpriteMask>(*Art::Get("t/disc"), 1);
    img = Render();
    ExpectColor(At(img, {-1, 0}), kRed);
    ExpectColor(At(img, {-5, 0}), kRed);
    // This point is within the square, whose top is at y 4, but outside both discs.
    ExpectColor(At(img, {-3, 3.5f}), kGreen);
}

TEST_F(RenderSceneTest, HiddenThingsAreNotDrawn) {
    SpriteRenderer& off = Square("disabled", kRed, {-4, 0});
    off.SetEnabled(false);
    SpriteRenderer& inactive = Square("inactive", kRed, {0, 0});
    inactive.gameObject().SetActive(false);
    GameObject& parent = Make("parent");
    parent.SetActive(false);
    // The child's own switch is on; it is hidden only because its parent is inactive.
    Make("child", &parent)
        .AddComponent<SpriteRenderer>(Art::Rectangle("t/child", {2, 2}, Paint::Solid(kRed)));
    Image img = Render();
    for (float x : {-4.f, 0.f}) ExpectColor(At(img, {x, 0}), Color::Black());
    inactive.gameObject().SetActive(true);
    parent.SetActive(true);
    img = Render();
    ExpectColor(At(img, {0, 0}), kRed);
}

TEST_F(RenderSceneTest, TheSameFrameRendersToTheSamePixels) {
    // The odd angle gives slanted, soft edges, and the emoji outside the mask brings in the mask
    // pass, so more than plain copying has to repeat exactly.
    Halves("h").transform().SetLocalEulerZ(33);
    GameObject& m = Make("mask");
    m.AddComponent<SpriteMask>(Art::Circle("t/disc", 3, Paint::Solid(Color::White())), 1);
    SpriteRenderer& e = Make("e").AddComponent<SpriteRenderer>(Art::Emoji("🐰", 2));
    e.maskInteraction = MaskMode::VisibleOutside;
    e.maskGroup = 1;
    Image a = Render(), b = Render();
    // Compares the images byte for byte, with no tolerance.
    EXPECT_EQ(a.rgba, b.rgba);
}

TEST_F(RenderSceneTest, NoCameraGivesABlackFrame) {
    Square("s", kRed);
    // Removes the one camera of the scene. Rendering must still succeed, since Render expects
    // true, and gives black although the square is there.
    world.Destroy(cam->gameObject());
    ExpectColor(At(Render(), {0, 0}), Color::Black());
}

TEST_F(RenderSceneTest, TextLabelsDrawInTheirColourAndRemakeOnChange) {
    GameObject& o = Make("label");
    TextLabel& t = o.AddComponent<TextLabel>("HHHH");
    t.fontSize = 1.5f;
    t.color = kGreen;
    Image img = Render();
    int green = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (img.ColorAt(x, y).g > 0.9f && img.ColorAt(x, y).r < 0.1f) ++green;
    // The exact count depends on the font; the limit only shows that a fair amount of solid green
    // text was drawn.
    EXPECT_GT(green, 100);
    const Sprite* first = t.TextSprite();
    ASSERT_NE(first, nullptr);
    // The width is copied before the text changes, because a change makes the label replace its
    // sprite and the old pointer should not be read afterwards.
    float width4 = first->Size().x;
    t.text = "HH";
    // Half the letters take about half the width; 0.75 leaves room for spacing.
    EXPECT_LT(t.TextSprite()->Size().x, width4 * 0.75f);
    t.text.clear();
    // An empty text has no sprite at all, so callers of TextSprite must be ready for null.
    EXPECT_EQ(t.TextSprite(), nullptr);
}

TEST_F(RenderSceneTest, ScreenshotWritesAPngOfTheScreen) {
    platform.SetScreenSize(200, 100);
    Square("s", kRed);
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    std::string path = (std::filesystem::temp_directory_path() / ("lh_render_test_shot_" + std::to_string(::getpid()) + ".png")).string();
    // A file left by an earlier run must not pass for a fresh screenshot.
    std::remove(path.c_str());
    ASSERT_TRUE(SaveScreenshot(world, path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 100);
    // This format puts the bytes in the order red, green, blue, alpha on any machine, so the
    // indexes below hold for each.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Steps down 50 rows by the pitch, the true byte length of a row, which may exceed 200 * 4,
    // then 100 pixels of 4 bytes to the right.
    const uint8_t* centre = static_cast<const uint8_t*>(rgba->pixels) + 50 * rgba->pitch + 100 * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_EQ(centre[3], 255);
    // The converted copy and the loaded picture are separate surfaces, and each must be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::remove(path.c_str());
}

TEST(RenderListTest, CollectsOnlyEnabledRenderablesInDrawOrder) {
    World world;
    auto& far = world.CreateObject("far").AddComponent<SpriteRenderer>(Art::Emoji("🐻", 1));
    far.transform().SetPosition({0, 0, 3});
    auto& ui = world.CreateObject("ui").AddComponent<SpriteRenderer>(Art::Emoji("🐻", 1));
    ui.SetSortingLayerName("UI");
    auto& near = world.CreateObject("near").AddComponent<SpriteRenderer>(Art::Emoji("🐻", 1));
    near.transform().SetPosition({0, 0, -3});
    world.CreateObject("mask").AddComponent<SpriteMask>(Art::Emoji("🐻", 1));
    world.CreateObject("none").AddComponent<SpriteRenderer>();  // no sprite: nothing to draw
    auto items = CollectDrawList(world);
    // Five objects are made, but the renderer without a sprite is left out. The mask comes first,
    // then the default layer from far to near, then the UI layer.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].isMask);
    EXPECT_EQ(items[1].position.z, 3);
    EXPECT_EQ(items[2].position.z, -3);
    EXPECT_EQ(items[3].sortingLayer, SortingLayer::UI);
    EXPECT_EQ(ui.SortingLayerName(), "UI");
    // This test has no fixture, so it clears the shared catalogue itself.
    Art::Clear();
}

TEST(RenderListTest, UnknownSortingLayerNamesFallBackToDefault) {
    // Captures the log to check that an unknown name is reported as well as replaced, so a
    // misspelt layer leaves a trace.
    LogCapture log;
    EXPECT_EQ(SortingLayer::FromName("Background"), SortingLayer::Background);
    EXPECT_EQ(SortingLayer::FromName("Fader"), SortingLayer::Fader);
    EXPECT_EQ(SortingLayer::FromName("Nope"), SortingLayer::Default);
    EXPECT_TRUE(log.Contains("Nope"));
}

}  // namespace
