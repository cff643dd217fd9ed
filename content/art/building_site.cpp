/*
 * Draws the pictures of a building site in code: the backdrop, the house parts, the glows and
 * outlines placed around pieces, and the paint, windows and doors. A sprite function hands
 * Art::Compose a name, a size in world units, a pivot and a lambda that paints on a canvas whose
 * origin is bottom left with y going up. Names carry the arguments that change the picture, so a
 * new argument has to go into the name as well. Later strokes cover earlier ones, so the order
 * inside each lambda matters. The last function builds the monkey's animation states from sprites
 * drawn elsewhere.
 */
#include "content/art/building_site.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/art/monkey.h"
#include "content/art/art_kit.h"

namespace building_site_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::mathf::kPi;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

// Turns a loop index into a repeatable scatter value, which the callers scale as a fraction from 0
// to 1. They add offsets such as 7 or 101 to the index so that two properties of one item don't
// get the same number.
float Hash(int i) {
    return art_kit::Noise(static_cast<float>(i));
}

}  // namespace

// The sun's position goes into the name in thousandths, so 0.25 becomes 250. Without it, two skies
// of equal size with the sun in different places would share a name.
const engine::Sprite& Sky(Vec2 size, float sunX) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:sky", size, static_cast<int>(sunX * 1000)), size, {0.5f, 0.5f}, [size, sunX](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x63C2F2), Color::Hex(0xDDF4FF)));
            // A low sun and a few soft clouds.
            c.Circle({size.x * sunX, size.y * 0.82f}, 1.1f, Paint::Solid(Color(1, 0.96f, 0.6f, 0.35f)));
            c.Circle({size.x * sunX, size.y * 0.82f}, 0.7f,
                     Paint::VerticalGradient(Color::Hex(0xFFF4A8), Color::Hex(0xFFCF4A)));
            // Cloud centres are fractions of the sky while the puffs below have fixed radii in
            // world units. A wider sky therefore spreads the clouds apart without stretching them.
            const Vec2 clouds[3] = {{0.42f, 0.86f}, {0.66f, 0.78f}, {0.88f, 0.9f}};
            for (int i = 0; i < 3; ++i) {
                const Vec2 p{size.x * clouds[i].x, size.y * clouds[i].y};
                const Paint white = Paint::Solid(Color(1, 1, 1, 0.9f));
                c.Ellipse(p, {0.9f, 0.35f}, white);
                c.Circle({p.x - 0.35f, p.y + 0.18f}, 0.38f, white);
                c.Circle({p.x + 0.25f, p.y + 0.25f}, 0.45f, white);
            }
        });
}

// Two ridges, each a polygon that starts at the bottom left corner, follows 41 points along the
// crest and closes through the bottom right corner. The sines take x in world units, so a wider
// sprite shows more hills rather than wider ones.
const engine::Sprite& Hills(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:hills", size), size, {0.5f, 0}, [size](Canvas& c) {
            std::vector<Vec2> far{{0, 0}};
            for (int i = 0; i <= 40; ++i) {
                const float x = size.x * static_cast<float>(i) / 40;
                // The two waves add at most 0.26 either way, which keeps this crest between 0.36
                // and 0.88 of the height.
                far.push_back(
                    {x, size.y * (0.62f + 0.18f * std::sin(x * 0.55f) + 0.08f * std::sin(x * 1.7f))});
            }
            far.push_back({size.x, 0});
            c.Polygon(far, Paint::VerticalGradient(Color::Hex(0x8FCB8A), Color::Hex(0x6DB46E)));
            std::vector<Vec2> near{{0, 0}};
            for (int i = 0; i <= 40; ++i) {
                const float x = size.x * static_cast<float>(i) / 40;
                // This crest stays between 0.23 and 0.47 of the height. It can rise above the
                // lowest dips of the far ridge, so it must be painted after it.
                near.push_back({x, size.y * (0.35f + 0.12f * std::sin(x * 0.8f + 1.3f))});
            }
            near.push_back({size.x, 0});
            c.Polygon(near, Paint::VerticalGradient(Color::Hex(0x5DAE57), Color::Hex(0x4A9A48)));
        });
}

