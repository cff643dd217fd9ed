/*
 * Draws the farmyard's things out of simple shapes, one function to a picture. Apart from the
 * pail's mask, each function gives Art a name, a size, a pivot and a lambda that paints the
 * shapes; where the size varies it goes into the name too. Some pictures are layers that have to
 * match: the pail's parts are built round kPailMouth, the crate's two halves on kCrateSize, and
 * the open door repeats the barn's door rectangle. The haystack and the hay portions get their
 * straw from Strands.
 */
#include "content/art/farm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "content/art/art_kit.h"

namespace farm_art {
namespace {

using namespace art_kit::drawing;

const Color kWood = Color::Hex(0xB9824E);
const Color kWoodDark = Color::Hex(0x7A5230);
const Color kWoodLight = Color::Hex(0xD7A46C);
const Color kHay = Color::Hex(0xE9C24F);
const Color kHayDark = Color::Hex(0xC39A2E);
const Color kHayLight = Color::Hex(0xF7DE86);
const Color kSteelDark = Color::Hex(0x8A98A6);
const Color kMilk = Color::Hex(0xFFFDF6);

// Strands of hay fanned over an area, deterministic per seed.
void Strands(Canvas& c, Rect r, int count, unsigned seed, float width) {
    // The multiplication sets neighbouring seeds far apart, and the + 1 keeps seed 0 from starting
    // at 0. Unsigned arithmetic wraps round on overflow, which is well defined.
    unsigned s = seed * 2654435761u + 1;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        // Takes 16 bits from the middle and scales them to 0..1, both ends possible. The low 8
        // bits are dropped because in a generator of this kind they repeat after a short run.
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int i = 0; i < count; ++i) {
        // Each strand draws four numbers in this order: x, y, tilt, length. Adding or moving a
        // next() call changes the strands that follow, and so the look of the hay.
        const float x = r.x + next() * r.width;
        const float y = r.y + next() * r.height;
        const float a = (next() - 0.5f) * 1.2f;
        const float len = 0.25f + next() * 0.35f;
        const Color col = i % 3 == 0 ? kHayDark : (i % 3 == 1 ? kHayLight : kHay);
        // The point x, y is the strand's middle. Only the middles stay inside `r`; a strand of the
        // full length 0.6 can reach up to 0.3 beyond it.
        c.Line({x - std::cos(a) * len * 0.5f, y - std::sin(a) * len * 0.5f},
               {x + std::cos(a) * len * 0.5f, y + std::sin(a) * len * 0.5f}, width, col);
    }
}

}  // namespace

// The step goes into the name in whole hundredths, so 1.251 and 1.259 would both give 125 and
// share a name at the same size.
const engine::Sprite& RailFence(float width, float height, float step) {
    return Art::Compose(Art::SizedName("farm:rail_fence", {width, height}, static_cast<int>(step * 100)),
                        {width, height}, {0.5f, 0}, [width, height, step](Canvas& c) {
                            const Paint rail = Paint::Solid(kWood).WithOutline(kWoodDark, 0.04f);
                            c.RoundRect(Rect{0, height * 0.62f, width, 0.16f}, 0.05f, rail);
                            c.RoundRect(Rect{0, height * 0.3f, width, 0.16f}, 0.05f, rail);
                            // Posts stand in the middle of each step: width 4 with step 1 gives
                            // 0.5, 1.5, 2.5 and 3.5. `step` has to be above zero, or x would not
                            // advance to the end.
                            for (float x = step * 0.5f; x < width; x += step) {
                                c.RoundRect(Rect{x - 0.1f, 0, 0.2f, height - 0.05f}, 0.06f,
                                            Paint::Solid(kWoodLight).WithOutline(kWoodDark, 0.04f));
                                c.Polygon({{x - 0.1f, height - 0.12f}, {x, height}, {x + 0.1f, height - 0.12f}},
                                          Paint::Solid(kWoodLight));
                            }
                        });
}

