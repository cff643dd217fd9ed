/*
 * Draws the straw scenery and props as composed pictures: field and dunes, sheaf, roll and bale,
 * the parts of a straw house, ears and grains, a basket and gusts of wind. The functions build a
 * name with Art::SizedName from the size and, where there is one, a style or variant, then pass
 * Art::Compose a lambda that paints in world units with y pointing up. Irregular details come from
 * Hash instead of a random generator, so the same arguments give the same picture. Strands and
 * Weave add the shared textures, and since later shapes cover earlier ones, joints are drawn first
 * and hidden by what follows.
 */
#include "content/art/straw.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "content/art/art_kit.h"

namespace straw_art {
namespace {

using namespace art_kit::drawing;

// Strand colours are mostly picked between kStrawDark and kStrawLight by a hash value; kStrawShade
// serves for outlines and kTwine for the strings.
const Color kStraw = Color::Hex(0xF2C94C);
const Color kStrawLight = Color::Hex(0xFBE7A1);
const Color kStrawDark = Color::Hex(0xC9962E);
const Color kStrawShade = Color::Hex(0xA8761F);
const Color kTwine = Color::Hex(0x8D5A2B);

// A small repeatable hash, so strands fall the same way every run.
float Hash(int i, int salt) {
    // Unsigned arithmetic wraps on overflow, so the large products are well defined and negative
    // inputs work too. The low 16 bits divided by 65535 give a value from 0 to 1, both ends
    // included. Callers change the salt to get separate values for the same index.
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

using art_kit::Mix;

// Short straw strands scattered over a rectangle, for texture.
void Strands(Canvas& c, Rect r, int count, int salt, float len, float width, float angle = 0.3f) {
    // Each strand uses four salts in a row, from salt to salt + 3, for x, y, angle and colour. Two
    // calls whose salts lie closer together than that share some of their values.
    for (int i = 0; i < count; ++i) {
        const Vec2 p{r.x + Hash(i, salt) * r.width, r.y + Hash(i, salt + 1) * r.height};
        // The hash is centred on zero, so strands turn at most 0.45 radians to either side of
        // `angle`. Only their middles are kept inside the rectangle; the ends may reach out by
        // half of `len`.
        const float a = angle + (Hash(i, salt + 2) - 0.5f) * 0.9f;
        const Vec2 d{std::cos(a) * len * 0.5f, std::sin(a) * len * 0.5f};
        const Color col = Mix(kStrawDark, kStrawLight, Hash(i, salt + 3));
        c.Line(p - d, p + d, width, col);
    }
}

}  // namespace

// Hangs from its top middle, so the pivot lies on the horizon and the ground runs down from there.
const engine::Sprite& Field(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:field", size), size, {0.5f, 1.0f}, [size](Canvas& c) {
        c.Rectangle({0, 0, size.x, size.y},
                    Paint::VerticalGradient(Color::Hex(0xE9C46A), Color::Hex(0xC98F3E)));
        // Rows of stubble running away from the eye: lighter and thinner far off.
        int row = 0;
        // The gap uses the row number before it is raised: 0.32, then 0.38, then 0.44, which
        // spreads the rows towards the viewer. A field 3 high gets six rows, at 2.75, 2.43, 2.05,
        // 1.61, 1.11 and 0.55.
        for (float y = size.y - 0.25f; y > 0.1f; y -= 0.32f + 0.06f * static_cast<float>(row), ++row) {
            const float depth = 1 - y / size.y;  // 0 at the horizon, 1 at the front
            const float h = 0.08f + 0.22f * depth;
            const float step = 0.22f + 0.18f * depth;
            const Color stalk = Mix(Color::Hex(0xF6DE8D), Color::Hex(0xB7822E), depth * 0.8f);
            // Odd rows start 0.11 further right, so the stalks don't line up in columns.
            for (float x = 0.05f + 0.11f * static_cast<float>(row % 2); x < size.x; x += step) {
                // Stalks stand at least 0.22 apart, and times 37 that is more than 8, so
                // neighbours in a row get different hash indices and lean separately, by up to
                // 0.04 either way.
                const float lean = (Hash(static_cast<int>(x * 37), row) - 0.5f) * 0.08f;
                c.Line({x, y}, {x + lean, y + h}, 0.035f + 0.03f * depth, stalk);
            }
        }
        // A few loose wisps on the near ground.
        Strands(c, {0, 0, size.x, size.y * 0.35f}, static_cast<int>(size.x * 3), 77, 0.35f, 0.04f, 0.15f);
    });
}