const engine::Sprite& JungleEdge(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:jungle", size), size, {0.5f, 0}, [size](Canvas& c) {
            // Palms and bushes along the back of the clearing.
            const int n = static_cast<int>(size.x / 1.6f);
            // There is one plant for each whole 1.6 units of width: 12 units give 7 plants. Below
            // 1.6 units n is 0 and the loop is skipped, so the division by n is never reached.
            for (int i = 0; i < n; ++i) {
                // Each plant stays between 0.3 and 0.7 of its own slot, so neighbours are at least
                // 0.6 of a slot apart and the row looks uneven without bunching up.
                const float x =
                    (static_cast<float>(i) + 0.3f + 0.4f * Hash(i)) * size.x / static_cast<float>(n);
                const float h = size.y * (0.55f + 0.4f * Hash(i + 7));
                // Every third plant, starting with the second (i = 1, 4, 7), is a palm and the
                // others are bushes. Only the palms use h.
                if (i % 3 == 1) {
                    c.Emoji("🌴", {x, h * 0.5f + 0.1f}, h * 0.95f);
                } else {
                    c.Circle({x, 0.4f}, 0.75f + 0.3f * Hash(i + 3), Paint::Solid(Color::Hex(0x3E8E41)));
                    c.Circle({x + 0.5f, 0.3f}, 0.6f, Paint::Solid(Color::Hex(0x4FA24F)));
                }
            }
        });
}

// The pivot is the middle of the top edge, so the sprite hangs down from the position it is given
// and that position marks the ground line.
const engine::Sprite& Ground(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:ground", size), size, {0.5f, 1}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x8ED36A), Color::Hex(0x62A845)));
            // A patch of trodden earth where the house stands.
            c.Ellipse({size.x * 0.45f, size.y - 0.55f}, {3.6f, 0.45f},
                      Paint::Solid(Color(0.72f, 0.55f, 0.33f, 0.55f)));
            // The x values use indices 0 to 89 and the y values 101 to 190. The ranges don't
            // overlap, so x and y never share an index and the blades don't line up along a
            // diagonal. The count is fixed, so a larger ground has thinner grass.
            for (int i = 0; i < 90; ++i) {
                const float x = size.x * Hash(i);
                const float y = size.y * (0.1f + 0.85f * Hash(i + 101));
                c.Line({x, y}, {x + 0.05f, y + 0.22f}, 0.05f, Color(0.3f, 0.6f, 0.25f, 0.7f));
            }
            c.Emoji("🌼", {size.x * 0.08f, size.y * 0.35f}, 0.45f);
            c.Emoji("🌸", {size.x * 0.7f, size.y * 0.2f}, 0.4f);
            c.Emoji("🍄", {size.x * 0.93f, size.y * 0.55f}, 0.45f);
            c.Emoji("🌼", {size.x * 0.3f, size.y * 0.12f}, 0.35f);
        });
}

const engine::Sprite& PanelTray(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:tray", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.RoundRect({0.06f, 0, size.x - 0.06f, size.y}, 0.35f,
                        Paint::HorizontalGradient(Color::Hex(0xC98B4E), Color::Hex(0xE6AE6C))
                            .WithOutline(Color::Hex(0x8A5A2B), 0.07f));
            // The mat runs from 0.22 to size.x - 0.16, which leaves a strip of frame on each side
            // for the rails. Move the rail positions below along with these numbers.
            c.RoundRect({0.22f, 0.2f, size.x - 0.38f, size.y - 0.4f}, 0.25f,
                        Paint::Solid(Color::Hex(0xF6DDB0, 0.9f)).WithOutline(Color::Hex(0xB07A42), 0.04f));
            // Bamboo rails on the long sides.
            for (float x : {0.13f, size.x - 0.1f})
                for (float y = 0.2f; y < size.y - 0.2f; y += 0.9f)
                    c.Line({x, y}, {x, y + 0.8f}, 0.1f, Color::Hex(0x9CC24A));
        });
}