// Height follows from the width: 4 wide gives 3 high. The lower ellipse reaches from 0 to 0.84 of
// the height and the upper from 0.4 to 1, so together they fill the picture from the ground to its
// top.
const engine::Sprite& Haystack(float width) {
    const float h = width * 0.75f;
    return Art::Compose(Art::SizedName("farm:haystack", {width, h}), {width, h}, {0.5f, 0},
                        [width, h](Canvas& c) {
                            c.Ellipse({width * 0.5f, h * 0.42f}, {width * 0.5f, h * 0.42f},
                                      Paint::VerticalGradient(kHayLight, kHayDark));
                            c.Ellipse({width * 0.5f, h * 0.7f}, {width * 0.32f, h * 0.3f},
                                      Paint::VerticalGradient(kHayLight, kHay));
                            Strands(c, Rect{width * 0.12f, h * 0.1f, width * 0.76f, h * 0.75f}, 70, 7, 0.05f);
                        });
}

const engine::Sprite& HayPortion(int variant) {
    variant = std::clamp(variant, 0, 2);
    return Art::Compose("farm:hay_" + std::to_string(variant), {1.4f, 0.95f}, {0.5f, 0.5f}, [variant](Canvas& c) {
        c.Ellipse({0.7f, 0.45f}, {0.62f, 0.36f}, Paint::VerticalGradient(kHayLight, kHayDark));
        // The variant changes nothing but the seeds. The three calls use 11 to 13, 21 to 23 and 31
        // to 33, so no two of them share a pattern.
        Strands(c, Rect{0.12f, 0.12f, 1.16f, 0.66f}, 46, 11 + static_cast<unsigned>(variant), 0.045f);
        // Loose ends sticking out on both sides, and the twine round the middle.
        Strands(c, Rect{0.02f, 0.3f, 0.25f, 0.3f}, 6, 21 + static_cast<unsigned>(variant), 0.04f);
        Strands(c, Rect{1.12f, 0.3f, 0.25f, 0.3f}, 6, 31 + static_cast<unsigned>(variant), 0.04f);
        c.Line({0.62f, 0.1f}, {0.74f, 0.82f}, 0.07f, Color::Hex(0xA0522D));
    });
}

const engine::Sprite& PailBack() {
    return Art::Compose("farm:pail_back", {kPailWidth, kPailHeight}, {0.5f, 0}, [](Canvas& c) {
        // What stays visible of this ellipse round the next one is a thin ring, the rim. The 0.5
        // is half of kPailWidth written out, and has to change with it.
        c.Ellipse({0.5f, kPailMouthY}, kPailMouth + Vec2{0.04f, 0.03f},
                  Paint::Solid(kSteelDark).WithOutline(Color::Hex(0x6B7886), 0.03f));
        c.Ellipse({0.5f, kPailMouthY - 0.01f}, kPailMouth, Paint::VerticalGradient(Color::Hex(0x55606C),
                                                                                  Color::Hex(0x8592A0)));
    });
}

const engine::Sprite& PailFront() {
    return Art::Compose("farm:pail_front", {kPailWidth, kPailHeight}, {0.5f, 0}, [](Canvas& c) {
        // The body narrows to the bottom; its top edge is the near half of the rim.
        std::vector<Vec2> body{{0.14f, 0.05f}, {0.86f, 0.05f}, {0.95f, kPailMouthY}};
        // Thirteen points trace the lower half of the rim from right to left: i = 0 gives (0.98,
        // 0.92), i = 6 (0.5, 0.76) and i = 12 (0.02, 0.92). Subtracting the sine makes the edge
        // dip, which leaves the mouth open so the back and the milk can show above it.
        for (int i = 0; i <= 12; ++i) {
            const float a = static_cast<float>(i) / 12 * 3.14159265f;
            body.push_back({0.5f + (kPailMouth.x + 0.05f) * std::cos(a), kPailMouthY - (kPailMouth.y + 0.03f) * std::sin(a)});
        }
        body.push_back({0.05f, kPailMouthY});
        c.Polygon(body, Paint::HorizontalGradient(Color::Hex(0xAEB9C4), Color::Hex(0xE8EEF3))
                            .WithOutline(Color::Hex(0x6B7886), 0.035f));
        c.RoundRect(Rect{0.1f, 0.28f, 0.8f, 0.07f}, 0.03f, Paint::Solid(kSteelDark));
        c.RoundRect(Rect{0.13f, 0.05f, 0.74f, 0.07f}, 0.03f, Paint::Solid(kSteelDark));
        c.Line({0.3f, 0.45f}, {0.3f, 0.78f}, 0.05f, Color::Hex(0xF7FAFC));
    });
}