const engine::Sprite& Dunes(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:dunes", size), size, {0.5f, 0.0f}, [size](Canvas& c) {
        const Color far = Color::Hex(0xF3D9A4), nearer = Color::Hex(0xE8C07F);
        // The centres lie on the bottom edge, so only the upper half of each ellipse falls in the
        // picture. The far pair comes first and the nearer, darker pair overlaps it.
        c.Ellipse({size.x * 0.2f, 0}, {size.x * 0.32f, size.y * 0.85f}, Paint::Solid(far));
        c.Ellipse({size.x * 0.72f, 0}, {size.x * 0.4f, size.y}, Paint::Solid(far));
        c.Ellipse({size.x * 0.45f, 0}, {size.x * 0.3f, size.y * 0.6f}, Paint::Solid(nearer));
        c.Ellipse({size.x * 0.95f, 0}, {size.x * 0.2f, size.y * 0.5f}, Paint::Solid(nearer));
    });
}

// Builds the sheaf around one point at 45% of the height, where every stalk bends. `variant`
// changes only the colours of the stalks, not their positions.
const engine::Sprite& Sheaf(float height, int variant) {
    const Vec2 size{height * 0.8f, height};
    return Art::Compose(Art::SizedName("straw:sheaf", size, variant), size, {0.5f, 0.0f},
                        [size, variant](Canvas& c) {
                            const float mx = size.x / 2, h = size.y;
                            // Stalks fanning up from the tie and down to the ground.
                            for (int i = 0; i < 13; ++i) {
                                // Runs evenly from -0.5 to 0.5 over the 13 stalks. The feet spread
                                // over 35% of the width and the tops over 85%, giving the pinched
                                // shape.
                                const float f = static_cast<float>(i) / 12 - 0.5f;
                                const Color col = Mix(kStrawDark, kStrawLight, Hash(i, variant + 5));
                                c.Line({mx + f * size.x * 0.35f, 0.02f}, {mx, h * 0.45f}, 0.05f, col);
                                c.Line({mx, h * 0.45f}, {mx + f * size.x * 0.85f, h * 0.92f}, 0.05f, col);
                            }
                            c.Ellipse({mx, h * 0.9f}, {size.x * 0.42f, h * 0.1f}, Paint::Solid(kStraw));
                            // The twine is drawn last to cover the point where the stalks cross.
                            c.Line({mx - size.x * 0.16f, h * 0.45f}, {mx + size.x * 0.16f, h * 0.45f}, 0.07f,
                                   kTwine);
                        });
}

