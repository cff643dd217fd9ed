/*
 * Paints round menu buttons, each a coloured plate with a white pictogram chosen by kind. Button
 * builds a name from the kind and diameter, and its callback runs Draw, which takes the plate
 * colours from LookOf and the arrow outlines from Arrow. The rim colour doubles as the ink for
 * pictogram shadows and the star's outline, so a change in LookOf reaches both. The y axis points
 * up, and shapes painted later lie on top.
 */
#include "content/art/menu_buttons.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/render/art.h"

namespace menu_buttons {
namespace {

using engine::Art;
using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

struct Look {
    unsigned top, bottom, rim;
};

Look LookOf(Kind k) {
    switch (k) {
        case Kind::Play:
            return {0x8BE35A, 0x3FA32C, 0x2E7D32};
        case Kind::Exit:
            return {0xFF8A80, 0xE53935, 0xB71C1C};
        case Kind::Site:
            return {0x81D4FA, 0x1E88E5, 0x1565C0};
        case Kind::Rate:
            return {0xFFE082, 0xFFA000, 0xE65100};
        case Kind::Back:
            return {0xFFCC80, 0xFB8C00, 0xE65100};
        case Kind::Next:
            return {0x8BE35A, 0x3FA32C, 0x2E7D32};
    }
    // Reached only by a value outside the enum, since each named kind returns above; it gives a
    // plain grey plate.
    return {0xFFFFFF, 0xCCCCCC, 0x888888};
}

// A rounded arrow pointing right, centred on m, `s` wide.
std::vector<Vec2> Arrow(Vec2 m, float s, bool right) {
    // The sign mirrors x about m.x and leaves y alone. With s = 1 the right arrow runs from -0.45
    // at the tail to 0.45 at the tip, and its head starts at 0.03; the left one has the same
    // numbers negated.
    const float d = right ? 1.f : -1.f;
    const float shaft = s * 0.16f, headW = s * 0.36f, headL = s * 0.42f, len = s * 0.9f;
    const float x0 = m.x - d * len / 2, xh = m.x + d * (len / 2 - headL), x1 = m.x + d * len / 2;
    return {{x0, m.y - shaft}, {xh, m.y - shaft}, {xh, m.y - headW}, {x1, m.y},
            {xh, m.y + headW}, {xh, m.y + shaft}, {x0, m.y + shaft}};
}

void Draw(Canvas& c, Kind k, float d) {
    const Look l = LookOf(k);
    const Vec2 m{d / 2, d / 2};
    const float r = d * 0.46f;
    // A soft drop shadow, the plate with a rim, and a gloss on top.
    c.Circle({m.x, m.y - d * 0.03f}, r + d * 0.03f, Paint::Solid(Color(0, 0, 0, 0.22f)));
    c.Circle(m, r,
             Paint::VerticalGradient(Color::Hex(l.top), Color::Hex(l.bottom))
                 .WithOutline(Color::Hex(l.rim), d * 0.03f));
    c.Circle(m, r - d * 0.05f, Paint::Stroke(Color(1, 1, 1, 0.55f), d * 0.02f));
    c.Ellipse({m.x, m.y + r * 0.45f}, {r * 0.62f, r * 0.34f}, Paint::Solid(Color(1, 1, 1, 0.28f)));
    const Color white = Color::White();
    const Color ink = Color::Hex(l.rim);
    switch (k) {
        case Kind::Play: {
            // The triangle reaches further right than left on purpose: its centroid is then at
            // (-0.38 - 0.38 + 0.62) / 3, about -0.05 s, so it looks centred on the plate.
            const float s = r * 0.95f;
            std::vector<Vec2> tri{{m.x - s * 0.38f, m.y - s * 0.55f},
                                  {m.x + s * 0.62f, m.y},
                                  {m.x - s * 0.38f, m.y + s * 0.55f}};
            std::vector<Vec2> shadow = tri;
            for (Vec2& p : shadow) p.y -= d * 0.025f;
            c.Polygon(shadow, Paint::Solid(ink.WithAlpha(0.6f)));
            c.Polygon(tri, Paint::Solid(white));
            break;
        }
        case Kind::Exit: {
            // A door standing open, an arrow walking out of it.
            const float h = r * 1.05f, w = r * 0.62f;
            const float x0 = m.x - r * 0.55f, y0 = m.y - h / 2;
            c.RoundRect({x0, y0, w, h}, d * 0.03f, Paint::Stroke(white, d * 0.05f));
            c.Polygon(
                {{x0, y0}, {x0 + w * 0.7f, y0 + h * 0.1f}, {x0 + w * 0.7f, y0 + h * 1.0f}, {x0, y0 + h}},
                Paint::Solid(white));
            // The arrow is 0.72 r long and starts at -0.08 r, between the door leaf's edge at
            // about -0.12 r and the frame's at 0.07 r, so it seems to come out of the doorway.
            c.Polygon(Arrow({m.x + r * 0.28f, m.y}, r * 0.8f, true), Paint::Solid(white));
            break;
        }
        case Kind::Site:
            c.Emoji("🌐", m, r * 1.25f);
            break;
        case Kind::Rate: {
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Starts straight up and turns 36 degrees a step. Even steps take the outer radius
                // and odd ones the inner, so i = 0 is the top point and i = 1 the notch at 126
                // degrees.
                const float a = 1.5708f + 3.14159f * static_cast<float>(i) / 5;
                const float rr = (i % 2 == 0 ? r * 0.72f : r * 0.3f);
                star.push_back({m.x + rr * std::cos(a), m.y - d * 0.02f + rr * std::sin(a)});
            }
            c.Polygon(star, Paint::Solid(white).WithOutline(ink.WithAlpha(0.5f), d * 0.02f));
            break;
        }
        case Kind::Back:
        case Kind::Next: {
            const bool right = k == Kind::Next;
            std::vector<Vec2> a = Arrow(m, r * 1.2f, right);
            // A copy, so that lowering the shadow leaves the white arrow in place.
            std::vector<Vec2> shadow = a;
            for (Vec2& p : shadow) p.y -= d * 0.025f;
            c.Polygon(shadow, Paint::Solid(ink.WithAlpha(0.6f)));
            c.Polygon(a, Paint::Solid(white));
            break;
        }
    }
}

}  // namespace

const engine::Sprite& Button(Kind kind, float diameter) {
    char name[64];
    // Both the kind and the diameter go in, because both change the picture. Diameters that agree
    // to two decimals get the same name.
    std::snprintf(name, sizeof name, "menu_button:%d:%.2f", static_cast<int>(kind), diameter);
    return Art::Compose(name, {diameter, diameter}, {0.5f, 0.5f},
                        [kind, diameter](Canvas& c) { Draw(c, kind, diameter); });
}

}  // namespace menu_buttons
