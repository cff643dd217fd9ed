/*
 * Paints the sprites for casting ice bricks in a mould, using two shared brushes, Mould and Block,
 * that draw into a canvas they are given. The public functions pass engine::Art a name, a size, a
 * pivot as a fraction of that size, and either a plain shape or a lambda that paints. Coordinates
 * start at the bottom left with y upwards, in the same units as the sizes. The mould and its
 * water, ice and mask all derive from kFormSize and kWall, so they change together. Later strokes
 * cover earlier ones, so the order inside a lambda matters.
 */
#include "content/art/ice_bricks.h"

#include <cmath>
#include <string>
#include <vector>

namespace ice_bricks_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

// Also the height of the floor the contents rest on. From a mould of 1.9 by 1.2 it leaves an
// inside of 1.9 - 0.28 = 1.62 by 1.2 - 0.14 = 1.06.
constexpr float kWall = 0.14f;  // the mould's wooden sides

const Color kWood = Color::Hex(0xB7793F);
const Color kWoodDark = Color::Hex(0x7E4E22);
const Color kIceTop = Color::Hex(0xEAF8FF);
const Color kIceBottom = Color::Hex(0x9FD6F2);

// Draws a floor and two sides but no top, and leaves the middle unpainted, so whatever was put on
// the canvas earlier stays visible there.
void Mould(Canvas& c, Vec2 s) {
    const Paint wood = Paint::VerticalGradient(kWood, Color::Hex(0x9A6230)).WithOutline(kWoodDark, 0.04f);
    // The floor is 0.04 thicker than kWall, so it overlaps the foot of contents that start at
    // kWall and leaves no gap.
    c.RoundRect({0, 0, s.x, kWall + 0.04f}, 0.05f, wood);
    c.RoundRect({0, 0, kWall, s.y}, 0.05f, wood);
    c.RoundRect({s.x - kWall, 0, kWall, s.y}, 0.05f, wood);
    // Nails at the corners.
    for (float x : {kWall * 0.5f, s.x - kWall * 0.5f})
        for (float y : {0.08f, s.y - 0.12f}) c.Circle({x, y}, 0.03f, Paint::Solid(Color::Hex(0x5A5A5A)));
}

// Highlights sit at fractions of r, so they keep their places in both the smaller FormIce and the
// larger Brick, while stroke widths and the corner radius stay fixed. Alpha scales fill, outline
// and highlights together, so the block fades as one piece.
void Block(Canvas& c, Rect r, float alpha) {
    c.RoundRect(r, 0.08f,
                Paint::VerticalGradient(kIceTop.WithAlpha(alpha), kIceBottom.WithAlpha(alpha))
                    .WithOutline(Color(0.55f, 0.8f, 0.95f, alpha), 0.035f));
    c.Line({r.x + r.width * 0.15f, r.y + r.height * 0.8f}, {r.x + r.width * 0.45f, r.y + r.height * 0.8f}, 0.05f,
           Color(1, 1, 1, 0.85f * alpha));
    // This stroke and the next form one bent crack: they share the point (0.75, 0.5) of the block,
    // so move both ends together.
    c.Line({r.x + r.width * 0.6f, r.y + r.height * 0.3f}, {r.x + r.width * 0.75f, r.y + r.height * 0.5f}, 0.03f,
           Color(1, 1, 1, 0.6f * alpha));
    c.Line({r.x + r.width * 0.75f, r.y + r.height * 0.5f}, {r.x + r.width * 0.85f, r.y + r.height * 0.42f}, 0.03f,
           Color(1, 1, 1, 0.6f * alpha));
}

}  // namespace

const engine::Sprite& Form() {
    return engine::Art::Compose("bricks:form", kFormSize, {0.5f, 0.5f}, [](Canvas& c) { Mould(c, kFormSize); });
}

const engine::Sprite& FormIcon() {
    return engine::Art::Compose("bricks:form_icon", kFormSize, {0.5f, 0.5f}, [](Canvas& c) {
        // The backing goes down before the mould; in the other order it would paint over the top
        // 0.04 of the floor.
        c.Rectangle({kWall, kWall, kFormSize.x - 2 * kWall, kFormSize.y - kWall}, Paint::Solid(Color::Hex(0xE3C9A0)));
        Mould(c, kFormSize);
    });
}