const engine::Sprite& Roll(float d) {
    const Vec2 size{d, d};
    return Art::Compose(Art::SizedName("straw:roll", size), size, {0.5f, 0.5f}, [d](Canvas& c) {
        const Vec2 m{d / 2, d / 2};
        const float r = d / 2;
        c.Circle(m, r, Paint::VerticalGradient(kStrawLight, kStrawDark).WithOutline(kStrawShade, d * 0.025f));
        // The wound layers: a spiral from the rim to the core.
        const int turns = 4;
        // 160 steps over four turns make 40 short lines a turn, 9 degrees each, which reads as a
        // smooth curve.
        const int steps = 160;
        Vec2 last = m;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            const float a = t * turns * 6.2831853f;
            // The radius grows in step with the angle, so the windings are evenly spaced. The line
            // starts at the centre and stops at 92% of the radius, inside the outline.
            const float rr = r * 0.92f * t;
            const Vec2 p{m.x + rr * std::cos(a), m.y + rr * std::sin(a)};
            if (i > 0) c.Line(last, p, d * 0.022f, Mix(kStrawShade, kStrawDark, 0.3f));
            last = p;
        }
        // Loose strands sticking out of the rim: the roll is still soft.
        for (int i = 0; i < 26; ++i) {
            // Salts 11 to 14 give each strand its place on the rim, length, tilt and colour. It
            // starts at 86% of the radius, so its root lies on the roll, and tilts at most 0.6
            // radians from pointing straight out.
            const float a = Hash(i, 11) * 6.2831853f;
            const float l = r * (0.12f + 0.18f * Hash(i, 12));
            const Vec2 from{m.x + r * 0.86f * std::cos(a), m.y + r * 0.86f * std::sin(a)};
            const float b = a + (Hash(i, 13) - 0.5f) * 1.2f;
            c.Line(from, {from.x + l * std::cos(b), from.y + l * std::sin(b)}, d * 0.02f,
                   Mix(kStrawDark, kStrawLight, Hash(i, 14)));
        }
        // A marker tuft so the turning shows.
        c.Ellipse({m.x + r * 0.5f, m.y + r * 0.45f}, {r * 0.16f, r * 0.09f}, Paint::Solid(kStrawLight));
    });
}

// Scatters strands over the disc of the roll and leaves out those whose middle falls on the bale,
// so the ring around the bale stays filled. The bale's x and y are its lower left corner measured
// from the centre of the disc.
const engine::Sprite& Leftovers(float d, Rect bale) {
    const Vec2 size{d, d};
    const int key = static_cast<int>(std::lround(bale.width * 100 + bale.height * 1000 + bale.y * 10));
    return Art::Compose(Art::SizedName("straw:leftovers", size, key), size, {0.5f, 0.5f}, [d, bale](Canvas& c) {
        const Vec2 m{d / 2, d / 2};
        const float r = d / 2;
        // Strands in the ring between the rim and the bale (bale given from the centre).
        const Rect hole{m.x + bale.x, m.y + bale.y, bale.width, bale.height};
        for (int i = 0; i < 240; ++i) {
            const float a = Hash(i, 21) * 6.2831853f;
            // The square root spreads the points evenly by area; without it they would crowd
            // around the centre. A hash of 0.25 gives half the radius, and half the radius
            // encloses a quarter of the disc.
            const float rr = r * std::sqrt(Hash(i, 22)) * 0.95f;
            const Vec2 p{m.x + rr * std::cos(a), m.y + rr * std::sin(a)};
            // The test is widened by 0.05 on each side to leave a small gap. Skipped points aren't
            // replaced, so a larger bale means fewer strands than 240.
            if (p.x > hole.x - 0.05f && p.x < hole.x + hole.width + 0.05f && p.y > hole.y - 0.05f &&
                p.y < hole.y + hole.height + 0.05f)
                continue;
            // A quarter turn added to the angle lays the strand along the ring instead of across
            // it, with up to 0.4 radians of scatter.
            const float b = a + 1.5708f + (Hash(i, 23) - 0.5f) * 0.8f;
            const float l = d * 0.08f;
            c.Line({p.x - l * std::cos(b), p.y - l * std::sin(b)}, {p.x + l * std::cos(b), p.y + l * std::sin(b)},
                   d * 0.022f, Mix(kStrawDark, kStrawLight, Hash(i, 24)));
        }
    });
}

const engine::Sprite& Bale(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:bale", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        // The shorter side sets the corner radius, so a long flat bale keeps modest corners.
        const float rad = std::fmin(size.x, size.y) * 0.12f;
        c.RoundRect({0, 0, size.x, size.y}, rad,
                    Paint::VerticalGradient(kStrawLight, kStraw).WithOutline(kStrawShade, size.y * 0.04f));
        // The number of strands follows the area, to keep the texture equally dense: a 1.6 x 1
        // bale gets about 96. Length and thickness follow the height.
        Strands(c, {size.x * 0.05f, size.y * 0.08f, size.x * 0.9f, size.y * 0.84f},
                static_cast<int>(size.x * size.y * 60), 31, size.y * 0.16f, size.y * 0.025f, 0.1f);
        // A shaded bottom edge and two strings.
        c.Rectangle({size.x * 0.04f, size.y * 0.04f, size.x * 0.92f, size.y * 0.12f},
                    Paint::Solid(Color(0.66f, 0.46f, 0.12f, 0.35f)));
        for (float f : {0.3f, 0.7f})
            c.Line({size.x * f, size.y * 0.03f}, {size.x * f, size.y * 0.97f}, size.x * 0.035f, kTwine);
    });
}

