/*
 * Paints a round badge with a little house and a heart as one composed sprite. Emblem names the
 * sprite after its diameter and hands Compose a callback that runs Draw, which gets the heart's
 * outline from Heart. Sizes are fractions of the diameter or of the disc radius, so the picture
 * scales as a whole. The y axis points up and later shapes cover earlier ones, so the order of
 * calls in Draw is the layering.
 */
#include "content/art/makers_emblem.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/render/art.h"

namespace makers_emblem {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

// Samples a closed curve at 48 even steps, without repeating the first point at the end. Before
// scaling, x runs from -16 to 16 and y from -17 at the tip to about 12, so dividing by 34 makes
// the heart a little under `s` wide.
std::vector<Vec2> Heart(Vec2 c, float s) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 48; ++i) {
        const float t = static_cast<float>(i) / 48 * 6.2831853f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({c.x + x * s / 34, c.y + y * s / 34});
    }
    return pts;
}

void Draw(Canvas& c, float d) {
    const Vec2 m{d / 2, d / 2};
    const float r = d * 0.47f;
    // Badge: a soft shadow, a warm disc with a rim and a sunny glow.
    c.Circle({m.x, m.y - d * 0.015f}, r + d * 0.015f, Paint::Solid(Color(0, 0, 0, 0.18f)));
    c.Circle(m, r, Paint::VerticalGradient(Color::Hex(0xFFE0A3), Color::Hex(0xFFA94D))
                       .WithOutline(Color::Hex(0xE8731A), d * 0.025f));
    c.Circle(m, r * 0.9f, Paint::Stroke(Color(1, 1, 1, 0.6f), d * 0.012f));
    // Green hill.
    c.Ellipse({m.x, m.y - r * 0.52f}, {r * 0.72f, r * 0.28f}, Paint::Solid(Color::Hex(0x7CC856)));
    // The house: walls, roof, door, round window.
    const float w = r * 0.78f, h = r * 0.56f, base = m.y - r * 0.42f;
    c.RoundRect({m.x - w / 2, base, w, h}, d * 0.02f,
                Paint::Solid(Color::Hex(0xFFF6E8)).WithOutline(Color::Hex(0x8D5A3B), d * 0.012f));
    // The apex sits at m.y + 0.54 r (-0.42 + 0.56 + 0.4). The heart's tip comes down to 0.7 - 0.12
    // = 0.58 r, so a roof more than 0.04 r taller would run into it.
    c.Polygon({{m.x - w * 0.66f, base + h - d * 0.01f}, {m.x, base + h + r * 0.4f}, {m.x + w * 0.66f, base + h - d * 0.01f}},
              Paint::Solid(Color::Hex(0xE53935)).WithOutline(Color::Hex(0xA32020), d * 0.012f));
    c.RoundRect({m.x - w * 0.12f, base, w * 0.24f, h * 0.58f}, d * 0.02f, Paint::Solid(Color::Hex(0x8D5A3B)));
    c.Circle({m.x + w * 0.3f, base + h * 0.62f}, w * 0.1f,
             Paint::Solid(Color::Hex(0x81D4FA)).WithOutline(Color::Hex(0x8D5A3B), d * 0.01f));
    c.Circle({m.x - w * 0.3f, base + h * 0.62f}, w * 0.1f,
             Paint::Solid(Color::Hex(0x81D4FA)).WithOutline(Color::Hex(0x8D5A3B), d * 0.01f));
    // A heart floating over the roof.
    c.Polygon(Heart({m.x, m.y + r * 0.7f}, r * 0.24f),
              Paint::Solid(Color::Hex(0xFF5C8A)).WithOutline(Color::Hex(0xC2185B), d * 0.01f));
}

}  // namespace

const engine::Sprite& Emblem(float diameter) {
    char name[48];
    std::snprintf(name, sizeof name, "makers_emblem:%.2f", diameter);
    return engine::Art::Compose(name, {diameter, diameter}, {0.5f, 0.5f},
                                [diameter](Canvas& c) { Draw(c, diameter); });
}

}  // namespace makers_emblem
