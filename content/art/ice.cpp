/*
 * Paints an ice fishing scene as sprites: the sky and ice above, the water and seabed below, and
 * the fish, rod, line and hook between them. The wide pieces take a size, put it into their name
 * and repeat a decoration across the width, with Scatter giving each copy its own shift. The small
 * props have fixed sizes and fixed names, apart from a variant number for weed and fish. Shapes
 * are laid from back to front, with y growing upwards, and the pivots are chosen so that pieces
 * can be placed by the edge or point where they meet.
 */
#include "content/art/ice.h"

#include <cmath>
#include <string>
#include <vector>

namespace ice_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

// A repeatable scatter in [0, 1) for the i-th decoration.
float Scatter(int i, float k) {
    // Keeps the fraction of i * k: i = 2 with k = 0.618 gives 1.236, so 0.236. i = 0 gives 0 for
    // every k, and i must not be negative. Callers use a different k for each property, so that
    // position, height and width do not rise and fall together.
    return std::fmod(static_cast<float>(i) * k, 1.0f);
}

}  // namespace

const engine::Sprite& Sky(Vec2 size) {
    return engine::Art::Gradient(engine::Art::SizedName("ice:sky", size), size, Color::Hex(0x7CC4F2),
                                 Color::Hex(0xE4F4FF));
}

const engine::Sprite& PaleSun() {
    return engine::Art::Compose("ice:sun", {2.2f, 2.2f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Vec2 o{1.1f, 1.1f};
        // Three discs from the widest to the narrowest. The outer two are see-through and add up,
        // so the glow strengthens towards the middle.
        c.Circle(o, 1.05f, Paint::Solid(Color(1, 1, 0.9f, 0.3f)));
        c.Circle(o, 0.75f, Paint::Solid(Color(1, 0.98f, 0.8f, 0.45f)));
        c.Circle(o, 0.55f, Paint::VerticalGradient(Color::Hex(0xFFFBE0), Color::Hex(0xFFE58A)));
    });
}

const engine::Sprite& FarIce(Vec2 size) {
    return engine::Art::Compose(engine::Art::SizedName("ice:far", size), size, {0.5f, 0}, [size](Canvas& c) {
        // One block per 2.6 units and one more to reach the right side: a width of 10 gives 3 + 1
        // = 4.
        const int n = static_cast<int>(size.x / 2.6f) + 1;
        for (int i = 0; i < n; ++i) {
            // The shift is below 1.2, less than the spacing, so the blocks keep their order from
            // left to right. The first stands at x 0, with its left half outside the picture.
            const float x = static_cast<float>(i) * 2.6f + Scatter(i, 0.37f) * 1.2f;
            // Between 0.45 and 1 times the picture's height; block 1 gets 0.45 + 0.55 * 0.618,
            // about 0.79.
            const float h = size.y * (0.45f + 0.55f * Scatter(i, 0.618f));
            const float w = 1.4f + Scatter(i, 0.29f) * 1.4f;
            c.Polygon({{x - w * 0.5f, 0}, {x - w * 0.2f, h}, {x + w * 0.1f, h * 0.86f}, {x + w * 0.5f, 0}},
                      Paint::VerticalGradient(Color::Hex(0xF4FBFF), Color::Hex(0xB9DDF2)));
            // The shaded side shares the shoulder and the right foot with the block above, so
            // changing one polygon means changing the other.
            c.Polygon({{x + w * 0.1f, h * 0.86f}, {x + w * 0.5f, 0}, {x + w * 0.05f, 0}},
                      Paint::Solid(Color(0.55f, 0.75f, 0.9f, 0.35f)));
        }
    });
}