const engine::Sprite& CutLine(Vec2 size) {
    const float pad = 0.18f;
    // The picture is larger than the requested size by the pad on each side, which gives the glow
    // and the dashes room. The centre pivot still marks the middle of the rectangle itself.
    const Vec2 full{size.x + 2 * pad, size.y + 2 * pad};
    return Art::Compose(Art::SizedName("straw:cut_line", size), full, {0.5f, 0.5f}, [size, pad](Canvas& c) {
        const Rect r{pad, pad, size.x, size.y};
        // The soft glow is drawn 0.08 outside the rectangle, and before the dashes so that they
        // stay bright on top.
        c.RoundRect({r.x - 0.08f, r.y - 0.08f, r.width + 0.16f, r.height + 0.16f}, 0.12f,
                    Paint::Stroke(Color(1, 1, 0.85f, 0.45f), 0.16f));
        // Dashes along the four sides.
        const Vec2 corners[5] = {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y},
                                 {r.x, r.y + r.height}};
        for (int s = 0; s < 4; ++s) {
            const Vec2 a = corners[s], b = corners[s + 1];
            const float len = (b - a).Magnitude();
            // At least two pieces are used, so a very short side still gets one dash over its
            // first half. A side of 2 gives nine pieces, of which five are drawn, and so ends on a
            // dash.
            const int n = std::max(2, static_cast<int>(len / 0.22f));
            for (int i = 0; i < n; i += 2) {
                const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
                c.Line(a + (b - a) * t0, a + (b - a) * t1, 0.07f, Color::Hex(0xFFFFFF));
            }
        }
    });
}

const engine::Sprite& HouseWalls(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:walls", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        // Bales laid like bricks, rows staggered.
        const int rows = 4;
        const float bh = size.y / rows;
        const float bw = size.x / 3;
        for (int row = 0; row < rows; ++row) {
            const float y = static_cast<float>(row) * bh;
            // Odd rows start half a bale to the left. With a width of 3.6 the bales are 1.2 wide,
            // and such a row is cut to pieces from 0 to 0.6, 0.6 to 1.8, 1.8 to 3.0 and 3.0 to
            // 3.6.
            const float shift = row % 2 ? -bw / 2 : 0;
            for (float x = shift; x < size.x; x += bw) {
                const float x0 = std::fmax(x, 0), x1 = std::fmin(x + bw, size.x);
                // Drops slivers. Rounding can leave x slightly under the full width after the last
                // bale, and without this check that remainder would go on to a rectangle of
                // negative width.
                if (x1 - x0 < 0.1f) continue;
                const Rect b{x0 + 0.03f, y + 0.03f, x1 - x0 - 0.06f, bh - 0.06f};
                c.RoundRect(b, 0.1f, Paint::VerticalGradient(kStrawLight, kStraw).WithOutline(kStrawShade, 0.04f));
                // The salt mixes the row with the bale's x, so neighbouring bales don't repeat the
                // same strands.
                Strands(c, {b.x + 0.05f, b.y + 0.05f, b.width - 0.1f, b.height - 0.1f}, static_cast<int>(b.width * b.height * 50),
                        row * 7 + static_cast<int>(x * 10), 0.18f, 0.025f, 0.1f);
                c.Line({b.x + b.width * 0.5f, b.y + 0.02f}, {b.x + b.width * 0.5f, b.y + b.height - 0.02f}, 0.05f, kTwine);
            }
        }
    });
}

