/*
 * Paints the garden's pictures from plain shapes and hands them out as sprite references. Apart
 * from the seed, a single ellipse, each function gives Art::Compose a name, a size, a pivot as a
 * fraction of that size, and a painter working on a canvas with its origin at the bottom left and
 * y pointing up. Arguments that change a picture go into its name, so each variant has a name of
 * its own. Inside a painter the order of calls is the depth: later shapes cover earlier ones.
 * Clods and drops are scattered by feeding loop indices to Noise.
 */
#include "content/art/bear_garden.h"

#include <cmath>
#include <cstdio>
#include <vector>
#include "content/art/art_kit.h"

namespace bear_garden_art {
namespace {

using namespace art_kit::drawing;
using engine::mathf::kPi;
using art_kit::Noise;

const Color kEarthDark = Color::Hex(0x5A3A22);
const Color kEarth = Color::Hex(0x7B5233);
const Color kEarthLight = Color::Hex(0x9A6B43);

// Petal and centre colours of the six kinds of flower.
struct FlowerColors {
    // On petals and buds, petal is the top of the gradient and petal2 the bottom. The heart colour
    // shows only in full bloom.
    Color petal, petal2, heart;
};
// Flower picks a row by wrapping kind at 6, so adding or removing a row here needs the same change
// there.
const FlowerColors kFlowers[6] = {
    {Color::Hex(0xFF5A6E), Color::Hex(0xD93651), Color::Hex(0xFFD54F)},
    {Color::Hex(0xFFD740), Color::Hex(0xF5A623), Color::Hex(0x8D5A2B)},
    {Color::Hex(0xB388FF), Color::Hex(0x7C4DFF), Color::Hex(0xFFF176)},
    {Color::Hex(0xFF9E40), Color::Hex(0xF57C00), Color::Hex(0xFFE082)},
    {Color::Hex(0xFF80C8), Color::Hex(0xE04AA0), Color::Hex(0xFFFFFF)},
    {Color::Hex(0x64B5F6), Color::Hex(0x1E88E5), Color::Hex(0xFFEB3B)},
};

// The outline runs up one side from the base to the tip and back down the other as one closed
// polygon. Half the width at fraction t is sin(t * pi) * len * 0.28, so both ends close to a point
// and the middle is widest: a leaf of length 0.42 reaches about 0.12 to either side at t = 0.5.
void Leaf(Canvas& c, Vec2 at, float len, float degrees) {
    const float a = degrees * kPi / 180;
    // d points along the leaf, counted counterclockwise from the x axis, and n is d turned a
    // quarter left. An angle of 40 therefore leans up to the right and 145 up to the left.
    const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    std::vector<Vec2> pts;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        const float w = std::sin(t * kPi) * len * 0.28f;
        pts.push_back({at.x + d.x * len * t + n.x * w, at.y + d.y * len * t + n.y * w});
    }
    // This pass runs backwards so that the points stay in order around the edge; running it
    // forwards would make the polygon cross itself.
    for (int i = 12; i >= 0; --i) {
        const float t = static_cast<float>(i) / 12;
        const float w = std::sin(t * kPi) * len * 0.28f;
        pts.push_back({at.x + d.x * len * t - n.x * w, at.y + d.y * len * t - n.y * w});
    }
    c.Polygon(pts, Paint::VerticalGradient(Color::Hex(0x7BD15A), Color::Hex(0x3E9B3A)));
}

}  // namespace