const engine::Sprite& SnowField(Vec2 size) {
    return engine::Art::Compose(engine::Art::SizedName("ice:snow", size), size, {0.5f, 1}, [size](Canvas& c) {
        c.Rectangle({0, 0, size.x, size.y}, Paint::VerticalGradient(Color::Hex(0xFFFFFF), Color::Hex(0xDCEEFA)));
        // Soft drifts with blue shadows.
        for (int i = 0; i < static_cast<int>(size.x / 1.7f); ++i) {
            const float x = static_cast<float>(i) * 1.7f + Scatter(i, 0.43f);
            const float y = size.y * (0.25f + 0.6f * Scatter(i, 0.71f));
            c.Ellipse({x, y}, {0.9f, 0.12f}, Paint::Solid(Color(0.72f, 0.85f, 0.96f, 0.45f)));
            // The white ellipse is smaller and lies up and to the left of the blue one, which
            // leaves a blue rim showing below and to the right as its shadow.
            c.Ellipse({x - 0.1f, y + 0.06f}, {0.8f, 0.09f}, Paint::Solid(Color(1, 1, 1, 0.9f)));
        }
    });
}

const engine::Sprite& Tent() {
    return engine::Art::Compose("ice:tent", {2.6f, 2.0f}, {0.5f, 0}, [](Canvas& c) {
        c.Polygon({{0.1f, 0.05f}, {1.3f, 1.9f}, {2.5f, 0.05f}}, Paint::Solid(Color::Hex(0xF26B3A)));
        // The right half is painted over in a darker tone, then the opening over both halves.
        c.Polygon({{1.3f, 1.9f}, {2.5f, 0.05f}, {1.9f, 0.05f}}, Paint::Solid(Color::Hex(0xC94E25)));
        c.Polygon({{0.95f, 0.05f}, {1.3f, 0.95f}, {1.65f, 0.05f}}, Paint::Solid(Color::Hex(0x5A2A17)));
        c.Line({1.3f, 1.9f}, {1.3f, 1.98f}, 0.08f, Color::Hex(0x6B4A2A));
        // Drawn last, so that the tent's straight foot sinks into the snow.
        c.Ellipse({1.3f, 0.05f}, {1.35f, 0.08f}, Paint::Solid(Color(0.6f, 0.75f, 0.9f, 0.5f)));
    });
}

const engine::Sprite& Flag() {
    return engine::Art::Compose("ice:flag", {0.9f, 1.6f}, {0.1f, 0}, [](Canvas& c) {
        // The pole stands at x 0.09, which is the pivot (0.1 of the 0.9 width). The flag is thus
        // placed by the foot of its pole, not by its middle.
        c.Line({0.09f, 0}, {0.09f, 1.55f}, 0.07f, Color::Hex(0x6B4A2A));
        c.Polygon({{0.12f, 1.5f}, {0.85f, 1.3f}, {0.12f, 1.05f}}, Paint::Solid(Color::Hex(0xFFD23F)));
    });
}

const engine::Sprite& IceSheet(Vec2 size) {
    return engine::Art::Compose(engine::Art::SizedName("ice:sheet", size), size, {0.5f, 1}, [size](Canvas& c) {
        c.RoundRect({0, 0, size.x, size.y}, 0.12f,
                    Paint::VerticalGradient(Color::Hex(0xE9F7FF), Color::Hex(0x8FCBEA)));
        // A snow crust on top and cracks in the ice.
        c.RoundRect({0, size.y - 0.16f, size.x, 0.16f}, 0.08f, Paint::Solid(Color::Hex(0xFFFFFF)));
        for (int i = 0; i < static_cast<int>(size.x / 1.3f); ++i) {
            const float x = static_cast<float>(i) * 1.3f + Scatter(i, 0.53f) * 0.6f;
            // Cracks start between 0.2 and 0.7 of the height.
            const float y = size.y * (0.2f + 0.5f * Scatter(i, 0.77f));
            c.Line({x, y}, {x + 0.35f, y + 0.12f}, 0.025f, Color(1, 1, 1, 0.7f));
            // Starts where the line before it ends, which makes one bent crack out of two strokes.
            c.Line({x + 0.35f, y + 0.12f}, {x + 0.55f, y + 0.02f}, 0.025f, Color(1, 1, 1, 0.6f));
        }
    });
}

