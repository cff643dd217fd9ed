// The art catalogue: caching by name, lazy rasterisation, antialiased shapes, emoji.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/art.h"

using namespace engine;

namespace {

// The catalogue is shared by the whole process and keeps the first sprite registered under a name.
// Clearing it after each test stops one test from being handed the art of another.
class ArtTest : public ::testing::Test {
protected:
    void TearDown() override { Art::Clear(); }
};

const Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF);

// Pixel of an image at a world point of a sprite whose origin is its bottom-left corner.
Color At(const Image& img, Vec2 size, Vec2 p) {
    // The clear border is left out of the scale and added back as an offset, so p runs over the
    // drawn area only.
    int w = img.width - 2 * img.pad, h = img.height - 2 * img.pad;
    int x = std::min(w - 1, static_cast<int>(p.x / size.x * w)) + img.pad;
    // Image rows run downward while p.y runs upward, hence the 1 - p.y / size.y. With 64 drawn
    // rows and a height of 2, p.y 0.5 gives row 48. The min keeps a point on the far edge from
    // landing one pixel outside.
    int y = std::min(h - 1, static_cast<int>((1 - p.y / size.y) * h)) + img.pad;
    return img.ColorAt(x, y);
}

TEST_F(ArtTest, SameNameGivesTheSameSpriteAndMakesItOnce) {
    int made = 0;
    // Counts its own calls, which is how the test tells when and how often the sprite is drawn.
    auto draw = [&made](Canvas& c) {
        ++made;
        c.Circle({0.5f, 0.5f}, 0.5f, Paint::Solid(kRed));
    };
    const Sprite& a = Art::Compose("t/ball", {1, 1}, {0.5f, 0}, draw);
    // Asks for the same name with another size and pivot; both are ignored because the name is
    // already taken.
    const Sprite& b = Art::Compose("t/ball", {3, 3}, {0, 0}, draw);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Art::Get("t/ball"), &a);
    EXPECT_EQ(a.Size(), (Vec2{1, 1}));  // the first registration stands
    EXPECT_EQ(a.Pivot(), (Vec2{0.5f, 0}));
    EXPECT_FALSE(a.Rasterised());  // nothing drawn until the pixels are wanted
    EXPECT_EQ(made, 0);
    a.Pixels();
    a.Pixels();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Art::Get("t/none"), nullptr);

    EXPECT_EQ(&Art::Emoji("🐧", 1), &Art::Emoji("🐧", 1));
    // The height is part of an emoji's name, so two heights give two sprites even where they share
    // pixels.
    EXPECT_NE(&Art::Emoji("🐧", 1), &Art::Emoji("🐧", 2));
    // Large heights share the glyph image; a small one is shrunk once, smoothly.
    EXPECT_EQ(Art::Emoji("🐧", 1).Pixels().id, Art::Emoji("🐧", 2).Pixels().id);
    const Image& small = Art::Emoji("🐧", 0.25f).Pixels();
    EXPECT_NE(small.id, Art::Emoji("🐧", 1).Pixels().id);
    // Without the border on both sides, the shrunk image is as tall as the asked height in units
    // times the pixel density.
    EXPECT_EQ(small.height - 2 * small.pad, static_cast<int>(0.25f * Art::kPixelsPerUnit));
}

TEST_F(ArtTest, SpriteBoundsFollowThePivot) {
    // The pivot is a fraction of the size: 0.25 of the width 2 puts the origin 0.5 in from the
    // left, so the bounds start at x -0.5.
    const Sprite& s = Art::Rectangle("t/r", {2, 4}, Paint::Solid(kRed), {0.25f, 0});
    EXPECT_EQ(s.LocalBounds(), (Rect{-0.5f, 0, 2, 4}));
    // A polygon given without a pivot keeps its points where they were written; the origin stays
    // at {0, 0} and the bounds are the box around the points.
    const Sprite& tri = Art::Polygon("t/tri", {{-1, 0}, {1, 0}, {0, 2}}, Paint::Solid(kRed));
    EXPECT_EQ(tri.Size(), (Vec2{2, 2}));
    EXPECT_EQ(tri.LocalBounds(), (Rect{-1, 0, 2, 2}));
}