// Length and thickness are packed into one Vec2 so that both end up in the sprite's name.
const engine::Sprite& Stick(float length, float thickness) {
    const Vec2 size{length, thickness};
    return engine::Art::Compose(
        engine::Art::SizedName("site:stick", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            // Half the thickness as corner radius gives fully round ends. The highlight is pulled
            // in by the same r to stay on the straight part: a stick 0.2 thick has r = 0.1 and its
            // highlight starts at 0.1.
            const float r = size.y * 0.5f;
            c.RoundRect({0, 0, size.x, size.y}, r,
                        Paint::VerticalGradient(Color::Hex(0xE2D26A), Color::Hex(0xA6A23A))
                            .WithOutline(Color::Hex(0x7A7428), 0.025f));
            c.Line({r, size.y * 0.68f}, {size.x - r, size.y * 0.68f}, size.y * 0.14f,
                   Color(1, 1, 0.85f, 0.5f));
            // Nodes every so often.
            for (float x = 0.55f; x < size.x - 0.2f; x += 0.75f)
                c.Line({x, 0.03f}, {x, size.y - 0.03f}, 0.05f, Color::Hex(0x7E7A2A));
        });
}

const engine::Sprite& WallPiece(Vec2 size, int variant) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:wallpiece", size, variant), size, {0.5f, 0.5f},
        [size, variant](Canvas& c) {
            c.RoundRect({0, 0, size.x, size.y}, 0.08f,
                        Paint::Solid(Color::Hex(0xF3E2BC)).WithOutline(Color::Hex(0xC2A06A), 0.04f));
            // Basket weave: alternating strips.
            const float s = 0.28f;
            // The loops visit each cell whose lower left corner lies inside the piece, so the last
            // row and column may stick out. The check on r below drops those.
            for (int row = 0; row * s < size.y; ++row)
                for (int col = 0; col * s < size.x; ++col) {
                    // Only the parity of the variant counts: 0 starts with a strip lying across in
                    // the bottom left cell, 1 with an upright one, and 2 draws the same weave as
                    // 0.
                    const bool across = (row + col + variant) % 2 == 0;
                    const Rect r{col * s + 0.03f, row * s + 0.03f, s - 0.06f, s - 0.06f};
                    // Keeps whole strips only. In a piece 1.0 wide the fourth column starts at
                    // 0.87 and would end at 1.09, past the limit of 0.98, so it is left out and a
                    // plain margin remains.
                    if (r.x + r.width > size.x - 0.02f || r.y + r.height > size.y - 0.02f) continue;
                    const Color shade = across ? Color::Hex(0xE8CF98) : Color::Hex(0xD9BB7E);
                    c.RoundRect(r, 0.04f, Paint::Solid(shade));
                    // The thin line follows the direction of its strip, which makes the square
                    // cells read as weaving.
                    if (across)
                        c.Line({r.x + 0.03f, r.y + r.height * 0.5f},
                               {r.x + r.width - 0.03f, r.y + r.height * 0.5f}, 0.02f,
                               Color(0.6f, 0.45f, 0.2f, 0.5f));
                    else
                        c.Line({r.x + r.width * 0.5f, r.y + 0.03f},
                               {r.x + r.width * 0.5f, r.y + r.height - 0.03f}, 0.02f,
                               Color(0.6f, 0.45f, 0.2f, 0.5f));
                }
        });
}

// Uses the same 0.28 grid as WallPiece but with paler colours, narrower gaps and no outline or
// strip lines, so the finished wall is quieter than the loose pieces. The shade goes on last
// because it has to darken the weave too.
const engine::Sprite& Wall(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:wall", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y}, Paint::Solid(Color::Hex(0xFFF8EA)));
            const float s = 0.28f;
            for (int row = 0; row * s < size.y; ++row)
                for (int col = 0; col * s < size.x; ++col) {
                    const bool across = (row + col) % 2 == 0;
                    const Rect r{col * s + 0.02f, row * s + 0.02f, s - 0.04f, s - 0.04f};
                    c.RoundRect(r, 0.04f, Paint::Solid(across ? Color::Hex(0xF6EAD2) : Color::Hex(0xE8D6B4)));
                }
            // Shade under the roof.
            c.Rectangle({0, size.y - 0.25f, size.x, 0.25f}, Paint::Solid(Color(0, 0, 0, 0.12f)));
        });
}

