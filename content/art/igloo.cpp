/*
 * Paints the igloo and snowman sprites, each composed under a name that also carries the size,
 * style or variant wherever the picture depends on one. Names have to differ whenever pictures do,
 * so a new parameter belongs in the name too. Ball is the shared snowball brush, used for the
 * loose ball and for the small snowman, which in turn is copied into the thought bubble. Pivots
 * are fractions of the canvas and mostly mark where a part is attached, while the drawing itself
 * uses canvas units with y upwards.
 */
#include "content/art/igloo.h"

#include <cmath>
#include <string>
#include <vector>

namespace igloo_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

const Color kSnow = Color::Hex(0xFFFFFF);
const Color kSnowShade = Color::Hex(0xCFE4F3);
const Color kCoal = Color::Hex(0x2E2E36);

// Every detail scales with r, so a ball looks the same at any size. The caller must leave a little
// space beyond r for the outline.
void Ball(Canvas& c, Vec2 o, float r) {
    c.Circle(o, r, Paint::VerticalGradient(kSnow, kSnowShade).WithOutline(Color::Hex(0xB5D1E6), r * 0.05f));
    c.Ellipse({o.x - r * 0.3f, o.y + r * 0.35f}, {r * 0.35f, r * 0.2f}, Paint::Solid(Color(1, 1, 1, 0.8f)));
    // Bits of snow stuck on.
    for (int i = 0; i < 6; ++i) {
        // Steps of 1.9 radians, about 109 degrees, go round one and a half times without landing
        // on an earlier speck; a step of exactly a third of a turn would put the last three on the
        // first three. The pattern is fixed, so all balls match.
        const float a = static_cast<float>(i) * 1.9f;
        c.Circle({o.x + std::cos(a) * r * 0.6f, o.y + std::sin(a) * r * 0.55f}, r * 0.06f,
                 Paint::Solid(Color(0.8f, 0.88f, 0.95f, 0.8f)));
    }
}

}  // namespace

// The variant may be any integer, including a negative one: it is wrapped into 0..2, so -1 draws
// the same block as 2. The wrapped value goes into the name, so equal pictures share one name.
const engine::Sprite& Block(Vec2 size, int variant) {
    const int v = ((variant % 3) + 3) % 3;
    return engine::Art::Compose(engine::Art::SizedName("igloo:block", size, v), size, {0.5f, 0.5f},
                                [size, v](Canvas& c) {
                                    static const unsigned tops[3] = {0xF4FBFF, 0xEAF6FF, 0xF0F8FF};
                                    c.RoundRect({0.02f, 0.02f, size.x - 0.04f, size.y - 0.04f}, 0.12f,
                                                Paint::VerticalGradient(Color::Hex(tops[v]), Color::Hex(0xB8DDF2))
                                                    .WithOutline(Color::Hex(0x8CBFDD), 0.04f));
                                    c.Line({size.x * 0.15f, size.y * 0.75f}, {size.x * 0.5f, size.y * 0.75f}, 0.05f,
                                           Color(1, 1, 1, 0.9f));
                                    // The scratch moves right by a tenth of the width per variant:
                                    // 0.55 to 0.7 for the first, 0.75 to 0.9 for the last. A
                                    // fourth step would run it to the block's very edge.
                                    c.Line({size.x * (0.55f + 0.1f * static_cast<float>(v)), size.y * 0.3f},
                                           {size.x * (0.7f + 0.1f * static_cast<float>(v)), size.y * 0.45f}, 0.03f,
                                           Color(1, 1, 1, 0.7f));
                                });
}

const engine::Sprite& Rope(float length) {
    const Vec2 size{length, 0.22f};
    return engine::Art::Compose(engine::Art::SizedName("igloo:rope", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        c.RoundRect({0, 0.04f, size.x, 0.14f}, 0.07f, Paint::Solid(Color::Hex(0xC0392B)));
        // Slanted stripes every 0.18 suggest the twist. A rope of length 1 gets five, starting at
        // 0.08, 0.26, 0.44, 0.62 and 0.80.
        for (float x = 0.08f; x < size.x - 0.08f; x += 0.18f)
            c.Line({x, 0.06f}, {x + 0.1f, 0.16f}, 0.04f, Color::Hex(0xF5B7B1));
        // Little knots at the ends.
        c.Circle({0.1f, 0.11f}, 0.1f, Paint::Solid(Color::Hex(0x922B21)));
        // The knots are painted last so that they lie over the stripes at the ends. They are 0.2
        // wide whatever the length, so a rope shorter than 0.4 would have them overlapping.
        c.Circle({size.x - 0.1f, 0.11f}, 0.1f, Paint::Solid(Color::Hex(0x922B21)));
    });
}

