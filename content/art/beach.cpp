/*
 * Paints a beach scene as separate named sprites: backdrops stretched to a given size, palms in
 * two parts, wave strips, clouds, rain and a thought bubble. Pictures that depend on a size, lean,
 * period or variant put those values in their names, while the fixed ones use a plain name.
 * Scattered details come from multiples of the loop index wrapped by fmod, so they look irregular
 * yet come out the same on every drawing. Inside each picture, later shapes cover earlier ones.
 */
#include "content/art/beach.h"

#include <cmath>
#include <string>
#include <vector>

namespace beach_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

}  // namespace

const engine::Sprite& Sky(Vec2 size) {
    return engine::Art::Gradient(engine::Art::SizedName("beach:sky", size), size, Color::Hex(0x4FB3F0),
                                 Color::Hex(0xC9EEFF));
}

const engine::Sprite& Sun() {
    return engine::Art::Compose("beach:sun", {2.4f, 2.4f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Vec2 o{1.2f, 1.2f};
        // Two translucent discs form the glow and the smaller opaque one the sun itself. The
        // widest radius, 1.15, leaves 0.05 free inside the 2.4 canvas.
        c.Circle(o, 1.15f, Paint::Solid(Color(1, 0.95f, 0.55f, 0.35f)));
        c.Circle(o, 0.85f, Paint::Solid(Color(1, 0.93f, 0.45f, 0.5f)));
        c.Circle(o, 0.62f, Paint::VerticalGradient(Color::Hex(0xFFF3A0), Color::Hex(0xFFC83D)));
    });
}

const engine::Sprite& FarSea(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("beach:far_sea", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x2C8FD6), Color::Hex(0x4FC3E8)));
            // Glints on the water.
            for (int i = 0; i < 28; ++i) {
                // Steps of 2.37 wrap round at the width, so on a sea 20 wide glint 9 falls at
                // 21.33 - 20 = 1.33. The width must not be zero, since fmod would then give no
                // number.
                const float x = std::fmod(static_cast<float>(i) * 2.37f, size.x);
                // The fraction lies in [0, 1), which keeps the glints between 20% and 80% of the
                // height, clear of the top and bottom edges.
                const float y = size.y * (0.2f + 0.6f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f));
                c.RoundRect({x, y, 0.5f, 0.05f}, 0.025f, Paint::Solid(Color(1, 1, 1, 0.55f)));
            }
        });
}

const engine::Sprite& Sand(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("beach:sand", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0xF7DE9A), Color::Hex(0xE8C074)));
            // A wet darker rim where the far sea meets the beach.
            c.Rectangle({0, size.y - 0.12f, size.x, 0.12f}, Paint::Solid(Color::Hex(0xD9B56A)));
            for (int i = 0; i < 70; ++i) {
                const float x = std::fmod(static_cast<float>(i) * 1.73f, size.x);
                // Wrapping at 0.9 rather than 1 keeps the centres of the grains out of the top
                // tenth of the sand.
                const float y = size.y * std::fmod(static_cast<float>(i) * 0.381f, 0.9f);
                // The remainder by 3 gives three grain sizes in turn: 0.035, 0.055 and 0.075.
                c.Circle({x, y}, 0.035f + 0.02f * static_cast<float>(i % 3),
                         Paint::Solid(Color(0.75f, 0.58f, 0.3f, 0.5f)));
            }
            // Two shells.
            c.Emoji("🐚", {size.x * 0.18f, size.y * 0.22f}, 0.45f, -15);
            c.Emoji("🐚", {size.x * 0.86f, size.y * 0.35f}, 0.35f, 20);
        });
}

