/*
 * Draws the pictures of the jungle scene from plain shapes. A function hands Art::Compose a name,
 * a size in world units, a pivot as a fraction of that size and a callback that paints on a canvas
 * whose origin is the bottom left corner with y going up. The names carry the parameters that
 * change the drawing, so a new parameter has to go into the name as well. Leaves come from the
 * shared Blade helper and trunks from BambooStalk. Scatter is computed from loop counters and
 * positions instead of random numbers, so a picture comes out the same each time it is drawn.
 */
#include "content/art/jungle.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace jungle_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::mathf::kPi;
using engine::Paint;
using engine::Vec2;

// A leaf blade along a curved midrib from `o` in direction `deg`, `len` long, bending by `droop`.
void Blade(Canvas& c, Vec2 o, float deg, float len, float droop, float width, Color fill, Color edge) {
    // The sideways direction is taken once from the straight line and not from the bent rib, so a
    // strong droop shears the leaf a little instead of turning its cross-sections.
    const float a = deg * kPi / 180;
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 nrm{-dir.y, dir.x};
    const int n = 12;
    std::vector<Vec2> top, bottom, rib;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        // Half-width along the leaf: an eighth of `width` at the stem (sin of 0.04 pi), fullest
        // near t = 0.42. The argument is capped at 1, so from about t = 0.87 the width is zero and
        // the blade ends in a thin point. Without the cap the sine would turn negative and the two
        // edges would cross.
        const float w = width * std::sin(kPi * std::fmin(1.0f, t * 1.1f + 0.04f));
        Vec2 p = o + dir * (len * t);
        // The bend grows with the square of t and acts on world y, not on the leaf's own side. A
        // negative droop therefore lowers the tip whichever way the leaf points, which is why left
        // and right fronds can share the same value.
        p.y += droop * t * t;
        rib.push_back(p);
        top.push_back(p + nrm * w);
        bottom.push_back(p - nrm * w);
    }
    std::vector<Vec2> poly = top;
    // The lower edge is added backwards, from tip to stem, so the points run once around the leaf.
    // In forward order the outline would cross itself.
    for (int i = n; i >= 0; --i) poly.push_back(bottom[static_cast<size_t>(i)]);
    c.Polygon(poly, Paint::Solid(fill).WithOutline(edge, 0.035f));
    // Leaflets: notches of the frond's edge, drawn as thin darker strokes.
    for (int i = 2; i < n; ++i) {
        // Same width formula as above, so the strokes follow the outline. They stop at 0.9 of the
        // half-width and lean 0.12 towards the tip; the first two rib points are left out because
        // the leaf is narrow there.
        const float t = static_cast<float>(i) / n;
        const float w = width * std::sin(kPi * std::fmin(1.0f, t * 1.1f + 0.04f));
        c.Line(rib[static_cast<size_t>(i)], rib[static_cast<size_t>(i)] + nrm * (w * 0.9f) + dir * 0.12f,
               0.025f, edge);
        c.Line(rib[static_cast<size_t>(i)], rib[static_cast<size_t>(i)] - nrm * (w * 0.9f) + dir * 0.12f,
               0.025f, edge);
    }
    // The rib goes on last, over the inner ends of the strokes. It holds n + 1 points, so i + 1
    // stays in range.
    for (int i = 0; i < n; ++i)
        c.Line(rib[static_cast<size_t>(i)], rib[static_cast<size_t>(i + 1)], 0.05f, edge);
}

}  // namespace