// All measures are fractions of size, so a window keeps its proportions. Styles 1 to 3 have their
// own cases and any other number draws the tall rounded window, though under a name with that
// number in it.
const engine::Sprite& Window(int style, float size) {
    const std::string name = engine::Art::SizedName("igloo:window", {size, size}, style);
    return engine::Art::Compose(name, {size, size}, {0.5f, 0.5f}, [style, size](Canvas& c) {
        const Vec2 o{size * 0.5f, size * 0.5f};
        const float r = size * 0.46f;
        const Paint frame = Paint::Solid(Color::Hex(0xE3F2FB)).WithOutline(Color::Hex(0x7FB3D5), size * 0.04f);
        const Paint glass = Paint::VerticalGradient(Color::Hex(0xFFE7A3), Color::Hex(0xF5B041));  // warm light inside
        switch (style) {
            case 1:
                c.Circle(o, r, frame);
                c.Circle(o, r * 0.72f, glass);
                break;
            case 2:
                c.RoundRect({size * 0.06f, size * 0.06f, size * 0.88f, size * 0.88f}, size * 0.1f, frame);
                c.Rectangle({size * 0.18f, size * 0.18f, size * 0.64f, size * 0.64f}, glass);
                // The bars come after the glass and take the frame's colour, which splits the pane
                // into four.
                c.Line({o.x, size * 0.18f}, {o.x, size * 0.82f}, size * 0.06f, Color::Hex(0xE3F2FB));
                c.Line({size * 0.18f, o.y}, {size * 0.82f, o.y}, size * 0.06f, Color::Hex(0xE3F2FB));
                break;
            case 3: {
                std::vector<Vec2> star;
                // Ten corners 36 degrees apart, starting straight up, alternate between the full
                // radius and 0.45 of it, giving five points. At size 1 the first is (0.5, 0.96)
                // and the second, at 126 degrees, about (0.38, 0.67).
                for (int i = 0; i < 10; ++i) {
                    const float a = engine::mathf::kPi * 0.5f + static_cast<float>(i) * engine::mathf::kPi / 5;
                    const float rr = i % 2 ? r * 0.45f : r;
                    star.push_back({o.x + std::cos(a) * rr, o.y + std::sin(a) * rr});
                }
                // The star has no separate frame: the glass itself carries the outline.
                c.Polygon(star, glass.WithOutline(Color::Hex(0x7FB3D5), size * 0.04f));
                break;
            }
            default:
                c.RoundRect({size * 0.12f, size * 0.04f, size * 0.76f, size * 0.9f}, size * 0.36f, frame);
                c.RoundRect({size * 0.22f, size * 0.12f, size * 0.56f, size * 0.72f}, size * 0.27f, glass);
                break;
        }
    });
}

