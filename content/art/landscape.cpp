/*
 * Composes landscape pieces whose shapes are mostly given as fractions of the requested size, so
 * they scale with it. The public functions build a name with Key from the kind, size, colours and
 * variant, then pass it to Art along with a callback that paints back to front. What a callback
 * uses must be part of its key, otherwise two different pictures would share one name.
 */
#include "content/art/landscape.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/art.h"
#include "content/art/art_kit.h"

namespace landscape {
namespace {

using namespace art_kit::drawing;

// Unused colours and variant stay zero in the name: a sun of diameter 2 becomes
// landscape:sun:2.00x2.00:00000000:00000000:0. Sizes are rounded to two decimals, so closer ones
// share a name.
std::string Key(const char* kind, Vec2 size, unsigned a = 0, unsigned b = 0, int v = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "landscape:%s:%.2fx%.2f:%08x:%08x:%d", kind, size.x, size.y, a, b, v);
    return buf;
}

// Packs a colour into eight hex digits for Key, red first and alpha last. Channels are clamped
// before scaling, because a value above 1 would spill into its neighbour's byte. White with alpha
// 0.06 gives 15 for the alpha, so FFFFFF0F.
unsigned Bits(Color c) {
    auto q = [](float v) {
        return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255));
    };
    return (q(c.r) << 24) | (q(c.g) << 16) | (q(c.b) << 8) | q(c.a);
}

using art_kit::Mix;

}  // namespace

const engine::Sprite& Sky(Vec2 size, Color top, Color bottom) {
    return Art::Gradient(Key("sky", size, Bits(top), Bits(bottom)), size, top, bottom, true);
}

const engine::Sprite& Hill(Vec2 size, Color top, Color bottom) {
    return Art::Compose(Key("hill", size, Bits(top), Bits(bottom)), size, {0.5f, 0.0f}, [=](Canvas& c) {
        // A dome twice as tall as the sprite, cut by the sprite's bottom edge.
        c.Ellipse({size.x / 2, 0}, {size.x / 2, size.y}, Paint::VerticalGradient(top, bottom));
        // A faint light patch left of the middle, painted over the dome to suggest the lit side.
        c.Ellipse({size.x * 0.42f, size.y * 0.55f}, {size.x * 0.22f, size.y * 0.22f},
                  Paint::Solid(Color(1, 1, 1, 0.06f)));
    });
}

const engine::Sprite& Ground(Vec2 size, Color grass, Color earth) {
    return Art::Compose(Key("ground", size, Bits(grass), Bits(earth)), size, {0.5f, 1.0f}, [=](Canvas& c) {
        c.Rectangle({0, 0, size.x, size.y}, Paint::VerticalGradient(grass, earth));
        // Tufts along the top edge.
        const Color tuft = Mix(grass, Color::White(), 0.18f);
        for (float x = 0.2f; x < size.x; x += 0.55f) {
            // Tuft height swings between 0.06 and 0.18 with position. As the centre lies only 0.05
            // under the edge, a tuft runs past the picture's top and shows as a lighter scallop
            // hanging from it.
            const float h = 0.12f + 0.06f * std::sin(x * 3.7f);
            c.Ellipse({x, size.y - 0.05f}, {0.22f, h}, Paint::Solid(tuft));
        }
    });
}

