/*
 * Draws turned, scaled and flipped pictures into a 32-bit pixel buffer on the CPU, and merges a
 * masked layer over another buffer. A picture is first converted to bordered, premultiplied words;
 * drawing then bounds the quad, finds the span of covered pixels in each row, and filters and
 * blends along it. The blend adds whole words without saturation, which works only while no colour
 * channel of the source exceeds its alpha. Conversion establishes that rule, and the filter and
 * scaling steps preserve it.
 */
#include "engine/render/soft_raster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr uint32_t kLanes = 0x00FF00FFu;  // two channels a word, 16 bits each for headroom

// x * k / 255, rounded, for both lanes of a 0x00FF00FF word (k 0..255).
inline uint32_t ScaleLanes(uint32_t lanes, uint32_t k) {
    // Rounds without a division: 200 * 128 + 128 = 25728, plus 25728 >> 8 = 100 gives 25828, and
    // >> 8 yields 100. A lane peaks at 65407, below 65536, so nothing spills into its neighbour.
    uint32_t v = lanes * k + 0x00800080u;
    return ((v + ((v >> 8) & kLanes)) >> 8) & kLanes;
}

// Every channel of a premultiplied pixel times k/255.
inline uint32_t Scale(uint32_t p, uint32_t k) {
    return ScaleLanes(p & kLanes, k) | (ScaleLanes((p >> 8) & kLanes, k) << 8);
}

// Premultiplied `s` over `d`.
inline uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t sa = s >> 24;
    if (sa == 255) return s;
    // The sum cannot carry: a source channel is at most sa and the scaled one at most 255 - sa.
    return s + Scale(d, 255 - sa);
}

inline uint32_t TintBy(uint32_t s, const Tint& t) {
    // Each channel has its own factor here, so the two-lane shortcut does not apply.
    auto ch = [](uint32_t v, uint32_t k) {
        const uint32_t x = v * k + 128;
        return (x + (x >> 8)) >> 8;
    };
    return ch(s & 0xFF, t.c0) | ch((s >> 8) & 0xFF, t.c1) << 8 | ch((s >> 16) & 0xFF, t.c2) << 16 |
           ch(s >> 24, t.a) << 24;
}

}  // namespace

PixelRect PixelRect::Meet(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Rectangles that do not overlap give a zero size rather than a negative one, so loops over
    // the result do nothing.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void PixelBuffer::Resize(int w, int h) {
    w = std::max(w, 0), h = std::max(h, 0);
    // An unchanged size also keeps the old pixels; a new size clears them to 0. Callers needing a
    // clean buffer must fill it themselves.
    if (w == width && h == height) return;
    width = w, height = h;
    px.assign(static_cast<size_t>(w) * h, 0);
    px.shrink_to_fit();
}

void PixelBuffer::Fill(const PixelRect& r, uint32_t value) {
    const PixelRect a = r.Meet(Whole());
    for (int y = a.y; y < a.y + a.h; ++y) std::fill_n(Row(y) + a.x, a.w, value);
}

SoftPicture MakeSoftPicture(const Image& img, bool swapRB) {
    SoftPicture p;
    p.width = img.width, p.height = img.height;
    const int stride = img.width + 2;
    p.px.assign(static_cast<size_t>(stride) * (img.height + 2), 0);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* s = img.At(0, y);
        uint32_t* d = p.px.data() + static_cast<size_t>(y + 1) * stride + 1;
        for (int x = 0; x < img.width; ++x, s += 4) {
            // Colour never above alpha, so a blend can never carry into the next channel.
            const uint32_t a = s[3];
            const uint32_t r = std::min<uint32_t>(s[0], a), g = std::min<uint32_t>(s[1], a),
                           b = std::min<uint32_t>(s[2], a);
            d[x] = (swapRB ? b | r << 16 : r | b << 16) | g << 8 | a << 24;
        }
        // Side borders repeat the row's end texels; d starts one word in, so d[-1] is the left
        // border.
        d[-1] = d[0], d[img.width] = d[img.width - 1];
    }
    if (img.height > 0) {
        // Whole bordered rows are copied after the side columns are set, which fills the four
        // corners too.
        std::copy_n(p.px.data() + stride, stride, p.px.data());
        std::copy_n(p.px.data() + static_cast<size_t>(img.height) * stride, stride,
                    p.px.data() + static_cast<size_t>(img.height + 1) * stride);
    }
    return p;
}