const engine::Sprite& HouseRoof(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:roof", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        const float w = size.x, h = size.y;
        c.Polygon({{0, 0.15f}, {w, 0.15f}, {w * 0.5f, h}},
                  Paint::VerticalGradient(Color::Hex(0xE2B04A), Color::Hex(0xB98228))
                      .WithOutline(Color::Hex(0x8A5E1C), 0.05f));
        // Thatch: strands combed down from the ridge, each inside the roof's slopes.
        const auto half = [w, h](float y) { return 0.5f * w * (h - y) / (h - 0.15f); };
        for (int i = 0; i < 70; ++i) {
            const float f = Hash(i, 41) - 0.5f;
            const float top = h * (0.3f + 0.6f * Hash(i, 42));
            const float end = std::fmax(0.25f, top - h * 0.4f);
            // f * 1.8 lies between -0.9 and 0.9, the strand's share of the half width. Using the
            // same share at both ends keeps the strand within the slopes and makes it fan out from
            // the ridge.
            const float x = w * 0.5f + f * 1.8f * half(top);
            const float x2 = w * 0.5f + f * 1.8f * half(end);
            c.Line({x, top}, {x2, end}, 0.04f, Mix(Color::Hex(0x9C6B22), kStrawLight, Hash(i, 43)));
        }
        // A fringe along the eaves, hanging from 0.3 down to 0.02 and so covering the straight
        // base line at 0.15.
        for (float x = 0.1f; x < w; x += 0.16f)
            c.Line({x, 0.3f}, {x + 0.04f, 0.02f}, 0.07f, Mix(kStrawDark, kStraw, Hash(static_cast<int>(x * 50), 44)));
    });
}

const engine::Sprite& HouseRidge(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:ridge", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        const float w = size.x, h = size.y;
        // A tied sheaf crowning the roof.
        for (int i = 0; i < 15; ++i) {
            // Built like Sheaf, but with 15 stalks and a wider top: 30% of the width at the foot,
            // 95% at the tips, crossing at 45% of the height.
            const float f = static_cast<float>(i) / 14 - 0.5f;
            const Color col = Mix(kStrawDark, kStrawLight, Hash(i, 51));
            c.Line({w * 0.5f + f * w * 0.3f, h * 0.05f}, {w * 0.5f, h * 0.45f}, 0.06f, col);
            c.Line({w * 0.5f, h * 0.45f}, {w * 0.5f + f * w * 0.95f, h * 0.95f}, 0.06f, col);
        }
        // The band and the red knot are both centred on the crossing point, so they must follow
        // the stalks.
        c.RoundRect({w * 0.36f, h * 0.38f, w * 0.28f, h * 0.14f}, 0.05f, Paint::Solid(kTwine));
        c.Circle({w * 0.5f, h * 0.45f}, h * 0.06f, Paint::Solid(Color::Hex(0xE53935)));
    });
}

