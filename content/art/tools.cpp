#include "content/art/tools.h"

#include <string>
#include <utility>
#include <vector>

namespace tools_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

const Color kSteel = Color::Hex(0xB8C4CC);
const Color kSteelDark = Color::Hex(0x6E7B85);
const Color kEdge = Color::Hex(0xF2F7FA);

}  // namespace

const engine::Sprite& Axe() {
    // Grip at (1.75, 0.8) of a 2.0 x 1.45 canvas: the handle runs left to the head.
    const Vec2 g{1.75f, 0.8f};
    return engine::Art::Compose("tools:axe", {2.0f, 1.45f}, {g.x / 2.0f, g.y / 1.45f}, [g](Canvas& c) {
        // The handle, with a darker grip at its end.
        c.Line({g.x + 0.15f, g.y}, {g.x - 1.45f, g.y + 0.1f}, 0.17f, Color::Hex(0x7A4A22));
        c.Line({g.x + 0.15f, g.y}, {g.x - 1.45f, g.y + 0.1f}, 0.11f, Color::Hex(0xB07840));
        c.Line({g.x + 0.15f, g.y}, {g.x - 0.3f, g.y + 0.03f}, 0.19f, Color::Hex(0x8E2F2F));
        // The head over the handle's end, its blade flaring down to the edge.
        const float hx = g.x - 1.28f;
        const std::vector<Vec2> head = {{hx - 0.2f, g.y + 0.32f},  {hx + 0.22f, g.y + 0.32f},
                                        {hx + 0.24f, g.y - 0.1f},  {hx + 0.38f, g.y - 0.62f},
                                        {hx - 0.36f, g.y - 0.66f}, {hx - 0.2f, g.y - 0.1f}};
        c.Polygon(head, Paint::VerticalGradient(kSteel, kSteelDark).WithOutline(Color::Hex(0x4A555E), 0.04f));
        c.Polygon({{hx + 0.38f, g.y - 0.62f},
                   {hx - 0.36f, g.y - 0.66f},
                   {hx - 0.3f, g.y - 0.5f},
                   {hx + 0.32f, g.y - 0.47f}},
                  Paint::Solid(kEdge));
        c.Circle({hx, g.y + 0.12f}, 0.06f, Paint::Solid(Color::Hex(0x4A555E)));
    });
}

namespace {

// One half of the scissors about its screw at (1.35, 0.55): the blade points
// left; side -1 puts the ring down and right, +1 up and right.
const engine::Sprite& ScissorsHalf(std::string name, float side, const Paint& blade, Color ring, bool screw) {
    const Vec2 s{1.35f, 0.55f};
    return engine::Art::Compose(std::move(name), {2.3f, 1.1f}, {s.x / 2.3f, s.y / 1.1f}, [=](Canvas& c) {
        const float tip = -0.015f * side;  // the blades cross a little off the middle
        c.Polygon({{s.x + 0.1f, s.y + 0.1f},
                   {s.x - 1.25f, s.y + tip + 0.025f},
                   {s.x - 1.25f, s.y + tip - 0.025f},
                   {s.x + 0.1f, s.y - 0.1f}},
                  blade);
        c.Line({s.x + 0.05f, s.y + side * 0.02f}, {s.x + 0.42f, s.y + side * 0.2f}, 0.12f, ring);
        c.Ellipse({s.x + 0.62f, s.y + side * 0.24f}, {0.26f, 0.2f}, Paint::Stroke(ring, 0.11f));
        if (screw) c.Circle(s, 0.07f, Paint::Solid(kSteelDark));
    });
}

}  // namespace

const engine::Sprite& ScissorsFixed() {
    return ScissorsHalf("tools:scissors_fixed", -1,
                        Paint::VerticalGradient(kEdge, kSteel).WithOutline(kSteelDark, 0.035f),
                        Color::Hex(0xE0453A), true);
}

const engine::Sprite& ScissorsMoving() {
    return ScissorsHalf("tools:scissors_moving", 1,
                        Paint::VerticalGradient(kSteel, kSteelDark).WithOutline(kSteelDark, 0.035f),
                        Color::Hex(0x2E86DE), false);
}

}  // namespace tools_art