const engine::Sprite& PalmTrunk(float height, float lean) {
    char name[64];
    // Both measures are written with two decimals, so trunks that differ by less than that can
    // share a name and therefore a picture.
    std::snprintf(name, sizeof name, "beach:trunk@%.2f/%.2f", static_cast<double>(height),
                  static_cast<double>(lean));
    // The canvas is widened by the lean, and for a left lean the foot moves right by the same
    // amount. With lean -1 it is 2.4 wide, the foot is at 1.7 and the top at 0.7; with lean 1
    // those two swap. Dividing foot by w turns it into the pivot's fraction.
    const float w = 1.4f + std::fabs(lean);
    const float foot = 0.7f + (lean < 0 ? -lean : 0);
    return engine::Art::Compose(name, {w, height}, {foot / w, 0}, [height, lean, foot](Canvas& c) {
        // Rings from the foot up, each a little narrower, following a gentle curve.
        const int rings = static_cast<int>(height / 0.32f);
        for (int i = 0; i < rings; ++i) {
            const float t0 = static_cast<float>(i) / static_cast<float>(rings);
            const float t1 = static_cast<float>(i + 1) / static_cast<float>(rings);
            // The square makes the trunk leave the ground upright and bend more towards the top:
            // halfway up it has moved only a quarter of the lean.
            auto xAt = [&](float t) { return foot + lean * t * t; };
            const float r0 = 0.34f - 0.12f * t0, r1 = 0.34f - 0.12f * t1;
            // Each ring reaches 0.04 into the next one, which is painted over it, so no gap shows
            // between them.
            const float y0 = height * t0, y1 = height * t1 + 0.04f;
            const Color base = (i % 2) ? Color::Hex(0x9A6B3F) : Color::Hex(0x8A5C33);
            c.Polygon({{xAt(t0) - r0, y0}, {xAt(t0) + r0, y0}, {xAt(t1) + r1, y1}, {xAt(t1) - r1, y1}},
                      Paint::Solid(base));
            c.Line({xAt(t1) - r1, y1 - 0.04f}, {xAt(t1) + r1 * 0.6f, y1 - 0.08f}, 0.05f,
                   Color::Hex(0x6B4423));
        }
    });
}

const engine::Sprite& PalmCrown() {
    return engine::Art::Compose("beach:crown", {5.0f, 2.8f}, {0.5f, 0.45f}, [](Canvas& c) {
        // The same point as the pivot, since 0.45 of 2.8 is 1.26; if one moves, the other must
        // follow.
        const Vec2 o{2.5f, 1.26f};
        // Fronds: curved leaves drawn as fans of thin polygons, darker underneath.
        struct Frond {
            float angle, len, droop;
            Color col;
        };
        // Angles are in degrees counter-clockwise from the right. The low side fronds come first
        // and the upright one last, so the brighter leaves lie over the darker ones.
        const Frond fronds[] = {
            {200, 2.3f, -0.9f, Color::Hex(0x2E8B3A)}, {-20, 2.3f, -0.9f, Color::Hex(0x2E8B3A)},
            {160, 2.2f, -0.5f, Color::Hex(0x3AA845)}, {20, 2.2f, -0.5f, Color::Hex(0x3AA845)},
            {125, 1.8f, -0.2f, Color::Hex(0x45BF50)}, {55, 1.8f, -0.2f, Color::Hex(0x45BF50)},
            {90, 1.3f, 0.0f, Color::Hex(0x4FCB5A)},
        };
        for (const Frond& f : fronds) {
            const float a = f.angle * 3.14159265f / 180.0f;
            const Vec2 dir{std::cos(a), std::sin(a)};
            const Vec2 nrm{-dir.y, dir.x};
            std::vector<Vec2> top, bottom;
            const int n = 10;
            for (int i = 0; i <= n; ++i) {
                const float t = static_cast<float>(i) / n;
                // Half a sine wave shapes the leaf: about 0.05 at the stem, widest near t = 0.39
                // and zero from about t = 0.83. Capping at 1 stops the sine going negative, which
                // would swap the two edges at the tip.
                const float width = 0.32f * std::sin(3.14159265f * std::fmin(1.0f, t * 1.15f + 0.05f));
                Vec2 p = o + dir * (f.len * t);
                // The droop grows with the square of the distance, so a frond leaves the crown
                // straight and sags mostly at its end.
                p.y += f.droop * t * t;
                top.push_back(p + nrm * width);
                bottom.push_back(p - nrm * width);
            }
            std::vector<Vec2> poly = top;
            // The lower edge is added backwards, from tip to stem, so the outline goes once round
            // the leaf without crossing itself.
            for (int i = n; i >= 0; --i) poly.push_back(bottom[static_cast<size_t>(i)]);
            c.Polygon(poly, Paint::Solid(f.col).WithOutline(Color::Hex(0x1F6B2A), 0.03f));
            // The midrib.
            for (int i = 0; i < n; ++i) {
                // The centre line is worked out again with the same droop as the leaf, so the two
                // formulas must change together.
                Vec2 p0 = o + dir * (f.len * i / n), p1 = o + dir * (f.len * (i + 1) / n);
                p0.y += f.droop * (static_cast<float>(i) / n) * (static_cast<float>(i) / n);
                p1.y += f.droop * (static_cast<float>(i + 1) / n) * (static_cast<float>(i + 1) / n);
                c.Line(p0, p1, 0.04f, Color::Hex(0x1F6B2A));
            }
        }
        // Coconuts where the fronds meet, and a banana bunch hanging beneath.
        c.Circle({o.x - 0.22f, o.y - 0.12f}, 0.2f, Paint::Solid(Color::Hex(0x6B4423)));
        c.Circle({o.x + 0.2f, o.y - 0.15f}, 0.2f, Paint::Solid(Color::Hex(0x5E3B1E)));
        c.Emoji("🍌", {o.x + 0.05f, o.y - 0.55f}, 0.7f, 10);
        c.Emoji("🍌", {o.x - 0.35f, o.y - 0.45f}, 0.6f, -20);
    });
}