const engine::Sprite& Bed(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("garden:bed", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            // The bed's back edge is drawn in by 5% of the width at either end: a bed 10 wide has
            // a back edge 9 wide.
            const float in = size.x * 0.05f;
            const std::vector<Vec2> outline{{0, 0.1f}, {size.x, 0.1f}, {size.x - in, size.y}, {in, size.y}};
            c.Polygon(outline, Paint::VerticalGradient(kEarthLight, kEarth).WithOutline(kEarthDark, 0.08f));
            // Furrows and clods.
            for (int row = 1; row < 6; ++row) {
                const float y = size.y * static_cast<float>(row) / 6;
                // The first term follows the slanting sides, the 0.15 keeps the furrow's ends off
                // the outline. For a bed 10 wide, the furrow at half height starts at 0.25 + 0.15
                // = 0.4.
                const float inset = in * y / size.y + 0.15f;
                c.Line({inset, y}, {size.x - inset, y}, 0.05f, Color(0.3f, 0.18f, 0.08f, 0.35f));
            }
            for (int i = 0; i < 70; ++i) {
                // The offsets 50 and 9 give a clod's height and radius other noise samples than
                // its x, otherwise the clods would fall along a line. For noise from 0 to 1, x
                // stays within 5% and 95% of the width.
                const float x = size.x * (0.05f + 0.9f * Noise(static_cast<float>(i)));
                const float y = size.y * (0.08f + 0.84f * Noise(static_cast<float>(i) + 50));
                c.Circle({x, y}, 0.04f + 0.04f * Noise(static_cast<float>(i) + 9),
                         Paint::Solid(Color(0.35f, 0.22f, 0.1f, 0.6f)));
            }
            // A strip of grass at the front edge.
            c.Rectangle({0, 0, size.x, 0.12f}, Paint::Solid(Color::Hex(0x5E9E3E)));
        });
}

const engine::Sprite& EarthHeap() {
    const Vec2 size{0.95f, 0.55f};
    return engine::Art::Compose("garden:heap", size, {0.5f, 0.05f}, [size](Canvas& c) {
        std::vector<Vec2> pts{{0.02f, 0.03f}};
        for (int i = 0; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20;
            // The clamp matters at t = 1, where sin(pi) can round to just below zero and pow of a
            // negative base with exponent 0.8 gives NaN. The exponent below 1 fattens the
            // shoulders, and the last factor makes the top uneven. At t = 0.5 the height is 0.03 +
            // 0.49 * 0.98, about 0.51 of the 0.55 available.
            pts.push_back({size.x * (0.04f + 0.92f * t),
                           0.03f + (size.y - 0.06f) * std::pow(std::fmax(0.0f, std::sin(t * kPi)), 0.8f) *
                                       (0.9f + 0.1f * std::sin(t * 17))});
        }
        pts.push_back({size.x - 0.02f, 0.03f});
        c.Polygon(pts,
                  Paint::VerticalGradient(kEarthLight, kEarthDark).WithOutline(Color::Hex(0x4A2E18), 0.03f));
        for (int i = 0; i < 9; ++i) {
            const float fi = static_cast<float>(i);
            c.Circle({size.x * (0.2f + 0.6f * Noise(fi)), size.y * (0.15f + 0.45f * Noise(fi + 4))}, 0.045f,
                     Paint::Solid(Color(0.33f, 0.2f, 0.1f, 0.7f)));
        }
    });
}

const engine::Sprite& CoveredHole() {
    const Vec2 size{1.2f, 0.5f};
    return engine::Art::Compose("garden:covered", size, {0.5f, 0.5f}, [size](Canvas& c) {
        c.Ellipse({size.x * 0.5f, size.y * 0.45f}, {size.x * 0.48f, size.y * 0.42f},
                  Paint::VerticalGradient(kEarthLight, kEarth).WithOutline(Color::Hex(0x4A2E18), 0.03f));
        for (int i = 0; i < 7; ++i) {
            const float fi = static_cast<float>(i);
            // For noise from 0 to 1 the clods stay on the ellipse: even the outermost centre, 0.3
            // and 0.2 of the size away from the middle, gives (0.3 / 0.48)^2 + (0.2 / 0.42)^2,
            // about 0.62, and 1 would be the rim.
            c.Circle({size.x * (0.2f + 0.6f * Noise(fi + 20)), size.y * (0.25f + 0.4f * Noise(fi + 30))},
                     0.04f, Paint::Solid(Color(0.33f, 0.2f, 0.1f, 0.7f)));
        }
    });
}