// The pivot is at the top, so where the picture is placed sets the level of the milk, and the
// column hangs below it.
const engine::Sprite& MilkSurface() {
    return Art::Compose("farm:milk_surface", {1.0f, 0.9f}, {0.5f, 1.0f}, [](Canvas& c) {
        // The surface ellipse on top of a column of milk that fills down to the bottom.
        c.Rectangle(Rect{0.07f, 0, 0.86f, 0.77f}, Paint::Solid(Color::Hex(0xF3EEE2)));
        c.Ellipse({0.5f, 0.77f}, {kPailMouth.x - 0.01f, kPailMouth.y - 0.01f}, Paint::Solid(kMilk));
        c.Ellipse({0.38f, 0.8f}, {0.12f, 0.035f}, Paint::Solid(Color::White()));
    });
}

const engine::Sprite& PailMouthMask() {
    // Doubled because kPailMouth holds half sizes: 0.86 by 0.26. Using the same constant keeps it
    // equal to the dark opening in PailBack.
    return Art::Ellipse("farm:pail_mouth_mask", {kPailMouth.x * 2, kPailMouth.y * 2}, Paint::Solid(Color::White()));
}

const engine::Sprite& MilkDrop() {
    return Art::Compose("farm:milk_drop", {0.14f, 0.2f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Polygon({{0.07f, 0.2f}, {0.02f, 0.08f}, {0.12f, 0.08f}}, Paint::Solid(kMilk));
        c.Circle({0.07f, 0.07f}, 0.055f, Paint::Solid(kMilk));
    });
}

const engine::Sprite& Churn() {
    return Art::Compose("farm:churn", {0.8f, 1.25f}, {0.5f, 0}, [](Canvas& c) {
        const Paint metal = Paint::HorizontalGradient(Color::Hex(0xA9B5C1), Color::Hex(0xEDF2F6))
                                .WithOutline(Color::Hex(0x6B7886), 0.035f);
        // The parts go from the bottom up and each overlaps the one below, the shoulder by 0.03,
        // the neck by 0.02 and the lid by 0.03, so that no gap shows.
        c.RoundRect(Rect{0.06f, 0.03f, 0.68f, 0.72f}, 0.1f, metal);
        c.Polygon({{0.08f, 0.72f}, {0.72f, 0.72f}, {0.56f, 0.92f}, {0.24f, 0.92f}}, metal);
        c.RoundRect(Rect{0.24f, 0.9f, 0.32f, 0.18f}, 0.04f, metal);
        c.RoundRect(Rect{0.18f, 1.05f, 0.44f, 0.09f}, 0.04f, Paint::Solid(kSteelDark));
        c.Circle({0.4f, 1.17f}, 0.06f, Paint::Solid(kSteelDark));
        c.RoundRect(Rect{0.06f, 0.2f, 0.68f, 0.06f}, 0.02f, Paint::Solid(kSteelDark));
        c.RoundRect(Rect{0.06f, 0.55f, 0.68f, 0.06f}, 0.02f, Paint::Solid(kSteelDark));
        // A blue band with a white drop: this one is full of milk.
        c.Rectangle(Rect{0.07f, 0.3f, 0.66f, 0.2f}, Paint::Solid(Color::Hex(0x4F8FD6)));
        c.Circle({0.4f, 0.38f}, 0.065f, Paint::Solid(kMilk));
        c.Polygon({{0.4f, 0.49f}, {0.345f, 0.39f}, {0.455f, 0.39f}}, Paint::Solid(kMilk));
        c.Line({0.2f, 0.1f}, {0.2f, 0.7f}, 0.04f, Color::Hex(0xF7FAFC));
    });
}

const engine::Sprite& CrateBack() {
    return Art::Compose("farm:crate_back", kCrateSize, {0.5f, 0}, [](Canvas& c) {
        c.Rectangle(Rect{0.1f, 0.3f, kCrateSize.x - 0.2f, kCrateSize.y - 0.35f},
                    Paint::Solid(Color::Hex(0x8C5F35)).WithOutline(kWoodDark, 0.05f));
        // The dark lines start at 0.45, 0.72, 0.99 and 1.26; a fifth at 1.53 would lie above the
        // panel's top edge at 1.35.
        for (int i = 0; i < 4; ++i)
            c.Rectangle(Rect{0.1f, 0.45f + 0.27f * static_cast<float>(i), kCrateSize.x - 0.2f, 0.04f},
                        Paint::Solid(Color::Hex(0x6E4826)));
    });
}