const engine::Sprite& WaveStrip(float width, float period) {
    char name[64];
    std::snprintf(name, sizeof name, "beach:waves@%.2f/%.2f", static_cast<double>(width),
                  static_cast<double>(period));
    const float h = 0.9f;
    return engine::Art::Compose(name, {width, h}, {0.5f, 0.5f}, [width, period, h](Canvas& c) {
        // Rounded crests on top of an opaque band, so overlapping strips meet without a seam.
        const int n = static_cast<int>(std::round(width / period));
        std::vector<Vec2> crest;
        crest.push_back({0, 0});
        // Sixteen steps a wave, with the last point included, so the crest ends at the height it
        // began, 0.45, and the next strip can carry on from there.
        for (int i = 0; i <= n * 16; ++i) {
            const float x = static_cast<float>(i) * period / 16;
            const float ph = std::fmod(x / period, 1.0f);
            const float y = 0.45f + 0.25f * std::sin(ph * 6.2831853f);
            crest.push_back({x, y});
        }
        crest.push_back({width, 0});
        c.Polygon(crest, Paint::VerticalGradient(Color::Hex(0x3BB0E6), Color::Hex(0x1F86C9)));
        for (int k = 0; k < n; ++k) {
            const float x0 = static_cast<float>(k) * period;
            for (int i = 0; i < 8; ++i) {
                // Foam covers 5% to 45% of each period, the half where the sine is positive, so it
                // rides only on the raised part, centred on the peak at 25%.
                const float xa = x0 + period * (0.05f + 0.05f * static_cast<float>(i));
                const float xb = xa + period * 0.05f;
                auto yAt = [&](float x) {
                    // Same curve as the crest but 0.02 lower; at 0.09 thick the foam still rises a
                    // little above the water's edge.
                    return 0.45f + 0.25f * std::sin(std::fmod(x / period, 1.0f) * 6.2831853f) - 0.02f;
                };
                c.Line({xa, yAt(xa)}, {xb, yAt(xb)}, 0.09f, Color(1, 1, 1, 0.9f));
            }
        }
        (void)h;
    });
}