const engine::Sprite& FormInside() {
    const Vec2 s{kFormSize.x - 2 * kWall, kFormSize.y - kWall};
    return engine::Art::Rectangle("bricks:form_inside", s, Paint::Solid(Color::White()), {0.5f, 0});
}

// The pivot is at the top middle, on the water line, so the sprite's height sets the level. Half
// full, the line is 0.53 above the floor and the lower 0.53 of the picture hangs below it, which
// is what a FormInside mask has to cut off.
const engine::Sprite& FormWater() {
    const Vec2 s{kFormSize.x - 2 * kWall, kFormSize.y - kWall};
    return engine::Art::Compose("bricks:form_water", s, {0.5f, 1}, [s](Canvas& c) {
        c.Rectangle({0, 0, s.x, s.y}, Paint::VerticalGradient(Color::Hex(0x5FB8EA), Color::Hex(0x2F7FC0)));
        c.Rectangle({0, s.y - 0.06f, s.x, 0.06f}, Paint::Solid(Color(1, 1, 1, 0.6f)));
    });
}

// Unlike the water, the ice has its pivot at the bottom middle, so it stands on the mould's floor.
const engine::Sprite& FormIce() {
    const Vec2 s{kFormSize.x - 2 * kWall, kFormSize.y - kWall};
    return engine::Art::Compose("bricks:form_ice", s, {0.5f, 0}, [s](Canvas& c) { Block(c, {0, 0, s.x, s.y}, 1); });
}

// Sized to the outside of the mould, 1.86 by 1.16 after the inset, not to its 1.62 by 1.06 inside,
// so replacing FormIce with this makes the ice look larger. The inset leaves room for the outline.
const engine::Sprite& Brick() {
    return engine::Art::Compose("bricks:brick", kFormSize, {0.5f, 0.5f},
                                [](Canvas& c) { Block(c, {0.02f, 0.02f, kFormSize.x - 0.04f, kFormSize.y - 0.04f}, 1); });
}

const engine::Sprite& BrickIcon() {
    return Brick();
}

// The canvas is 0.1 larger than the mould in both directions, so with the centred pivot it shows
// 0.05 all round a Form at the same position.
const engine::Sprite& FormOutline() {
    const Vec2 s{kFormSize.x + 0.1f, kFormSize.y + 0.1f};
    return engine::Art::Compose("bricks:outline", s, {0.5f, 0.5f}, [s](Canvas& c) {
        c.RoundRect({0, 0, s.x, s.y}, 0.1f, Paint::Solid(Color(0.55f, 0.75f, 0.9f, 0.35f)));
        // A dashed rim.
        const float dash = 0.18f;
        for (float x = 0.1f; x < s.x - 0.1f; x += dash * 2) {
            c.Line({x, 0.04f}, {std::fmin(x + dash, s.x - 0.1f), 0.04f}, 0.05f, Color(1, 1, 1, 0.9f));
            c.Line({x, s.y - 0.04f}, {std::fmin(x + dash, s.x - 0.1f), s.y - 0.04f}, 0.05f, Color(1, 1, 1, 0.9f));
        }
        // Dashes start at 0.1, 0.46, 0.82 and 1.18; fmin cuts the last one at 1.2 instead of
        // letting it run to 1.36, past the corner.
        for (float y = 0.1f; y < s.y - 0.1f; y += dash * 2) {
            c.Line({0.04f, y}, {0.04f, std::fmin(y + dash, s.y - 0.1f)}, 0.05f, Color(1, 1, 1, 0.9f));
            c.Line({s.x - 0.04f, y}, {s.x - 0.04f, std::fmin(y + dash, s.y - 0.1f)}, 0.05f, Color(1, 1, 1, 0.9f));
        }
    });
}