TEST_F(ArtTest, CircleIsFilledInsideClearOutsideAndSoftAtTheEdge) {
    const Sprite& s = Art::Circle("t/c", 2, Paint::Solid(kRed));
    const Image& img = s.Pixels();
    EXPECT_EQ(img.width, static_cast<int>(2 * Art::kPixelsPerUnit) + 2 * Art::kPad);
    EXPECT_EQ(img.pad, Art::kPad);
    EXPECT_EQ(img.ColorAt(0, img.height / 2).a, 0);  // the clear border
    EXPECT_EQ(At(img, s.Size(), {1, 1}), kRed);
    // This point is about 1.34 units from the centre at {1, 1}, outside the radius of 1 though
    // still within the sprite's square.
    EXPECT_EQ(At(img, s.Size(), {0.05f, 0.05f}).a, 0);
    // Along the edge some pixels are partly covered: antialiased, not stair-stepped.
    int partial = 0;
    for (int x = 0; x < img.width; ++x) {
        float a = img.ColorAt(x, img.height / 4).a;
        if (a > 0.05f && a < 0.95f) ++partial;
    }
    // The row at a quarter of the height crosses the outline once on the left and once on the
    // right, so one soft pixel a side makes 2.
    EXPECT_GE(partial, 2);
}

TEST_F(ArtTest, OutlineLiesInsideTheEdgeAroundTheFill) {
    const Sprite& s = Art::RoundRect("t/rr", {4, 2}, 0.5f, Paint::Solid(kRed).WithOutline(kBlue, 0.25f));
    const Image& img = s.Pixels();
    EXPECT_EQ(At(img, s.Size(), {2, 1}), kRed);
    // The point lies 0.1 above the bottom edge, inside the 0.25 wide outline, which is laid
    // inwards and leaves the sprite's size alone.
    Color edge = At(img, s.Size(), {2, 0.1f});
    EXPECT_NEAR(edge.b, 1, 0.02f);
    EXPECT_NEAR(edge.a, 1, 0.02f);
    // The rounded corner is cut away.
    EXPECT_EQ(At(img, s.Size(), {0.02f, 0.02f}).a, 0);
    // A stroke has no fill, so the centre stays clear. The band runs from radius 0.8 to 1, and {1,
    // 1.9} is 0.9 from the centre.
    const Sprite& ring = Art::Circle("t/ring", 2, Paint::Stroke(kBlue, 0.2f));
    EXPECT_EQ(At(ring.Pixels(), ring.Size(), {1, 1}).a, 0);
    EXPECT_NEAR(At(ring.Pixels(), ring.Size(), {1, 1.9f}).a, 1, 0.02f);
}

TEST_F(ArtTest, BigArtStaysSmallInMemory) {
    // A screen-sized plain cover is a handful of pixels.
    const Sprite& cover = Art::Rectangle("t/cover", {21, 12}, Paint::Solid(kRed));
    // Size and pixel count are separate: the sprite still reports 21 by 12 units while its image
    // is tiny.
    EXPECT_LE(cover.Pixels().width * cover.Pixels().height, 64);
    EXPECT_EQ(cover.Pixels().ColorAt(1, 1), kRed);
    EXPECT_EQ(cover.Size(), (Vec2{21, 12}));
    // A small one keeps its detail (and its soft edges when turned).
    EXPECT_GT(Art::Rectangle("t/plank", {3, 0.5f}, Paint::Solid(kRed)).Pixels().width, 300);
    // A big composed picture is capped in pixels, not in size.
    const Sprite& scene = Art::Compose("t/scene", {20, 12}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Circle({10, 6}, 5, Paint::Solid(kBlue));
    });
    const Image& img = scene.Pixels();
    // The cap is on area, so the bound also allows 1 percent and a term that grows with the sides,
    // as a border around the image does.
    EXPECT_LE(static_cast<float>(img.width) * img.height,
              Art::kMaxPixels * 1.01f + 4 * (img.width + img.height));
    EXPECT_NEAR(static_cast<float>(img.width) / img.height, 20.f / 12.f, 0.01f);
    EXPECT_EQ(At(img, scene.Size(), {10, 6}), kBlue);
}