const engine::Sprite& Sun(float d) {
    const Vec2 size{d, d};
    return Art::Compose(Key("sun", size), size, {0.5f, 0.5f}, [=](Canvas& c) {
        const Vec2 m{d / 2, d / 2};
        c.Circle(m, d * 0.5f, Paint::Solid(Color(1.0f, 0.93f, 0.55f, 0.25f)));
        c.Circle(m, d * 0.42f, Paint::Solid(Color(1.0f, 0.9f, 0.45f, 0.35f)));
        const int rays = 12;
        for (int i = 0; i < rays; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / rays;
            // A ray is a triangle 0.24 radians wide at its base, out of the 0.52 between
            // neighbours, so gaps remain. It starts at 0.27 of the diameter, just outside the
            // disc's 0.26.
            const float a1 = a - 0.12f, a2 = a + 0.12f;
            const float r0 = d * 0.27f, r1 = d * 0.40f;
            c.Polygon({{m.x + r0 * std::cos(a1), m.y + r0 * std::sin(a1)},
                       {m.x + r1 * std::cos(a), m.y + r1 * std::sin(a)},
                       {m.x + r0 * std::cos(a2), m.y + r0 * std::sin(a2)}},
                      Paint::Solid(Color::Hex(0xFFB300)));
        }
        c.Circle(m, d * 0.26f,
                 Paint::VerticalGradient(Color::Hex(0xFFEE58), Color::Hex(0xFFA000))
                     .WithOutline(Color::Hex(0xFF8F00), d * 0.015f));
        // Rosy cheeks and a smile, so the sun looks friendly.
        c.Circle({m.x - d * 0.13f, m.y - d * 0.04f}, d * 0.04f, Paint::Solid(Color(1, 0.45f, 0.3f, 0.45f)));
        c.Circle({m.x + d * 0.13f, m.y - d * 0.04f}, d * 0.04f, Paint::Solid(Color(1, 0.45f, 0.3f, 0.45f)));
        c.Circle({m.x - d * 0.08f, m.y + d * 0.05f}, d * 0.025f, Paint::Solid(Color::Hex(0x6D4C41)));
        c.Circle({m.x + d * 0.08f, m.y + d * 0.05f}, d * 0.025f, Paint::Solid(Color::Hex(0x6D4C41)));
        for (int i = 0; i <= 8; ++i) {
            // The smile runs from 3.6 to 5.8 radians, nearly centred on straight down (about
            // 4.71), where sines are negative, so the arc curves below its centre. It takes eight
            // strokes; the pass with i = 8 leaves before drawing.
            const float a = 3.6f + static_cast<float>(i) * 0.275f;
            const float a2 = a + 0.275f;
            if (i == 8) break;
            c.Line({m.x + d * 0.1f * std::cos(a), m.y - d * 0.01f + d * 0.1f * std::sin(a)},
                   {m.x + d * 0.1f * std::cos(a2), m.y - d * 0.01f + d * 0.1f * std::sin(a2)}, d * 0.018f,
                   Color::Hex(0x6D4C41));
        }
    });
}

const engine::Sprite& Cloud(float w, int variant) {
    const Vec2 size{w, w * 0.5f};
    return Art::Compose(Key("cloud", size, 0, 0, variant), size, {0.5f, 0.5f}, [=](Canvas& c) {
        struct Puff {
            float x, y, r;
        };
        static const Puff kA[] = {
            {0.22f, 0.32f, 0.18f}, {0.42f, 0.5f, 0.24f}, {0.64f, 0.45f, 0.2f}, {0.8f, 0.3f, 0.15f}};
        static const Puff kB[] = {{0.2f, 0.3f, 0.15f},
                                  {0.36f, 0.45f, 0.2f},
                                  {0.56f, 0.55f, 0.22f},
                                  {0.75f, 0.4f, 0.17f},
                                  {0.88f, 0.28f, 0.1f}};
        const Puff* p = variant % 2 == 0 ? kA : kB;
        // The count has to match the length of the chosen table. Even variants take the four-puff
        // cloud, others the five-puff one.
        const int n = variant % 2 == 0 ? 4 : 5;
        const Color shade = Color::Hex(0xDCEBF7);
        // A shaded underside first, the bright puffs over it.
        c.RoundRect({w * 0.1f, size.y * 0.1f, w * 0.8f, size.y * 0.32f}, size.y * 0.16f, Paint::Solid(shade));
        // All the shaded puffs come before the white ones; in a single loop the shade of one puff
        // would cover the white of the puff before it.
        for (int i = 0; i < n; ++i)
            c.Circle({p[i].x * w, p[i].y * size.y * 1.0f + 0.02f * w - 0.02f * w}, p[i].r * w,
                     Paint::Solid(shade));
        // White puffs are 7% smaller and raised by 0.03 of the width, which leaves a shaded rim
        // below. For a cloud 4 wide, a puff of radius 0.96 keeps a rim of about 0.19 at its
        // bottom.
        for (int i = 0; i < n; ++i)
            c.Circle({p[i].x * w, p[i].y * size.y + 0.03f * w}, p[i].r * w * 0.93f,
                     Paint::Solid(Color::White()));
    });
}