const engine::Sprite& Fence(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("garden:fence", size), size, {0.5f, 0}, [size](Canvas& c) {
            const Paint wood = Paint::HorizontalGradient(Color::Hex(0xE2B77A), Color::Hex(0xB98449))
                                   .WithOutline(Color::Hex(0x7A5126), 0.03f);
            c.RoundRect({0, size.y * 0.25f, size.x, 0.14f}, 0.05f, wood);
            c.RoundRect({0, size.y * 0.62f, size.x, 0.14f}, 0.05f, wood);
            // Pickets 0.22 wide at steps of 0.45 leave gaps of 0.23 through which the rails,
            // painted before them, stay visible. A fence 1.8 wide gets four, starting at 0.1,
            // 0.55, 1.0 and 1.45.
            for (float x = 0.1f; x < size.x - 0.1f; x += 0.45f) {
                c.Polygon({{x, 0},
                           {x + 0.22f, 0},
                           {x + 0.22f, size.y - 0.12f},
                           {x + 0.11f, size.y},
                           {x, size.y - 0.12f}},
                          wood);
            }
        });
}

const engine::Sprite& SeedPacket(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("garden:packet", size), size, {0.5f, 0}, [size](Canvas& c) {
            c.RoundRect({0, 0, size.x, size.y}, 0.06f,
                        Paint::VerticalGradient(Color::Hex(0xFFF3C4), Color::Hex(0xF6D77A))
                            .WithOutline(Color::Hex(0xB9892E), 0.04f));
            // The folded, torn-open top.
            c.Rectangle({0, size.y - 0.18f, size.x, 0.18f}, Paint::Solid(Color::Hex(0xE9C05A)));
            // The step equals the width of a tooth's base, so the teeth join into an unbroken
            // zigzag.
            for (float x = 0.04f; x < size.x; x += 0.1f)
                c.Polygon({{x - 0.05f, size.y - 0.02f}, {x + 0.05f, size.y - 0.02f}, {x, size.y + 0.02f}},
                          Paint::Solid(Color::Hex(0xE9C05A)));
            // A flower on the front.
            const Vec2 m{size.x * 0.5f, size.y * 0.45f};
            c.Line({m.x, size.y * 0.08f}, m, 0.05f, Color::Hex(0x3E9B3A));
            // Eight petals 45 degrees apart sit 0.15 from the centre. They reach inwards only to
            // 0.06, and the yellow disc of radius 0.1 painted afterwards closes that gap and
            // covers the stem's end.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4;
                c.Ellipse({m.x + std::cos(a) * 0.15f, m.y + std::sin(a) * 0.15f}, {0.09f, 0.09f},
                          Paint::Solid(Color::Hex(0xFF5A6E)));
            }
            c.Circle(m, 0.1f, Paint::Solid(Color::Hex(0xFFD54F)));
        });
}

const engine::Sprite& Seed() {
    return engine::Art::Ellipse("garden:seed", {0.12f, 0.18f},
                                Paint::VerticalGradient(Color::Hex(0x6D4C2F), Color::Hex(0x3E2A18)));
}

const engine::Sprite& Spade() {
    const Vec2 size{0.75f, 2.5f};
    return engine::Art::Compose("garden:spade", size, {0.5f, 0}, [size](Canvas& c) {
        const float m = size.x * 0.5f;
        // The blade, pointed at the bottom.
        c.Polygon({{m, 0}, {size.x - 0.06f, 0.28f}, {size.x - 0.08f, 0.8f}, {0.08f, 0.8f}, {0.06f, 0.28f}},
                  Paint::VerticalGradient(Color::Hex(0xDDE3EA), Color::Hex(0x8E98A4))
                      .WithOutline(Color::Hex(0x5E6873), 0.035f));
        c.Line({m - 0.12f, 0.3f}, {m - 0.12f, 0.72f}, 0.04f, Color(1, 1, 1, 0.6f));
        // This collar spans 0.75 to 0.97, so it covers both the blade's top edge at 0.8 and the
        // foot of the shaft at 0.95. The shaft ends at 2.15 and the grip starts at 2.1, which
        // hides that joint too.
        c.RoundRect({m - 0.1f, 0.75f, 0.2f, 0.22f}, 0.05f, Paint::Solid(Color::Hex(0x6E7781)));
        // The shaft and its D-shaped grip.
        c.RoundRect({m - 0.07f, 0.95f, 0.14f, size.y - 1.3f}, 0.06f,
                    Paint::HorizontalGradient(Color::Hex(0xD9A066), Color::Hex(0xA8703A))
                        .WithOutline(Color::Hex(0x7A4A22), 0.025f));
        c.RoundRect({m - 0.28f, size.y - 0.4f, 0.56f, 0.36f}, 0.15f,
                    Paint::Stroke(Color::Hex(0xC62828), 0.1f));
    });
}