const engine::Sprite& Leaf(Vec2 size, int variant) {
    return engine::Art::Compose(
        engine::Art::SizedName("site:leaf", size, variant), size, {0.5f, 0.5f}, [size, variant](Canvas& c) {
            // Odd variants get the deeper pair of greens and even ones the lighter pair. The shape
            // is the same for both.
            const Color dark = variant % 2 ? Color::Hex(0x2F8F3A) : Color::Hex(0x3A9E3F);
            const Color light = variant % 2 ? Color::Hex(0x6CCB4F) : Color::Hex(0x7FD65A);
            std::vector<Vec2> pts;
            const int n = 32;
            for (int i = 0; i <= n; ++i) {
                const float t = static_cast<float>(i) / n;
                // Raising the sine to 0.7 makes the leaf fuller near its ends: a quarter of the
                // way along, the factor is about 0.78 instead of 0.71. The exponent must match the
                // one used for the veins.
                pts.push_back(
                    {size.x * t, size.y * 0.5f + size.y * 0.48f * std::pow(std::sin(t * kPi), 0.7f)});
            }
            // The lower edge is walked from right to left, so the points go once round the
            // outline. Going left to right again would make the polygon cross itself.
            for (int i = n; i >= 0; --i) {
                const float t = static_cast<float>(i) / n;
                pts.push_back(
                    {size.x * t, size.y * 0.5f - size.y * 0.48f * std::pow(std::sin(t * kPi), 0.7f)});
            }
            c.Polygon(pts, Paint::VerticalGradient(light, dark).WithOutline(Color::Hex(0x256F2C), 0.04f));
            // Midrib and side veins.
            c.Line({0.05f, size.y * 0.5f}, {size.x - 0.05f, size.y * 0.5f}, 0.06f, Color::Hex(0xB9E58A));
            for (float x = size.x * 0.12f; x < size.x * 0.9f; x += size.x * 0.09f) {
                // This is the curve of the leaf's edge on a smaller scale, so the veins shorten as
                // the leaf narrows. They reach 0.42 * 0.85 = 0.357 of the height from the midrib,
                // against 0.48 for the edge.
                const float h = size.y * 0.42f * std::pow(std::sin(x / size.x * kPi), 0.7f);
                c.Line({x, size.y * 0.5f}, {x + 0.2f, size.y * 0.5f + h * 0.85f}, 0.03f,
                       Color(0.8f, 1, 0.6f, 0.6f));
                c.Line({x, size.y * 0.5f}, {x + 0.2f, size.y * 0.5f - h * 0.85f}, 0.03f,
                       Color(0.8f, 1, 0.6f, 0.6f));
            }
        });
}