const engine::Sprite& Tree(float h, int variant) {
    const Vec2 size{h * 0.8f, h};
    return Art::Compose(Key("tree", size, 0, 0, variant), size, {0.5f, 0.0f}, [=](Canvas& c) {
        const float w = size.x;
        const Paint bark = Paint::HorizontalGradient(Color::Hex(0x8D6E63), Color::Hex(0x5D4037));
        if (variant == 1) {  // pine
            c.Rectangle({w * 0.45f, 0, w * 0.1f, h * 0.2f}, bark);
            const Color dark = Color::Hex(0x2E7D32), light = Color::Hex(0x43A047);
            for (int i = 0; i < 3; ++i) {
                // Tiers start 0.25 of the height apart but are 0.42 tall, so each upper one
                // overlaps the tip of the one below. They narrow by a tenth of the width per tier
                // on either side.
                const float y0 = h * (0.12f + 0.25f * static_cast<float>(i));
                const float half = w * (0.48f - 0.1f * static_cast<float>(i));
                c.Polygon({{w / 2 - half, y0}, {w / 2 + half, y0}, {w / 2, y0 + h * 0.42f}},
                          Paint::VerticalGradient(light, dark));
            }
            // Leaves only the painting callback; the sprite is still composed and returned.
            return;
        }
        if (variant == 2) {  // poplar
            c.Rectangle({w * 0.46f, 0, w * 0.08f, h * 0.25f}, bark);
            c.Ellipse({w / 2, h * 0.58f}, {w * 0.24f, h * 0.4f},
                      Paint::VerticalGradient(Color::Hex(0x9CCC65), Color::Hex(0x558B2F)));
            c.Ellipse({w * 0.44f, h * 0.68f}, {w * 0.08f, h * 0.18f}, Paint::Solid(Color(1, 1, 1, 0.12f)));
            return;
        }
        // Reached for any variant other than 1 and 2. The trunk narrows upwards and ends at half
        // height, where the leaf circles painted next cover its top.
        c.Polygon({{w * 0.42f, 0}, {w * 0.58f, 0}, {w * 0.55f, h * 0.5f}, {w * 0.45f, h * 0.5f}}, bark);
        const Paint leaf = Paint::VerticalGradient(Color::Hex(0x8BC34A), Color::Hex(0x388E3C));
        c.Circle({w * 0.3f, h * 0.55f}, w * 0.22f, leaf);
        c.Circle({w * 0.7f, h * 0.55f}, w * 0.22f, leaf);
        c.Circle({w * 0.5f, h * 0.72f}, w * 0.28f, leaf);
        c.Circle({w * 0.5f, h * 0.5f}, w * 0.22f, leaf);
        // A few apples.
        for (Vec2 a : {Vec2{0.32f, 0.6f}, Vec2{0.62f, 0.74f}, Vec2{0.7f, 0.5f}, Vec2{0.45f, 0.84f}})
            c.Circle({w * a.x, h * a.y}, w * 0.04f, Paint::Solid(Color::Hex(0xE53935)));
    });
}

const engine::Sprite& Bush(float w, Color color) {
    const Vec2 size{w, w * 0.55f};
    return Art::Compose(Key("bush", size, Bits(color)), size, {0.5f, 0.0f}, [=](Canvas& c) {
        // One flat body, then a lighter top on each puff: no seams between the shapes.
        const Paint body = Paint::Solid(Mix(color, Color::Black(), 0.12f));
        const Paint lit = Paint::Solid(Mix(color, Color::White(), 0.12f));
        c.Ellipse({w * 0.5f, size.y * 0.3f}, {w * 0.46f, size.y * 0.3f}, body);
        c.Circle({w * 0.28f, size.y * 0.42f}, size.y * 0.36f, body);
        c.Circle({w * 0.72f, size.y * 0.42f}, size.y * 0.36f, body);
        c.Circle({w * 0.5f, size.y * 0.55f}, size.y * 0.44f, body);
        // The lit circles sit higher than the body circles and are smaller, so they stay inside
        // them: the middle one tops out at 0.96 of the height against 0.99. Radii depend on the
        // height alone, which keeps the puffs round.
        c.Circle({w * 0.28f, size.y * 0.5f}, size.y * 0.24f, lit);
        c.Circle({w * 0.72f, size.y * 0.5f}, size.y * 0.24f, lit);
        c.Circle({w * 0.5f, size.y * 0.66f}, size.y * 0.3f, lit);
    });
}

}  // namespace landscape