TEST_F(ArtTest, GradientsRunFromFirstToSecondColour) {
    const Sprite& v = Art::Gradient("t/gv", {2, 10}, kRed, kBlue, true);
    // Row 0 is the top of the image, so the first colour of a vertical gradient is the upper one.
    Color top = v.Pixels().ColorAt(0, 0), bottom = v.Pixels().ColorAt(0, v.Pixels().height - 1);
    EXPECT_NEAR(top.r, 1, 0.01f);
    EXPECT_NEAR(bottom.b, 1, 0.01f);
    Canvas c({4, 1}, 16);
    c.Rectangle({0, 0, 4, 1}, Paint::HorizontalGradient(kRed, kBlue));
    Image img = c.Finish();
    EXPECT_GT(img.ColorAt(0, 0).r, 0.95f);
    EXPECT_GT(img.ColorAt(img.width - 1, 0).b, 0.95f);
    Color mid = img.ColorAt(img.width / 2, 0);
    EXPECT_NEAR(mid.r, 0.5f, 0.05f);
}

TEST_F(ArtTest, PolygonFillsItsInsideWhicheverWayItWinds) {
    for (bool clockwise : {false, true}) {
        std::vector<Vec2> pts{{0, 0}, {2, 0}, {1, 2}};
        // Swapping the last two points keeps the same triangle but reverses the direction in which
        // its outline runs.
        if (clockwise) std::swap(pts[1], pts[2]);
        Canvas c({2, 2}, 32);
        c.Polygon(pts, Paint::Solid(kRed));
        Image img = c.Finish();
        EXPECT_EQ(At(img, {2, 2}, {1, 0.5f}), kRed) << clockwise;
        // At height 1.8 the left side of the triangle is at x 0.9, so x 0.2 is well outside.
        EXPECT_EQ(At(img, {2, 2}, {0.2f, 1.8f}).a, 0) << clockwise;
    }
}

TEST_F(ArtTest, ComposedArtPaintsLaterShapesOverEarlierOnes) {
    Canvas c({2, 1}, 32);
    c.Rectangle({0, 0, 2, 1}, Paint::Solid(kRed));
    c.Rectangle({1, 0, 1, 1}, Paint::Solid(kBlue.WithAlpha(0.5f)));
    c.Emoji("🐵", {0.5f, 0.5f}, 0.8f);
    Image img = c.Finish();
    // Half-transparent blue over opaque red mixes to 0.5 of each.
    Color half = At(img, {2, 1}, {1.5f, 0.5f});
    EXPECT_NEAR(half.r, 0.5f, 0.02f);
    EXPECT_NEAR(half.b, 0.5f, 0.02f);
    EXPECT_NE(At(img, {2, 1}, {0.5f, 0.5f}), kRed);  // the emoji covers the middle of the left half
}

TEST_F(ArtTest, EmojiAreFullColourGlyphsOfTheFontsBitmapSize) {
    auto glyph = Art::EmojiGlyph("🐵");
    ASSERT_EQ(glyph->width, 136);
    ASSERT_EQ(glyph->height, 128);
    std::set<uint32_t> colours;
    for (int y = 0; y < glyph->height; y += 4)
        for (int x = 0; x < glyph->width; x += 4) {
            Color c = glyph->ColorAt(x, y);
            // Soft edge pixels are skipped. The others are cut to 16 levels a channel and packed
            // into one number, so slight shading does not count as a new colour.
            if (c.a > 0.9f)
                colours.insert((uint32_t(c.r * 15) << 8) | (uint32_t(c.g * 15) << 4) | uint32_t(c.b * 15));
        }
    EXPECT_GT(colours.size(), 8u);  // a grey placeholder would have two
    const Sprite& s = Art::Emoji("🐵", 2);
    EXPECT_NEAR(s.Size().y, 2, 1e-6f);
    // The width follows the bitmap's proportions: 2 * 136 / 128 is 2.125 units.
    EXPECT_NEAR(s.Size().x, 2 * 136.f / 128.f, 1e-5f);
    EXPECT_EQ(s.Name(), "emoji:🐵@" + std::to_string(2.0f));
}

TEST_F(ArtTest, TextIsWhiteOnClearAndAsTallAsAsked) {
    Image img = Art::Text("Hi", 32);
    EXPECT_GE(img.height, 32);
    EXPECT_LT(img.height, 48);
    bool ink = false;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Color c = img.ColorAt(x, y);
            // Only nearly opaque pixels are judged, so the faded edges of the letters cannot fail
            // the whiteness check.
            if (c.a > 0.9f) {
                ink = true;
                EXPECT_GT(c.r, 0.95f);
            }
        }
    EXPECT_TRUE(ink);
    // The second line must add at least half the height of the first.
    EXPECT_GT(Art::Text("Hi\nthere", 32).height, img.height * 3 / 2);
}

}  // namespace
