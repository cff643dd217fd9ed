// Small drawing helpers the art files share, so a turned ellipse, a colour
// mix or a repeatable scatter is drawn the same way everywhere.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace art_kit {

// The drawing names every art file uses, taken in with `using namespace art_kit::drawing;`.
namespace drawing {
using engine::Art;
using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;
}  // namespace drawing

// Degrees to radians as the character art has always turned by.
inline constexpr float kDeg = 0.0174533f;

// A colour between a and b; t is not clamped.
inline engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A repeatable scatter in [0, 1) for the i-th decoration, the same every run.
inline float Noise(float i) {
    return std::fmod(std::fabs(std::sin(i * 12.9898f) * 43758.5453f), 1.0f);
}

// The cache name of a picture of a theme: "theme:what:variant".
inline std::string Name(const char* theme, const char* what, int variant = 0) {
    return std::string(theme) + ":" + what + ":" + std::to_string(variant);
}

// An ellipse turned by `deg` (counter-clockwise), as a polygon.
inline void TurnedEllipse(engine::Canvas& c, engine::Vec2 centre, engine::Vec2 radii, float deg,
                          const engine::Paint& p) {
    std::vector<engine::Vec2> pts;
    const float a = deg * kDeg, ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f * 6.2831853f;
        const float x = radii.x * std::cos(t), y = radii.y * std::sin(t);
        pts.push_back({centre.x + x * ca - y * sa, centre.y + x * sa + y * ca});
    }
    c.Polygon(pts, p);
}

}  // namespace art_kit
