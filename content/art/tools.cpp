#include "content/art/tools.h"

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

const engine::Sprite& ScissorsFixed() {
    // Screw at (1.35, 0.55): the blade points left, its ring sits down and right.
    const Vec2 s{1.35f, 0.55f};
    return engine::Art::Compose(
        "tools:scissors_fixed", {2.3f, 1.1f}, {s.x / 2.3f, s.y / 1.1f}, [s](Canvas& c) {
            c.Polygon({{s.x + 0.1f, s.y + 0.1f},
                       {s.x - 1.25f, s.y + 0.04f},
                       {s.x - 1.25f, s.y - 0.01f},
                       {s.x + 0.1f, s.y - 0.1f}},
                      Paint::VerticalGradient(kEdge, kSteel).WithOutline(kSteelDark, 0.035f));
            c.Line({s.x + 0.05f, s.y - 0.02f}, {s.x + 0.42f, s.y - 0.2f}, 0.12f, Color::Hex(0xE0453A));
            c.Ellipse({s.x + 0.62f, s.y - 0.24f}, {0.26f, 0.2f}, Paint::Stroke(Color::Hex(0xE0453A), 0.11f));
            c.Circle(s, 0.07f, Paint::Solid(kSteelDark));
        });
}

const engine::Sprite& ScissorsMoving() {
    const Vec2 s{1.35f, 0.55f};
    return engine::Art::Compose(
        "tools:scissors_moving", {2.3f, 1.1f}, {s.x / 2.3f, s.y / 1.1f}, [s](Canvas& c) {
            c.Polygon({{s.x + 0.1f, s.y + 0.1f},
                       {s.x - 1.25f, s.y + 0.01f},
                       {s.x - 1.25f, s.y - 0.04f},
                       {s.x + 0.1f, s.y - 0.1f}},
                      Paint::VerticalGradient(kSteel, kSteelDark).WithOutline(kSteelDark, 0.035f));
            c.Line({s.x + 0.05f, s.y + 0.02f}, {s.x + 0.42f, s.y + 0.2f}, 0.12f, Color::Hex(0x2E86DE));
            c.Ellipse({s.x + 0.62f, s.y + 0.24f}, {0.26f, 0.2f}, Paint::Stroke(Color::Hex(0x2E86DE), 0.11f));
        });
}

}  // namespace tools_art