const engine::Sprite& PailBody() {
    return engine::Art::Compose("bricks:pail", kPailSize, {0.5f, 0}, [](Canvas& c) {
        const Vec2 s = kPailSize;
        // The 0.14 above the body holds the upper half of the rim: radius 0.1 plus half the 0.05
        // stroke makes 0.125.
        const float top = s.y - 0.14f;
        c.Polygon({{0.2f, 0}, {s.x - 0.2f, 0}, {s.x - 0.04f, top}, {0.04f, top}},
                  Paint::HorizontalGradient(Color::Hex(0x7FA6C9), Color::Hex(0xC8DCEC)));
        // Hoops and the rim.
        c.Line({0.12f, 0.3f}, {s.x - 0.12f, 0.3f}, 0.05f, Color::Hex(0x5E84A8));
        // Hoop ends are set by hand to follow the slanting sides. Here, 0.81 up, the side is about
        // 0.07 in and the hoop starts at 0.08, so a new body shape needs new ends.
        c.Line({0.08f, top - 0.2f}, {s.x - 0.08f, top - 0.2f}, 0.05f, Color::Hex(0x5E84A8));
        // The rim is a ring: the mouth and the water behind it show through.
        c.Ellipse({s.x * 0.5f, top}, {s.x * 0.5f - 0.02f, 0.1f}, Paint::Stroke(Color::Hex(0x9CBBD6), 0.05f));
    });
}

const engine::Sprite& PailMouth() {
    return engine::Art::Ellipse("bricks:pail_mouth", {kPailSize.x - 0.2f, 0.13f}, Paint::Solid(Color::Hex(0x3D5A75)));
}

const engine::Sprite& PailWater() {
    return engine::Art::Compose("bricks:pail_water", {kPailSize.x - 0.2f, 0.14f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Ellipse({(kPailSize.x - 0.2f) * 0.5f, 0.07f}, {(kPailSize.x - 0.2f) * 0.5f, 0.065f},
                  Paint::Solid(Color::Hex(0x4FA8E0)));
        c.Ellipse({(kPailSize.x - 0.2f) * 0.4f, 0.085f}, {0.18f, 0.02f}, Paint::Solid(Color(1, 1, 1, 0.6f)));
    });
}

const engine::Sprite& WaterDrop() {
    return engine::Art::Ellipse("bricks:drop", {0.12f, 0.17f}, Paint::Solid(Color(0.35f, 0.65f, 0.95f, 0.9f)));
}

const engine::Sprite& Hole(Vec2 size) {
    return engine::Art::Compose(engine::Art::SizedName("bricks:hole", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        const Vec2 o{size.x * 0.5f, size.y * 0.5f};
        c.Ellipse(o, {size.x * 0.5f, size.y * 0.5f}, Paint::Solid(Color::Hex(0xBFE3F7)));
        // The water is moved down by a fixed 0.04, which leaves a wider band of ice at the far
        // edge. The near edge keeps its ice only while 0.04 is less than a tenth of size.y, that
        // is, for holes taller than 0.4.
        c.Ellipse({o.x, o.y - 0.04f}, {size.x * 0.45f, size.y * 0.4f}, Paint::VerticalGradient(Color::Hex(0x1F5F92), Color::Hex(0x3C8CC8)));
        c.Ellipse({o.x - size.x * 0.12f, o.y + size.y * 0.05f}, {size.x * 0.12f, size.y * 0.05f},
                  Paint::Solid(Color(1, 1, 1, 0.35f)));
    });
}

const engine::Sprite& HoleMask(Vec2 size) {
    // Everything below the water's middle line, as wide as the water.
    const Vec2 s{size.x * 0.9f, 3.0f};
    // The width of 0.9 matches the water in Hole, whose half-width is 0.45 of the size. With the
    // pivot at the top middle, the mask reaches 3 units down whatever the hole's height.
    return engine::Art::Rectangle(engine::Art::SizedName("bricks:hole_mask", s), s, Paint::Solid(Color::White()),
                                  {0.5f, 1});
}

