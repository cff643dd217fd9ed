#include "content/art/paw.h"

#include <cstdio>

namespace paw_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

Color Darker(Color c, float f) {
    auto k = [f](float v) { return v * f > 1 ? 1.0f : v * f; };
    return Color(k(c.r), k(c.g), k(c.b), c.a);
}

unsigned Hex(Color c) {
    auto b = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f) & 255u; };
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

}  // namespace

const engine::Sprite& Paw(float length, Color fur, Color palm) {
    char name[96];
    std::snprintf(name, sizeof name, "paw:arm@%.2f/%08x/%08x", static_cast<double>(length), Hex(fur),
                  Hex(palm));
    const float h = 1.9f;
    const float w = length + 1.2f;
    const Vec2 c{1.0f, h * 0.5f};  // palm centre
    return engine::Art::Compose(name, {w, h}, {c.x / w, c.y / h}, [=](Canvas& cv) {
        const Color edge = Darker(fur, 0.7f);
        // The arm, a little wider towards the shoulder, with tufts of fur along it.
        cv.Polygon({{c.x + 0.4f, c.y - 0.42f}, {w, c.y - 0.6f}, {w, c.y + 0.6f}, {c.x + 0.4f, c.y + 0.42f}},
                   Paint::Solid(fur).WithOutline(edge, 0.05f));
        for (float x = c.x + 1.0f; x < w - 0.2f; x += 0.55f) {
            cv.Line({x, c.y + 0.2f}, {x + 0.25f, c.y + 0.32f}, 0.05f, edge);
            cv.Line({x + 0.2f, c.y - 0.25f}, {x + 0.45f, c.y - 0.15f}, 0.05f, edge);
        }
        // A cuff of lighter fur at the wrist.
        cv.Ellipse({c.x + 0.55f, c.y}, {0.22f, 0.52f},
                   Paint::Solid(Darker(fur, 1.15f)).WithOutline(edge, 0.04f));
        // Four fingers fanning to the left, then the palm over their roots.
        const Vec2 tips[4] = {{-0.85f, 0.5f}, {-0.98f, 0.15f}, {-0.95f, -0.2f}, {-0.75f, -0.52f}};
        for (const Vec2& t : tips) {
            const Vec2 p = c + t;
            cv.Line(c + t * 0.35f, p, 0.3f, edge);
            cv.Line(c + t * 0.35f, p, 0.22f, fur);
            cv.Circle(p, 0.1f, Paint::Solid(palm));
        }
        cv.Ellipse(c, {0.62f, 0.6f}, Paint::Solid(fur).WithOutline(edge, 0.05f));
        cv.Ellipse({c.x - 0.08f, c.y - 0.02f}, {0.4f, 0.38f}, Paint::Solid(palm));
        cv.Circle({c.x - 0.12f, c.y + 0.08f}, 0.1f, Paint::Solid(Darker(palm, 0.9f)));
    });
}

}  // namespace paw_art