const engine::Sprite& Rope() {
    return engine::Art::Compose("site:rope", {1.3f, 0.9f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Color rope = Color::Hex(0xD9B57A);
        const Color light = Color::Hex(0xF0D8A8);
        const Color dark = Color::Hex(0x7A5628);
        // A twisted strand: a dark edge, the body, a light ridge and the twist marks.
        const auto strand = [&](Vec2 a, Vec2 b, float w) {
            // The dark stroke is 0.05 wider than the body and goes first, so 0.025 of it shows
            // along each side as an outline.
            c.Line(a, b, w + 0.05f, dark);
            c.Line(a, b, w, rope);
            const Vec2 d{b.x - a.x, b.y - a.y};
            // Perpendicular to the strand but still as long as d, so each use divides by len. The
            // two ends of a strand must therefore differ.
            const Vec2 n{-d.y, d.x};
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            // Moves the ridge to the left of the direction from a to b. The turns are drawn left
            // to right, so their light falls on the upper side; swapping a and b would put it
            // underneath.
            const Vec2 u{n.x / len * w * 0.32f, n.y / len * w * 0.32f};
            c.Line({a.x + u.x, a.y + u.y}, {b.x + u.x, b.y + u.y}, w * 0.22f, light);
            // About one mark per 0.09 of length, skipping both ends: a turn is 0.55 long, so marks
            // is 6 and five are drawn. The minimum of 2 gives even a very short strand one mark.
            const int marks = std::max(2, static_cast<int>(len / 0.09f));
            for (int i = 1; i < marks; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(marks);
                const Vec2 m{a.x + d.x * t, a.y + d.y * t};
                const Vec2 o{n.x / len * w * 0.45f, n.y / len * w * 0.45f};
                // The ends are shifted 0.03 back and forward along the strand, which slants the
                // mark like twisted fibre. Across, it reaches 0.45 of the width each way, just
                // short of the body's edge.
                c.Line({m.x - o.x - d.x / len * 0.03f, m.y - o.y - d.y / len * 0.03f},
                       {m.x + o.x + d.x / len * 0.03f, m.y + o.y + d.y / len * 0.03f}, 0.018f, dark);
            }
        };
        // Three turns wound round the ridge, then the knot and two hanging ends.
        for (int i = 0; i < 3; ++i) {
            // The turns are centred at heights 0.5, 0.62 and 0.74, and each climbs 0.1 from left
            // to right so that they look wound rather than stacked.
            const float y = 0.5f + 0.12f * static_cast<float>(i);
            strand({0.38f, y - 0.05f}, {0.92f, y + 0.05f}, 0.1f);
        }
        strand({0.6f, 0.5f}, {0.4f, 0.12f}, 0.09f);
        strand({0.7f, 0.5f}, {0.9f, 0.16f}, 0.09f);
        // Three short threads fan out below each hanging end. The tips repeat the end points of
        // the two strands above, so change them together.
        for (const Vec2 tip : {Vec2{0.4f, 0.12f}, Vec2{0.9f, 0.16f}})
            for (int k = -1; k <= 1; ++k)
                c.Line(tip, {tip.x + 0.035f * static_cast<float>(k), tip.y - 0.08f}, 0.025f, rope);
        // The knot comes after the strands because it hides where the two hanging ends begin.
        c.Circle({0.65f, 0.52f}, 0.1f, Paint::Solid(rope).WithOutline(dark, 0.03f));
        c.Circle({0.62f, 0.55f}, 0.03f, Paint::Solid(light));
    });
}

const engine::Sprite& Glow(Vec2 size, bool round) {
    return engine::Art::Compose(
        engine::Art::SizedName(round ? "site:glow_round" : "site:glow", size), {size.x + 0.4f, size.y + 0.4f},
        {0.5f, 0.5f}, [size, round](Canvas& c) {
            // The sprite is 0.4 larger than the piece in both directions, so with both centred the
            // glow shows 0.2 beyond each side. The inner ring lies 0.05 outside the piece's edge.
            const Rect outer{0, 0, size.x + 0.4f, size.y + 0.4f};
            const Rect inner{0.15f, 0.15f, size.x + 0.1f, size.y + 0.1f};
            const Color soft = Color::Hex(0xFFF59D, 0.35f);
            const Color edge = Color::Hex(0xFFFDE7, 0.95f);
            if (round) {
                const Vec2 m{outer.width * 0.5f, outer.height * 0.5f};
                c.Ellipse(m, {outer.width * 0.5f, outer.height * 0.5f}, Paint::Solid(soft));
                c.Ellipse(m, {inner.width * 0.5f, inner.height * 0.5f}, Paint::Stroke(edge, 0.07f));
            } else {
                c.RoundRect(outer, 0.3f, Paint::Solid(soft));
                c.RoundRect(inner, 0.18f, Paint::Stroke(edge, 0.07f));
            }
        });
}

const engine::Sprite& Ghost(Vec2 size, bool round) {
    return engine::Art::Compose(
        engine::Art::SizedName(round ? "site:ghost_round" : "site:ghost", size), size, {0.5f, 0.5f},
        [size, round](Canvas& c) {
            const Paint p = Paint::Solid(Color(1, 1, 1, 0.18f)).WithOutline(Color(1, 1, 1, 0.75f), 0.05f);
            if (round)
                c.Ellipse({size.x * 0.5f, size.y * 0.5f}, {size.x * 0.5f, size.y * 0.5f}, p);
            else
                c.RoundRect({0, 0, size.x, size.y}, std::fmin(0.12f, size.y * 0.5f), p);
        });
}

