/*
 * Paints the pieces of a garden scene in code and returns them as sprites, some in a summer and a
 * winter look. Sky and Meadow are plain gradients; the other pieces hand engine::Art::Compose a
 * name, a size, a pivot and a lambda that draws shapes. Coordinates are in the picture's own units
 * with y growing upwards from the bottom edge, and a later shape covers an earlier one, so the
 * order of the draw calls is the depth. Whatever changes a drawing (size, season, variant) also
 * goes into its name, so two looks do not share one.
 */
#include "content/art/garden.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace garden_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

constexpr float kTau = 6.2831853f;

// The season becomes part of the base text: Named("sky", size, true) starts from
// "garden:sky:winter". Without it the summer and the snowy drawing of one size would get the same
// name.
std::string Named(const char* base, Vec2 size, bool winter, int variant = 0) {
    return engine::Art::SizedName(std::string("garden:") + base + (winter ? ":winter" : ""), size, variant);
}

// A wavy top edge over [0, w] around height y, for hills and drifts.
std::vector<Vec2> WavyTop(float w, float y, float amp, float waves, float phase, float bottom) {
    // The outline starts at the left end of the base and, after the wave, ends at the right one,
    // so the polygon closes along a straight bottom.
    std::vector<Vec2> pts{{0, bottom}};
    // Twelve steps per unit of width keep long hills smooth, and 48 is the floor for small ones: w
    // = 10 gives 120 steps, w = 2 gives 48 rather than 24.
    const int n = std::max(48, static_cast<int>(w * 12));
    for (int i = 0; i <= n; ++i) {
        const float x = w * static_cast<float>(i) / n;
        // u makes the given number of full turns across the width, so phase slides the crests
        // sideways without changing how many there are. w must not be zero here.
        const float u = x / w * waves * kTau + phase;
        // The weights add up to 1, which keeps the edge within amp of y. The second sine runs 2.3
        // times as fast, so neighbouring crests differ in shape.
        pts.push_back({x, y + amp * (0.65f * std::sin(u) + 0.35f * std::sin(u * 2.3f + 1.1f))});
    }
    pts.push_back({w, bottom});
    return pts;
}

}  // namespace

const engine::Sprite& Sky(Vec2 size, bool winter) {
    return winter ? engine::Art::Gradient(Named("sky", size, true), size, Color::Hex(0x9DB4C8), Color::Hex(0xDCE6EE))
                  : engine::Art::Gradient(Named("sky", size, false), size, Color::Hex(0x7CC8F0), Color::Hex(0xD8F1FB));
}

const engine::Sprite& Hills(Vec2 size, bool winter) {
    return engine::Art::Compose(Named("hills", size, winter), size, {0.5f, 0}, [size, winter](Canvas& c) {
        const Color far = winter ? Color::Hex(0xDDE7EF) : Color::Hex(0xA9D98C);
        const Color near = winter ? Color::Hex(0xF2F6FA) : Color::Hex(0x8CCB6A);
        // The far range lies between 0.40 and 0.84 of the height (0.62 plus or minus 0.22) with
        // one wave per 9 units. It is drawn first, so that the near range, between 0.20 and 0.52,
        // covers its foot.
        c.Polygon(WavyTop(size.x, size.y * 0.62f, size.y * 0.22f, size.x / 9, 0.4f, 0), Paint::Solid(far));
        c.Polygon(WavyTop(size.x, size.y * 0.36f, size.y * 0.16f, size.x / 6, 2.0f, 0), Paint::Solid(near));
    });
}

const engine::Sprite& Meadow(Vec2 size, bool winter) {
    return winter ? engine::Art::Gradient(Named("meadow", size, true), size, Color::Hex(0xF4F8FB), Color::Hex(0xD9E4EE), true, {0.5f, 1})
                  : engine::Art::Gradient(Named("meadow", size, false), size, Color::Hex(0x86C95E), Color::Hex(0x5FA843), true, {0.5f, 1});
}

