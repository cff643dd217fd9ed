/*
 * Draws a furry arm with an open hand, in colours the caller picks. Paw sizes the picture from the
 * arm length, puts the pivot on the palm and paints from back to front: arm, tufts, cuff, fingers,
 * palm. Darker derives the shades from the fur and palm colours, and Hex packs colours for the
 * sprite's name.
 */
#include "content/art/paw.h"

#include <cmath>
#include <cstdio>

namespace paw_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

Color Darker(Color c, float f) {
    // Factors above 1 lighten, as for the cuff, so the result is capped: 0.9 * 1.15 gives 1, not
    // 1.035.
    auto k = [f](float v) { return v * f > 1 ? 1.0f : v * f; };
    return Color(k(c.r), k(c.g), k(c.b), c.a);
}

unsigned Hex(Color c) {
    auto b = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f) & 255u; };
    // Rounds each channel to a byte, so 0.5 becomes 128, and packs red, green, blue; alpha is not
    // part of the value.
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

}  // namespace

const engine::Sprite& Paw(float length, Color fur, Color palm) {
    char name[96];
    std::snprintf(name, sizeof name, "paw:arm@%.2f/%08x/%08x", static_cast<double>(length), Hex(fur),
                  Hex(palm));
    const float h = 2.3f;
    const float w = length + 1.3f;
    const Vec2 c{1.15f, h * 0.5f};  // palm centre
    return engine::Art::Compose(name, {w, h}, {c.x / w, c.y / h}, [=](Canvas& cv) {
        const Color edge = Darker(fur, 0.7f);
        // The arm, a little wider towards the shoulder, with tufts of fur along it.
        cv.Polygon({{c.x + 0.4f, c.y - 0.42f}, {w, c.y - 0.6f}, {w, c.y + 0.6f}, {c.x + 0.4f, c.y + 0.42f}},
                   Paint::Solid(fur).WithOutline(edge, 0.05f));
        // Starts clear of the cuff, so an arm of about 1.05 or shorter has no tufts.
        for (float x = c.x + 1.0f; x < w - 0.2f; x += 0.55f) {
            cv.Line({x, c.y + 0.2f}, {x + 0.25f, c.y + 0.32f}, 0.05f, edge);
            cv.Line({x + 0.2f, c.y - 0.25f}, {x + 0.45f, c.y - 0.15f}, 0.05f, edge);
        }
        // A cuff of lighter fur at the wrist.
        cv.Ellipse({c.x + 0.55f, c.y}, {0.22f, 0.52f},
                   Paint::Solid(Darker(fur, 1.15f)).WithOutline(edge, 0.04f));
        // Four fingers fanning to the left and a thumb below, then the palm over their roots.
        const float degs[5] = {148, 168, 188, 208, 250};
        const float lens[5] = {0.95f, 1.05f, 1.02f, 0.9f, 0.75f};
        for (int i = 0; i < 5; ++i) {
            const float a = degs[i] * 3.14159265f / 180;
            const Vec2 d{std::cos(a), std::sin(a)};
            // The root lies inside the palm ellipse painted after the loop, which hides where the
            // fingers begin.
            const Vec2 root = c + d * 0.3f, tip = c + d * lens[i];
            cv.Line(root, tip, 0.34f, edge);
            cv.Line(root, tip, 0.26f, fur);
            cv.Circle(tip - d * 0.04f, 0.09f, Paint::Solid(palm));
        }
        cv.Ellipse(c, {0.6f, 0.58f}, Paint::Solid(fur).WithOutline(edge, 0.05f));
        cv.Ellipse({c.x - 0.1f, c.y - 0.02f}, {0.38f, 0.36f}, Paint::Solid(palm));
        cv.Circle({c.x - 0.14f, c.y + 0.06f}, 0.1f, Paint::Solid(Darker(palm, 0.9f)));
    });
}

}  // namespace paw_art