const engine::Sprite& Treeline(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("jungle:treeline", size), size, {0.5f, 0}, [size](Canvas& c) {
            // Three rows of round crowns, the far ones paler and higher, each row
            // a bumpy top edge with the crowns standing on a filled band.
            const Color rows[3] = {Color::Hex(0x8CC487), Color::Hex(0x5AA85C), Color::Hex(0x3A8A44)};
            for (int row = 0; row < 3; ++row) {
                const float k = static_cast<float>(row);
                // Band tops sit at 0.62, 0.42 and 0.22 of the height. The rows are painted far to
                // near, so the nearer, lower ones leave the tops of those behind them in sight.
                const float band = size.y * (0.62f - 0.2f * k);
                // The left end slopes down to the shore, so the far sea shows beside it.
                const float slope = 3.5f;
                c.Polygon({{0, 0}, {0, band * 0.15f}, {slope, band}, {size.x, band}, {size.x, 0}},
                          Paint::Solid(rows[row]));
                for (float x = 0.6f + 0.55f * k; x < size.x + 0.8f; x += 1.05f + 0.25f * k) {
                    const float v = std::fmod(x * 0.73f + k * 0.31f, 1.0f);
                    // Follows the sloped end of the band: 0.15 of full height at x = 0, rising in
                    // a straight line to 1 at x = 3.5. The radius shrinks with it, so at x = 0.6 a
                    // crown has about 0.3 of its usual size.
                    const float taper = std::fmin(1.0f, 0.15f + 0.85f * x / slope);
                    const float r = (0.55f + 0.35f * v) * taper;
                    const float cy =
                        band * taper - 0.1f + 0.35f * taper * std::fmod(x * 0.37f + k * 0.5f, 1.0f);
                    // A crown that would come within 0.05 of the upper edge is left out, as the
                    // picture's border would cut it flat.
                    if (cy + r > size.y - 0.05f) continue;
                    c.Circle({x, cy}, r, Paint::Solid(rows[row]));
                }
            }
            // A few far palms above the bushes.
            for (int i = 0; i < 4; ++i) {
                const float x = size.x * (0.12f + 0.25f * static_cast<float>(i));
                // Palms alternate between 0.72 and 0.84 of the height. The trunk leans 0.15 to the
                // right, and the leaves start from that shifted top.
                const float h = size.y * (0.72f + 0.12f * static_cast<float>(i % 2));
                const Color col = Color::Hex(0x5FA862);
                c.Line({x, size.y * 0.4f}, {x + 0.15f, h}, 0.12f, Color::Hex(0x7A6A4A));
                for (int k = 0; k < 5; ++k) {
                    // Five leaves fan out at 20, 55, 90, 125 and 160 degrees, evenly about the
                    // vertical.
                    const float deg = 20.0f + 35.0f * static_cast<float>(k);
                    Blade(c, {x + 0.15f, h}, deg, 0.9f, -0.35f, 0.16f, col, Color::Hex(0x4A8F4E));
                }
            }
        });
}

const engine::Sprite& Ground(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("jungle:ground", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x8CCB5E), Color::Hex(0x6DB04A)));
            // The sandy rim along the water at the bottom.
            c.Rectangle({0, 0, size.x, 0.55f},
                        Paint::VerticalGradient(Color::Hex(0xF0D58E), Color::Hex(0xE3BE72)));
            // Covers the straight seam between sand and grass with a strip that is 0.2 high at the
            // left and 0.12 at the right, so the border runs slightly askew.
            c.Polygon({{0, 0.5f}, {size.x, 0.5f}, {size.x, 0.62f}, {0, 0.7f}},
                      Paint::Solid(Color::Hex(0x7DB852)));
            // Tufts of grass and a few flowers.
            for (int i = 0; i < 90; ++i) {
                const float x = std::fmod(static_cast<float>(i) * 1.37f, size.x);
                // Multiples of 0.618 taken modulo 1 spread the tufts evenly without visible rows.
                // Their feet lie from 0.8 up to 0.2 below the top, which keeps them off the sand;
                // the height must exceed 1 for this range to hold.
                const float y = 0.8f + (size.y - 1.0f) * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
                const Color g = (i % 3) ? Color::Hex(0x4F9A3A) : Color::Hex(0x5FAE45);
                c.Line({x, y}, {x - 0.08f, y + 0.22f}, 0.04f, g);
                c.Line({x + 0.05f, y}, {x + 0.07f, y + 0.26f}, 0.04f, g);
                c.Line({x + 0.1f, y}, {x + 0.2f, y + 0.2f}, 0.04f, g);
            }
            for (int i = 0; i < 9; ++i) {
                const float x = std::fmod(static_cast<float>(i) * 3.11f + 0.7f, size.x);
                const float y = 1.0f + (size.y - 1.4f) * std::fmod(static_cast<float>(i) * 0.43f, 1.0f);
                const Color petal = (i % 2) ? Color::Hex(0xFFE066) : Color::Hex(0xFF8FB1);
                for (int k = 0; k < 5; ++k) {
                    // Five petals 72 degrees apart on a ring of radius 0.09, with the centre dot
                    // painted over their inner parts.
                    const float a = static_cast<float>(k) * 2 * kPi / 5;
                    c.Circle({x + 0.09f * std::cos(a), y + 0.09f * std::sin(a)}, 0.06f, Paint::Solid(petal));
                }
                c.Circle({x, y}, 0.05f, Paint::Solid(Color::Hex(0xFFF6D0)));
            }
        });
}