const engine::Sprite& Fence(float width, bool winter) {
    // The height is fixed at 1.3, which leaves a little room above the picket tips at 1.25.
    const Vec2 size{width, 1.3f};
    return engine::Art::Compose(Named("fence", size, winter), size, {0.5f, 0}, [size, winter](Canvas& c) {
        const Color wood = Color::Hex(0xE2B97F), edge = Color::Hex(0x9A6B3A);
        const Paint p = Paint::Solid(wood).WithOutline(edge, 0.035f);
        // Both rails come before the pickets, which puts them behind the boards.
        c.RoundRect({0, 0.35f, size.x, 0.14f}, 0.05f, p);
        c.RoundRect({0, 0.8f, size.x, 0.14f}, 0.05f, p);
        // x is the middle of a picket, 0.28 wide. A fence 3 units wide gets five, at 0.25, 0.87,
        // 1.49, 2.11 and 2.73; the next, at 3.35, is past the limit of 2.9.
        for (float x = 0.25f; x < size.x - 0.1f; x += 0.62f) {
            const std::vector<Vec2> picket = {{x - 0.14f, 0}, {x + 0.14f, 0}, {x + 0.14f, 1.05f}, {x, 1.25f}, {x - 0.14f, 1.05f}};
            c.Polygon(picket, p);
            // The cap spans 1.04 to 1.22, so it hides the picket's shoulders at 1.05 and lets the
            // tip peek out.
            if (winter) c.Ellipse({x, 1.13f}, {0.17f, 0.09f}, Paint::Solid(Color::White()));
        }
        if (winter) {
            // Each strip of snow overlaps the top of its rail by 0.02 (the upper rail ends at
            // 0.94, the snow starts at 0.92), so no gap shows between wood and snow.
            c.RoundRect({0, 0.92f, size.x, 0.07f}, 0.03f, Paint::Solid(Color::White()));
            c.RoundRect({0, 0.47f, size.x, 0.06f}, 0.03f, Paint::Solid(Color::White()));
        }
    });
}

const engine::Sprite& Bed(Vec2 size) {
    return engine::Art::Compose(Named("bed", size, false), size, {0.5f, 0.5f}, [size](Canvas& c) {
        c.RoundRect({0, 0, size.x, size.y}, 0.5f,
                    Paint::VerticalGradient(Color::Hex(0x9A6840), Color::Hex(0x7B4F2C)).WithOutline(Color::Hex(0x5E3B20), 0.08f));
        // Furrows across, and crumbs of earth.
        for (int i = 1; i < 4; ++i) {
            // Three furrows, at a quarter, half and three quarters of the height.
            const float y = size.y * static_cast<float>(i) / 4;
            c.Line({0.4f, y}, {size.x - 0.4f, y}, 0.06f, Color(0.36f, 0.22f, 0.12f, 0.45f));
        }
        // A fixed start value makes the crumbs fall in the same places each time the bed is drawn.
        // Changing it, or the order of the calls to next, moves all of them.
        uint32_t h = 2166136261u;
        auto next = [&h] {
            // Unsigned arithmetic wraps around on overflow, which the mixing relies on. The result
            // is reduced to steps of 1/10000, from 0 to 0.9999.
            h = (h ^ 0x9E3779B9u) * 16777619u;
            h ^= h >> 13;
            return static_cast<float>(h % 10000) / 10000.0f;
        };
        for (int i = 0; i < 40; ++i) {
            // The margins keep the crumbs off the bed's rim; the spread stays positive for beds
            // wider than 0.6 and taller than 0.5. x is drawn before y, in separate statements, so
            // the sequence is fixed.
            const float x = 0.3f + next() * (size.x - 0.6f);
            const float y = 0.25f + next() * (size.y - 0.5f);
            // The radius cycles through 0.05, 0.07 and 0.09.
            c.Circle({x, y}, 0.05f + 0.02f * static_cast<float>(i % 3), Paint::Solid(Color(0.72f, 0.5f, 0.32f, 0.6f)));
        }
    });
}

const engine::Sprite& Birch(float height, bool winter) {
    const Vec2 size{3.2f, height};
    return engine::Art::Compose(Named("birch", size, winter), size, {0.5f, 0}, [size, winter](Canvas& c) {
        const float cx = size.x / 2;
        c.Polygon({{cx - 0.22f, 0}, {cx + 0.22f, 0}, {cx + 0.12f, size.y * 0.8f}, {cx - 0.12f, size.y * 0.8f}},
                  Paint::Solid(Color::Hex(0xF4F1EA)).WithOutline(Color::Hex(0x9A948A), 0.03f));
        for (int i = 0; i < 7; ++i) {
            // The dark marks climb from 0.08 to 0.68 of the height, short of the trunk's top at
            // 0.8, and step left and right in turn.
            const float y = size.y * (0.08f + 0.1f * static_cast<float>(i));
            const float x = cx + (i % 2 ? 0.05f : -0.08f);
            c.RoundRect({x - 0.09f, y, 0.18f, 0.05f}, 0.02f, Paint::Solid(Color::Hex(0x3A3530)));
        }
        const Color leaves = winter ? Color::Hex(0xFFFFFF) : Color::Hex(0x7CC35A);
        const Color leaves2 = winter ? Color::Hex(0xE6EEF5) : Color::Hex(0x5EA844);
        // Puff heights scale with the tree, while their sideways offsets and radius do not: 0.85 +
        // 0.62 = 1.47 stays inside the half width of 1.6.
        const Vec2 puffs[] = {{cx, size.y * 0.84f}, {cx - 0.85f, size.y * 0.72f}, {cx + 0.85f, size.y * 0.74f},
                              {cx - 0.45f, size.y * 0.92f}, {cx + 0.5f, size.y * 0.9f}, {cx, size.y * 0.66f}};
        // The crown goes on last to hide the cut top of the trunk.
        for (int i = 0; i < 6; ++i) c.Circle(puffs[i], 0.62f, Paint::Solid(i % 2 ? leaves2 : leaves));
    });
}