const engine::Sprite& Window(int style, float s) {
    const Vec2 size{s, s};
    return Art::Compose(Art::SizedName("straw:window", size, style), size, {0.5f, 0.5f}, [s, style](Canvas& c) {
        const Vec2 m{s / 2, s / 2};
        const Color frames[4] = {Color::Hex(0x6D4C41), Color::Hex(0x2E7D32), Color::Hex(0x1565C0),
                                 Color::Hex(0xC62828)};
        // Styles 1 to 4 pick entries 0 to 3. The mask keeps other numbers inside the array as
        // well: style 5 takes the first colour again, though its shape is the round one from the
        // default case.
        const Color frame = frames[(style - 1) & 3];
        const Paint glass = Paint::VerticalGradient(Color::Hex(0xBBE3FA), Color::Hex(0x7FB8E6));
        switch (style) {
            case 2:  // square with a cross
                c.RoundRect({s * 0.08f, s * 0.08f, s * 0.84f, s * 0.84f}, s * 0.08f, glass.WithOutline(frame, s * 0.09f));
                c.Line({m.x, s * 0.12f}, {m.x, s * 0.88f}, s * 0.07f, frame);
                c.Line({s * 0.12f, m.y}, {s * 0.88f, m.y}, s * 0.07f, frame);
                break;
            case 3:  // arched top with shutters
                c.Rectangle({s * 0.02f, s * 0.1f, s * 0.16f, s * 0.6f}, Paint::Solid(frame));
                c.Rectangle({s * 0.82f, s * 0.1f, s * 0.16f, s * 0.6f}, Paint::Solid(frame));
                // The corner radius is half the pane's width, which turns the ends into full half
                // circles.
                c.RoundRect({s * 0.2f, s * 0.08f, s * 0.6f, s * 0.84f}, s * 0.3f, glass.WithOutline(frame, s * 0.07f));
                c.Line({m.x, s * 0.1f}, {m.x, s * 0.9f}, s * 0.05f, frame);
                break;
            case 4:  // a flower box under a square pane
                c.RoundRect({s * 0.12f, s * 0.28f, s * 0.76f, s * 0.66f}, s * 0.06f, glass.WithOutline(frame, s * 0.08f));
                c.Rectangle({s * 0.06f, s * 0.06f, s * 0.88f, s * 0.2f}, Paint::Solid(Color::Hex(0x8D6E63)));
                // The blooms stand on the upper edge of the box at 0.2, 0.4, 0.6 and 0.8 of the
                // width, alternating yellow and pink.
                for (int i = 0; i < 4; ++i)
                    c.Circle({s * (0.2f + 0.2f * static_cast<float>(i)), s * 0.27f}, s * 0.07f,
                             Paint::Solid(i % 2 ? Color::Hex(0xF06292) : Color::Hex(0xFFEB3B)));
                break;
            default:  // round
                c.Circle(m, s * 0.45f, glass.WithOutline(frame, s * 0.1f));
                c.Line({m.x, s * 0.1f}, {m.x, s * 0.9f}, s * 0.06f, frame);
                c.Line({s * 0.1f, m.y}, {s * 0.9f, m.y}, s * 0.06f, frame);
                break;
        }
        // The glint goes on after the switch, so it lies over the glass and bars of whichever
        // style was drawn.
        c.Ellipse({m.x - s * 0.18f, m.y + s * 0.18f}, {s * 0.08f, s * 0.05f}, Paint::Solid(Color(1, 1, 1, 0.6f)));
    });
}

const engine::Sprite& Door(int style, Vec2 size) {
    return Art::Compose(Art::SizedName("straw:door", size, style), size, {0.5f, 0.0f}, [size, style](Canvas& c) {
        const float w = size.x, h = size.y;
        const Color woods[4] = {Color::Hex(0x8D6E63), Color::Hex(0x5D8A3A), Color::Hex(0x3F7CC4),
                                Color::Hex(0xC0504D)};
        // Same lookup as in Window, so one style number gives a window and a door with matching
        // places in their colour tables.
        const Color wood = woods[(style - 1) & 3];
        const Color dark = Mix(wood, Color::Hex(0x000000), 0.35f);
        const float round = style == 2 ? w * 0.5f : (style == 3 ? w * 0.15f : w * 0.3f);
        c.RoundRect({0, 0, w, h + round}, round, Paint::Solid(wood).WithOutline(dark, w * 0.06f));
        c.Rectangle({0, 0, w, w * 0.06f}, Paint::Solid(dark));
        // Style 3 has two planks and one seam in the middle; the others have three planks with
        // seams at one third and two thirds.
        const int planks = style == 3 ? 2 : 3;
        for (int i = 1; i < planks; ++i) {
            const float x = w * static_cast<float>(i) / planks;
            c.Line({x, w * 0.08f}, {x, h * 0.92f}, w * 0.03f, dark);
        }
        if (style == 4) c.Circle({w * 0.5f, h * 0.72f}, w * 0.16f, Paint::Solid(Color::Hex(0xFFE082)).WithOutline(dark, w * 0.04f));
        c.Circle({w * 0.78f, h * 0.45f}, w * 0.07f, Paint::Solid(Color::Hex(0xFFD54F)));
    });
}