const engine::Sprite& Nozzle() {
    const Vec2 size{0.7f, 1.1f};
    return engine::Art::Compose("garden:nozzle", size, {0.5f, 0}, [size](Canvas& c) {
        const float m = size.x * 0.5f;
        // The hose coming in from above, the grip, the spray head.
        c.RoundRect({m - 0.12f, 0.55f, 0.24f, size.y - 0.55f}, 0.1f,
                    Paint::Solid(Color::Hex(0x3BAA4A)).WithOutline(Color::Hex(0x23782F), 0.03f));
        c.RoundRect({m - 0.2f, 0.2f, 0.4f, 0.45f}, 0.1f,
                    Paint::HorizontalGradient(Color::Hex(0xFFD54F), Color::Hex(0xF5A623))
                        .WithOutline(Color::Hex(0xB9790E), 0.03f));
        c.Polygon({{m - 0.3f, 0.02f}, {m + 0.3f, 0.02f}, {m + 0.2f, 0.22f}, {m - 0.2f, 0.22f}},
                  Paint::Solid(Color::Hex(0xFF7043)).WithOutline(Color::Hex(0xC1441E), 0.03f));
        // Five holes, from -0.18 to 0.18. The bound is 0.19 so that rounding in the repeated
        // additions can't lose the last one.
        for (float x = -0.18f; x <= 0.19f; x += 0.09f)
            c.Circle({m + x, 0.07f}, 0.025f, Paint::Solid(Color::Hex(0x7A2A10)));
    });
}

const engine::Sprite& HoseReel() {
    const Vec2 size{1.5f, 1.6f};
    return engine::Art::Compose("garden:reel", size, {0.5f, 0}, [size](Canvas& c) {
        const Vec2 m{size.x * 0.5f, size.y * 0.55f};
        c.Polygon({{0.15f, 0}, {0.35f, 0}, {m.x, m.y}}, Paint::Solid(Color::Hex(0x8D6E63)));
        c.Polygon({{size.x - 0.35f, 0}, {size.x - 0.15f, 0}, {m.x, m.y}}, Paint::Solid(Color::Hex(0x8D6E63)));
        c.Circle(m, 0.66f, Paint::Solid(Color::Hex(0x2E7D32)).WithOutline(Color::Hex(0x1B5E20), 0.04f));
        // Rings 0.06 thick at steps of 0.1 leave 0.04 of the darker disc between them, which reads
        // as separate turns of hose.
        for (float r = 0.22f; r < 0.62f; r += 0.1f)
            c.Circle(m, r, Paint::Stroke(Color::Hex(0x43A047), 0.06f));
        c.Circle(m, 0.16f, Paint::Solid(Color::Hex(0xFFD54F)).WithOutline(Color::Hex(0xB9790E), 0.03f));
    });
}

const engine::Sprite& HoseSegment() {
    return engine::Art::Compose("garden:hose", {1, 0.16f}, {0, 0.5f}, [](Canvas& c) {
        c.RoundRect({0, 0, 1, 0.16f}, 0.05f,
                    Paint::VerticalGradient(Color::Hex(0x5CC96A), Color::Hex(0x2E8B3C)));
    });
}

const engine::Sprite& WaterStream(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "garden:water%d", frame);
    const Vec2 size{0.7f, 1.3f};
    return engine::Art::Compose(name, size, {0.5f, 1}, [size, frame](Canvas& c) {
        const float m = size.x * 0.5f;
        c.Polygon({{m - 0.16f, size.y}, {m + 0.16f, size.y}, {m + 0.3f, 0.1f}, {m - 0.3f, 0.1f}},
                  Paint::VerticalGradient(Color(0.75f, 0.92f, 1, 0.75f), Color(0.45f, 0.78f, 1, 0.35f)));
        // Drops that move down from frame to frame.
        for (int i = 0; i < 9; ++i) {
            const float fi = static_cast<float>(i);
            // Each frame lowers the drops by 0.14, and fmod brings a drop that runs out at the
            // bottom back in near the top. Adding size.y keeps the value positive for frames 0 to
            // 2, since fmod keeps the sign of its input. The first drop goes 0.195, 0.055 and then
            // 1.15.
            const float y = std::fmod(
                size.y * (0.1f + 0.1f * fi) - static_cast<float>(frame) * 0.14f + size.y, size.y * 0.95f);
            // The allowed spread grows from 0.16 at the top to 0.3 near the bottom, like the half
            // width of the stream's polygon. The noise depends only on the drop's index, so a drop
            // keeps its side from frame to frame.
            const float spread = (0.16f + 0.14f * (1 - y / size.y)) * (Noise(fi) * 2 - 1);
            c.Ellipse({m + spread, y}, {0.035f, 0.06f}, Paint::Solid(Color(0.85f, 0.96f, 1, 0.95f)));
        }
    });
}