const engine::Sprite& Cloud(int variant) {
    const Vec2 size{3.0f, 1.3f};
    return engine::Art::Compose(engine::Art::SizedName("garden:cloud", size, variant), size, {0.5f, 0.5f},
                                [size, variant](Canvas& c) {
                                    const Paint p = Paint::Solid(Color(1, 1, 1, 0.95f));
                                    // Odd variants are a tenth narrower in the base and smaller in
                                    // the puffs; the puffs' centres stay put.
                                    const float s = variant % 2 ? 0.9f : 1.0f;
                                    c.Ellipse({size.x / 2, 0.45f}, {1.35f * s, 0.35f}, p);
                                    c.Circle({size.x * 0.35f, 0.62f}, 0.45f * s, p);
                                    c.Circle({size.x * 0.58f, 0.75f}, 0.52f * s, p);
                                    c.Circle({size.x * 0.75f, 0.55f}, 0.35f * s, p);
                                });
}

const engine::Sprite& Sun() {
    return engine::Art::Compose("garden:sun", {1.8f, 1.8f}, {0.5f, 0.5f}, [](Canvas& c) {
        // The pale halo has to come first, or it would tint the disc.
        c.Circle({0.9f, 0.9f}, 0.88f, Paint::Solid(Color(1, 0.95f, 0.6f, 0.35f)));
        c.Circle({0.9f, 0.9f}, 0.6f, Paint::Solid(Color::Hex(0xFFE066)).WithOutline(Color::Hex(0xF7C948), 0.06f));
    });
}

const engine::Sprite& Snowflake() {
    return engine::Art::Compose("garden:snowflake", {0.2f, 0.2f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Circle({0.1f, 0.1f}, 0.095f, Paint::Solid(Color(1, 1, 1, 0.45f)));
        c.Circle({0.1f, 0.1f}, 0.06f, Paint::Solid(Color::White()));
    });
}

const engine::Sprite& SnowCover(Vec2 size, int variant) {
    return engine::Art::Compose(engine::Art::SizedName("garden:snow_cover", size, variant), size, {0.5f, 0.5f},
                                [size, variant](Canvas& c) {
                                    // Each variant slides the drifts by 0.7 radians, so covers of
                                    // one size do not look alike side by side.
                                    const float phase = 0.7f * static_cast<float>(variant);
                                    c.Polygon(WavyTop(size.x, size.y * 0.86f, size.y * 0.08f, size.x / 3.5f, phase, 0),
                                              Paint::VerticalGradient(Color::Hex(0xFFFFFF), Color::Hex(0xDCE8F2)));
                                    // Soft blue shadows in the drifts.
                                    for (int i = 0; i < 7; ++i) {
                                        const float x = size.x * (0.08f + 0.14f * static_cast<float>(i));
                                        // Stepping by 3 modulo 4 puts neighbouring shadows on
                                        // different rows: variant 0 gives rows 0, 3, 2, 1, 0, 3,
                                        // 2, and the next variant shifts them all by one.
                                        const float y = size.y * (0.25f + 0.18f * static_cast<float>((i * 3 + variant) % 4));
                                        c.Ellipse({x, y}, {0.55f, 0.08f}, Paint::Solid(Color(0.72f, 0.82f, 0.92f, 0.5f)));
                                    }
                                });
}