// Stands on the foot of its stalk. `variant` changes only how far the stalk leans, by at most 15%
// of the picture's width to either side; the head moves sideways with it and stays upright.
const engine::Sprite& Ear(float height, int variant) {
    const Vec2 size{height * 0.3f, height};
    return Art::Compose(Art::SizedName("straw:ear", size, variant), size, {0.5f, 0.0f},
                        [size, variant](Canvas& c) {
                            const float mx = size.x / 2, h = size.y;
                            const float bend = (Hash(variant, 61) - 0.5f) * size.x * 0.3f;
                            // The stalk with a leaf, then the head's awns.
                            c.Line({mx, 0}, {mx + bend, h * 0.62f}, size.x * 0.07f, Color::Hex(0xC9A23A));
                            c.Polygon({{mx, h * 0.2f}, {mx - size.x * 0.42f, h * 0.42f}, {mx - size.x * 0.05f, h * 0.28f}},
                                      Paint::Solid(Color::Hex(0xD8B04A)));
                            const float top = h * 0.98f;
                            for (int i = 0; i < 7; ++i) {
                                // Seven pairs of awns climb the head in equal steps. They come
                                // before the spine and the grains, which cover their roots.
                                const float y = h * 0.62f + (top - h * 0.62f) * static_cast<float>(i) / 7;
                                for (float s : {-1.0f, 1.0f})
                                    c.Line({mx + bend, y}, {mx + bend + s * size.x * 0.45f, y + h * 0.12f},
                                           size.x * 0.025f, Color::Hex(0xE8C868));
                            }
                            // Starts at 0.6 of the height, slightly below the stalk's end at 0.62,
                            // so no gap shows where the two meet.
                            c.Line({mx + bend, h * 0.6f}, {mx + bend, top}, size.x * 0.06f, Color::Hex(0xD4AC3C));
                            // The head: rows of small grains either side of the spine.
                            for (int i = 0; i < 6; ++i) {
                                const float y = h * 0.64f + (top - h * 0.66f) * static_cast<float>(i) / 6;
                                // Grains shrink towards the tip, from 16% of the width in the
                                // lowest row to 10% in the sixth, which tapers the head.
                                const float r = size.x * (0.16f - 0.012f * static_cast<float>(i));
                                for (float s : {-1.0f, 1.0f})
                                    c.Ellipse({mx + bend + s * r * 0.8f, y + r * 0.6f}, {r * 0.75f, r * 1.15f},
                                              Paint::Solid(Color::Hex(0xE3B84E)).WithOutline(Color::Hex(0xB88A2A), r * 0.15f));
                            }
                        });
}

const engine::Sprite& Grain(float length) {
    const Vec2 size{length * 0.62f, length};
    return Art::Compose(Art::SizedName("straw:grain", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        // The radii stop a little short of half the size, leaving room for the outline.
        c.Ellipse({size.x / 2, size.y / 2}, {size.x * 0.46f, size.y * 0.47f},
                  Paint::VerticalGradient(Color::Hex(0xF7D978), Color::Hex(0xC98B2A))
                      .WithOutline(Color::Hex(0x9A6418), size.x * 0.08f));
        c.Line({size.x / 2, size.y * 0.18f}, {size.x / 2, size.y * 0.82f}, size.x * 0.07f,
               Color(0.6f, 0.38f, 0.1f, 0.6f));
        c.Ellipse({size.x * 0.36f, size.y * 0.66f}, {size.x * 0.1f, size.y * 0.12f}, Paint::Solid(Color(1, 1, 1, 0.55f)));
    });
}

namespace {

// Lays ellipses 0.24 wide on a pitch of 0.24, so they touch, and shifts odd rows by half of that.
// The stitches have a fixed size: a larger basket gets more of them, not bigger ones. Odd rows
// take colour `a`, even rows `b`.
void Weave(Canvas& c, Rect r, Color a, Color b) {
    const float rowH = 0.16f;
    int row = 0;
    for (float y = r.y; y < r.y + r.height - 0.02f; y += rowH, ++row) {
        for (float x = r.x + (row % 2 ? 0.12f : 0); x < r.x + r.width; x += 0.24f)
            c.Ellipse({x + 0.06f, y + rowH / 2}, {0.12f, rowH * 0.42f}, Paint::Solid(row % 2 ? a : b));
    }
}

}  // namespace