const engine::Sprite& HoleRim(float width) {
    const Vec2 size{width, 0.3f};
    return engine::Art::Compose(engine::Art::SizedName("ice:hole", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        c.Ellipse({size.x * 0.5f, size.y * 0.5f}, {size.x * 0.5f, size.y * 0.5f},
                  Paint::Solid(Color::Hex(0x2B6C9E)));
        // The lighter ellipse sits a little below the middle, so the dark band is wider at the top
        // (a quarter of the height) than at the bottom (0.15).
        c.Ellipse({size.x * 0.5f, size.y * 0.45f}, {size.x * 0.44f, size.y * 0.3f},
                  Paint::Solid(Color::Hex(0x3F8CC4)));
    });
}

const engine::Sprite& Water(Vec2 size) {
    return engine::Art::Compose(engine::Art::SizedName("ice:water", size), size, {0.5f, 1}, [size](Canvas& c) {
        c.Rectangle({0, 0, size.x, size.y}, Paint::VerticalGradient(Color::Hex(0x4AA8DE), Color::Hex(0x12416E)));
        // Slanting light from the hole.
        for (int i = 0; i < 5; ++i) {
            // The shafts leave the surface between 0.3 and 0.7 of the width, around the middle
            // where the pivot is.
            const float x = size.x * (0.3f + 0.1f * static_cast<float>(i));
            // Each shaft drifts to the right on its way down and widens from 0.5 to 0.7. These
            // offsets are in units and do not scale with the width.
            c.Polygon({{x, size.y}, {x + 0.5f, size.y}, {x + 1.6f, size.y * 0.25f}, {x + 0.9f, size.y * 0.25f}},
                      Paint::Solid(Color(1, 1, 1, 0.05f)));
        }
    });
}

const engine::Sprite& Seabed(Vec2 size) {
    return engine::Art::Compose(engine::Art::SizedName("ice:bed", size), size, {0.5f, 1}, [size](Canvas& c) {
        // The outline begins and ends at y 0, so the wavy top closes into a solid strip.
        std::vector<Vec2> top{{0, 0}};
        for (int i = 0; i <= 24; ++i) {
            const float x = size.x * static_cast<float>(i) / 24;
            // The ground stays between 0.55 and 0.95 of the height. There are 24 steps whatever
            // the width, so a wider bed has longer bumps, not more of them.
            top.push_back({x, size.y * (0.75f + 0.2f * std::sin(static_cast<float>(i) * 1.7f))});
        }
        top.push_back({size.x, 0});
        c.Polygon(top, Paint::VerticalGradient(Color::Hex(0x4C6A7D), Color::Hex(0x22323F)));
        for (int i = 0; i < static_cast<int>(size.x / 0.9f); ++i) {
            const float x = static_cast<float>(i) * 0.9f + Scatter(i, 0.41f) * 0.4f;
            // Radii run from 0.12 to just under 0.24. The pebbles are centred near 0.55 of the
            // height, the level of the deepest dip, and are drawn over the ground.
            const float r = 0.12f + 0.12f * Scatter(i, 0.67f);
            c.Ellipse({x, size.y * 0.55f + r * 0.3f}, {r * 1.4f, r}, Paint::Solid(Color::Hex(0x6D8898)));
        }
    });
}