const engine::Sprite& RopePulse() {
    return engine::Art::Compose("site:rope_pulse", {1.4f, 1.4f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Circle({0.7f, 0.7f}, 0.68f, Paint::Solid(Color::Hex(0xFFF59D, 0.3f)));
        c.Circle({0.7f, 0.7f}, 0.6f, Paint::Stroke(Color::Hex(0xFFFFFF, 0.9f), 0.06f));
    });
}

const engine::Sprite& PaintPot(Color col) {
    char name[48];
    // The colour is part of the name, to three decimals per channel, so pots of different colours
    // don't share a sprite.
    std::snprintf(name, sizeof name, "site:pot/%.3f/%.3f/%.3f", static_cast<double>(col.r),
                  static_cast<double>(col.g), static_cast<double>(col.b));
    return engine::Art::Compose(name, {1.0f, 0.9f}, {0.5f, 0.5f}, [col](Canvas& c) {
        // A tin with paint running over its rim.
        c.RoundRect({0.15f, 0.05f, 0.7f, 0.6f}, 0.08f,
                    Paint::HorizontalGradient(Color::Hex(0xB0BEC5), Color::Hex(0xECEFF1))
                        .WithOutline(Color::Hex(0x78909C), 0.03f));
        c.Ellipse({0.5f, 0.65f}, {0.36f, 0.1f}, Paint::Solid(col).WithOutline(Color(0, 0, 0, 0.2f), 0.02f));
        // Both drips end at 0.66, just above the centre of the paint surface at 0.65, so they seem
        // to run out of it. Moving the rim means moving all three.
        c.RoundRect({0.2f, 0.38f, 0.12f, 0.28f}, 0.06f, Paint::Solid(col));
        c.RoundRect({0.55f, 0.3f, 0.1f, 0.36f}, 0.05f, Paint::Solid(col));
        c.Ellipse({0.72f, 0.8f}, {0.2f, 0.1f}, Paint::Solid(col));
        c.Circle({0.66f, 0.83f}, 0.03f, Paint::Solid(Color(1, 1, 1, 0.7f)));
    });
}

const engine::Sprite& Window(int style, float size) {
    char name[48];
    std::snprintf(name, sizeof name, "site:window%d@%.2f", style, static_cast<double>(size));
    return engine::Art::Compose(name, {size, size}, {0.5f, 0.5f}, [style, size](Canvas& c) {
        const Color frame = Color::Hex(0x8D5A2B);
        const Paint glass = Paint::VerticalGradient(Color::Hex(0xBDE9FF), Color::Hex(0x6EC3F0));
        const Vec2 m{size * 0.5f, size * 0.5f};
        const float r = size * 0.45f;
        switch (style) {
            case 1:  // round, with a cross
                c.Circle(m, r, glass.WithOutline(frame, size * 0.08f));
                c.Line({m.x - r, m.y}, {m.x + r, m.y}, size * 0.05f, frame);
                c.Line({m.x, m.y - r}, {m.x, m.y + r}, size * 0.05f, frame);
                break;
            case 2:  // square with shutters
                // The glass spans 0.22 to 0.78 of the width and the shutters end at 0.2 and begin
                // at 0.8, which leaves a narrow gap on each side.
                c.Rectangle({size * 0.22f, size * 0.12f, size * 0.56f, size * 0.76f},
                            glass.WithOutline(frame, size * 0.06f));
                c.RoundRect({0, size * 0.12f, size * 0.2f, size * 0.76f}, 0.04f,
                            Paint::Solid(Color::Hex(0xE57373)));
                c.RoundRect({size * 0.8f, size * 0.12f, size * 0.2f, size * 0.76f}, 0.04f,
                            Paint::Solid(Color::Hex(0xE57373)));
                c.Line({m.x, size * 0.12f}, {m.x, size * 0.88f}, size * 0.04f, frame);
                break;
            case 3: {  // arched
                c.Rectangle({size * 0.12f, size * 0.08f, size * 0.76f, size * 0.5f}, glass);
                // The radius of 0.38 is half the rectangle's width of 0.76, so the arch continues
                // its sides smoothly and tops out at 0.94, where the middle bar ends. Neither
                // shape has an outline, since it would cut across the joint.
                c.Circle({m.x, size * 0.56f}, size * 0.38f, glass);
                c.Rectangle({size * 0.12f, size * 0.04f, size * 0.76f, size * 0.08f}, Paint::Solid(frame));
                c.Line({m.x, size * 0.08f}, {m.x, size * 0.94f}, size * 0.05f, frame);
                c.Line({size * 0.12f, size * 0.5f}, {size * 0.88f, size * 0.5f}, size * 0.05f, frame);
                c.Emoji("🌺", {size * 0.85f, size * 0.1f}, size * 0.3f);
                break;
            }
            // Takes style 4 and also any number outside 1 to 3, so an unexpected style still gives
            // a window.
            default: {  // a flower-shaped window
                for (int i = 0; i < 6; ++i) {
                    const float a = static_cast<float>(i) * kPi / 3;
                    c.Circle({m.x + std::cos(a) * r * 0.5f, m.y + std::sin(a) * r * 0.5f}, r * 0.45f,
                             Paint::Solid(Color::Hex(0xFFD54F)).WithOutline(frame, size * 0.03f));
                }
                // Painted over the petals, so that only their outer parts show around the glass.
                c.Circle(m, r * 0.55f, glass.WithOutline(frame, size * 0.04f));
                break;
            }
        }
        // Drawn after the switch, so every style gets the same glint at the upper left of its
        // glass.
        c.Circle({m.x - size * 0.14f, m.y + size * 0.16f}, size * 0.06f, Paint::Solid(Color(1, 1, 1, 0.7f)));
    });
}

