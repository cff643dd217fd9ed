/*
 * Draws small made-up pictures into small pixel buffers in software and compares single pixels
 * with exact expected words. The drawing tests share one path: an image is built, turned into a
 * SoftPicture, drawn through a ScreenQuad into a cleared buffer and read back by row. The mask
 * test fills its buffers by hand instead, and the crew test draws nothing but counts how often
 * each row is handed out. Each test makes its own buffers, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/platform/sdl/raster_crew.h"
#include "engine/render/soft_raster.h"

using namespace engine;

namespace {

// A w x h picture whose pixel (x, y) is opaque and tells its own position.
Image Numbered(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sixteen steps per pixel keep neighbours apart and fit a byte up to 16 pixels a side.
            // Pixel (3, 0) reads 48, 0, 7, 255.
            uint8_t* p = img.At(x, y);
            p[0] = static_cast<uint8_t>(x * 16), p[1] = static_cast<uint8_t>(y * 16), p[2] = 7, p[3] = 255;
        }
    return img;
}

// Stores the four bytes as given, without multiplying colour by alpha, so a caller wanting
// half-clear white passes 128 four times.
Image Flat(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image img(w, h);
    for (int i = 0; i < w * h; ++i) {
        uint8_t* p = &img.rgba[i * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
    return img;
}

ScreenQuad Quad(float x, float y, float w, float h, float angle = 0, bool flipX = false) {
    ScreenQuad q;
    // The pivot is half the size, measured from the quad's own corner, so a turn keeps the middle
    // in place: a 4 x 4 quad at (2, 2) covers pixels 2 to 5 at any quarter turn.
    q.x = x, q.y = y, q.w = w, q.h = h, q.cx = w / 2, q.cy = h / 2, q.angle = angle, q.flipX = flipX;
    return q;
}

uint32_t Word(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Red sits in the low byte. Alpha is widened first, because 255 << 24 does not fit a signed
    // int.
    return r | g << 8 | b << 16 | static_cast<uint32_t>(a) << 24;
}

PixelBuffer Cleared(int w, int h, uint32_t v = 0) {
    PixelBuffer b;
    b.Resize(w, h);
    b.Fill(b.Whole(), v);
    return b;
}

}  // namespace

TEST(SoftRasterTest, PicturesLandWhereTheQuadPutsThem) {
    const SoftPicture pic = MakeSoftPicture(Numbered(4, 4), false);
    struct Case {
        const char* what;
        ScreenQuad q;
        int screenX, screenY;  // a screen pixel
        int picX, picY;        // the picture's pixel it shows
    };
    // A clockwise quarter turn moves the picture's top left to the top right, so screen (5, 2)
    // shows (0, 0), and its bottom left (0, 3) to the top left of the quad.
    const Case cases[] = {
        {"one to one", Quad(2, 3, 4, 4), 2, 3, 0, 0},
        {"one to one, far corner", Quad(2, 3, 4, 4), 5, 6, 3, 3},
        {"mirrored", Quad(2, 3, 4, 4, 0, true), 2, 3, 3, 0},
        {"turned a quarter clockwise", Quad(2, 2, 4, 4, 90), 5, 2, 0, 0},
        {"turned a quarter, other corner", Quad(2, 2, 4, 4, 90), 2, 2, 0, 3},
        {"half a turn", Quad(2, 2, 4, 4, 180), 5, 5, 0, 0},
    };
    for (const Case& c : cases) {
        PixelBuffer dst = Cleared(10, 10);
        DrawPicture(dst, dst.Whole(), pic, c.q, {});
        EXPECT_EQ(dst.Row(c.screenY)[c.screenX], Word(c.picX * 16, c.picY * 16, 7, 255)) << c.what;
    }
}

TEST(SoftRasterTest, AFlatPictureStaysSharpAtTheQuadsEdgeWhenEnlarged) {
    // Two texels stretched over sixteen pixels: no fade past or inside the edge.
    const SoftPicture pic = MakeSoftPicture(Flat(2, 2, 200, 100, 50, 255), false);
    PixelBuffer dst = Cleared(24, 24, Word(0, 0, 0, 255));
    DrawPicture(dst, dst.Whole(), pic, Quad(4, 4, 16, 16), {});
    // The quad covers pixels 4 to 19. These two are its first and last inside, the next two lie
    // just outside, and all must match exactly.
    EXPECT_EQ(dst.Row(4)[4], Word(200, 100, 50, 255));
    EXPECT_EQ(dst.Row(19)[19], Word(200, 100, 50, 255));
    EXPECT_EQ(dst.Row(12)[3], Word(0, 0, 0, 255));
    EXPECT_EQ(dst.Row(20)[12], Word(0, 0, 0, 255));
}

TEST(SoftRasterTest, BlendingIsPremultipliedAndNeverCarriesIntoTheNextChannel) {
    struct Case {
        const char* what;
        Image img;
        Tint tint;
        uint32_t under, want;
    };
    // The sum is source plus under times (255 - alpha) / 255. Half-clear red over blue keeps 255 *
    // 127 / 255 = 127 of the blue. The bad input would reach 255 + 245 = 500, which must stop at
    // 255.
    const Case cases[] = {
        {"half-clear white over black", Flat(2, 2, 128, 128, 128, 128), {}, Word(0, 0, 0, 255),
         Word(128, 128, 128, 255)},
        {"half-clear red over blue", Flat(2, 2, 128, 0, 0, 128), {}, Word(0, 0, 255, 255), Word(128, 0, 127, 255)},
        {"opaque green faded to half", Flat(2, 2, 0, 255, 0, 255), {128, 128, 128, 128}, Word(0, 0, 0, 255),
         Word(0, 128, 0, 255)},
        {"white tinted red", Flat(2, 2, 255, 255, 255, 255), {255, 0, 0, 255}, Word(0, 0, 0, 255),
         Word(255, 0, 0, 255)},
        // Colour above alpha is not premultiplied: clamped, it cannot spill over.
        {"bad input over white", Flat(2, 2, 255, 255, 255, 10), {}, Word(255, 255, 255, 255),
         Word(255, 255, 255, 255)},
        {"clear leaves it", Flat(2, 2, 0, 0, 0, 0), {}, Word(1, 2, 3, 255), Word(1, 2, 3, 255)},
    };
    for (const Case& c : cases) {
        PixelBuffer dst = Cleared(4, 4, c.under);
        DrawPicture(dst, dst.Whole(), MakeSoftPicture(c.img, false), Quad(1, 1, 2, 2), c.tint);
        EXPECT_EQ(dst.Row(1)[1], c.want) << c.what << std::hex << " got " << dst.Row(1)[1];
    }
}

TEST(SoftRasterTest, NothingIsWrittenOutsideTheClip) {
    const SoftPicture pic = MakeSoftPicture(Flat(8, 8, 255, 255, 255, 255), false);
    PixelBuffer dst = Cleared(16, 16);
    const PixelRect clip{4, 6, 3, 2};
    // The turned quad reaches at least 10 pixels from (8, 8) in every direction, so it overlaps
    // the clip on all sides and only the clip can hold it back.
    DrawPicture(dst, clip, pic, Quad(-2, -2, 20, 20, 30), {});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool in = x >= 4 && x < 7 && y >= 6 && y < 8;
            EXPECT_EQ(dst.Row(y)[x] != 0, in) << x << "," << y;
        }
}

TEST(SoftRasterTest, AMaskedLayerShowsOnlyInsideOrOnlyOutside) {
    PixelBuffer mask = Cleared(4, 1), layer = Cleared(4, 1, Word(255, 0, 0, 255));
    mask.Row(0)[0] = Word(255, 255, 255, 255);
    mask.Row(0)[1] = Word(128, 128, 128, 128);  // the edge: half
    for (const bool inside : {true, false}) {
        PixelBuffer dst = Cleared(4, 1, Word(0, 0, 255, 255));
        ComposeMasked(dst, layer, mask, inside, dst.Whole());
        EXPECT_EQ(dst.Row(0)[0], inside ? Word(255, 0, 0, 255) : Word(0, 0, 255, 255));
        // Inside, the layer weighs 128 and leaves 127 of the blue; outside, it weighs 255 - 128 =
        // 127 and leaves 128.
        EXPECT_EQ(dst.Row(0)[1], inside ? Word(128, 0, 127, 255) : Word(127, 0, 128, 255));
        EXPECT_EQ(dst.Row(0)[2], inside ? Word(0, 0, 255, 255) : Word(255, 0, 0, 255));
    }
}

TEST(RasterCrewTest, EveryRowIsDrawnOnceWhateverTheCrew) {
    for (const int helpers : {0, 1, 3}) {
        // One crew serves every row count and round, so work left over from one run would show in
        // the next. With no helpers the rows must still be drawn.
        RasterCrew crew(helpers);
        for (const int rows : {0, 1, 63, 64, 721, 720}) {
            std::vector<std::atomic<int>> seen(static_cast<size_t>(rows));
            for (int round = 0; round < 3; ++round)
                crew.Run(rows, [&](int y0, int y1) {
                    // Bands may run on different threads, hence the atomic counters.
                    for (int y = y0; y < y1; ++y) seen[static_cast<size_t>(y)]++;
                });
            // The counts are read straight after the last Run, so Run must not return before its
            // bands are done. Three rounds give exactly 3 per row.
            for (int y = 0; y < rows; ++y)
                ASSERT_EQ(seen[static_cast<size_t>(y)].load(), 3) << "helpers " << helpers << ", rows " << rows;
        }
    }
}