const engine::Sprite& CrateFront() {
    return Art::Compose("farm:crate_front", kCrateSize, {0.5f, 0}, [](Canvas& c) {
        const Paint board = Paint::VerticalGradient(kWoodLight, kWood).WithOutline(kWoodDark, 0.045f);
        // Two low boards at the front, so the churns show above them.
        c.RoundRect(Rect{0, 0.22f, kCrateSize.x, 0.28f}, 0.05f, board);
        c.RoundRect(Rect{0, 0.52f, kCrateSize.x, 0.28f}, 0.05f, board);
        // Rect takes the left edge, the circles below take the centre: posts start at 0, 1.83 and
        // 3.66, and half their 0.24 width further on are the bolts at 0.12, 1.95 and 3.78.
        for (float x : {0.0f, kCrateSize.x * 0.5f - 0.12f, kCrateSize.x - 0.24f})
            c.RoundRect(Rect{x, 0.18f, 0.24f, kCrateSize.y - 0.2f}, 0.05f,
                        Paint::Solid(Color::Hex(0xA06E3E)).WithOutline(kWoodDark, 0.04f));
        for (float x : {0.12f, kCrateSize.x * 0.5f, kCrateSize.x - 0.12f})
            c.Circle({x, 0.36f}, 0.035f, Paint::Solid(Color::Hex(0x4A4A4A)));
    });
}

const engine::Sprite& Wheel(float diameter) {
    return Art::Compose(Art::SizedName("farm:wheel", {diameter, diameter}), {diameter, diameter}, {0.5f, 0.5f},
                        [diameter](Canvas& c) {
                            const float r = diameter * 0.5f;
                            const Vec2 o{r, r};
                            c.Circle(o, r * 0.97f, Paint::Solid(Color::Hex(0x5B3A22)));
                            c.Circle(o, r * 0.8f, Paint::Solid(Color::Hex(0xC79258)));
                            // Six spokes, 60 degrees apart, run out to 0.8 of the radius, where
                            // the dark ring begins. The hub is painted after them to cover the
                            // place where they meet.
                            for (int i = 0; i < 6; ++i) {
                                const float a = static_cast<float>(i) * 1.0471976f;
                                c.Line(o, {o.x + std::cos(a) * r * 0.8f, o.y + std::sin(a) * r * 0.8f}, r * 0.14f,
                                       Color::Hex(0x5B3A22));
                            }
                            c.Circle(o, r * 0.2f, Paint::Solid(Color::Hex(0x3B2414)));
                        });
}

const engine::Sprite& FenceSection(engine::Vec2 size) {
    return Art::Compose(Art::SizedName("farm:fence_section", size), size, {0.5f, 0}, [size](Canvas& c) {
        const Paint rail = Paint::Solid(Color::Hex(0xF4EFE6)).WithOutline(Color::Hex(0x9A8F80), 0.045f);
        // Rails sit at shares of the height but keep a fixed thickness: at height 2 their middles
        // are at 0.56, 1.10 and 1.64.
        for (float y : {0.28f, 0.55f, 0.82f})
            c.RoundRect(Rect{0.1f, size.y * y - 0.09f, size.x - 0.2f, 0.18f}, 0.05f, rail);
        for (float x : {0.2f, size.x - 0.2f}) {
            c.RoundRect(Rect{x - 0.14f, 0, 0.28f, size.y - 0.12f}, 0.06f, rail);
            c.Polygon({{x - 0.14f, size.y - 0.14f}, {x, size.y}, {x + 0.14f, size.y - 0.14f}}, rail);
        }
        c.Line({0.35f, size.y * 0.28f}, {size.x - 0.35f, size.y * 0.82f}, 0.13f, Color::Hex(0xE2DACB));
    });
}

const engine::Sprite& FenceGhost(engine::Vec2 size) {
    return Art::Compose(Art::SizedName("farm:fence_ghost", size), size, {0.5f, 0}, [size](Canvas& c) {
        const Color line = Color(1, 1, 1, 0.75f);
        const Paint p = Paint::Stroke(line, 0.06f);
        // Same rails and posts as FenceSection, without caps and brace. With equal size and pivot
        // the real section lands on its outline, so a change to the layout belongs in both.
        for (float y : {0.28f, 0.55f, 0.82f}) c.RoundRect(Rect{0.1f, size.y * y - 0.09f, size.x - 0.2f, 0.18f}, 0.05f, p);
        for (float x : {0.2f, size.x - 0.2f}) c.RoundRect(Rect{x - 0.14f, 0, 0.28f, size.y - 0.12f}, 0.06f, p);
    });
}