const engine::Sprite& ThermoTube() {
    return engine::Art::Compose("bricks:thermo", {1.1f, 4.2f}, {0.5f, 0}, [](Canvas& c) {
        c.RoundRect({0.05f, 0, 1.0f, 4.2f}, 0.35f,
                    Paint::Solid(Color::Hex(0xFFFFFF)).WithOutline(Color::Hex(0x7D97B0), 0.06f));
        c.RoundRect({0.43f, 0.6f, 0.24f, 3.3f}, 0.12f, Paint::Solid(Color::Hex(0xE6EEF5)));
        c.Circle({0.55f, 0.55f}, 0.3f, Paint::Solid(Color::Hex(0xE6EEF5)));
        // Eight marks on both sides, from 1.05 up to 3.71, with the even ones longer. The right
        // side mirrors the left about the tube's middle at 0.55.
        for (int i = 0; i < 8; ++i) {
            const float y = 1.05f + 0.38f * static_cast<float>(i);
            c.Line({0.18f, y}, {i % 2 ? 0.3f : 0.36f, y}, 0.035f, Color::Hex(0x7D97B0));
            c.Line({0.92f, y}, {i % 2 ? 0.8f : 0.74f, y}, 0.035f, Color::Hex(0x7D97B0));
        }
    });
}

// Made to fit inside ThermoTube: the bulbs' centres are at 0.3 here and 0.55 there, so this pivot
// belongs 0.25 above the tube's. The column is then 0.03 narrower than its channel on each side
// and ends at 3.55, below the channel's top at 3.9.
const engine::Sprite& ThermoColumn() {
    // A white column and bulb: the renderer's colour tints it.
    return engine::Art::Compose("bricks:thermo_col", {0.6f, 3.3f}, {0.5f, 0}, [](Canvas& c) {
        c.Circle({0.3f, 0.3f}, 0.24f, Paint::Solid(Color::White()));
        c.RoundRect({0.21f, 0.3f, 0.18f, 3.0f}, 0.09f, Paint::Solid(Color::White()));
    });
}

const engine::Sprite& FrostBadge() {
    return engine::Art::Compose("bricks:frost", {0.9f, 0.9f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Vec2 o{0.45f, 0.45f};
        c.Circle(o, 0.43f, Paint::Solid(Color::Hex(0x4A9DE0)));
        // Each stroke runs right through the centre, so three of them, 60 degrees apart, give six
        // arms.
        for (int k = 0; k < 3; ++k) {
            const float a = static_cast<float>(k) * engine::mathf::kPi / 3;
            const Vec2 d{std::cos(a) * 0.3f, std::sin(a) * 0.3f};
            c.Line({o.x - d.x, o.y - d.y}, {o.x + d.x, o.y + d.y}, 0.07f, Color::White());
        }
        c.Circle(o, 0.08f, Paint::Solid(Color::White()));
    });
}

const engine::Sprite& IceShard(int variant) {
    // Wraps any integer into 0..2, since % keeps the sign in C++: -1 gives -1, then 2. The result
    // indexes shapes, so a new shape means changing every 3 here and the array's size.
    const int v = ((variant % 3) + 3) % 3;
    return engine::Art::Compose("bricks:shard" + std::to_string(v), {0.36f, 0.36f}, {0.5f, 0.5f}, [v](Canvas& c) {
        static const std::vector<Vec2> shapes[3] = {{{0.02f, 0.05f}, {0.34f, 0.12f}, {0.16f, 0.34f}},
                                                    {{0.05f, 0.02f}, {0.3f, 0.06f}, {0.34f, 0.3f}, {0.1f, 0.25f}},
                                                    {{0.18f, 0.02f}, {0.34f, 0.2f}, {0.15f, 0.34f}, {0.02f, 0.16f}}};
        c.Polygon(shapes[v], Paint::VerticalGradient(kIceTop, kIceBottom).WithOutline(Color(1, 1, 1, 0.9f), 0.025f));
    });
}

const engine::Sprite& SnowPuff() {
    return engine::Art::Circle("bricks:puff", 0.3f, Paint::Solid(Color(1, 1, 1, 0.85f)));
}

}  // namespace ice_bricks_art