const engine::Sprite& Frond(bool left, int variant) {
    char name[48];
    std::snprintf(name, sizeof name, "jungle:frond/%d/%d", left ? 1 : 0, variant);
    const Color fills[3] = {Color::Hex(0x3AA845), Color::Hex(0x45B850), Color::Hex(0x34993F)};
    // `variant` should be zero or more, since the remainder is used as an index. Three fills and
    // two droops combine, so the looks repeat after six variants.
    const Color fill = fills[variant % 3];
    const float droop = variant % 2 ? -0.8f : -0.5f;
    return engine::Art::Compose(name, {3.0f, 1.6f}, {left ? 1.0f : 0.0f, 0.7f}, [=](Canvas& c) {
        // The stem end equals the pivot in world units: 0.7 of 1.6 is 1.12, and x is 0 or the full
        // 3.0. Change one and the other must follow, or the frond comes off its crown.
        const Vec2 o{left ? 3.0f : 0.0f, 1.12f};
        const float deg = left ? 180.0f : 0.0f;
        Blade(c, o, deg, 2.85f, droop, 0.36f, fill, Color::Hex(0x1F6B2A));
        // The bare stem where it joins the crown.
        c.Line(o, o + Vec2{left ? -0.45f : 0.45f, -0.02f}, 0.1f, Color::Hex(0x6B8E23));
    });
}

const engine::Sprite& CrownHeart() {
    return engine::Art::Compose("jungle:crown_heart", {2.2f, 1.6f}, {0.5f, 0.25f}, [](Canvas& c) {
        // Matches the pivot: half of 2.2 and a quarter of 1.6. The coconuts are painted after the
        // leaves to hide where these meet.
        const Vec2 o{1.1f, 0.4f};
        Blade(c, o, 115, 1.2f, -0.1f, 0.2f, Color::Hex(0x4FCB5A), Color::Hex(0x1F6B2A));
        Blade(c, o, 65, 1.2f, -0.1f, 0.2f, Color::Hex(0x4FCB5A), Color::Hex(0x1F6B2A));
        Blade(c, o, 90, 1.05f, 0.0f, 0.2f, Color::Hex(0x5AD866), Color::Hex(0x1F6B2A));
        c.Circle({o.x - 0.22f, o.y - 0.1f}, 0.2f, Paint::Solid(Color::Hex(0x6B4423)));
        c.Circle({o.x + 0.2f, o.y - 0.12f}, 0.2f, Paint::Solid(Color::Hex(0x5E3B1E)));
        c.Circle({o.x, o.y - 0.26f}, 0.19f, Paint::Solid(Color::Hex(0x7A5030)));
        c.Circle({o.x - 0.28f, o.y - 0.04f}, 0.05f, Paint::Solid(Color(1, 1, 1, 0.3f)));
    });
}

