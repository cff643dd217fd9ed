/*
 * Draws the sprites of a beekeeping scene from simple shapes: hives, combs, bees, a smoker, a
 * honey extractor, jars, flowers and a fence. The functions hand Art a name, a size in units, a
 * pivot as a fraction of that size, and the drawing itself, and return the sprite by reference. A
 * name has to carry whatever changes the drawing, such as a variant, frame, level or width. Shapes
 * are painted in order, later ones over earlier ones, with y growing upwards. Several sprites are
 * measured to fit one another, so a size changed in one usually has to change in its partner.
 */
#include "content/art/apiary.h"

#include <cmath>
#include <string>
#include <vector>
#include "content/art/art_kit.h"

namespace apiary_art {
namespace {

using namespace art_kit::drawing;

using engine::mathf::kPi;

const Color kWood = Color::Hex(0xC98E4E);
const Color kWoodDark = Color::Hex(0x8C5A2B);
const Color kWax = Color::Hex(0xF3E2A6);
const Color kHoney = Color::Hex(0xF5A623);
const Color kHoneyLight = Color::Hex(0xFFD05A);
const Color kInk = Color::Hex(0x2B2118);
const Color kMetal = Color::Hex(0xB9C3CC);
const Color kMetalDark = Color::Hex(0x76838F);

std::string Name(const char* what, int variant = 0) {
    return art_kit::Name("apiary", what, variant);
}

// Corners start at 30 degrees and go round in steps of 60, so one corner points straight up. The
// cell is r * sqrt(3) wide and 2 * r high, which is what the spacing in Cells relies on.
std::vector<Vec2> Hexagon(Vec2 c, float r) {
    std::vector<Vec2> p;
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 6 + static_cast<float>(i) * kPi / 3;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

// Cells in rows across a rectangle.
void Cells(Canvas& c, Rect r, float radius, const Paint& p) {
    // Spacing at which hexagons of the full radius would touch: a radius of 0.085 gives columns
    // about 0.147 apart and rows 0.1275 apart.
    const float dx = radius * std::sqrt(3.0f);
    const float dy = radius * 1.5f;
    int row = 0;
    for (float y = r.y + radius * 0.5f; y < r.y + r.height + radius; y += dy, ++row) {
        // Odd rows move half a cell sideways to sit in the notches of the row below.
        const float shift = (row % 2) ? dx * 0.5f : 0;
        // Cells are drawn at 86% of the radius, so the colour beneath shows between them as walls.
        // Both loops run past the right and top sides to leave no bare strip there, so cells spill
        // over the rectangle and the caller must cover that or let the canvas edge cut it.
        for (float x = r.x + shift; x < r.x + r.width + dx; x += dx) c.Polygon(Hexagon({x, y}, radius * 0.86f), p);
    }
}

const Color kHivePaint[3] = {Color::Hex(0xF6E7B0), Color::Hex(0xB8DDF2), Color::Hex(0xF3C2C8)};

}  // namespace

const engine::Sprite& Hive(int variant) {
    // The double remainder keeps the index in 0 to 2 for negative variants too: -1 % 3 is -1, plus
    // 3 is 2, so variant -1 takes the last colour. HiveRoof does the same, so hive and roof of one
    // variant match.
    const Color paint = kHivePaint[((variant % 3) + 3) % 3];
    const Vec2 s = kHiveSize;
    return Art::Compose(Name("hive", variant), s, {0.5f, 0}, [s, paint](Canvas& c) {
        const Color shade = Color::Lerp(paint, kWoodDark, 0.35f);
        // Legs and the landing board.
        c.Rectangle({0.25f, 0, 0.16f, 0.35f}, Paint::Solid(kWoodDark));
        // Mirrors the left leg, whose outer part ends at 0.25 + 0.16 = 0.41 from its side.
        c.Rectangle({s.x - 0.41f, 0, 0.16f, 0.35f}, Paint::Solid(kWoodDark));
        c.RoundRect({0.08f, 0.28f, s.x - 0.16f, 0.14f}, 0.05f, Paint::Solid(kWood));
        // Two boxes, each with a handhold.
        const float boxH = (s.y - 0.42f) * 0.5f;
        // The boxes share the height above the landing board, whose top is at 0.28 + 0.14 = 0.42.
        // For a hive 2.42 high, boxH would be 1 and the boxes would start at 0.42 and 1.42, with
        // 0.03 left free above each.
        for (int i = 0; i < 2; ++i) {
            const float y = 0.42f + boxH * static_cast<float>(i);
            c.RoundRect({0.14f, y, s.x - 0.28f, boxH - 0.03f}, 0.05f,
                        Paint::VerticalGradient(paint, shade).WithOutline(kWoodDark, 0.04f));
            c.RoundRect({s.x * 0.5f - 0.25f, y + boxH * 0.55f, 0.5f, 0.09f}, 0.045f, Paint::Solid(shade));
        }
        // The entrance slot with a bee's welcome mat.
        c.RoundRect({s.x * 0.5f - 0.35f, 0.46f, 0.7f, 0.11f}, 0.05f, Paint::Solid(kInk));
    });
}

const engine::Sprite& HiveOpening() {
    // The pivot is at the middle of the top edge, so the strip hangs down from where it is placed.
    // It is 0.06 narrower than the hive's boxes, 0.03 on each side.
    return Art::RoundRect(Name("opening"), {kHiveSize.x - 0.34f, 0.22f}, 0.05f,
                          Paint::VerticalGradient(Color::Hex(0x3A2A1A), Color::Hex(0x5A4028)), {0.5f, 1});
}

const engine::Sprite& HiveRoof(int variant) {
    // Three quarters of the way to the roof red, so the roofs look alike but keep a hint of their
    // hive's paint.
    const Color paint = Color::Lerp(kHivePaint[((variant % 3) + 3) % 3], Color::Hex(0xB5462F), 0.75f);
    // 0.2 wider than the hive, so a centred roof overhangs by 0.1 on both sides.
    const Vec2 s{kHiveSize.x + 0.2f, 0.6f};
    return Art::Compose(Name("roof", variant), s, {0.5f, 0}, [s, paint](Canvas& c) {
        c.Polygon({{0, 0.12f}, {s.x, 0.12f}, {s.x * 0.5f, s.y}}, Paint::Solid(paint).WithOutline(kWoodDark, 0.04f));
        c.RoundRect({0, 0, s.x, 0.16f}, 0.05f, Paint::Solid(Color::Lerp(paint, kWoodDark, 0.4f)));
        c.Circle({s.x * 0.5f, 0.3f}, 0.07f, Paint::Solid(Color(1, 1, 1, 0.5f)));
    });
}

const engine::Sprite& CombFrame() {
    const Vec2 s = kCombSize;
    return Art::Compose(Name("comb"), s, {0.5f, 0.5f}, [s](Canvas& c) {
        // The area the honey fills, exactly as large as the CombHoney sprite. Both sprites have
        // their pivot in the centre, so honey laid over it needs no shift in x, and one of 0.1 +
        // (kHoneySize.y - kCombSize.y) / 2 in y.
        const Rect inner{(s.x - kHoneySize.x) * 0.5f, 0.1f, kHoneySize.x, kHoneySize.y};
        c.Rectangle(inner, Paint::Solid(kWax));
        Cells(c, inner, 0.085f, Paint::Solid(Color::Lerp(kWax, kWood, 0.3f)));
        // The frame, its top bar reaching out over the hive's edges.
        const Paint wood = Paint::Solid(kWood).WithOutline(kWoodDark, 0.03f);
        // The bars come after the cells, to cover those that spill over the sides of the wax.
        c.Rectangle({inner.x - 0.07f, 0.03f, 0.07f, inner.height + 0.1f}, wood);
        c.Rectangle({inner.x + inner.width, 0.03f, 0.07f, inner.height + 0.1f}, wood);
        // Reaches up to 0.11 while the wax starts at 0.1, and the overlap keeps a gap from showing
        // between them.
        c.Rectangle({inner.x - 0.07f, 0.03f, inner.width + 0.14f, 0.08f}, wood);
        c.RoundRect({0, s.y - 0.2f, s.x, 0.16f}, 0.04f, wood);
    });
}

const engine::Sprite& CombHoney() {
    const Vec2 s = kHoneySize;
    return Art::Compose(Name("honey"), s, {0.5f, 0.5f}, [s](Canvas& c) {
        c.Rectangle({0, 0, s.x, s.y}, Paint::VerticalGradient(kHoneyLight, kHoney));
        // The same radius as in CombFrame, counted from the same corner of an equal area, so the
        // honey's cells fall on the wax cells beneath. Change the two together.
        Cells(c, {0, 0, s.x, s.y}, 0.085f, Paint::Solid(Color(1, 0.85f, 0.4f, 0.8f)));
        c.Ellipse({s.x * 0.3f, s.y * 0.75f}, {0.14f, 0.06f}, Paint::Solid(Color(1, 1, 1, 0.4f)));
    });
}

const engine::Sprite& CombWindow() {
    // Plain white at exactly the size of CombHoney, so it covers the same area when placed at the
    // same point.
    return Art::Rectangle(Name("window"), kHoneySize, Paint::Solid(Color::White()));
}

const engine::Sprite& Bee(bool big, int frame) {
    // Scales positions and shapes alike, so the big bee is 1.015 by 0.87 units instead of 0.7 by
    // 0.6. The outline widths are not multiplied and stay equally thin on both.
    const float k = big ? 1.45f : 1.0f;
    const Vec2 s{0.7f * k, 0.6f * k};
    return Art::Compose(Name(big ? "bee_big" : "bee", frame), s, {0.5f, 0.5f}, [s, k, big, frame](Canvas& c) {
        const Vec2 body{s.x * 0.55f, s.y * 0.4f};
        // Wings behind the body: up in frame 0, flatter in frame 1.
        const float lift = frame == 0 ? 0.16f : 0.06f;
        const Paint wing = Paint::Solid(Color(0.9f, 0.97f, 1, 0.75f)).WithOutline(Color(0.5f, 0.65f, 0.8f, 0.8f), 0.02f);
        // The wing both moves and changes shape: its centre is 0.29 * k above the body's in frame
        // 0 and 0.19 * k in other frames, where it is also flatter. Switching frames gives the
        // flap.
        c.Ellipse({body.x + 0.06f * k, body.y + (0.13f + lift) * k}, {0.12f * k, (frame == 0 ? 0.16f : 0.1f) * k}, wing);
        c.Ellipse({body.x + 0.16f * k, body.y + (0.1f + lift * 0.8f) * k}, {0.1f * k, (frame == 0 ? 0.13f : 0.08f) * k}, wing);
        // Stinger, striped body and head.
        c.Polygon({{body.x + 0.24f * k, body.y}, {body.x + 0.34f * k, body.y - 0.02f * k}, {body.x + 0.24f * k, body.y - 0.06f * k}},
                  Paint::Solid(kInk));
        // Painted after the wings and the stinger to hide where they join the body.
        c.Ellipse(body, {0.25f * k, 0.17f * k}, Paint::Solid(Color::Hex(0xFFC928)).WithOutline(kInk, 0.025f));
        for (int i = 0; i < 2; ++i)
            c.Ellipse({body.x + (0.02f + 0.12f * static_cast<float>(i)) * k, body.y}, {0.04f * k, 0.155f * k},
                      Paint::Solid(kInk));
        if (big) c.Ellipse({body.x - 0.05f * k, body.y + 0.08f * k}, {0.1f * k, 0.05f * k}, Paint::Solid(Color(1, 1, 1, 0.35f)));
        // The head lies to the left of the body and the stinger to the right, so the unflipped bee
        // faces left.
        const Vec2 head{body.x - 0.27f * k, body.y + 0.03f * k};
        c.Circle(head, 0.12f * k, Paint::Solid(kInk));
        c.Circle({head.x - 0.04f * k, head.y + 0.03f * k}, 0.035f * k, Paint::Solid(Color::White()));
        c.Line({head.x, head.y + 0.1f * k}, {head.x - 0.08f * k, head.y + 0.22f * k}, 0.025f * k, kInk);
        c.Line({head.x + 0.04f * k, head.y + 0.1f * k}, {head.x + 0.03f * k, head.y + 0.23f * k}, 0.025f * k, kInk);
    });
}

const engine::Sprite& Smoker() {
    const Vec2 s{1.3f, 1.7f};
    return Art::Compose(Name("smoker"), s, {0.5f, 0.5f}, [s](Canvas& c) {
        // Bellows on the right.
        c.Polygon({{s.x - 0.5f, 0.2f}, {s.x - 0.05f, 0.35f}, {s.x - 0.05f, 1.0f}, {s.x - 0.5f, 0.9f}},
                  Paint::Solid(Color::Hex(0x9B5B34)).WithOutline(kWoodDark, 0.03f));
        // Three folds of the bellows, at heights 0.4, 0.57 and 0.74, each rising by 0.06 to the
        // right.
        for (int i = 0; i < 3; ++i) {
            const float y = 0.4f + 0.17f * static_cast<float>(i);
            c.Line({s.x - 0.45f, y}, {s.x - 0.1f, y + 0.06f}, 0.025f, kWoodDark);
        }
        // The can and its spouted lid.
        c.RoundRect({0.2f, 0.1f, 0.62f, 0.95f}, 0.08f,
                    Paint::HorizontalGradient(kMetal, kMetalDark).WithOutline(Color::Hex(0x56616B), 0.03f));
        c.Rectangle({0.2f, 0.3f, 0.62f, 0.06f}, Paint::Solid(kMetalDark));
        c.Polygon({{0.2f, 1.05f}, {0.82f, 1.05f}, {0.62f, 1.3f}, {0.38f, 1.3f}},
                  Paint::Solid(kMetal).WithOutline(Color::Hex(0x56616B), 0.03f));
        // The spout starts on top of the lid and leans to the upper left, the way SmokePuff
        // spreads from its pivot.
        c.Polygon({{0.38f, 1.3f}, {0.58f, 1.3f}, {0.2f, s.y - 0.05f}, {0.05f, s.y - 0.12f}},
                  Paint::Solid(kMetalDark).WithOutline(Color::Hex(0x56616B), 0.03f));
        c.Ellipse({0.45f, 0.75f}, {0.09f, 0.22f}, Paint::Solid(Color(1, 1, 1, 0.35f)));
    });
}

const engine::Sprite& SmokePuff(int frame) {
    const Vec2 s{1.4f, 1.2f};
    // The pivot is near the small first circle at the lower right, so the puff stays tied to its
    // source. With higher frames the circles grow, the outer two drift up and left, and the alpha
    // falls: 0.75, 0.6, 0.45 for frames 0, 1 and 2. It would reach 0 at frame 5.
    return Art::Compose(Name("puff", frame), s, {0.85f, 0.15f}, [s, frame](Canvas& c) {
        const float f = static_cast<float>(frame);
        const Paint p = Paint::Solid(Color(0.92f, 0.92f, 0.95f, 0.75f - 0.15f * f));
        c.Circle({s.x * 0.8f, s.y * 0.22f}, 0.14f + 0.03f * f, p);
        c.Circle({s.x * (0.62f - 0.05f * f), s.y * (0.4f + 0.05f * f)}, 0.2f + 0.04f * f, p);
        c.Circle({s.x * (0.38f - 0.06f * f), s.y * (0.6f + 0.06f * f)}, 0.26f + 0.04f * f, p);
    });
}

const engine::Sprite& SmokeParticle() {
    return Art::Circle(Name("smoke_dot"), 0.4f, Paint::Solid(Color(0.95f, 0.95f, 0.97f, 0.6f)));
}

// The dark inside of the drum, kept apart from ExtractorFront so that things can be drawn between
// the two. Both have the same size and pivot and line up when placed at one point.
const engine::Sprite& ExtractorBack() {
    const Vec2 s = kExtractorSize;
    return Art::Compose(Name("extractor_back"), s, {0.5f, 0}, [s](Canvas& c) {
        c.Ellipse({s.x * 0.5f, s.y - 0.2f}, {s.x * 0.44f, 0.18f}, Paint::Solid(Color::Hex(0x3D4650)));
    });
}

const engine::Sprite& ExtractorFront() {
    const Vec2 s = kExtractorSize;
    return Art::Compose(Name("extractor_front"), s, {0.5f, 0}, [s](Canvas& c) {
        const Paint steel = Paint::HorizontalGradient(Color::Hex(0xD9E1E8), Color::Hex(0x8E9BA6))
                                .WithOutline(Color::Hex(0x5D6973), 0.04f);
        // Three legs, the drum and its rim round the open top.
        c.Rectangle({0.45f, 0, 0.14f, 0.5f}, Paint::Solid(Color::Hex(0x5D6973)));
        c.Rectangle({s.x - 0.59f, 0, 0.14f, 0.5f}, Paint::Solid(Color::Hex(0x5D6973)));
        c.RoundRect({0.2f, 0.35f, s.x - 0.4f, s.y - 0.6f}, 0.25f, steel);
        // A stroke and not a fill, so the opening from ExtractorBack stays visible inside the rim.
        c.Ellipse({s.x * 0.5f, s.y - 0.23f}, {s.x * 0.46f, 0.12f}, Paint::Stroke(Color::Hex(0x5D6973), 0.06f));
        // Bands, the round window and a shine.
        c.Rectangle({0.22f, 0.75f, s.x - 0.44f, 0.06f}, Paint::Solid(Color(0.35f, 0.4f, 0.46f, 0.5f)));
        c.Rectangle({0.22f, s.y - 0.7f, s.x - 0.44f, 0.06f}, Paint::Solid(Color(0.35f, 0.4f, 0.46f, 0.5f)));
        const Vec2 win{s.x * 0.5f, s.y * 0.53f};
        c.Circle(win, 0.74f, Paint::Solid(Color::Hex(0x5D6973)));
        // The pane's radius of 0.67 leaves a ring of 0.07 around it, and is just above the 0.64 of
        // ExtractorSwirl, which therefore fits inside when centred here.
        c.Circle(win, 0.67f, Paint::Solid(Color(0.75f, 0.85f, 0.92f, 1)));
        c.Ellipse({win.x - 0.25f, win.y + 0.3f}, {0.2f, 0.08f}, Paint::Solid(Color(1, 1, 1, 0.6f)));
        c.Ellipse({0.55f, s.y * 0.5f}, {0.08f, 0.6f}, Paint::Solid(Color(1, 1, 1, 0.35f)));
        // The tap at the bottom front.
        c.RoundRect({s.x * 0.5f - 0.16f, 0.2f, 0.32f, 0.3f}, 0.06f, Paint::Solid(Color::Hex(0x5D6973)));
    });
}

const engine::Sprite& ExtractorSwirl() {
    return Art::Compose(Name("swirl"), {1.3f, 1.3f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Circle({0.65f, 0.65f}, 0.64f, Paint::Solid(kHoney));
        // Three light patches 120 degrees apart make the turning visible, since a plain disc would
        // look the same at any angle. They reach at most 0.3 + 0.2 = 0.5 from the centre, within
        // the disc.
        for (int i = 0; i < 3; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 3;
            c.Ellipse({0.65f + 0.3f * std::cos(a), 0.65f + 0.3f * std::sin(a)}, {0.2f, 0.12f},
                      Paint::Solid(kHoneyLight));
        }
    });
}

const engine::Sprite& Crank() {
    // The pivot is the hub at (0.25, 0.2), so rotating the sprite swings the knob around it at a
    // distance of 0.62.
    return Art::Compose(Name("crank"), {0.5f, 1.0f}, {0.5f, 0.2f}, [](Canvas& c) {
        c.Line({0.25f, 0.2f}, {0.25f, 0.82f}, 0.12f, Color::Hex(0x4A545E));
        c.Circle({0.25f, 0.2f}, 0.14f, Paint::Solid(Color::Hex(0x4A545E)));
        c.Circle({0.25f, 0.82f}, 0.17f, Paint::Solid(Color::Hex(0xD9412B)).WithOutline(Color::Hex(0x8A2418), 0.03f));
        c.Circle({0.21f, 0.86f}, 0.05f, Paint::Solid(Color(1, 1, 1, 0.5f)));
    });
}

const engine::Sprite& TapCap() {
    // 0.1 wider than the tap in ExtractorFront, so it covers the tap's full width when centred on
    // it.
    return Art::RoundRect(Name("cap"), {0.42f, 0.2f}, 0.07f,
                          Paint::Solid(Color::Hex(0xD9412B)).WithOutline(Color::Hex(0x8A2418), 0.03f));
}

const engine::Sprite& HoneyDrop() {
    return Art::Ellipse(Name("drop"), {0.16f, 0.26f}, Paint::VerticalGradient(kHoneyLight, kHoney));
}

const engine::Sprite& ArrowsRing() {
    const float r = kRingRadius;
    // Leaves 0.25 outside the ring's line: the arrowheads reach out by 0.2, and the rest is for
    // their outline.
    const float side = r * 2 + 0.5f;
    return Art::Compose(Name("arrows"), {side, side}, {0.5f, 0.5f}, [r, side](Canvas& c) {
        const Vec2 o{side * 0.5f, side * 0.5f};
        const Color fill(1, 1, 1, 0.9f);
        const Color edge = Color::Hex(0x3C8F3C);
        // Four arcs, each ending in a head; clockwise means decreasing angle.
        for (int k = 0; k < 4; ++k) {
            // The arcs start at 90, 0, -90 and -180 degrees and sweep 64.8 degrees each. The head
            // takes another 0.22 radians, about 12.6 degrees, which leaves a gap of the same size
            // before the next arc.
            const float a0 = kPi * 0.5f - static_cast<float>(k) * kPi * 0.5f;
            const float a1 = a0 - kPi * 0.36f;
            const int steps = 12;
            // The whole arc is drawn in the edge colour first and then thinner in the fill,
            // leaving a border of (0.2 - 0.12) / 2 = 0.04, the same as the head's outline. Doing
            // both widths per segment would let the next segment's edge paint over fill already
            // drawn.
            for (int pass = 0; pass < 2; ++pass) {
                const float w = pass == 0 ? 0.2f : 0.12f;
                const Color col = pass == 0 ? edge : fill;
                for (int i = 0; i < steps; ++i) {
                    const float u0 = a0 + (a1 - a0) * static_cast<float>(i) / steps;
                    const float u1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / steps;
                    c.Line({o.x + r * std::cos(u0), o.y + r * std::sin(u0)},
                           {o.x + r * std::cos(u1), o.y + r * std::sin(u1)}, w, col);
                }
            }
            // The tip lies further clockwise than the arc's end, and the base spans 0.4 across it,
            // twice the width of the line.
            const Vec2 tip{o.x + r * std::cos(a1 - 0.22f), o.y + r * std::sin(a1 - 0.22f)};
            const Vec2 in{o.x + (r - 0.2f) * std::cos(a1), o.y + (r - 0.2f) * std::sin(a1)};
            const Vec2 out{o.x + (r + 0.2f) * std::cos(a1), o.y + (r + 0.2f) * std::sin(a1)};
            c.Polygon({tip, in, out}, Paint::Solid(fill).WithOutline(edge, 0.04f));
        }
    });
}

const engine::Sprite& Jar(int level) {
    const Vec2 s{0.95f, 1.15f};
    return Art::Compose(Name("jar", level), s, {0.5f, 0}, [s, level](Canvas& c) {
        const Rect glass{0.06f, 0.02f, s.x - 0.12f, s.y - 0.2f};
        c.RoundRect(glass, 0.16f, Paint::Solid(Color(0.85f, 0.93f, 1, 0.55f)));
        if (level > 0) {
            // The height grows evenly with the level and fills the glass at kJarLevels - 1, where
            // it is 0.95 - 0.06 = 0.89. With five levels, level 2 would give 0.445. A level above
            // the last one would rise out of the glass, so callers must stay within range; 0 or
            // less draws an empty jar.
            const float h = (glass.height - 0.06f) * static_cast<float>(level) / (kJarLevels - 1);
            c.RoundRect({glass.x + 0.04f, glass.y + 0.03f, glass.width - 0.08f, h}, 0.13f,
                        Paint::VerticalGradient(kHoneyLight, kHoney));
        }
        // The outline goes on after the honey, to keep the glass edge in front of it.
        c.RoundRect(glass, 0.16f, Paint::Stroke(Color(0.55f, 0.7f, 0.82f, 0.9f), 0.04f));
        c.Ellipse({0.25f, s.y * 0.5f}, {0.05f, 0.25f}, Paint::Solid(Color(1, 1, 1, 0.55f)));
        // An open neck with a glass rim, so the honey can pour in.
        c.RoundRect({0.12f, s.y - 0.24f, s.x - 0.24f, 0.12f}, 0.05f,
                    Paint::Solid(Color(0.8f, 0.9f, 0.98f, 0.8f)).WithOutline(Color(0.55f, 0.7f, 0.82f, 0.9f), 0.03f));
    });
}

const engine::Sprite& Flower(int variant) {
    static const Color petals[3] = {Color::Hex(0xFF8FB1), Color::Hex(0xFFFFFF), Color::Hex(0xB18CFF)};
    const Color p = petals[((variant % 3) + 3) % 3];
    return Art::Compose(Name("flower", variant), {0.5f, 0.7f}, {0.5f, 0}, [p](Canvas& c) {
        c.Line({0.25f, 0}, {0.25f, 0.45f}, 0.05f, Color::Hex(0x3E8E3A));
        c.Ellipse({0.36f, 0.2f}, {0.1f, 0.04f}, Paint::Solid(Color::Hex(0x4CA646)));
        // Five petals 72 degrees apart, their centres 0.1 from the middle. With a radius of 0.08
        // they leave a small hole there, which the yellow centre covers afterwards.
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 5;
            c.Circle({0.25f + 0.1f * std::cos(a), 0.5f + 0.1f * std::sin(a)}, 0.08f, Paint::Solid(p));
        }
        c.Circle({0.25f, 0.5f}, 0.06f, Paint::Solid(Color::Hex(0xFFC928)));
    });
}

const engine::Sprite& Fence(float width) {
    const Vec2 s{width, 0.9f};
    // The width comes from the caller, so the name is built from the size; fences of different
    // widths need different names.
    return Art::Compose(Art::SizedName("apiary:fence", s), s, {0.5f, 0}, [s](Canvas& c) {
        const Paint wood = Paint::Solid(Color::Hex(0xB07A45)).WithOutline(kWoodDark, 0.03f);
        c.Rectangle({0, 0.45f, s.x, 0.1f}, wood);
        c.Rectangle({0, 0.2f, s.x, 0.1f}, wood);
        // Pickets stand 0.6 apart from 0.1 on, painted over the rails. A width of 2.5 gives four,
        // at 0.1, 0.7, 1.3 and 1.9, and a width below 0.2 gives rails alone.
        for (float x = 0.1f; x < s.x - 0.1f; x += 0.6f)
            c.Polygon({{x, 0}, {x + 0.16f, 0}, {x + 0.16f, 0.78f}, {x + 0.08f, 0.88f}, {x, 0.78f}}, wood);
    });
}

}  // namespace apiary_art