PixelRect QuadBounds(const ScreenQuad& q, const PixelRect& bounds) {
    const float rad = q.angle * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float ox = q.x + q.cx, oy = q.y + q.cy;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int k = 0; k < 4; ++k) {
        // The bits of k choose the corner: 0 is top left, 3 is bottom right, both relative to the
        // turning point.
        const float lx = ((k & 1) ? q.w : 0) - q.cx, ly = ((k & 2) ? q.h : 0) - q.cy;
        const float sx = ox + c * lx - s * ly, sy = oy + s * lx + c * ly;
        x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
    }
    // A texel's reach past the edge, which the filter blends in.
    const PixelRect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                      static_cast<int>(std::ceil(x1 - x0)) + 3, static_cast<int>(std::ceil(y1 - y0)) + 3};
    // DrawPicture relies on this clip: it writes to the rows of the result without further bounds
    // tests.
    return r.Meet(bounds);
}

void DrawPicture(PixelBuffer& dst, const PixelRect& clip, const SoftPicture& pic, const ScreenQuad& q, Tint tint) {
    if (q.w <= 0 || q.h <= 0 || pic.width <= 0 || pic.height <= 0 || tint.a == 0) return;
    const PixelRect area = QuadBounds(q, clip.Meet(dst.Whole()));
    if (area.Empty()) return;
    // The screen-to-picture map is affine: texel coordinates step by a fixed
    // amount a pixel along a row and a row down.
    const double rad = q.angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // Picture texels per screen pixel on each axis, negative when flipped so that sampling walks
    // backwards.
    const double kx = (q.flipX ? -1.0 : 1.0) * pic.width / q.w, ky = (q.flipY ? -1.0 : 1.0) * pic.height / q.h;
    const double ox = q.x + q.cx, oy = q.y + q.cy;
    const double dudx = c * kx, dvdx = -s * ky;
    // Texel coordinate (sampling point, so half a texel back) at a pixel's centre.
    auto texel = [&](double px, double py, double& u, double& v) {
        // Undoes the screen rotation about the turning point, then scales the quad position to
        // texels.
        const double dx = px + 0.5 - ox, dy = py + 0.5 - oy;
        const double lx = q.cx + c * dx + s * dy, ly = q.cy - s * dx + c * dy;
        u = (q.flipX ? q.w - lx : lx) * pic.width / q.w - 0.5;
        v = (q.flipY ? q.h - ly : ly) * pic.height / q.h - 0.5;
    };
    constexpr double kOne = 65536.0;
    // Steps in 16.16 fixed point. Each row's start is computed afresh from doubles, so rounding
    // does not build up from row to row.
    const int64_t du = std::llround(dudx * kOne), dv = std::llround(dvdx * kOne);
    const int64_t uHi = (static_cast<int64_t>(pic.width) << 16) - 32768,
                  vHi = (static_cast<int64_t>(pic.height) << 16) - 32768;
    const int stride = pic.width + 2;
    const uint32_t* base = pic.px.data();
    const bool plain = tint.Opaque();
    // Equal factors mean a plain fade, which Scale() handles two channels at a time.
    const bool uniform = tint.c0 == tint.a && tint.c1 == tint.a && tint.c2 == tint.a;
    for (int y = area.y; y < area.y + area.h; ++y) {
        double u0, v0;
        texel(area.x, y, u0, v0);
        const int64_t uf0 = std::llround(u0 * kOne), vf0 = std::llround(v0 * kOne);
        // Pixels whose centres fall inside the quad: -1/2 <= u < width - 1/2, likewise v.
        auto inside = [&](int64_t t) {
            const int64_t u = uf0 + du * t, v = vf0 + dv * t;
            return u >= -32768 && u < uHi && v >= -32768 && v < vHi;
        };
        // The range of pixel steps in this row that may be covered; each limit() call narrows it
        // for one texture axis.
        double lo = 0, hi = area.w - 1;
        auto limit = [&](double f0, double df, double fLo, double fHi) {
            // The coordinate barely changes along the row, as v does for an unrotated quad, so the
            // row is either wholly in or wholly out. Dividing by df would be meaningless.
            if (std::fabs(df) < 1e-12) {
                if (f0 < fLo || f0 >= fHi) hi = -1;
                return;
            }
            double a = (fLo - f0) / df, b = (fHi - f0) / df;
            if (a > b) std::swap(a, b);
            // Widened by a pixel at both ends to absorb rounding; the exact test below trims the
            // excess.
            lo = std::max(lo, std::floor(a) - 1), hi = std::min(hi, std::ceil(b) + 1);
        };
        limit(u0, dudx, -0.5, pic.width - 0.5);
        limit(v0, dvdx, -0.5, pic.height - 0.5);
        if (hi < lo) continue;
        int64_t t0 = static_cast<int64_t>(lo), t1 = static_cast<int64_t>(hi);
        // Exact in fixed point: the ends inside means all between is (the map is linear).
        while (t0 <= t1 && !inside(t0)) ++t0;
        while (t1 >= t0 && !inside(t1)) --t1;
        if (t0 > t1) continue;
        uint32_t* out = dst.Row(y) + area.x;
        int64_t uf = uf0 + du * t0, vf = vf0 + dv * t0;
        for (int64_t t = t0; t <= t1; ++t, uf += du, vf += dv) {
            // Fits 32 bits for pictures up to 32768 texels a side.
            const int32_t ui = static_cast<int32_t>(uf), vi = static_cast<int32_t>(vf);
            // The + 1 skips the border. At u = -0.5, ui >> 16 is -1 and the index is 0, the left
            // border; at the far end p[1] reaches the right border, so the 2 x 2 block stays in
            // the array.
            const uint32_t* p = base + static_cast<ptrdiff_t>((vi >> 16) + 1) * stride + ((ui >> 16) + 1);
            const uint32_t p00 = p[0], p10 = p[1], p01 = p[stride], p11 = p[stride + 1];
            if ((p00 | p10 | p01 | p11) == 0) continue;
            // Flat art is mostly flat: inside a patch of one colour there is nothing to filter.
            if (p00 == p10 && p00 == p01 && p00 == p11) {
                const uint32_t flat = plain ? p00 : uniform ? Scale(p00, tint.a) : TintBy(p00, tint);
                out[t] = Over(flat, out[t]);
                continue;
            }
            const uint32_t fx = (static_cast<uint32_t>(ui) >> 8) & 0xFF, fy = (static_cast<uint32_t>(vi) >> 8) & 0xFF;
            // The last weight takes what truncation dropped, so the four sum to exactly 256 and a
            // lane cannot exceed 255 * 256. With fx = fy = 128 each is 64.
            const uint32_t w00 = ((256 - fx) * (256 - fy)) >> 8, w10 = (fx * (256 - fy)) >> 8,
                           w01 = ((256 - fx) * fy) >> 8, w11 = 256 - w00 - w10 - w01;
            const uint32_t rb = (((p00 & kLanes) * w00 + (p10 & kLanes) * w10 + (p01 & kLanes) * w01 +
                                  (p11 & kLanes) * w11) >> 8) & kLanes;
            // Alpha and green were shifted down before weighting, so their results already sit in
            // the high byte of each lane and need no shift back.
            const uint32_t ag = (((p00 >> 8) & kLanes) * w00 + ((p10 >> 8) & kLanes) * w10 +
                                 ((p01 >> 8) & kLanes) * w01 + ((p11 >> 8) & kLanes) * w11) & ~kLanes;
            uint32_t px = rb | ag;
            if (!plain) px = uniform ? Scale(px, tint.a) : TintBy(px, tint);
            out[t] = Over(px, out[t]);
        }
    }
}

void ComposeMasked(PixelBuffer& dst, const PixelBuffer& layer, const PixelBuffer& mask, bool inside,
                   const PixelRect& area) {
    // The three buffers may differ in size; only the part common to them is touched.
    const PixelRect a = area.Meet(dst.Whole()).Meet(layer.Whole()).Meet(mask.Whole());
    for (int y = a.y; y < a.y + a.h; ++y) {
        uint32_t* d = dst.Row(y) + a.x;
        const uint32_t* l = layer.Row(y) + a.x;
        const uint32_t* m = mask.Row(y) + a.x;
        for (int x = 0; x < a.w; ++x) {
            if (!l[x]) continue;
            // Outside a mask the weight is the complement: mask alpha 64 leaves 191 of 255 of the
            // layer.
            const uint32_t k = inside ? m[x] >> 24 : 255 - (m[x] >> 24);
            if (k) d[x] = Over(k == 255 ? l[x] : Scale(l[x], k), d[x]);
        }
    }
}

}  // namespace engine
