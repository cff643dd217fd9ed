// The software renderer (no GPU, no custom blend modes) draws the same
// pictures: straight-alpha textures and masks applied on the CPU.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/art.h"
#include "engine/render/art_prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "headless_fixture.h"

using namespace engine;

namespace {

// Draws small scenes into a plain SDL surface through SDL's software renderer and checks the
// result by reading pixels back or by counting textures. The fixture puts a camera over a black
// background, Square adds tinted squares, and At turns a world position into a pixel of the
// read-back image. Each test makes its own SdlRenderer on the shared SDL_Renderer as a local, so
// it is gone before TearDown destroys what it draws with.
constexpr int W = 160, H = 90;  // 9 pixels a world unit

class SoftwareRenderTest : public HeadlessTest {
protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    void SetUp() override {
        platform.SetScreenSize(W, H);
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        GameObject& c = Make("cam");
        c.transform().SetPosition({0, 0, -10});
        c.AddComponent<Camera>().backgroundColor = Color::Black();
    }
    void TearDown() override {
        // The renderer draws into the surface without owning it, so it goes first. The null checks
        // matter because TearDown also runs when an ASSERT in SetUp fails.
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        Art::Clear();
    }
    // The art is white and its key holds just the side, so squares of one size share art and get
    // their colour from the tint.
    SpriteRenderer& Square(const char* name, Color c, float side, Vec3 pos = {}) {
        GameObject& o = Make(name);
        o.transform().SetPosition(pos);
        auto& r = o.AddComponent<SpriteRenderer>(
            Art::Rectangle("sw/square" + std::to_string(side), {side, side}, Paint::Solid(Color::White())));
        r.color = c;
        return r;
    }
    static Color At(const Image& img, Vec2 w) {
        // The camera looks at the image centre and pixel rows grow downwards, hence the minus:
        // world (5, 0) is pixel (125, 45).
        return img.ColorAt(static_cast<int>(W / 2 + w.x * 9), static_cast<int>(H / 2 - w.y * 9));
    }
};

void ExpectColor(Color got, Color want) {
    // Blending in 8-bit channels cannot hit 0.5 exactly, so small rounding passes. Alpha is not
    // compared.
    EXPECT_NEAR(got.r, want.r, 0.03f);
    EXPECT_NEAR(got.g, want.g, 0.03f);
    EXPECT_NEAR(got.b, want.b, 0.03f);
}

TEST_F(SoftwareRenderTest, AlphaAndMasksMatchTheGpuPath) {
    const Color red = Color::Hex(0xFF0000), green = Color::Hex(0x00FF00), blue = Color::Hex(0x0000FF);
    SdlRenderer r(sdl);
    ASSERT_TRUE(r.SupportsMasks());
    Square("back", green, 14).sortingOrder = -1;
    Make("mask").AddComponent<SpriteMask>(Art::Circle("sw/disc", 4, Paint::Solid(Color::White())), 3);
    SpriteRenderer& masked = Square("masked", red, 8, {-3, 0, 0});
    masked.maskInteraction = MaskMode::VisibleInside;
    // Must equal the group given to the mask above, or the disc would not apply to this square.
    masked.maskGroup = 3;
    Square("half", blue.WithAlpha(0.5f), 2, {5, 0, 0}).sortingOrder = 1;
    Image img;
    ASSERT_TRUE(r.RenderToImage(world, W, H, img));
    ExpectColor(At(img, {-1, 0}), red);
    ExpectColor(At(img, {-5, 0}), green);
    // Half blue over the green back gives (0, 0.5, 0.5); the red square ends at x = 1 and does not
    // reach here.
    ExpectColor(At(img, {5, 0}), {0, 0.5f, 0.5f});
    masked.maskInteraction = MaskMode::VisibleOutside;
    ASSERT_TRUE(r.RenderToImage(world, W, H, img));
    ExpectColor(At(img, {-1, 0}), green);
    ExpectColor(At(img, {-5, 0}), red);
}

// A screen's art made behind the fader goes up a share a frame, not all in
// the first frame that draws it; a picture read back still shows everything.
TEST_F(SoftwareRenderTest, PrefetchedArtGoesUpAShareAFrame) {
    SdlRenderer r(sdl);
    r.uploadBytesPerFrame = 1;  // one picture a frame
    GameObject& screen = Make("screen");
    for (int i = 0; i < 6; ++i) {
        // Sides run from 1 to 2.25, so there are six keys and six textures, all within the view.
        SpriteRenderer& sq = Square(("sq" + std::to_string(i)).c_str(), Color::White(), 1.0f + 0.25f * i,
                                    {-6.0f + 2.4f * i, 0, 0});
        sq.transform().SetParent(&screen.transform());
    }
    ArtPrefetch::Instance().Section(screen, 9);
    ArtPrefetch::Instance().Wait();
    r.Render(world, W, H);
    EXPECT_EQ(r.TextureCount(), 1u);
    for (int f = 0; f < 10; ++f) r.Render(world, W, H);
    EXPECT_EQ(r.TextureCount(), 6u);

    // A second renderer starts with no textures, so the count below comes from the single
    // read-back.
    SdlRenderer all(sdl);
    all.uploadBytesPerFrame = 1;
    ArtPrefetch::Instance().Section(screen, 9);
    ArtPrefetch::Instance().Wait();
    Image img;
    ASSERT_TRUE(all.RenderToImage(world, W, H, img));
    EXPECT_EQ(all.TextureCount(), 6u);
}

}  // namespace