const engine::Sprite& Splash() {
    const Vec2 size{0.8f, 0.35f};
    return engine::Art::Compose("garden:splash", size, {0.5f, 0.5f}, [size](Canvas& c) {
        c.Ellipse({size.x * 0.5f, size.y * 0.4f}, {size.x * 0.45f, size.y * 0.3f},
                  Paint::Solid(Color(0.6f, 0.85f, 1, 0.5f)));
        for (int i = 0; i < 5; ++i) {
            const float x = size.x * (0.15f + 0.175f * static_cast<float>(i));
            c.Circle({x, size.y * (0.55f + 0.3f * Noise(static_cast<float>(i)))}, 0.04f,
                     Paint::Solid(Color(0.85f, 0.96f, 1, 0.9f)));
        }
    });
}

const engine::Sprite& Flower(int kind, int stage) {
    char name[40];
    std::snprintf(name, sizeof name, "garden:flower%d_%d", kind, stage);
    const Vec2 size{1.1f, 1.6f};
    // The double modulo also maps negative kinds into the table: -1 becomes 5, and 6 becomes 0.
    const FlowerColors col = kFlowers[((kind % 6) + 6) % 6];
    return engine::Art::Compose(name, size, {0.5f, 0}, [size, stage, col, kind](Canvas& c) {
        const float m = size.x * 0.5f;
        // A stage other than 0 or 1 gets the tall stem and, after the early returns below, the
        // open flower.
        const float stem = stage == 0 ? 0.35f : stage == 1 ? 0.85f : 1.05f;
        c.Line({m, 0.02f}, {m, stem}, 0.07f, Color::Hex(0x3E9B3A));
        Leaf(c, {m, 0.1f}, stage == 0 ? 0.32f : 0.42f, 40);
        Leaf(c, {m, 0.16f}, stage == 0 ? 0.3f : 0.4f, 145);
        if (stage == 0) return;
        if (stage == 1) {
            // A closed bud showing its colour.
            c.Ellipse({m, stem + 0.12f}, {0.13f, 0.19f}, Paint::VerticalGradient(col.petal, col.petal2));
            // The green cup is painted after the bud, so it covers the bud's lower end where it
            // meets the stem.
            c.Polygon(
                {{m - 0.15f, stem}, {m + 0.15f, stem}, {m + 0.06f, stem + 0.16f}, {m - 0.06f, stem + 0.16f}},
                Paint::Solid(Color::Hex(0x4CAF50)));
            return;
        }
        const Vec2 h{m, stem + 0.24f};
        // Kinds 0 to 5 get 6, 7, 8, 6, 7 and 8 petals, so they differ in shape as well as colour.
        // The 0.3 radians below turn the ring so that no petal starts exactly on the x axis.
        const int petals = 6 + (kind % 3);
        for (int i = 0; i < petals; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(petals) + 0.3f;
            c.Ellipse(
                {h.x + std::cos(a) * 0.22f, h.y + std::sin(a) * 0.22f}, {0.16f, 0.16f},
                Paint::VerticalGradient(col.petal, col.petal2).WithOutline(Color(0, 0, 0, 0.15f), 0.02f));
        }
        c.Circle(h, 0.14f, Paint::Solid(col.heart).WithOutline(Color(0, 0, 0, 0.15f), 0.02f));
        c.Circle({h.x - 0.04f, h.y + 0.04f}, 0.04f, Paint::Solid(Color(1, 1, 1, 0.6f)));
    });
}

}  // namespace bear_garden_art