// The pivot is the middle of the bottom edge, so a door stands on the position it is given, while
// Window is placed by its centre.
const engine::Sprite& Door(int style, Vec2 size) {
    char name[48];
    std::snprintf(name, sizeof name, "site:door%d@%.2fx%.2f", style, static_cast<double>(size.x),
                  static_cast<double>(size.y));
    return engine::Art::Compose(name, size, {0.5f, 0}, [style, size](Canvas& c) {
        const Color frame = Color::Hex(0x6D4321);
        switch (style) {
            case 1: {  // planks
                c.RoundRect({0, 0, size.x, size.y}, 0.08f,
                            Paint::Solid(Color::Hex(0xB9814A)).WithOutline(frame, 0.06f));
                for (int i = 1; i < 4; ++i) {
                    const float x = size.x * static_cast<float>(i) / 4;
                    c.Line({x, 0.08f}, {x, size.y - 0.08f}, 0.03f, frame);
                }
                c.Rectangle({0.05f, size.y * 0.7f, size.x - 0.1f, 0.1f}, Paint::Solid(frame));
                c.Rectangle({0.05f, size.y * 0.22f, size.x - 0.1f, 0.1f}, Paint::Solid(frame));
                c.Circle({size.x * 0.8f, size.y * 0.45f}, 0.07f, Paint::Solid(Color::Hex(0xFFD54F)));
                break;
            }
            case 2: {  // round-topped, green
                // The rectangle stops one radius below the top and the circle fills the rest. For
                // a door 1 by 2, r is 0.5, the rectangle ends at 1.5 and the circle reaches 2. The
                // door must be at least r high.
                const float r = size.x * 0.5f;
                c.Rectangle({0, 0, size.x, size.y - r}, Paint::Solid(Color::Hex(0x66BB6A)));
                c.Circle({r, size.y - r}, r, Paint::Solid(Color::Hex(0x66BB6A)));
                c.Circle({r, size.y - r}, r * 0.45f,
                         Paint::Solid(Color::Hex(0xBDE9FF)).WithOutline(frame, 0.04f));
                c.Circle({size.x * 0.8f, size.y * 0.42f}, 0.07f, Paint::Solid(Color::Hex(0xFFD54F)));
                break;
            }
            case 3: {  // a curtain of beads
                c.Rectangle({0, 0, size.x, size.y}, Paint::Solid(Color(0.25f, 0.15f, 0.08f, 0.85f)));
                const Color beads[3] = {Color::Hex(0xFF7043), Color::Hex(0xFFCA28), Color::Hex(0x26C6DA)};
                for (int i = 0; i < 6; ++i) {
                    const float x = size.x * (static_cast<float>(i) + 0.5f) / 6;
                    // The colour index mixes the strand number with the height, so colours change
                    // both along a strand and between neighbours. In a door 2 high the top bead is
                    // at y = 1.88: strand 0 takes 18 % 3 = 0 and strand 1 takes 19 % 3 = 1. The
                    // lower limit on y keeps the index from going negative.
                    for (float y = size.y - 0.12f; y > 0.15f; y -= 0.16f)
                        c.Circle({x, y}, 0.055f, Paint::Solid(beads[(i + static_cast<int>(y * 10)) % 3]));
                }
                // Comes after the beads and covers the tops of the highest ones, so the strands
                // seem to hang from the rail.
                c.Rectangle({0, size.y - 0.08f, size.x, 0.08f}, Paint::Solid(frame));
                break;
            }
            // Takes style 4 and any other number outside 1 to 3.
            default: {  // red with a heart
                c.RoundRect({0, 0, size.x, size.y}, 0.15f,
                            Paint::VerticalGradient(Color::Hex(0xEF5350), Color::Hex(0xC62828))
                                .WithOutline(frame, 0.05f));
                c.Emoji("❤️", {size.x * 0.5f, size.y * 0.7f}, size.x * 0.45f);
                c.Circle({size.x * 0.8f, size.y * 0.42f}, 0.07f, Paint::Solid(Color::Hex(0xFFD54F)));
                break;
            }
        }
    });
}