namespace {

void BambooStalk(Canvas& c, float x, float y0, float y1, bool cutTop) {
    const float w = 0.5f;
    const Color light = Color::Hex(0xC9D46A), dark = Color::Hex(0x9DAA3E), node = Color::Hex(0x7E8A2E);
    c.Rectangle({x - w / 2, y0, w, y1 - y0}, Paint::HorizontalGradient(light, dark));
    c.Rectangle({x - w / 2 + 0.06f, y0, 0.07f, y1 - y0}, Paint::Solid(Color(1, 1, 0.85f, 0.35f)));
    // Knots are counted from the foot, so a stump has them at the same heights as the full trunk.
    // None is put within 0.1 of the top: a trunk from 0 to 3 gets them at 0.75, 1.5 and 2.25.
    for (float y = y0 + 0.75f; y < y1 - 0.1f; y += 0.75f) {
        c.RoundRect({x - w / 2 - 0.04f, y - 0.05f, w + 0.08f, 0.1f}, 0.05f, Paint::Solid(node));
    }
    if (cutTop) {
        c.Ellipse({x, y1}, {w / 2, 0.1f}, Paint::Solid(Color::Hex(0xF3E7B0)).WithOutline(node, 0.03f));
        c.Ellipse({x, y1}, {w / 4, 0.05f}, Paint::Solid(Color::Hex(0xE2D08A)));
    }
}

}  // namespace

const engine::Sprite& Bamboo(float height) {
    char name[48];
    std::snprintf(name, sizeof name, "jungle:bamboo@%.2f", static_cast<double>(height));
    // The extra 0.9 makes room for the leaves that rise above the trunk; the steepest reaches
    // about 0.75 over it.
    const float w = 2.2f, h = height + 0.9f;
    return engine::Art::Compose(name, {w, h}, {0.5f, 0}, [=](Canvas& c) {
        BambooStalk(c, w / 2, 0, height, false);
        const Color leaf = Color::Hex(0x58B84A), edge = Color::Hex(0x2F7D2F);
        Blade(c, {w / 2, height - 0.1f}, 35, 0.95f, -0.2f, 0.14f, leaf, edge);
        Blade(c, {w / 2, height - 0.1f}, 150, 0.95f, -0.25f, 0.14f, leaf, edge);
        Blade(c, {w / 2, height - 0.05f}, 85, 0.8f, 0.0f, 0.13f, Color::Hex(0x66C656), edge);
        Blade(c, {w / 2, height * 0.6f}, 20, 0.7f, -0.15f, 0.12f, leaf, edge);
        Blade(c, {w / 2, height * 0.45f}, 165, 0.7f, -0.15f, 0.12f, leaf, edge);
    });
}

const engine::Sprite& BambooStump(float height) {
    char name[48];
    std::snprintf(name, sizeof name, "jungle:bamboo_stump@%.2f", static_cast<double>(height));
    // The cut face is an ellipse reaching 0.1 above `height`, hence the additional 0.15 of
    // picture.
    return engine::Art::Compose(name, {0.7f, height + 0.15f}, {0.5f, 0},
                                [=](Canvas& c) { BambooStalk(c, 0.35f, 0, height, true); });
}

const engine::Sprite& CutLine(float length) {
    char name[48];
    std::snprintf(name, sizeof name, "jungle:cut_line@%.2f", static_cast<double>(length));
    return engine::Art::Compose(name, {length, 0.36f}, {0.5f, 0.5f}, [=](Canvas& c) {
        const float dash = 0.3f, gap = 0.1f;
        // Only whole dashes are drawn. A length of 2 gives five, starting at 0.04 and then every
        // 0.4, the last ending at 1.94; below about 0.37 there are none.
        for (float x = 0.04f; x + dash <= length - 0.03f; x += dash + gap) {
            c.RoundRect({x, 0.09f, dash, 0.18f}, 0.09f, Paint::Solid(Color::Hex(0xF06A10)));
            c.RoundRect({x + 0.04f, 0.13f, dash - 0.08f, 0.1f}, 0.05f, Paint::Solid(Color::Hex(0xFFFBE0)));
        }
    });
}