const engine::Sprite& Weed(int variant) {
    // The size is the same for all weeds, so the variant is enough to tell them apart by name.
    const std::string name = "ice:weed" + std::to_string(variant);
    return engine::Art::Compose(name, {0.8f, 1.6f}, {0.5f, 0}, [variant](Canvas& c) {
        const Color green = variant % 2 ? Color::Hex(0x2E9E6A) : Color::Hex(0x43B37A);
        for (int k = 0; k < 3; ++k) {
            const float x = 0.2f + 0.2f * static_cast<float>(k);
            // The variant rotates the heights 1.0, 1.25 and 1.5 among the blades: variant 1 gives
            // 1.25, 1.5, 1.0. With two greens besides, the look repeats after six variants.
            const float h = 1.0f + 0.25f * static_cast<float>((k + variant) % 3);
            // Both middle points lie to the right of the foot and the tip to the left, which gives
            // the blade its bend.
            c.Polygon({{x - 0.07f, 0}, {x + 0.1f, h * 0.5f}, {x - 0.02f, h}, {x + 0.05f, h * 0.5f}, {x + 0.07f, 0}},
                      Paint::Solid(green));
        }
    });
}

const engine::Sprite& Bubble() {
    return engine::Art::Circle("ice:bubble", 0.16f,
                               Paint::Solid(Color(0.8f, 0.93f, 1, 0.35f)).WithOutline(Color(1, 1, 1, 0.8f), 0.025f));
}

const engine::Sprite& Fish(int variant) {
    static const unsigned kBody[4] = {0xFF8C42, 0xFFD23F, 0xF76C9B, 0x5CC9A7};
    static const unsigned kFin[4] = {0xE0602A, 0xE8A800, 0xD94A7A, 0x36A083};
    // Brings any number into 0 to 3, negative ones too: -1 % 4 is -1 in C++, and adding 4 before
    // the second % makes it 3. The name is built from v, so variants 1 and 5 ask for the same
    // fish.
    const int v = ((variant % 4) + 4) % 4;
    const std::string name = "ice:fish" + std::to_string(v);
    return engine::Art::Compose(name, kFishSize, {0.5f, 0.5f}, [v](Canvas& c) {
        // The colour tables are static, so the lambda can read them without capturing them.
        const Color body = Color::Hex(kBody[v]), fin = Color::Hex(kFin[v]);
        const float w = kFishSize.x, h = kFishSize.y;
        // Tail at the right, the fish faces left.
        c.Polygon({{w * 0.7f, h * 0.5f}, {w * 0.99f, h * 0.92f}, {w * 0.92f, h * 0.5f}, {w * 0.99f, h * 0.08f}},
                  Paint::Solid(fin));
        c.Polygon({{w * 0.35f, h * 0.8f}, {w * 0.55f, h * 0.98f}, {w * 0.62f, h * 0.72f}}, Paint::Solid(fin));
        c.Ellipse({w * 0.4f, h * 0.5f}, {w * 0.36f, h * 0.34f},
                  Paint::VerticalGradient(body, Color::Lerp(body, Color::White(), 0.4f)));
        // Stripes, a side fin, the eye and a smile.
        c.Line({w * 0.42f, h * 0.75f}, {w * 0.45f, h * 0.25f}, 0.05f, Color(1, 1, 1, 0.5f));
        c.Line({w * 0.56f, h * 0.72f}, {w * 0.58f, h * 0.3f}, 0.05f, Color(1, 1, 1, 0.4f));
        // The side fin lies on the body, so it is drawn after it.
        c.Polygon({{w * 0.38f, h * 0.4f}, {w * 0.5f, h * 0.28f}, {w * 0.48f, h * 0.46f}}, Paint::Solid(fin));
        c.Circle({w * 0.2f, h * 0.58f}, 0.075f, Paint::Solid(Color::White()));
        // The pupil sits slightly left of the white's centre, so the fish looks the way it swims.
        c.Circle({w * 0.19f, h * 0.58f}, 0.042f, Paint::Solid(Color::Hex(0x1A1A1A)));
        c.Line({w * 0.07f, h * 0.42f}, {w * 0.14f, h * 0.38f}, 0.03f, Color::Hex(0x7A2E10));
    });
}