const engine::Sprite& Barn(engine::Vec2 size) {
    return Art::Compose(Art::SizedName("farm:barn", size), size, {0.5f, 0}, [size](Canvas& c) {
        const float w = size.x, h = size.y;
        const Color red = Color::Hex(0xC8413B), trim = Color::Hex(0xFFF6E8), roof = Color::Hex(0x6B4A3A);
        c.Polygon({{w * 0.08f, 0}, {w * 0.92f, 0}, {w * 0.92f, h * 0.58f}, {w * 0.5f, h * 0.9f}, {w * 0.08f, h * 0.58f}},
                  Paint::VerticalGradient(Color::Hex(0xD9524B), red).WithOutline(Color::Hex(0x8A2A25), 0.06f));
        // The wall takes 0.84 of the width; 0.84 / 8 = 0.105 splits it into eight equal boards
        // with seven seams.
        for (int i = 1; i < 8; ++i) {
            const float x = w * (0.08f + 0.105f * static_cast<float>(i));
            c.Line({x, 0.05f}, {x, h * 0.56f}, 0.03f, Color::Hex(0xA8342F));
        }
        c.Polygon({{0, h * 0.55f}, {w * 0.5f, h}, {w, h * 0.55f}, {w * 0.94f, h * 0.52f}, {w * 0.5f, h * 0.9f},
                   {w * 0.06f, h * 0.52f}},
                  Paint::Solid(roof));
        // BarnDoorOpen computes this same rectangle; change both together, or the open door won't
        // cover the closed one.
        const Rect door{w * 0.32f, 0, w * 0.36f, h * 0.42f};
        c.Rectangle(door, Paint::Solid(trim));
        c.Rectangle(Rect{door.x + 0.08f, 0, door.width - 0.16f, door.height - 0.08f}, Paint::Solid(Color::Hex(0x9E302B)));
        c.Line({door.x + 0.08f, 0.02f}, {door.x + door.width - 0.08f, door.height - 0.1f}, 0.07f, trim);
        c.Line({door.x + door.width - 0.08f, 0.02f}, {door.x + 0.08f, door.height - 0.1f}, 0.07f, trim);
        c.Rectangle(Rect{w * 0.42f, h * 0.6f, w * 0.16f, h * 0.13f}, Paint::Solid(trim));
        c.Rectangle(Rect{w * 0.44f, h * 0.62f, w * 0.12f, h * 0.09f}, Paint::Solid(Color::Hex(0x3B2A22)));
    });
}

const engine::Sprite& BarnDoorOpen(engine::Vec2 size) {
    return Art::Compose(Art::SizedName("farm:barn_door_open", size), size, {0.5f, 0}, [size](Canvas& c) {
        const float w = size.x, h = size.y;
        const Rect door{w * 0.32f, 0, w * 0.36f, h * 0.42f};
        const Color trim = Color::Hex(0xFFF6E8);
        c.Rectangle(door, Paint::Solid(trim));
        c.Rectangle(Rect{door.x + 0.08f, 0, door.width - 0.16f, door.height - 0.08f},
                    Paint::VerticalGradient(Color::Hex(0x4A3426), Color::Hex(0x2A1C14)));
        // Straw on the floor inside, and the two wings swung out.
        c.Ellipse({w * 0.5f, 0.12f}, {door.width * 0.38f, 0.1f}, Paint::Solid(kHay));
        const Paint wing = Paint::Solid(Color::Hex(0x9E302B)).WithOutline(trim, 0.05f);
        // The hinge edge stays on the door frame; the outer edge lies 0.32 of the door's width
        // further out and is raised, 0.12 at the bottom and 0.08 at the top, which makes the wing
        // look turned. At width 5 the left wing reaches from 1.6 out to about 1.02.
        c.Polygon({{door.x, 0}, {door.x - door.width * 0.32f, 0.12f}, {door.x - door.width * 0.32f, door.height + 0.08f},
                   {door.x, door.height}},
                  wing);
        const float r = door.x + door.width;
        c.Polygon({{r, 0}, {r + door.width * 0.32f, 0.12f}, {r + door.width * 0.32f, door.height + 0.08f}, {r, door.height}},
                  wing);
    });
}

}  // namespace farm_art