const engine::Sprite& CutGlow(float length) {
    char name[48];
    std::snprintf(name, sizeof name, "jungle:cut_glow@%.2f", static_cast<double>(length));
    return engine::Art::Compose(name, {length + 0.5f, 0.8f}, {0.5f, 0.5f}, [=](Canvas& c) {
        for (int i = 0; i < 4; ++i) {
            const float k = static_cast<float>(i);
            // Four translucent pills share one centre and shrink inwards, so the colour builds up
            // towards the middle. The radius stays half the height, from 0.35 of 0.7 down to 0.11
            // of 0.22, which keeps the ends round. The picture is 0.5 longer than the line, so
            // with both pivots centred it sticks out 0.25 at each end.
            c.RoundRect({0.05f + 0.05f * k, 0.05f + 0.08f * k, length + 0.4f - 0.1f * k, 0.7f - 0.16f * k},
                        0.35f - 0.08f * k, Paint::Solid(Color(1, 0.88f, 0.3f, 0.34f)));
        }
        // A bright core along the line, so the glow reads against light bark and sky alike.
        c.RoundRect({0.3f, 0.33f, length - 0.1f, 0.14f}, 0.07f, Paint::Solid(Color(1, 0.98f, 0.8f, 0.85f)));
    });
}

const engine::Sprite& BananaBunch() {
    return engine::Art::Compose("jungle:banana_bunch", {1.5f, 1.6f}, {0.5f, 0.85f}, [](Canvas& c) {
        c.Line({0.75f, 1.6f}, {0.75f, 0.5f}, 0.1f, Color::Hex(0x6B8E23));
        const struct {
            float x, y, deg;
        } hands[] = {{0.45f, 1.05f, 25}, {1.05f, 1.05f, -25}, {0.5f, 0.65f, 15},
                     {1.0f, 0.62f, -15}, {0.75f, 0.85f, 0},   {0.75f, 0.4f, 5}};
        // Painted in table order over the stalk, so later bananas overlap earlier ones.
        for (const auto& h : hands) c.Emoji("🍌", {h.x, h.y}, 0.62f, h.deg);
    });
}

const engine::Sprite& Bush(int variant) {
    char name[32];
    std::snprintf(name, sizeof name, "jungle:bush/%d", variant);
    return engine::Art::Compose(name, {2.4f, 1.3f}, {0.5f, 0.1f}, [=](Canvas& c) {
        const Color dark = Color::Hex(0x2E8A3A), mid = Color::Hex(0x3FA84A), light = Color::Hex(0x58C05E);
        c.Ellipse({0.7f, 0.55f}, {0.6f, 0.45f}, Paint::Solid(dark));
        c.Ellipse({1.7f, 0.55f}, {0.6f, 0.45f}, Paint::Solid(dark));
        c.Ellipse({1.2f, 0.75f}, {0.7f, 0.52f}, Paint::Solid(mid));
        c.Ellipse({1.0f, 0.85f}, {0.3f, 0.2f}, Paint::Solid(light));
        // Only odd variants carry berries; all even ones look alike.
        if (variant % 2) {
            c.Circle({0.6f, 0.7f}, 0.09f, Paint::Solid(Color::Hex(0xFF6F61)));
            c.Circle({1.6f, 0.9f}, 0.09f, Paint::Solid(Color::Hex(0xFF6F61)));
            c.Circle({1.9f, 0.5f}, 0.09f, Paint::Solid(Color::Hex(0xFFD166)));
        }
    });
}

}  // namespace jungle_art