const engine::Sprite& ThoughtBubble() {
    // The pivot falls at about (0.17, 0.06), beside the smallest bubble, so the position given is
    // where the thought starts and the cloud spreads up and to the right.
    return engine::Art::Compose("site:think", {3.4f, 3.0f}, {0.05f, 0.02f}, [](Canvas& c) {
        const Paint p = Paint::Solid(Color::White()).WithOutline(Color::Hex(0xB0BEC5), 0.05f);
        c.Circle({0.2f, 0.12f}, 0.1f, p);
        c.Circle({0.5f, 0.42f}, 0.17f, p);
        c.Ellipse({1.95f, 1.9f}, {1.4f, 1.0f}, p);
        c.Emoji("🎨", {1.45f, 1.95f}, 0.95f, -10);
        c.Emoji("🏠", {2.45f, 1.9f}, 0.95f);
    });
}

std::shared_ptr<const engine::AnimatorController> MonkeyController() {
    // Built on the first call and then shared by all callers, so a change to the controller would
    // affect every monkey that uses it. The states keep the addresses of the monkey_art sprites,
    // which have to stay alive as long as the controller does.
    static std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idle")
            .With(engine::Motion::Squash(0.03f, 1.6f))
            .ShowSprite(&monkey_art::Idle())
            .SpriteOn("m_Monkey_Body/body");
        // Both the hop and the picture change are timed from kRunFrame, so changing that constant
        // keeps the steps and the bounce together.
        c->AddState("run")
            .With(engine::Motion::Hop(0.08f, monkey_art::kRunFrame * 2))
            .ShowFrames(monkey_art::RunFrames(), monkey_art::kRunFrame)
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("happy2")
            .With(engine::Motion::Hop(0.45f, 0.45f, 3))
            .ShowSprite(&monkey_art::Happy())
            .SpriteOn("m_Monkey_Body/body");
        // Shows the same picture as "idle" and differs only in its motion, a bob instead of a
        // squash.
        c->AddState("idle_Happy")
            .With(engine::Motion::Bob(0.05f, 1.2f))
            .ShowSprite(&monkey_art::Idle())
            .SpriteOn("m_Monkey_Body/body");
        // The second argument is the name of the condition, which differs from the state's name:
        // "_run_B" leads to "run". Code that drives the monkey must use the condition names
        // exactly as written here.
        c->AddAnyStateTransition("run", "_run_B");
        c->AddAnyStateTransition("happy2", "_happy2");
        c->AddAnyStateTransition("idle_Happy", "_idle_Happy");
        // This one names no condition: once "happy2" is over, the monkey goes on to "idle_Happy"
        // rather than back to "idle".
        c->AddExitTransition("happy2", "idle_Happy");
        return c;
    }();
    return shared;
}

}  // namespace building_site_art