const engine::Sprite& FrontSea(Vec2 size) {
    // The pivot is at the top centre, so the water hangs down from the point where it is placed.
    return engine::Art::Compose(
        engine::Art::SizedName("beach:front_sea", size), size, {0.5f, 1.0f}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x1F86C9), Color::Hex(0x0E5C9E)));
            for (int i = 0; i < 24; ++i) {
                const float x = std::fmod(static_cast<float>(i) * 3.1f, size.x);
                const float y = size.y * (0.15f + 0.6f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f));
                c.RoundRect({x, y, 0.7f, 0.06f}, 0.03f, Paint::Solid(Color(1, 1, 1, 0.3f)));
            }
        });
}

const engine::Sprite& StormCloud(int variant) {
    const std::string name = "beach:cloud" + std::to_string(variant);
    return engine::Art::Compose(name, {4.4f, 2.2f}, {0.5f, 0.5f}, [variant](Canvas& c) {
        // Odd variants are full size and even ones have their puffs shrunk to 0.9, though the
        // centres stay put. The lightning belongs to variant 1 alone, not to every odd one.
        const float s = variant % 2 ? 1.0f : 0.9f;
        const Color dark = Color::Hex(0x6E7582), light = Color::Hex(0x9AA1AC);
        c.Ellipse({2.2f, 0.65f}, {1.9f * s, 0.5f}, Paint::Solid(dark));
        c.Circle({1.3f, 1.0f}, 0.65f * s, Paint::Solid(dark));
        c.Circle({2.35f, 1.3f}, 0.85f * s, Paint::Solid(dark));
        c.Circle({3.2f, 0.95f}, 0.6f * s, Paint::Solid(dark));
        c.Circle({2.2f, 1.45f}, 0.62f * s, Paint::Solid(light));
        c.Circle({1.45f, 1.15f}, 0.42f * s, Paint::Solid(light));
        if (variant == 1) c.Emoji("⚡", {2.9f, 0.35f}, 0.8f, 10);
    });
}

const engine::Sprite& RainDrop() {
    return engine::Art::Compose("beach:rain", {0.08f, 0.55f}, {0.5f, 0.5f}, [](Canvas& c) {
        // The corner radius is half the width, which rounds the ends completely.
        c.RoundRect({0, 0, 0.08f, 0.55f}, 0.04f,
                    Paint::VerticalGradient(Color(0.85f, 0.92f, 1, 0.2f), Color(0.85f, 0.92f, 1, 0.9f)));
    });
}

const engine::Sprite& ThoughtBubble() {
    // Pivot at the bottom-right: the small puffs lead from the monkey's head.
    return engine::Art::Compose("beach:bubble", {3.6f, 3.2f}, {0.92f, 0.0f}, [](Canvas& c) {
        const Paint p = Paint::Solid(Color::White()).WithOutline(Color::Hex(0x8899AA), 0.06f);
        c.Circle({3.3f, 0.18f}, 0.14f, p);
        c.Circle({3.0f, 0.55f}, 0.22f, p);
        c.Circle({2.55f, 1.0f}, 0.3f, p);
        const Vec2 o{1.65f, 2.1f};
        // Eight outlined puffs, 45 degrees apart on an ellipse, make the scalloped border.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785398f;
            c.Circle({o.x + 1.15f * std::cos(a), o.y + 0.72f * std::sin(a)}, 0.5f, p);
        }
        // The plain white ellipse must come after the puffs: it wipes out their outlines inside
        // the bubble and leaves only the outer arcs.
        c.Ellipse(o, {1.4f, 0.95f}, Paint::Solid(Color::White()));
    });
}

const engine::Sprite& Shadow() {
    return engine::Art::Ellipse("beach:shadow", {1.8f, 0.4f}, Paint::Solid(Color(0.35f, 0.25f, 0.1f, 0.3f)));
}

}  // namespace beach_art
