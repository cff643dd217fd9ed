/*
 * Draws hand tools, nails, timber, cut marks and yard scenery out of plain shapes, one function to
 * a picture. Each function hands Art::Compose a name, a canvas size, a pivot given as a fraction
 * of that size, and a lambda that paints with x to the right and y up. Arguments that change a
 * picture also go into its name through SizedName, so a new parameter belongs there too. Shapes
 * painted later cover earlier ones, which makes the order inside a lambda part of the picture. The
 * functions share only the colour constants and, for planks, the Grain helper.
 */
#include "content/art/carpentry.h"

#include <cmath>
#include <string>
#include <vector>
#include "content/art/art_kit.h"

namespace carpentry_art {
namespace {

using namespace art_kit::drawing;

// Steel comes in three steps: the first two are the ends of gradients, the third is for outlines.
const Color kSteel = Color::Hex(0xC9D3DA);
const Color kSteelDark = Color::Hex(0x6E7B85);
const Color kSteelEdge = Color::Hex(0x4A555E);
// Sawn wood runs from kWoodLight to kWood in gradients, with kWoodDark for edges and shaded parts.
const Color kWood = Color::Hex(0xD9A566);
const Color kWoodLight = Color::Hex(0xEBC48C);
const Color kWoodDark = Color::Hex(0x9A6331);
const Color kBark = Color::Hex(0x6B4424);
const Color kBarkDark = Color::Hex(0x48301A);
const Color kHandle = Color::Hex(0xC0392B);
const Color kHandleDark = Color::Hex(0x8E2A20);

// Wavy grain lines across a wooden rectangle.
void Grain(Canvas& c, Rect r, int variant, Color line) {
    // About one line for each 0.16 of height, but at least two: a height of 0.7 gives 4, a height
    // of 0.2 still gives 2.
    const int lines = std::max(2, static_cast<int>(r.height / 0.16f));
    for (int i = 0; i < lines; ++i) {
        // The added half puts each line in the middle of its own band, so four lines lie at 1/8,
        // 3/8, 5/8 and 7/8 of the height and none runs on the edge.
        const float y = r.y + r.height * (static_cast<float>(i) + 0.5f) / static_cast<float>(lines);
        const float phase = static_cast<float>(variant * 3 + i) * 1.7f;
        Vec2 prev{r.x + 0.08f, y};
        // Segments are about 0.25 long, with at least four so that a short piece still shows a
        // curve. The lines keep 0.08 clear at both ends, so the width has to be above 0.16.
        const int steps = std::max(4, static_cast<int>(r.width / 0.25f));
        for (int s = 1; s <= steps; ++s) {
            const float x = r.x + 0.08f + (r.width - 0.16f) * static_cast<float>(s) / static_cast<float>(steps);
            const Vec2 p{x, y + 0.025f * std::sin(x * 2.3f + phase)};
            c.Line(prev, p, 0.018f, line);
            prev = p;
        }
    }
    // A knot or two.
    const float kx = r.x + r.width * (0.3f + 0.4f * static_cast<float>((variant * 37) % 10) / 10.0f);
    // The remainder spreads the knot between 0.3 and 0.66 of the width: variant 0 puts it at 0.3,
    // variant 1 at 0.58, variant 2 at 0.46. The places repeat after ten variants.
    c.Ellipse({kx, r.y + r.height * 0.5f}, {0.09f, 0.05f}, Paint::Stroke(line, 0.02f));
}

}  // namespace

const engine::Sprite& Saw() {
    const Vec2 size{2.9f, 1.15f};
    // The pivot in canvas units, on the blade's lower edge at y = 0.12 and halfway along it.
    // Dividing by the size below turns it into a fraction, so the saw stays put on its teeth if
    // the canvas grows.
    const Vec2 teeth{1.05f, 0.12f};
    return Art::Compose("carpentry:saw", size, {teeth.x / size.x, teeth.y / size.y}, [](Canvas& c) {
        // The blade: narrow at the tip, deep at the heel.
        const std::vector<Vec2> blade = {{0.06f, 0.12f}, {2.05f, 0.12f}, {2.05f, 0.92f}, {0.06f, 0.42f}};
        // The teeth that follow start at y = 0.13, 0.01 inside the blade, so no gap shows between
        // them and its edge. Eighteen fit, the last starting at x = 1.95, and the handle hides the
        // end of the row.
        c.Polygon(blade, Paint::VerticalGradient(Color::Hex(0xEEF3F6), kSteel).WithOutline(kSteelDark, 0.035f));
        // The teeth along the bottom edge.
        for (float x = 0.08f; x < 2.02f; x += 0.11f)
            c.Polygon({{x, 0.13f}, {x + 0.11f, 0.13f}, {x + 0.03f, 0.02f}}, Paint::Solid(kSteelDark));
        // A shine along the back and the maker's rivets near the heel.
        c.Line({0.25f, 0.44f}, {1.9f, 0.84f}, 0.04f, Color(1, 1, 1, 0.7f));
        // The wooden handle with its hand hole.
        const std::vector<Vec2> handle = {{1.9f, 0.16f}, {2.55f, 0.1f}, {2.86f, 0.55f},
                                          {2.7f, 1.1f},  {2.05f, 1.1f}, {1.9f, 0.92f}};
        // Starts at x = 1.9 while the blade runs on to 2.05, so the handle has to come after the
        // blade to cover its heel.
        c.Polygon(handle, Paint::VerticalGradient(kHandle, kHandleDark).WithOutline(Color::Hex(0x5E1C15), 0.04f));
        c.Ellipse({2.38f, 0.62f}, {0.2f, 0.25f}, Paint::Solid(Color::Clear()));
        c.Ellipse({2.38f, 0.62f}, {0.2f, 0.25f}, Paint::Stroke(Color::Hex(0x5E1C15), 0.035f));
        // Both rivets sit at x = 2.0, inside the strip from 1.9 to 2.05 where handle and blade
        // overlap.
        for (float y : {0.35f, 0.8f}) c.Circle({2.0f, y}, 0.045f, Paint::Solid(Color::Hex(0xF4D03F)));
    });
}

// Everything is placed from the grip, which is also the pivot. The head's x comes from
// kHammerFace, so code that aims the face with that constant agrees with the picture.
const engine::Sprite& Hammer() {
    const Vec2 size{2.55f, 1.1f};
    const Vec2 grip{2.25f, 0.62f};
    return Art::Compose("carpentry:hammer", size, {grip.x / size.x, grip.y / size.y}, [grip](Canvas& c) {
        // The handle, then its rubber grip.
        c.Line({0.35f, grip.y}, {grip.x + 0.22f, grip.y}, 0.2f, kWoodDark);
        // A thinner line over the dark one leaves a rim of 0.03 on both sides, which serves as the
        // outline.
        c.Line({0.35f, grip.y}, {grip.x + 0.2f, grip.y}, 0.14f, kWood);
        c.Line({grip.x - 0.55f, grip.y}, {grip.x + 0.22f, grip.y}, 0.24f, Color::Hex(0x2E86DE));
        // The head: a steel block across the handle's end, its face down, claw up.
        const float hx = grip.x + kHammerFace.x;  // the face's x
        // With hx = 2.25 - 2.0 = 0.25 the block spans x from 0.05 to 0.45 and hides the handle's
        // end at 0.35.
        c.RoundRect({hx - 0.2f, 0.2f, 0.4f, 0.62f}, 0.06f,
                    Paint::HorizontalGradient(kSteel, kSteelDark).WithOutline(kSteelEdge, 0.035f));
        // The striking face. Its lower edge at y = 0.1 is grip.y + kHammerFace.y = 0.62 - 0.52,
        // but it is written as a plain number, so a change to kHammerFace.y has to be repeated
        // here.
        c.RoundRect({hx - 0.24f, 0.1f, 0.48f, 0.16f}, 0.04f, Paint::Solid(kSteelDark).WithOutline(kSteelEdge, 0.03f));
        c.Polygon({{hx - 0.16f, 0.8f}, {hx + 0.16f, 0.8f}, {hx + 0.05f, 1.06f}, {hx - 0.28f, 1.02f}},
                  Paint::Solid(kSteelDark).WithOutline(kSteelEdge, 0.03f));
        c.Line({hx - 0.1f, 0.3f}, {hx - 0.1f, 0.7f}, 0.04f, Color(1, 1, 1, 0.6f));
    });
}

// The colour is packed into one number for the name, eight bits to a channel: (1, 0.5, 0) becomes
// 255 * 65536 + 127 * 256 = 16744192. This needs channels from 0 to 1, since a larger one would
// spill into its neighbour.
const engine::Sprite& Brush(Color paint) {
    const Vec2 size{0.85f, 2.2f};
    return Art::Compose(Art::SizedName("carpentry:brush", size, static_cast<int>(paint.r * 255) * 65536 +
                                                                   static_cast<int>(paint.g * 255) * 256 +
                                                                   static_cast<int>(paint.b * 255)),
                        size, {0.5f, 0.02f}, [paint](Canvas& c) {
                            // The handle tapers up to a rounded end with a hole.
                            c.Polygon({{0.27f, 0.8f}, {0.58f, 0.8f}, {0.52f, 2.1f}, {0.33f, 2.1f}},
                                      Paint::HorizontalGradient(kWoodLight, kWoodDark).WithOutline(kWoodDark, 0.03f));
                            // Rounds off the handle: the circle is 0.2 across, close to the 0.19
                            // width of the taper's top, and ends at 2.18, just below the canvas
                            // edge.
                            c.Circle({0.425f, 2.08f}, 0.1f, Paint::Solid(kWoodDark));
                            c.Circle({0.425f, 1.95f}, 0.035f, Paint::Solid(Color::Hex(0x5A3A1E)));
                            // The steel band.
                            c.RoundRect({0.14f, 0.55f, 0.57f, 0.3f}, 0.05f,
                                        Paint::HorizontalGradient(kSteel, kSteelDark).WithOutline(kSteelEdge, 0.03f));
                            // The bristles, wet with paint at their tips.
                            c.Polygon({{0.16f, 0.56f}, {0.69f, 0.56f}, {0.74f, 0.02f}, {0.11f, 0.02f}},
                                      Paint::VerticalGradient(Color::Hex(0xE8D3A9), Color::Hex(0xC9A86B)));
                            // Covers the bristles from the tips up to y = 0.3 and follows their
                            // slanted sides, leaving the part up to the band dry.
                            c.Polygon({{0.13f, 0.3f}, {0.72f, 0.3f}, {0.74f, 0.02f}, {0.11f, 0.02f}},
                                      Paint::Solid(paint));
                            // Six hair lines, kept between y = 0.33 and 0.5 so that they mark only
                            // the dry bristles and stay off the paint.
                            for (float x = 0.2f; x < 0.7f; x += 0.09f)
                                c.Line({x, 0.5f}, {x + 0.01f, 0.33f}, 0.015f, Color::Hex(0xA88A55));
                        });
}

// The edge looks soft because three discs of growing opacity lie on each other, with no blur
// involved. Colour and diameter both enter the name, the colour packed as in Brush.
const engine::Sprite& PaintDab(Color paint, float diameter) {
    const Vec2 size{diameter, diameter};
    return Art::Compose(Art::SizedName("carpentry:paint_dab", size, static_cast<int>(paint.r * 255) * 65536 +
                                                                        static_cast<int>(paint.g * 255) * 256 +
                                                                        static_cast<int>(paint.b * 255)),
                        size, {0.5f, 0.5f}, [paint, diameter](Canvas& c) {
                            const float r = diameter / 2;
                            // The radii scale with the diameter: a dab 1 wide gets discs of 0.49,
                            // 0.4 and 0.3, and only the innermost has the paint's own colour
                            // unchanged.
                            c.Circle({r, r}, r * 0.98f, Paint::Solid(paint.WithAlpha(0.55f)));
                            c.Circle({r, r}, r * 0.8f, Paint::Solid(paint.WithAlpha(0.9f)));
                            c.Circle({r, r}, r * 0.6f, Paint::Solid(paint));
                        });
}

const engine::Sprite& NailLying() {
    return Art::Compose("carpentry:nail_lying", {1.3f, 0.4f}, {0.5f, 0.5f}, [](Canvas& c) {
        // The shaft is symmetric about y = 0.2, the pivot's height, and narrows to its point at x
        // = 1.27.
        c.Polygon({{0.2f, 0.25f}, {1.05f, 0.24f}, {1.27f, 0.2f}, {1.05f, 0.16f}, {0.2f, 0.15f}},
                  Paint::VerticalGradient(kSteel, kSteelDark).WithOutline(kSteelEdge, 0.025f));
        // Painted after the shaft, whose blunt end at x = 0.2 disappears under the head's right
        // edge at 0.22.
        c.RoundRect({0.06f, 0.03f, 0.16f, 0.34f}, 0.05f,
                    Paint::HorizontalGradient(kSteel, kSteelDark).WithOutline(kSteelEdge, 0.025f));
        c.Line({0.3f, 0.235f}, {1.0f, 0.228f}, 0.02f, Color(1, 1, 1, 0.7f));
    });
}

const engine::Sprite& NailHead() {
    return Art::Compose("carpentry:nail_head", {0.36f, 0.36f}, {0.5f, 0.5f}, [](Canvas& c) {
        // The shadow is 0.01 larger in radius than the head and shifted right and down, so it
        // shows mainly at the lower right, opposite the highlight at the upper left.
        c.Circle({0.19f, 0.17f}, 0.16f, Paint::Solid(Color(0, 0, 0, 0.3f)));
        c.Circle({0.18f, 0.18f}, 0.15f,
                 Paint::VerticalGradient(Color::Hex(0xE4EBEF), kSteelDark).WithOutline(kSteelEdge, 0.025f));
        c.Circle({0.14f, 0.22f}, 0.04f, Paint::Solid(Color(1, 1, 1, 0.8f)));
    });
}

const engine::Sprite& Plank(Vec2 size, int variant) {
    return Art::Compose(Art::SizedName("carpentry:plank", size, variant), size, {0.5f, 0.5f},
                        [size, variant](Canvas& c) {
                            // A small inset that the grain and the end strips are measured from as
                            // well, so they move along if it changes.
                            const Rect r{0.01f, 0.01f, size.x - 0.02f, size.y - 0.02f};
                            c.RoundRect(r, 0.05f,
                                        Paint::VerticalGradient(kWoodLight, kWood).WithOutline(kWoodDark, 0.035f));
                            // A plank of 2 by 0.5 leaves a grain area of 1.88 by 0.4, which gives
                            // two lines of seven segments. Grain adds its own end margins, so the
                            // lines stop 0.05 short of the pale end strips.
                            Grain(c, {r.x + 0.05f, r.y + 0.04f, r.width - 0.1f, r.height - 0.08f}, variant,
                                  Color(0.55f, 0.35f, 0.18f, 0.45f));
                            // The sawn ends are lighter.
                            c.Rectangle({r.x + 0.03f, r.y + 0.03f, 0.05f, r.height - 0.06f},
                                        Paint::Solid(Color::Hex(0xF3D9AE)));
                            // Mirrors the left strip: both lie 0.03 inside the plank and are 0.05
                            // wide.
                            c.Rectangle({r.x + r.width - 0.08f, r.y + 0.03f, 0.05f, r.height - 0.06f},
                                        Paint::Solid(Color::Hex(0xF3D9AE)));
                        });
}

const engine::Sprite& Post(Vec2 size) {
    return Art::Compose(Art::SizedName("carpentry:post", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        // The point's height follows the width, so posts of different heights keep the same slope.
        // A post of 0.5 by 2 has its shoulders at y = 1.7 and its top at 1.98. The height has to
        // be well above this value to leave a shaft.
        const float tip = size.x * 0.6f;
        c.Polygon({{0.02f, 0.02f},
                   {size.x - 0.02f, 0.02f},
                   {size.x - 0.02f, size.y - tip},
                   {size.x / 2, size.y - 0.02f},
                   {0.02f, size.y - tip}},
                  Paint::HorizontalGradient(kWoodLight, kWood).WithOutline(kWoodDark, 0.035f));
        // Three grain lines at 0.28, 0.5 and 0.72 of the width, each leaning slightly right and
        // ending 0.05 below the shoulders so that none reaches into the point.
        for (int i = 0; i < 3; ++i) {
            const float x = size.x * (0.28f + 0.22f * static_cast<float>(i));
            c.Line({x, 0.12f}, {x + 0.02f, size.y - tip - 0.05f}, 0.018f, Color(0.55f, 0.35f, 0.18f, 0.4f));
        }
    });
}

const engine::Sprite& BarkCorner(float leg, int sx, int sy) {
    const Vec2 size{leg, leg};
    // Numbers the four corners 0 to 3 to keep their names apart; (1, -1) gives 1 and (-1, 1) gives
    // 2. Only the sign counts, and zero is taken as negative.
    const int variant = (sx > 0 ? 1 : 0) + (sy > 0 ? 2 : 0);
    // The right angle sits at the pivot corner; the long side faces the beam.
    const Vec2 pivot{sx > 0 ? 1.0f : 0.0f, sy > 0 ? 1.0f : 0.0f};
    return Art::Compose(Art::SizedName("carpentry:bark_corner", size, variant), size, pivot,
                        [leg, pivot](Canvas& c) {
                            // The pivot's fractions are 0 or 1, so this is a canvas corner, and
                            // leg minus a coordinate flips to the opposite side. For (1, -1) the
                            // right angle is at (leg, 0), a at (0, 0) and b at (leg, leg).
                            const Vec2 corner{pivot.x * leg, pivot.y * leg};
                            const Vec2 a{leg - corner.x, corner.y};
                            const Vec2 b{corner.x, leg - corner.y};
                            c.Polygon({corner, a, b}, Paint::Solid(kBark).WithOutline(kBarkDark, 0.04f));
                            // Rough bark furrows.
                            for (int i = 1; i < 4; ++i) {
                                // Both ends move out equally along their legs, which keeps each
                                // furrow parallel to the long side. At t = 0.75 the shares of the
                                // two legs are 0.6 and 0.1; their sum of 0.7 is below 1, so even
                                // the last furrow stays inside the wedge.
                                const float t = static_cast<float>(i) / 4.0f;
                                const Vec2 p{corner.x + (a.x - corner.x) * t * 0.8f, corner.y + (b.y - corner.y) * 0.1f};
                                const Vec2 q{corner.x + (a.x - corner.x) * 0.1f, corner.y + (b.y - corner.y) * t * 0.8f};
                                c.Line(p, q, 0.03f, kBarkDark);
                            }
                        });
}

const engine::Sprite& BranchStub(Vec2 size) {
    return Art::Compose(Art::SizedName("carpentry:branch_stub", size), size, {0.5f, 0.0f}, [size](Canvas& c) {
        // The foot lies on y = 0, the pivot's height, so the stub stands on its beam without a
        // gap. The sides narrow to 0.56 of the width at the top.
        c.Polygon({{0.02f, 0.0f}, {size.x - 0.02f, 0.0f}, {size.x * 0.78f, size.y - 0.05f}, {size.x * 0.22f, size.y - 0.05f}},
                  Paint::HorizontalGradient(kBark, kBarkDark).WithOutline(kBarkDark, 0.04f));
        // The cut face has a half width of 0.28, matching the narrowed top, and covers its
        // straight edge.
        c.Ellipse({size.x / 2, size.y - 0.07f}, {size.x * 0.28f, 0.07f},
                  Paint::Solid(kWoodLight).WithOutline(kBarkDark, 0.025f));
        c.Ellipse({size.x / 2, size.y - 0.07f}, {size.x * 0.12f, 0.03f}, Paint::Stroke(kWoodDark, 0.015f));
    });
}

const engine::Sprite& Trestle(Vec2 size) {
    return Art::Compose(Art::SizedName("carpentry:trestle", size), size, {0.5f, 1.0f}, [size](Canvas& c) {
        const float w = size.x, h = size.y;
        // Splayed legs, a cross brace and the top bar.
        c.Line({w * 0.12f, 0.05f}, {w * 0.4f, h - 0.15f}, 0.14f, kWoodDark);
        // Both dark legs come before the lighter ones, which are 0.05 thinner and so leave a dark
        // edge on each.
        c.Line({w * 0.88f, 0.05f}, {w * 0.6f, h - 0.15f}, 0.14f, kWoodDark);
        c.Line({w * 0.12f, 0.05f}, {w * 0.4f, h - 0.15f}, 0.09f, kWood);
        c.Line({w * 0.88f, 0.05f}, {w * 0.6f, h - 0.15f}, 0.09f, kWood);
        // The brace ends near the middle of the legs at this height and passes in front of them.
        c.Line({w * 0.22f, h * 0.38f}, {w * 0.78f, h * 0.38f}, 0.1f, kWoodDark);
        // Painted last because the legs end at h - 0.15, inside the bar, which hides their tops.
        c.RoundRect({0.02f, h - 0.22f, w - 0.04f, 0.2f}, 0.04f,
                    Paint::VerticalGradient(kWoodLight, kWood).WithOutline(kWoodDark, 0.03f));
    });
}

const engine::Sprite& CutMark(float length) {
    const Vec2 size{length, 0.12f};
    return Art::Compose(Art::SizedName("carpentry:cut_mark", size), size, {0.5f, 0.5f}, [length](Canvas& c) {
        // Dashes of 0.11 start every 0.2, and the last is cut at length - 0.04. For a length of
        // 0.9 the fifth starts at 0.84 and ends at 0.86 instead of 0.95. Stopping at length - 0.05
        // keeps a dash from getting a negative length.
        for (float x = 0.04f; x < length - 0.05f; x += 0.2f)
            c.Line({x, 0.06f}, {std::fmin(x + 0.11f, length - 0.04f), 0.06f}, 0.05f, Color::Hex(0x3A3A48));
    });
}

const engine::Sprite& CutGlow(float length) {
    // Wider than the cut by 0.25 at each end, so the glow surrounds a CutMark of the same length
    // when both share a centre.
    const Vec2 size{length + 0.5f, 0.6f};
    return Art::Compose(Art::SizedName("carpentry:cut_glow", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        c.RoundRect({0.02f, 0.02f, size.x - 0.04f, size.y - 0.04f}, 0.27f,
                    Paint::Solid(Color(1, 0.93f, 0.35f, 0.35f)));
        // A brighter core inside the faint halo. Its corner radius is half its height of 0.26,
        // which makes the ends fully round.
        c.RoundRect({0.12f, 0.17f, size.x - 0.24f, size.y - 0.34f}, 0.13f,
                    Paint::Solid(Color(1, 0.97f, 0.6f, 0.75f)));
        // The same dash length and spacing as in CutMark, so the red dashes fall almost exactly on
        // the pencil ones, only 0.02 further left.
        for (float x = 0.27f; x < size.x - 0.3f; x += 0.2f)
            c.Line({x, 0.3f}, {std::fmin(x + 0.11f, size.x - 0.27f), 0.3f}, 0.06f, Color::Hex(0xE74C3C));
    });
}

const engine::Sprite& Kerf(float length) {
    const Vec2 size{length, 0.1f};
    return Art::Compose(Art::SizedName("carpentry:kerf", size), size, {0.5f, 0.5f}, [length](Canvas& c) {
        c.Line({0.03f, 0.05f}, {length - 0.03f, 0.05f}, 0.07f, Color::Hex(0xF6E3C0));
        // The dark slit runs below the middle of the pale strip but inside it, so light wood shows
        // on both sides and more of it above.
        c.Line({0.03f, 0.035f}, {length - 0.03f, 0.035f}, 0.02f, Color::Hex(0x8A5A2B));
    });
}

const engine::Sprite& NailMark() {
    return Art::Compose("carpentry:nail_mark", {0.34f, 0.34f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Color pencil = Color::Hex(0x3A3A48);
        c.Line({0.06f, 0.06f}, {0.28f, 0.28f}, 0.045f, pencil);
        c.Line({0.06f, 0.28f}, {0.28f, 0.06f}, 0.045f, pencil);
    });
}

const engine::Sprite& HoleGlow() {
    return Art::Compose("carpentry:hole_glow", {0.8f, 0.8f}, {0.5f, 0.5f}, [](Canvas& c) {
        // Halo, ring and hole share the centre that is also the pivot, so the dark dot marks the
        // exact spot.
        c.Circle({0.4f, 0.4f}, 0.38f, Paint::Solid(Color(1, 0.93f, 0.35f, 0.4f)));
        c.Circle({0.4f, 0.4f}, 0.26f, Paint::Stroke(Color::Hex(0xE74C3C), 0.05f));
        c.Circle({0.4f, 0.4f}, 0.07f, Paint::Solid(Color::Hex(0x3A2A1A)));
    });
}

const engine::Sprite& Sawdust() {
    return Art::Compose("carpentry:sawdust", {0.16f, 0.12f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Ellipse({0.08f, 0.06f}, {0.07f, 0.045f}, Paint::Solid(Color::Hex(0xF1D7A6)));
    });
}

const engine::Sprite& LogPile(float width) {
    // The bottom row is three logs of 2r plus 0.1r at each side, 6.2r in all, so every other
    // measure follows from the width. A pile 6.2 wide has r = 1 and is 4.6 high.
    const float r = width / 6.2f;
    const Vec2 size{width, r * 4.6f};
    return Art::Compose(Art::SizedName("carpentry:log_pile", size), size, {0.5f, 0.0f}, [r](Canvas& c) {
        // Three logs below, two on them, one on top, each an end with its rings.
        const Vec2 ends[] = {{r * 1.1f, r * 1.05f}, {r * 3.1f, r * 1.05f}, {r * 5.1f, r * 1.05f},
                             {r * 2.1f, r * 2.75f}, {r * 4.1f, r * 2.75f}, {r * 3.1f, r * 4.45f - r * 0.9f}};
        // The order is bottom to top, so upper logs overlap lower ones. The last is smaller, and
        // its centre at 3.55r with a radius of 0.9r puts its top at 4.45r, under the canvas edge.
        // Moving it in the array means changing the index test too.
        for (int i = 0; i < 6; ++i) {
            const Vec2 e = ends[i];
            const float rr = i == 5 ? r * 0.9f : r;
            c.Circle(e, rr, Paint::Solid(kBark).WithOutline(kBarkDark, 0.04f));
            c.Circle(e, rr * 0.82f, Paint::Solid(kWoodLight));
            c.Circle(e, rr * 0.55f, Paint::Stroke(Color(0.6f, 0.4f, 0.2f, 0.5f), 0.025f));
            c.Circle(e, rr * 0.28f, Paint::Stroke(Color(0.6f, 0.4f, 0.2f, 0.5f), 0.025f));
            c.Circle(e, rr * 0.07f, Paint::Solid(kWoodDark));
        }
    });
}

const engine::Sprite& BarnWall(Vec2 size) {
    return Art::Compose(Art::SizedName("carpentry:barn_wall", size), size, {0.5f, 0.0f}, [size](Canvas& c) {
        const Color red = Color::Hex(0xB03A2E), redDark = Color::Hex(0x8C2B22);
        // A gable end: the wall, its roof edge and vertical boards.
        const float eave = size.y * 0.72f;
        c.Polygon({{0.0f, 0.0f}, {size.x, 0.0f}, {size.x, eave}, {size.x / 2, size.y - 0.05f}, {0.0f, eave}},
                  Paint::VerticalGradient(red, redDark));
        // Board seams up to the roof line above them.
        for (float x = 0.45f; x < size.x; x += 0.45f) {
            // The roof height at x: the last factor is 1 under the peak and 0 at the sides. For a
            // wall of 6 by 5 the eave is 3.6, and at x = 2.25 the factor 0.75 gives 3.6 + 1.35 *
            // 0.75 = 4.61, so the seam ends at 4.41.
            const float top = eave + (size.y - 0.05f - eave) * (1 - std::fabs(x - size.x / 2) / (size.x / 2));
            c.Line({x, 0.0f}, {x, top - 0.2f}, 0.03f, Color(0, 0, 0, 0.18f));
        }
        // The white roof strips start 0.1 outside the wall and meet at the peak. They come after
        // the wall and seams to cover the sloping edge.
        c.Line({-0.1f, eave - 0.1f}, {size.x / 2, size.y - 0.02f}, 0.28f, Color::Hex(0xF5F0E6));
        c.Line({size.x + 0.1f, eave - 0.1f}, {size.x / 2, size.y - 0.02f}, 0.28f, Color::Hex(0xF5F0E6));
        // The big door with its white cross.
        const Rect door{size.x / 2 - size.x * 0.18f, 0.0f, size.x * 0.36f, size.y * 0.5f};
        // Door and cross scale with the wall, while the loft window keeps its size at the eave. A
        // wall 5 high leaves 0.9 between them; at a height near 0.91 they would touch.
        c.Rectangle(door, Paint::Solid(redDark).WithOutline(Color::Hex(0xF5F0E6), 0.12f));
        c.Line({door.x + 0.08f, door.y + 0.08f}, {door.x + door.width - 0.08f, door.y + door.height - 0.08f}, 0.1f,
               Color::Hex(0xF5F0E6));
        c.Line({door.x + door.width - 0.08f, door.y + 0.08f}, {door.x + 0.08f, door.y + door.height - 0.08f}, 0.1f,
               Color::Hex(0xF5F0E6));
        // The hay loft window.
        c.RoundRect({size.x / 2 - 0.4f, eave - 0.2f, 0.8f, 0.7f}, 0.05f,
                    Paint::Solid(Color::Hex(0x5A3A1E)).WithOutline(Color::Hex(0xF5F0E6), 0.08f));
        // Hay fills only the lower part of the opening, leaving the dark loft visible above it.
        c.Rectangle({size.x / 2 - 0.32f, eave - 0.12f, 0.64f, 0.25f}, Paint::Solid(Color::Hex(0xE5C35A)));
    });
}

}  // namespace carpentry_art
