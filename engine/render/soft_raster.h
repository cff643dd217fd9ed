// Sprites drawn by the CPU, for machines whose renderer is software anyway:
// one pass a sprite (turned, scaled, flipped, sampled between texels and
// blended premultiplied) into a picture of the screen, with nothing
// allocated per draw. Pixels are 32-bit words with alpha in the top byte; the
// three colour bytes below are in whatever order the target wants, since the
// blend treats them alike.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/art.h"
#include "engine/render/render_list.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    PixelRect Meet(const PixelRect& o) const;
};

struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<uint32_t> px;

    void Resize(int w, int h);  // keeps the storage when the size is the same
    uint32_t* Row(int y) { return px.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return px.data() + static_cast<size_t>(y) * width; }
    PixelRect Whole() const { return {0, 0, width, height}; }
    void Fill(const PixelRect& r, uint32_t value);
};

// A sprite's picture ready to draw: its edge texels once more on every side,
// so sampling at the edge needs no bounds test and stops there, as a GPU's
// clamped filter does (a clear edge fades out; a solid one stays sharp).
struct SoftPicture {
    int width = 0, height = 0;  // of the picture itself, without the border
    std::vector<uint32_t> px;   // (width + 2) x (height + 2)
    size_t Bytes() const { return px.size() * sizeof(uint32_t); }
};

// From premultiplied RGBA bytes; `swapRB` puts blue in the low byte (a
// little-endian ARGB8888 target).
SoftPicture MakeSoftPicture(const Image& img, bool swapRB);

// Premultiplied tint, each 0..255: (r*a, g*a, b*a, a) in the target's order.
struct Tint {
    uint8_t c0 = 255, c1 = 255, c2 = 255, a = 255;
    bool Opaque() const { return c0 == 255 && c1 == 255 && c2 == 255 && a == 255; }
};

// Draws `pic` over `dst` where `q` puts it (the quad of the whole picture,
// border excluded), within `clip`.
void DrawPicture(PixelBuffer& dst, const PixelRect& clip, const SoftPicture& pic, const ScreenQuad& q, Tint tint);

// Within `area`: the layer scaled by the mask's alpha (its complement when
// `!inside`), then set over `dst`.
void ComposeMasked(PixelBuffer& dst, const PixelBuffer& layer, const PixelBuffer& mask, bool inside,
                   const PixelRect& area);

// The screen area a quad can touch at any turn, clipped to `bounds`.
PixelRect QuadBounds(const ScreenQuad& q, const PixelRect& bounds);

}  // namespace engine