const engine::Sprite& Rod() {
    // The pivot is the middle of the left end, at the grip, so the rod reaches out to the right
    // from the point where it is placed.
    return engine::Art::Compose("ice:rod", {2.2f, 0.4f}, {0, 0.5f}, [](Canvas& c) {
        c.Line({0.05f, 0.2f}, {2.15f, 0.2f}, 0.07f, Color::Hex(0x7A4E2A));
        c.RoundRect({0, 0.12f, 0.5f, 0.16f}, 0.07f, Paint::Solid(Color::Hex(0x333B4A)));
        c.Circle({0.62f, 0.2f}, 0.1f, Paint::Solid(Color::Hex(0x9AA5B1)));
    });
}

const engine::Sprite& Line(float length, float thickness) {
    // Length and thickness both go into the name through the size. The pivot at the left end lets
    // the line run from its starting point.
    const Vec2 size{length, thickness};
    return engine::Art::Rectangle(engine::Art::SizedName("ice:line", size), size,
                                  Paint::Solid(Color(0.95f, 0.97f, 1, 0.95f)), {0, 0.5f});
}

const engine::Sprite& Hook() {
    // The pivot, 0.85 of the height, is about 0.6, the centre of the red weight. The hook
    // therefore hangs below the point where it is placed.
    return engine::Art::Compose("ice:hook", {0.5f, 0.7f}, {0.5f, 0.85f}, [](Canvas& c) {
        const Color steel = Color::Hex(0xC9D3DD);
        // A red float-weight above the hook.
        c.Circle({0.25f, 0.6f}, 0.09f, Paint::Solid(Color::Hex(0xE53935)));
        c.Line({0.25f, 0.52f}, {0.25f, 0.2f}, 0.05f, steel);
        // The hook is a chain of strokes, each starting where the last one ended; to move a joint,
        // change it in both calls.
        c.Line({0.25f, 0.2f}, {0.17f, 0.08f}, 0.05f, steel);
        c.Line({0.17f, 0.08f}, {0.06f, 0.15f}, 0.05f, steel);
        c.Line({0.06f, 0.15f}, {0.08f, 0.27f}, 0.05f, steel);
    });
}

const engine::Sprite& IglooThought() {
    return engine::Art::Compose("ice:igloo_thought", {1.6f, 1.1f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Ellipse({0.8f, 0.1f}, {0.75f, 0.85f}, Paint::VerticalGradient(Color::Hex(0xFFFFFF), Color::Hex(0xBFE3F7)));
        // This strip covers the part of the dome's ellipse below 0.1 and gives the igloo a flat
        // base.
        c.Rectangle({0, 0, 1.6f, 0.1f}, Paint::Solid(Color::Hex(0xDCEEFA)));
        for (float y : {0.32f, 0.58f, 0.8f}) c.Line({0.12f, y}, {1.48f, y}, 0.03f, Color::Hex(0x9CCBE6));
        c.Line({0.5f, 0.1f}, {0.5f, 0.32f}, 0.03f, Color::Hex(0x9CCBE6));
        c.Line({1.1f, 0.32f}, {1.1f, 0.58f}, 0.03f, Color::Hex(0x9CCBE6));
        c.Ellipse({0.8f, 0.1f}, {0.22f, 0.32f}, Paint::Solid(Color::Hex(0x27506E)));
    });
}

const engine::Sprite& Snowflake() {
    return engine::Art::Compose("ice:flake", {0.22f, 0.22f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Vec2 o{0.11f, 0.11f};
        for (int k = 0; k < 3; ++k) {
            // Three strokes through the centre, 60 degrees apart, make six arms.
            const float a = static_cast<float>(k) * engine::mathf::kPi / 3;
            // An arm of 0.095 plus half the stroke's 0.03 width comes to 0.11, exactly the room
            // from the centre to the picture's edge.
            const Vec2 d{std::cos(a) * 0.095f, std::sin(a) * 0.095f};
            c.Line({o.x - d.x, o.y - d.y}, {o.x + d.x, o.y + d.y}, 0.03f, Color::White());
        }
        c.Circle(o, 0.035f, Paint::Solid(Color::White()));
    });
}

}  // namespace ice_art