// The pivot is at the bottom middle, so the door stands on the point where it is placed. The ice
// surround is common to all styles, and the switch then fills the opening; numbers other than 1 to
// 3 give the red door with a round pane.
const engine::Sprite& Door(int style, Vec2 size) {
    const std::string name = engine::Art::SizedName("igloo:door", size, style);
    return engine::Art::Compose(name, size, {0.5f, 0}, [style, size](Canvas& c) {
        const float w = size.x, h = size.y;
        // An arched tunnel mouth of ice around every door.
        c.RoundRect({0, 0, w, h}, w * 0.5f, Paint::Solid(Color::Hex(0xE3F2FB)).WithOutline(Color::Hex(0x7FB3D5), 0.05f));
        // The opening starts at the ground and leaves 0.14 of the width as ice on each side and
        // 0.14 of the height above. A door of 1 by 1.5 gets an opening 0.72 wide and 1.29 tall.
        const engine::Rect in{w * 0.14f, 0, w * 0.72f, h * 0.86f};
        switch (style) {
            case 1:
                c.RoundRect(in, in.width * 0.5f, Paint::VerticalGradient(Color::Hex(0x1B4F72), Color::Hex(0x0B2638)));
                break;
            case 2:
                c.RoundRect(in, in.width * 0.5f, Paint::VerticalGradient(Color::Hex(0xA0522D), Color::Hex(0x7B3F1D)));
                // Three seams at the quarters make four planks. They stop a fixed 0.2 below the
                // top to stay clear of the arch, so this suits openings well over 0.25 tall.
                for (int i = 1; i < 4; ++i)
                    c.Line({in.x + in.width * static_cast<float>(i) / 4, 0.05f},
                           {in.x + in.width * static_cast<float>(i) / 4, in.height - 0.2f}, 0.03f, Color::Hex(0x5E2F12));
                c.Circle({in.x + in.width * 0.8f, in.height * 0.45f}, 0.05f, Paint::Solid(Color::Hex(0xF4D03F)));
                break;
            case 3:
                c.RoundRect(in, in.width * 0.5f, Paint::VerticalGradient(Color::Hex(0x5DADE2), Color::Hex(0x2874A6)));
                // Five pale streaks at 0.1 to 0.9 of the width. They end at 0.85 of the height
                // because the arch is already curving in there at the outer ones.
                for (int i = 0; i < 5; ++i)
                    c.Line({in.x + in.width * (0.1f + 0.2f * static_cast<float>(i)), in.height * 0.85f},
                           {in.x + in.width * (0.1f + 0.2f * static_cast<float>(i)), 0.05f}, 0.04f, Color(1, 1, 1, 0.35f));
                break;
            default:
                c.RoundRect(in, in.width * 0.5f, Paint::VerticalGradient(Color::Hex(0xE74C3C), Color::Hex(0xA93226)));
                c.Circle({in.x + in.width * 0.5f, in.height * 0.7f}, in.width * 0.16f, Paint::Solid(Color::Hex(0xFFE7A3)));
                break;
        }
    });
}

const engine::Sprite& SnowBall(float diameter) {
    return engine::Art::Compose(engine::Art::SizedName("igloo:ball", {diameter, diameter}), {diameter, diameter},
                                {0.5f, 0.5f}, [diameter](Canvas& c) {
                                    // The radius is 0.48 of the diameter, not half, so that the
                                    // outline fits on the canvas; the visible ball is therefore
                                    // slightly smaller than asked for.
                                    Ball(c, {diameter * 0.5f, diameter * 0.5f}, diameter * 0.48f);
                                });
}

// The pivot lies 0.16 up, inside the brim, so the hat sinks a little onto a head instead of
// balancing on its edge. The band is painted last, over the crown.
const engine::Sprite& Hat() {
    return engine::Art::Compose("igloo:hat", {1.0f, 0.8f}, {0.5f, 0.2f}, [](Canvas& c) {
        c.RoundRect({0.0f, 0.05f, 1.0f, 0.16f}, 0.08f, Paint::Solid(Color::Hex(0x2C3E50)));
        c.RoundRect({0.2f, 0.15f, 0.6f, 0.6f}, 0.06f, Paint::Solid(Color::Hex(0x34495E)));
        c.Rectangle({0.2f, 0.2f, 0.6f, 0.12f}, Paint::Solid(Color::Hex(0xC0392B)));
    });
}

// Points right, with the pivot just inside the broad end: 0.04 of the carrot lies behind it and
// 0.52 in front.
const engine::Sprite& Carrot() {
    return engine::Art::Compose("igloo:carrot", {0.6f, 0.2f}, {0.1f, 0.5f}, [](Canvas& c) {
        c.Polygon({{0.02f, 0.02f}, {0.02f, 0.18f}, {0.58f, 0.1f}}, Paint::Solid(Color::Hex(0xF39C12)));
        c.Line({0.2f, 0.06f}, {0.22f, 0.14f}, 0.02f, Color::Hex(0xCA6F1E));
        c.Line({0.35f, 0.08f}, {0.36f, 0.13f}, 0.02f, Color::Hex(0xCA6F1E));
    });
}

const engine::Sprite& Coal(float diameter) {
    return engine::Art::Circle(engine::Art::SizedName("igloo:coal", {diameter, diameter}), diameter,
                               Paint::Solid(kCoal).WithOutline(Color::Hex(0x17171C), diameter * 0.1f));
}

// The pivot falls within the neck band, at about 0.56 up, and the loose end hangs below it, right
// of the middle.
const engine::Sprite& Scarf() {
    return engine::Art::Compose("igloo:scarf", {1.2f, 0.75f}, {0.5f, 0.75f}, [](Canvas& c) {
        c.RoundRect({0.0f, 0.5f, 1.2f, 0.22f}, 0.1f, Paint::Solid(Color::Hex(0x27AE60)));
        c.Polygon({{0.72f, 0.55f}, {0.92f, 0.55f}, {0.98f, 0.05f}, {0.78f, 0.08f}}, Paint::Solid(Color::Hex(0x27AE60)));
        for (float x : {0.15f, 0.45f, 0.75f, 1.05f}) c.Line({x, 0.52f}, {x, 0.7f}, 0.05f, Color::Hex(0xF4D03F));
    });
}