// Shares its size convention and bottom-middle pivot with BasketFront, so the two line up at the
// same position. Things drawn between them appear to lie in the basket.
const engine::Sprite& BasketBack(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:basket_back", size), size, {0.5f, 0.0f}, [size](Canvas& c) {
        // The inside of the far rim, seen over the front.
        c.Ellipse({size.x / 2, size.y * 0.86f}, {size.x * 0.5f, size.y * 0.14f}, Paint::Solid(Color::Hex(0x6D4323)));
        c.Ellipse({size.x / 2, size.y * 0.84f}, {size.x * 0.44f, size.y * 0.1f}, Paint::Solid(Color::Hex(0x4E2E16)));
    });
}

const engine::Sprite& BasketFront(Vec2 size) {
    return Art::Compose(Art::SizedName("straw:basket_front", size), size, {0.5f, 0.0f}, [size](Canvas& c) {
        const float w = size.x, h = size.y;
        const std::vector<Vec2> body = {{w * 0.1f, 0}, {w * 0.9f, 0}, {w, h * 0.84f}, {0, h * 0.84f}};
        c.Polygon(body, Paint::VerticalGradient(Color::Hex(0xC08A4E), Color::Hex(0x8A5A2C)));
        // Whole rows are drawn, so the last may rise above the given rectangle. With h = 1 it
        // starts at 0.68 and reaches 0.84, which the rim drawn next hides, as it spans 0.76 to
        // 0.90.
        Weave(c, {w * 0.08f, h * 0.04f, w * 0.84f, h * 0.76f}, Color::Hex(0xB47A3E), Color::Hex(0xD29A5A));
        c.RoundRect({-0.02f, h * 0.76f, w + 0.04f, h * 0.14f}, h * 0.07f,
                    Paint::Solid(Color::Hex(0xA0693A)).WithOutline(Color::Hex(0x6D4323), 0.04f));
    });
}

const engine::Sprite& Gust(Vec2 size, int variant) {
    return Art::Compose(Art::SizedName("straw:gust", size, variant), size, {0.5f, 0.5f}, [size, variant](Canvas& c) {
        const Color air(1, 1, 1, 0.75f);
        for (int k = 0; k < 3; ++k) {
            // The three streaks lie at a quarter, a half and three quarters of the height, all
            // moved 0.1 up for odd variants and 0.1 down for even ones.
            const float y = size.y * (0.25f + 0.25f * static_cast<float>(k)) + (variant % 2 ? 0.1f : -0.1f);
            const float x0 = size.x * (0.05f + 0.12f * Hash(k, 70 + variant));
            const float x1 = size.x * (0.7f + 0.25f * Hash(k, 71 + variant));
            const int steps = 24;
            Vec2 last{x0, y};
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / steps;
                // Each streak makes one full wave along its length; adding k starts the three at
                // different points of the wave.
                const Vec2 p{x0 + (x1 - x0) * t, y + std::sin(t * 6.2831853f + static_cast<float>(k)) * size.y * 0.06f};
                // The stroke thins along the way to 40% of its starting width, so the streak fades
                // towards the curl.
                c.Line(last, p, size.y * 0.035f * (1 - 0.6f * t), air);
                last = p;
            }
            // A curl at the end.
            const float r = size.y * 0.07f;
            for (int i = 0; i < 12; ++i) {
                // Twelve steps of 0.45 radians turn the curl by 5.4, somewhat less than a full
                // circle, while its radius shrinks to a quarter. At angle 0 the formula gives
                // exactly `last`, so the curl joins the end of the streak.
                const float a0 = static_cast<float>(i) * 0.45f, a1 = a0 + 0.45f;
                const float r0 = r * (1 - static_cast<float>(i) / 16), r1 = r * (1 - static_cast<float>(i + 1) / 16);
                c.Line({last.x + r0 * std::sin(a0), last.y + r - r0 * std::cos(a0)},
                       {last.x + r1 * std::sin(a1), last.y + r - r1 * std::cos(a1)}, size.y * 0.02f, air);
            }
        }
    });
}

}  // namespace straw_art