namespace {
// Draws four leafy stems fanning out from base, in the caller's canvas coordinates. Both carrots
// use it, so their greens match.
void Leaves(Canvas& c, Vec2 base) {
    const Color leaf = Color::Hex(0x4FA83A), dark = Color::Hex(0x2F7A25);
    const float angles[] = {-28, -8, 12, 30};
    for (int i = 0; i < 4; ++i) {
        // Degrees to radians, measured from straight up: sine goes to x and cosine to y, so a
        // negative angle leans left.
        const float a = angles[i] * 0.0174533f;
        const Vec2 tip{base.x + std::sin(a) * 0.55f, base.y + std::cos(a) * 0.6f};
        c.Line(base, tip, 0.05f, dark);
        for (int k = 1; k <= 3; ++k) {
            // Dividing by 3.6 rather than 3 stops the last pair of leaflets at 0.83 of the stem,
            // which leaves the tip for its own leaf.
            const float t = static_cast<float>(k) / 3.6f;
            const Vec2 p{base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t};
            c.Ellipse({p.x - 0.07f, p.y + 0.02f}, {0.09f, 0.06f}, Paint::Solid(leaf));
            c.Ellipse({p.x + 0.07f, p.y + 0.04f}, {0.09f, 0.06f}, Paint::Solid(leaf));
        }
        c.Ellipse(tip, {0.1f, 0.08f}, Paint::Solid(leaf));
    }
}
// Hangs the root down from top, the middle of its shoulder, to len below it.
void Root(Canvas& c, Vec2 top, float len) {
    const Color orange = Color::Hex(0xF58A1F), edge = Color::Hex(0xB85C0E);
    c.Polygon({{top.x - 0.2f, top.y}, {top.x + 0.2f, top.y}, {top.x + 0.05f, top.y - len}, {top.x - 0.03f, top.y - len}},
              Paint::HorizontalGradient(Color::Hex(0xFFA940), orange).WithOutline(edge, 0.03f));
    c.Ellipse({top.x, top.y}, {0.2f, 0.07f}, Paint::Solid(Color::Hex(0xFFA940)).WithOutline(edge, 0.03f));
    for (int i = 1; i < 4; ++i) {
        const float y = top.y - len * 0.22f * static_cast<float>(i);
        // The creases shorten with the taper: half is about 0.11, 0.08 and 0.05 going down, which
        // keeps them inside the root.
        const float half = 0.2f * (1 - 0.22f * static_cast<float>(i)) * 0.7f;
        c.Line({top.x - half, y}, {top.x + half * 0.4f, y - 0.02f}, 0.02f, edge);
    }
}
}  // namespace

const engine::Sprite& CarrotTop() {
    // Pivot where leaves meet the root: 0.25 below is the shoulder of orange.
    return engine::Art::Compose("garden:carrot_top", {1.3f, 1.0f}, {0.5f, 0.22f}, [](Canvas& c) {
        const Vec2 base{0.65f, 0.22f};
        c.Ellipse({base.x, 0.1f}, {0.24f, 0.1f}, Paint::Solid(Color::Hex(0xF58A1F)).WithOutline(Color::Hex(0xB85C0E), 0.03f));
        Leaves(c, base);
    });
}

const engine::Sprite& CarrotWhole() {
    return engine::Art::Compose("garden:carrot_whole", {1.3f, 2.0f}, {0.5f, 0.6f}, [](Canvas& c) {
        const Vec2 base{0.65f, 1.2f};
        // The pivot, 0.6 of 2.0, is this same height of 1.2, as 0.22 of 1.0 is in CarrotTop.
        // Swapping one sprite for the other therefore leaves the greens in place. The root ends at
        // 0.05, just above the bottom edge.
        Root(c, {base.x, base.y}, 1.15f);
        Leaves(c, base);
    });
}

const engine::Sprite& CarrotMound() {
    return engine::Art::Compose("garden:carrot_mound", {1.1f, 0.4f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Ellipse({0.55f, 0.2f}, {0.52f, 0.17f}, Paint::Solid(Color::Hex(0x6E4424)));
        c.Ellipse({0.55f, 0.22f}, {0.3f, 0.08f}, Paint::Solid(Color::Hex(0x4A2C16)));
    });
}

const engine::Sprite& DreamHouse() {
    return engine::Art::Compose("garden:dream_house", {1.5f, 1.3f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Color wood = Color::Hex(0xE8B56A), edge = Color::Hex(0x8A5A2A);
        c.RoundRect({0.22f, 0.05f, 1.06f, 0.72f}, 0.08f, Paint::Solid(wood).WithOutline(edge, 0.04f));
        // The roof starts at 0.72, below the wall's top at 0.77, and so covers the seam.
        c.Polygon({{0.08f, 0.72f}, {1.42f, 0.72f}, {0.75f, 1.26f}}, Paint::Solid(Color::Hex(0xD9534F)).WithOutline(Color::Hex(0x8E2A26), 0.04f));
        c.RoundRect({0.6f, 0.05f, 0.3f, 0.44f}, 0.14f, Paint::Solid(Color::Hex(0xF58A1F)).WithOutline(edge, 0.03f));
        c.Circle({0.4f, 0.5f}, 0.11f, Paint::Solid(Color::Hex(0x9FD8F0)).WithOutline(edge, 0.03f));
        c.Circle({1.1f, 0.5f}, 0.11f, Paint::Solid(Color::Hex(0x9FD8F0)).WithOutline(edge, 0.03f));
    });
}

}  // namespace garden_art