// One drawing serves both sides: x0 is the shoulder end and s the direction, so the left arm runs
// from 1.05 down to 0.10 and the right from 0.05 up to 1.0. The pivot's x switches with them to
// stay at the shoulder.
const engine::Sprite& Arm(bool left) {
    return engine::Art::Compose(left ? "igloo:arm_l" : "igloo:arm_r", {1.1f, 0.6f}, {left ? 0.95f : 0.05f, 0.3f},
                                [left](Canvas& c) {
                                    const float s = left ? -1.0f : 1.0f, x0 = left ? 1.05f : 0.05f;
                                    const Color wood = Color::Hex(0x6E4B2A);
                                    c.Line({x0, 0.3f}, {x0 + s * 0.95f, 0.5f}, 0.07f, wood);
                                    // Both twigs must begin on the main stick, which has risen to
                                    // about 0.43 at 0.6 along and 0.45 at 0.7. If the stick's
                                    // slope changes, these heights have to follow.
                                    c.Line({x0 + s * 0.6f, 0.43f}, {x0 + s * 0.8f, 0.58f}, 0.05f, wood);
                                    c.Line({x0 + s * 0.7f, 0.45f}, {x0 + s * 0.95f, 0.32f}, 0.05f, wood);
                                });
}

const engine::Sprite& Buttons() {
    return engine::Art::Compose("igloo:buttons", {0.3f, 0.9f}, {0.5f, 0.5f}, [](Canvas& c) {
        for (float y : {0.15f, 0.45f, 0.75f}) c.Circle({0.15f, y}, 0.1f, Paint::Solid(kCoal));
    });
}

const engine::Sprite& SnowmanThought() {
    return engine::Art::Compose("igloo:snowman_thought", {1.2f, 1.6f}, {0.5f, 0.5f}, [](Canvas& c) {
        Ball(c, {0.6f, 0.4f}, 0.38f);
        // The head overlaps the body by 0.07, from 0.71 to 0.78, and is painted second, so it
        // covers the join. The hat's brim at 1.22 in turn covers the head's top at 1.25.
        Ball(c, {0.6f, 0.98f}, 0.27f);
        c.RoundRect({0.38f, 1.22f, 0.44f, 0.06f}, 0.03f, Paint::Solid(Color::Hex(0x2C3E50)));
        c.Rectangle({0.45f, 1.26f, 0.3f, 0.26f}, Paint::Solid(Color::Hex(0x34495E)));
        c.Polygon({{0.6f, 0.95f}, {0.6f, 1.02f}, {0.85f, 0.97f}}, Paint::Solid(Color::Hex(0xF39C12)));
        c.Circle({0.52f, 1.06f}, 0.03f, Paint::Solid(kCoal));
        c.Circle({0.68f, 1.06f}, 0.03f, Paint::Solid(kCoal));
    });
}

// The pivot is by the smallest circle, at about (0.15, 0.06), so that is the end to put near the
// thinker's head.
const engine::Sprite& SnowmanBubble() {
    return engine::Art::Compose("igloo:bubble", {3.0f, 2.9f}, {0.05f, 0.02f}, [](Canvas& c) {
        const Paint p = Paint::Solid(Color::White()).WithOutline(Color::Hex(0x9FB7C9), 0.05f);
        c.Circle({0.2f, 0.12f}, 0.1f, p);
        c.Circle({0.5f, 0.42f}, 0.17f, p);
        c.Ellipse({1.75f, 1.75f}, {1.15f, 1.05f}, p);
        // Asks for the small snowman while the bubble itself is being painted, so SnowmanThought
        // must not in turn call for the bubble.
        const engine::Image& man = SnowmanThought().Pixels();
        // The rectangle repeats the snowman's 1.2 by 1.6 canvas, so he is not stretched, and its
        // middle is (1.75, 1.75), the cloud's centre. Even its corners lie inside the cloud;
        // change these numbers along with his canvas.
        c.Draw(man, {1.15f, 0.95f, 1.2f, 1.6f});
    });
}

}  // namespace igloo_art
