/*
 * Draws the pictures for a celebration: balloons in a fixed set of colours, a spark, the frames of
 * a burst and a star. Each sprite function passes Art::Compose a name, a size, a pivot as a
 * fraction and a painting lambda, and the name includes the colour, frame or size that the picture
 * depends on. BalloonColors offers colours that can be passed to Balloon, which also accepts
 * others.
 */
#include "content/art/celebration.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace celebration_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::mathf::kPi;
using engine::Paint;
using engine::Vec2;

// Makes the colour part of a sprite name: (1, 0.5, 0) gives "ff7f00". Fractions are cut off, not
// rounded, and channels from 0 to 1 always give six digits.
std::string Hex(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                  static_cast<int>(c.b * 255));
    return buf;
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

}  // namespace

const std::vector<Color>& BalloonColors() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<Color> colors = {
        Color::Hex(0xFF4D5E), Color::Hex(0xFFB020), Color::Hex(0x3FC1FF), Color::Hex(0x7BD84A),
        Color::Hex(0xB06BFF), Color::Hex(0xFF7AC8), Color::Hex(0xFFE14D), Color::Hex(0x2EC4B6),
    };
    return colors;
}

// The pivot is at 0.68 * 2.2, about 1.5, the middle of the body, so turning the sprite swings the
// string around it.
const engine::Sprite& Balloon(Color c) {
    const Vec2 size{1.2f, 2.2f};
    return engine::Art::Compose("balloon:" + Hex(c), size, {0.5f, 0.68f}, [c, size](Canvas& k) {
        const Vec2 centre{size.x * 0.5f, 1.5f};
        // The string first, a gentle S down from the knot.
        Vec2 prev{centre.x, centre.y - 0.62f};
        // One full sine wave over ten segments, from y = 0.88 at the knot down to 0.03, just
        // inside the canvas.
        for (int i = 1; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10;
            const Vec2 p{centre.x + 0.08f * std::sin(t * 2 * kPi), centre.y - 0.62f - t * 0.85f};
            k.Line(prev, p, 0.025f, Color(1, 1, 1, 0.85f));
            prev = p;
        }
        // The knot.
        k.Polygon({{centre.x - 0.09f, centre.y - 0.66f},
                   {centre.x + 0.09f, centre.y - 0.66f},
                   {centre.x, centre.y - 0.55f}},
                  Paint::Solid(Mix(c, Color::Black(), 0.25f)));
        // The body: a darker rim, a lighter middle, and a shine.
        k.Ellipse(centre, {0.52f, 0.62f}, Paint::Solid(Mix(c, Color::Black(), 0.18f)));
        // Shifted up and to the left, so the dark rim is 0.07 wide on the right but only 0.03 on
        // the left, and the balloon looks round.
        k.Ellipse({centre.x - 0.02f, centre.y + 0.03f}, {0.47f, 0.57f},
                  Paint::VerticalGradient(Mix(c, Color::White(), 0.22f), c));
        k.Ellipse({centre.x - 0.2f, centre.y + 0.25f}, {0.1f, 0.17f}, Paint::Solid(Color(1, 1, 1, 0.65f)));
        k.Circle({centre.x - 0.1f, centre.y + 0.42f}, 0.04f, Paint::Solid(Color(1, 1, 1, 0.55f)));
    });
}

const engine::Sprite& Spark() {
    return engine::Art::Compose("celebration:spark", {0.32f, 0.32f}, {0.5f, 0.5f}, [](Canvas& k) {
        k.Circle({0.16f, 0.16f}, 0.16f, Paint::Solid(Color(1, 1, 1, 0.35f)));
        k.Circle({0.16f, 0.16f}, 0.11f, Paint::Solid(Color(1, 1, 1, 1)));
    });
}

const engine::Sprite& PopBurst(int frame) {
    // Frames 0, 1 and 2 reach 0.45, 0.75 and 1.05 from the centre. Frame 3 would reach 1.35, past
    // the canvas's half width of 1.2, so more frames need a larger canvas.
    const float grow = 0.45f + 0.3f * static_cast<float>(frame);
    const float alpha = 1.0f - 0.2f * static_cast<float>(frame);
    return engine::Art::Compose(
        "celebration:pop" + std::to_string(frame), {2.4f, 2.4f}, {0.5f, 0.5f},
        [grow, alpha, frame](Canvas& k) {
            const Vec2 c{1.2f, 1.2f};
            // Eight shreds fly out, and a ring of air widens and thins.
            for (int i = 0; i < 8; ++i) {
                // Shreds are 45 degrees apart, and odd frames turn by half a step, 22.5 degrees,
                // so the burst changes shape as well as size.
                const float a = (static_cast<float>(i) + 0.5f * static_cast<float>(frame % 2)) * kPi / 4;
                const Vec2 dir{std::cos(a), std::sin(a)};
                const Vec2 p0{c.x + dir.x * grow * 0.55f, c.y + dir.y * grow * 0.55f};
                const Vec2 p1{c.x + dir.x * grow, c.y + dir.y * grow};
                k.Line(p0, p1, 0.11f - 0.02f * static_cast<float>(frame), Color(1, 1, 1, alpha));
            }
            k.Circle(c, grow * 0.7f,
                     Paint::Stroke(Color(1, 1, 1, alpha * 0.7f), 0.09f - 0.015f * static_cast<float>(frame)));
            // A bright flash at the centre, in the first frame only.
            if (frame == 0) k.Circle(c, 0.35f, Paint::Solid(Color(1, 1, 1, 0.8f)));
        });
}

const engine::Sprite& Twinkle(float size) {
    const auto star = [size](float scale) {
        // Long points up and down, shorter ones to the sides, a thin waist between.
        std::vector<Vec2> pts;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4 + kPi / 2;
            // Counting starts at the top: 0 and 4 are the long upright points, 2 and 6 the shorter
            // side points, and odd numbers the waist. At size 1 and scale 0.96 the radii are 0.48,
            // 0.35 and 0.1.
            const float r = (i % 2 ? 0.1f : i % 4 ? 0.36f : 0.5f) * size * scale;
            pts.push_back({size * 0.5f + r * std::cos(a), size * 0.5f + r * std::sin(a)});
        }
        return pts;
    };
    return engine::Art::Compose(engine::Art::SizedName("celebration:twinkle", {size, size}), {size, size},
                                {0.5f, 0.5f}, [size, star](Canvas& k) {
                                    const Vec2 c{size * 0.5f, size * 0.5f};
                                    k.Circle(c, size * 0.22f, Paint::Solid(Color(1, 0.95f, 0.7f, 0.35f)));
                                    // The scale of 0.96 keeps the tips off the canvas edge,
                                    // leaving room for the outline.
                                    k.Polygon(star(0.96f), Paint::Solid(Color::Hex(0xFFD54F))
                                                               .WithOutline(Color::Hex(0xF9A825), size * 0.025f));
                                    k.Polygon(star(0.5f), Paint::Solid(Color::Hex(0xFFFDE7)));
                                });
}

}  // namespace celebration_art
