/*
 * Draws six houses from simple shapes and tells which animal lives in each and where it stands.
 * Picture picks a drawing function by house number and lets Art::Compose run it on a canvas of
 * kSize; Animal and Doorway look up the same number in their own tables. The three tables must
 * keep one order, and each treats a number outside 1 to 6 as house 1. Inside the drawing functions
 * y grows upwards from the ground and later shapes cover earlier ones, so moving a call changes
 * what stands in front.
 */
#include "content/art/houses.h"

#include <cmath>
#include <string>

#include "engine/render/art.h"

namespace houses {
namespace {

using engine::Art;
using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

constexpr float W = kSize.x;
// The centre line, 1.8. The picture's pivot lies on it, which is why the x values in Doorway are
// offsets from here.
constexpr float CX = W / 2;

Paint Grad(unsigned top, unsigned bottom) {
    return Paint::VerticalGradient(Color::Hex(top), Color::Hex(bottom));
}
// Opaque unless an alpha is given.
Paint Solid(unsigned c, float a = 1) {
    return Paint::Solid(Color::Hex(c, a));
}
const Color kInk = Color::Hex(0x3E2723, 0.55f);

// Each house calls this first, so that everything else is painted over the shadow.
void Shadow(Canvas& c, float halfWidth) {
    c.Ellipse({CX, 0.12f}, {halfWidth, 0.14f}, Paint::Solid(Color(0, 0, 0, 0.18f)));
}

// A window with a cross and a warm light.
void Window(Canvas& c, float x, float y, float w, float h, unsigned frame) {
    // x and y are the lower left corner of the pane, not its middle.
    c.RoundRect({x, y, w, h}, 0.06f, Grad(0xFFF59D, 0xFFCA28).WithOutline(Color::Hex(frame), 0.06f));
    // The bars stop 0.04 short of the edge so their ends stay within the frame's outline.
    c.Line({x + w / 2, y + 0.04f}, {x + w / 2, y + h - 0.04f}, 0.05f, Color::Hex(frame));
    c.Line({x + 0.04f, y + h / 2}, {x + w - 0.04f, y + h / 2}, 0.05f, Color::Hex(frame));
}

// An arched doorway, dark inside, where the animal stands.
void ArchDoor(Canvas& c, float cx, float y0, float w, float h, unsigned frame) {
    const Paint inside = Grad(0x4E342E, 0x3E2723);
    c.Rectangle({cx - w / 2, y0, w, h - w / 2}, inside);
    // A full circle will do for the arch, since its lower half falls on the dark rectangle when
    // the straight part is tall enough.
    c.Circle({cx, y0 + h - w / 2}, w / 2, inside);
    c.Line({cx - w / 2, y0}, {cx - w / 2, y0 + h - w / 2}, 0.07f, Color::Hex(frame));
    c.Line({cx + w / 2, y0}, {cx + w / 2, y0 + h - w / 2}, 0.07f, Color::Hex(frame));
    // Ten straight pieces of 18 degrees each trace the half circle from the right post to the left
    // one. They start and end at yc, where the posts stop.
    for (int i = 0; i < 10; ++i) {
        const float a0 = 3.14159f * static_cast<float>(i) / 10,
                    a1 = 3.14159f * static_cast<float>(i + 1) / 10;
        const float r = w / 2, yc = y0 + h - w / 2;
        c.Line({cx + r * std::cos(a0), yc + r * std::sin(a0)}, {cx + r * std::cos(a1), yc + r * std::sin(a1)},
               0.07f, Color::Hex(frame));
    }
}

void Treehouse(Canvas& c) {
    Shadow(c, 1.2f);
    // Trunk with roots, and the crown behind the hut.
    c.Polygon({{CX - 0.35f, 0.05f}, {CX + 0.35f, 0.05f}, {CX + 0.18f, 1.5f}, {CX - 0.18f, 1.5f}},
              Paint::HorizontalGradient(Color::Hex(0x8D6E63), Color::Hex(0x5D4037)));
    // The crown goes before the hut so the walls and roof stand in front of it. The upper puffs
    // reach 3.05 + 0.55 = 3.6, exactly the picture's top.
    const Paint crown = Grad(0x9CCC65, 0x388E3C);
    for (Vec2 p : {Vec2{0.75f, 2.55f}, Vec2{2.85f, 2.55f}, Vec2{1.25f, 3.05f}, Vec2{2.35f, 3.05f}})
        c.Circle(p, 0.55f, crown);
    // Platform and bamboo walls.
    c.RoundRect({0.45f, 1.18f, 2.7f, 0.2f}, 0.08f, Grad(0xA1887F, 0x6D4C41));
    // The walls reach 2.33 and the roof starts at 2.2, so the roof covers their upper end.
    c.Rectangle({0.8f, 1.38f, 2.0f, 0.95f}, Grad(0xE6C77A, 0xC9A44C));
    for (float x = 0.9f; x < 2.8f; x += 0.2f) c.Line({x, 1.42f}, {x, 2.3f}, 0.03f, Color::Hex(0xA68A3A));
    // Roof of big leaves.
    c.Polygon({{0.35f, 2.2f}, {3.25f, 2.2f}, {CX, 3.35f}}, Grad(0x7CB342, 0x33691E));
    for (int i = 0; i < 7; ++i) {
        // Leaves 0.52 wide set 0.42 apart overlap into an unbroken fringe along the eaves.
        const float x = 0.55f + 0.42f * static_cast<float>(i);
        c.Ellipse({x, 2.22f}, {0.26f, 0.14f}, Solid(0x558B2F));
    }
    c.Line({CX, 3.3f}, {CX, 2.3f}, 0.04f, Color::Hex(0x33691E));
    // The arch rises to 2.23, into the leaf fringe, so the door must be drawn after it.
    ArchDoor(c, CX, 1.38f, 0.62f, 0.85f, 0x795548);
    Window(c, 2.2f, 1.7f, 0.42f, 0.38f, 0x795548);
    // Rope ladder down the trunk.
    c.Line({1.05f, 1.2f}, {1.0f, 0.1f}, 0.04f, Color::Hex(0xBCAAA4));
    c.Line({1.35f, 1.2f}, {1.3f, 0.1f}, 0.04f, Color::Hex(0xBCAAA4));
    // The rungs stop at 1.13, just under the platform at 1.18.
    for (float y = 0.25f; y < 1.15f; y += 0.22f) c.Line({1.02f, y}, {1.33f, y}, 0.04f, Color::Hex(0xBCAAA4));
    // Bananas hanging from the crown.
    c.Emoji("🍌", {2.95f, 2.05f}, 0.4f, 20);
}

void Igloo(Canvas& c) {
    Shadow(c, 1.6f);
    c.Ellipse({CX, 0.15f}, {1.75f, 0.22f}, Solid(0xF5FBFF));
    const float rx = 1.55f, ry = 2.1f, yc = 0.15f;
    // A whole ellipse centred near the ground: its lower half lies almost entirely below y 0,
    // outside the picture, and the rest is the dome.
    c.Ellipse({CX, yc}, {rx, ry}, Grad(0xFFFFFF, 0xB3E5FC).WithOutline(Color::Hex(0x81D4FA), 0.05f));
    // Rows of ice blocks.
    const Color joint = Color::Hex(0x90CAF9);
    int row = 0;
    for (float y = yc + 0.38f; y < yc + ry - 0.15f; y += 0.38f, ++row) {
        const float dy = (y - yc) / ry;
        // Half the dome's width at this height, from the ellipse equation, less 0.06 to stay off
        // the outline. The lowest row (dy about 0.18) gets 1.46 and the highest (dy about 0.90)
        // gets 0.60. The fmax keeps the root from ever seeing a negative number.
        const float hw = rx * std::sqrt(std::fmax(0.f, 1 - dy * dy)) - 0.06f;
        c.Line({CX - hw, y}, {CX + hw, y}, 0.04f, joint);
        const float step = 0.5f;
        // Odd rows start half a block in and even rows a whole one, counted from the row's own
        // left end, which staggers the joints like brickwork.
        for (float x = CX - hw + (row % 2 ? step / 2 : step); x < CX + hw - 0.1f; x += step)
            c.Line({x, y}, {x, y + 0.34f}, 0.035f, joint);
    }
    // The entrance tunnel with its dark arch.
    c.Ellipse({CX, yc}, {0.72f, 1.05f}, Grad(0xFFFFFF, 0xCFEFFF).WithOutline(Color::Hex(0x81D4FA), 0.05f));
    c.Ellipse({CX, yc}, {0.46f, 0.78f}, Grad(0x1A4A7A, 0x0D2B4A));
    // Snow heaps and a little fish by the door.
    c.Ellipse({0.45f, 0.18f}, {0.4f, 0.16f}, Solid(0xFFFFFF));
    c.Ellipse({3.2f, 0.2f}, {0.35f, 0.15f}, Solid(0xFFFFFF));
    c.Emoji("🐟", {2.75f, 0.35f}, 0.35f, -15);
}

void Burrow(Canvas& c) {
    Shadow(c, 1.7f);
    // A grassy hill with the house dug into it.
    c.Ellipse({CX, 0.1f}, {1.72f, 2.2f}, Grad(0x9CCC65, 0x558B2F));
    c.Ellipse({CX - 0.5f, 1.6f}, {0.5f, 0.3f}, Paint::Solid(Color(1, 1, 1, 0.1f)));
    // A ring of stones round a round green door.
    const float dy = 0.8f;
    for (int i = 0; i < 12; ++i) {
        // Twelve stones, one every 30 degrees, in two alternating greys.
        const float a = 3.14159f * 2 * static_cast<float>(i) / 12;
        c.Circle({CX + 0.72f * std::cos(a), dy + 0.72f * std::sin(a)}, 0.15f,
                 Solid(i % 2 ? 0xBDBDBD : 0x9E9E9E));
    }
    // The door's radius of 0.64 covers the inner 0.07 of each stone, so the ring hugs it without a
    // gap.
    c.Circle({CX, dy}, 0.64f, Grad(0x4E342E, 0x3E2723));
    // The path's top, 0.16, is the lowest point of the door (0.8 - 0.64). It also covers most of
    // the stone below the doorway.
    c.Rectangle({0.3f, 0, 3.0f, 0.16f}, Solid(0x8D6E63));  // path cut at the bottom
    // Round window and a chimney pipe.
    c.Circle({2.85f, 1.55f}, 0.28f, Grad(0xFFF59D, 0xFFCA28).WithOutline(Color::Hex(0x6D4C41), 0.06f));
    c.Line({2.85f, 1.3f}, {2.85f, 1.8f}, 0.05f, Color::Hex(0x6D4C41));
    c.Line({2.6f, 1.55f}, {3.1f, 1.55f}, 0.05f, Color::Hex(0x6D4C41));
    // The pipe's foot at 2.05 is below the hill's edge, about 2.2 here, so it does not float.
    c.Rectangle({2.1f, 2.05f, 0.22f, 0.45f}, Grad(0x90A4AE, 0x546E7A));
    // The smoke grows and fades as it rises.
    c.Circle({2.28f, 2.75f}, 0.13f, Paint::Solid(Color(1, 1, 1, 0.6f)));
    c.Circle({2.45f, 2.98f}, 0.17f, Paint::Solid(Color(1, 1, 1, 0.45f)));
    // Flowers on the roof and a carrot patch.
    for (Vec2 p : {Vec2{0.8f, 1.85f}, Vec2{1.25f, 2.2f}, Vec2{1.75f, 2.25f}, Vec2{0.55f, 1.2f}})
        c.Emoji("🌼", p, 0.3f);
    c.Emoji("🥕", {3.05f, 0.4f}, 0.45f, 30);
}

void StrawHouse(Canvas& c) {
    Shadow(c, 1.5f);
    c.Ellipse({CX, 0.12f}, {1.7f, 0.2f}, Solid(0xE8C98A));  // sand
    // Straw walls.
    c.Rectangle({0.55f, 0.15f, 2.5f, 1.7f}, Grad(0xF4D35E, 0xD9A93B));
    // The last straw starts at 3.02 and leans 0.03 to the right, ending on the wall's edge at
    // 3.05.
    for (float x = 0.62f; x < 3.05f; x += 0.12f)
        c.Line({x, 0.18f}, {x + 0.03f, 1.82f}, 0.025f, Color::Hex(0xC08B2C, 0.8f));
    c.Line({0.55f, 1.0f}, {3.05f, 1.0f}, 0.06f, Color::Hex(0xA1762B));  // a binding
    // Thatched roof hanging over the walls.
    c.Polygon({{0.2f, 1.7f}, {3.4f, 1.7f}, {CX, 3.35f}}, Grad(0xE0B040, 0xB8862A));
    for (int i = 0; i <= 12; ++i) {
        const float x = 0.2f + 3.2f * static_cast<float>(i) / 12;
        // Each line keeps 15% of its distance from the centre at the top: one starting at 0.2 ends
        // at 1.56. That is 0.24 from the middle, just inside the roof's slope at that height.
        c.Line({x, 1.7f}, {CX + (x - CX) * 0.15f, 3.1f}, 0.03f, Color::Hex(0x9C7020, 0.8f));
    }
    // Short straws hang from 1.72 to 1.55 and hide the straight line where roof meets wall.
    for (float x = 0.3f; x < 3.35f; x += 0.16f)
        c.Line({x, 1.72f}, {x - 0.02f, 1.55f}, 0.04f, Color::Hex(0xD9A93B));
    ArchDoor(c, CX, 0.15f, 0.7f, 1.05f, 0x8D6E63);
    Window(c, 2.45f, 1.05f, 0.42f, 0.38f, 0x8D6E63);
    Window(c, 0.75f, 1.05f, 0.42f, 0.38f, 0x8D6E63);
    // A sunflower and a cactus for the desert.
    c.Emoji("🌵", {0.3f, 0.5f}, 0.7f);
    c.Emoji("🌻", {3.3f, 0.45f}, 0.55f);
}

void Barn(Canvas& c) {
    Shadow(c, 1.65f);
    const Color trim = Color::Hex(0xFFFFFF);
    c.Rectangle({0.45f, 0.05f, 2.7f, 2.05f}, Grad(0xE53935, 0xB71C1C));
    for (float y = 0.3f; y < 2.05f; y += 0.25f)
        c.Line({0.48f, y}, {3.12f, y}, 0.02f, Color::Hex(0x8E1A17, 0.6f));
    // The barn's bent roof with a white edge.
    const std::vector<Vec2> roof{{0.2f, 2.0f}, {0.62f, 2.85f}, {CX, 3.45f}, {2.98f, 2.85f}, {3.4f, 2.0f}};
    c.Polygon(roof, Grad(0x6D4C41, 0x4E342E));
    // Joins neighbouring points without closing the loop, so the eaves line at the bottom gets no
    // white edge.
    for (size_t i = 0; i + 1 < roof.size(); ++i) c.Line(roof[i], roof[i + 1], 0.1f, trim);
    // Hayloft with hay peeking out.
    c.Rectangle({1.45f, 2.3f, 0.7f, 0.6f}, Grad(0x4E342E, 0x3E2723));
    c.Ellipse({CX, 2.36f}, {0.3f, 0.12f}, Solid(0xFDD835));
    // The frame comes after the hay, so the hay seems to lie behind the sill.
    c.Line({1.45f, 2.3f}, {2.15f, 2.3f}, 0.07f, trim);
    c.Line({1.45f, 2.9f}, {2.15f, 2.9f}, 0.07f, trim);
    c.Line({1.45f, 2.3f}, {1.45f, 2.9f}, 0.07f, trim);
    c.Line({2.15f, 2.3f}, {2.15f, 2.9f}, 0.07f, trim);
    // The big door: open, the doorway dark, the wings with white crosses.
    c.Rectangle({1.15f, 0.05f, 1.3f, 1.5f}, Grad(0x3E2723, 0x2B1B17));
    // The wings are 0.55 wide and meet the opening exactly: the left one ends at 1.15, the right
    // one starts at 2.45. Move the doorway and these must follow.
    for (float x0 : {0.6f, 2.45f}) {
        c.Rectangle({x0, 0.05f, 0.55f, 1.5f}, Grad(0xC62828, 0x8E1A17));
        c.Line({x0, 0.05f}, {x0 + 0.55f, 1.55f}, 0.07f, trim);
        c.Line({x0 + 0.55f, 0.05f}, {x0, 1.55f}, 0.07f, trim);
        c.Line({x0, 0.05f}, {x0, 1.55f}, 0.07f, trim);
        c.Line({x0 + 0.55f, 0.05f}, {x0 + 0.55f, 1.55f}, 0.07f, trim);
        c.Line({x0, 1.55f}, {x0 + 0.55f, 1.55f}, 0.07f, trim);
    }
    c.Emoji("🥛", {0.3f, 0.3f}, 0.45f);
}

void LogCabin(Canvas& c) {
    Shadow(c, 1.6f);
    // A stone chimney behind the roof, with smoke.
    c.Rectangle({2.45f, 2.2f, 0.42f, 1.0f}, Grad(0x9E9E9E, 0x616161));
    c.Circle({2.75f, 3.35f}, 0.13f, Paint::Solid(Color(0.9f, 0.9f, 0.9f, 0.7f)));
    c.Circle({2.95f, 3.5f}, 0.09f, Paint::Solid(Color(0.9f, 0.9f, 0.9f, 0.55f)));
    // Stacked logs with their round ends showing.
    for (int i = 0; i < 7; ++i) {
        // Logs are 0.3 high but set 0.29 apart; the small overlap leaves no gaps. The top one ends
        // at 2.12, tucked under the roof that begins at 2.05.
        const float y = 0.08f + 0.29f * static_cast<float>(i);
        c.RoundRect({0.35f, y, 2.9f, 0.3f}, 0.14f,
                    (i % 2 ? Grad(0xA1887F, 0x795548) : Grad(0x8D6E63, 0x6D4C41)).WithOutline(kInk, 0.02f));
        for (float x : {0.42f, 3.18f})
            c.Circle({x, y + 0.15f}, 0.14f, Solid(0xD7B98E).WithOutline(Color::Hex(0x8D6E63), 0.03f));
    }
    c.Polygon({{0.1f, 2.05f}, {3.5f, 2.05f}, {CX, 3.25f}}, Grad(0x5D4037, 0x3E2723));
    c.Polygon({{0.1f, 2.05f}, {3.5f, 2.05f}, {3.35f, 2.2f}, {0.25f, 2.2f}}, Solid(0x4E342E));
    c.Circle({CX, 2.55f}, 0.18f, Solid(0xD7B98E).WithOutline(Color::Hex(0x6D4C41), 0.04f));
    // Plank door and a window with shutters.
    c.Rectangle({1.4f, 0.08f, 0.8f, 1.3f}, Grad(0x3E2723, 0x2B1B17));
    Window(c, 2.42f, 0.9f, 0.5f, 0.45f, 0x4E342E);
    // The shutters leave 0.02 on either side of the window, which spans 2.42 to 2.92.
    c.Rectangle({2.24f, 0.9f, 0.16f, 0.45f}, Solid(0x2E7D32));
    c.Rectangle({2.94f, 0.9f, 0.16f, 0.45f}, Solid(0x2E7D32));
    c.Emoji("🍯", {0.85f, 0.35f}, 0.45f);
}

}  // namespace

const engine::Sprite& Picture(int house) {
    static void (*const draw[6])(Canvas&) = {Treehouse, Igloo, Burrow, StrawHouse, Barn, LogCabin};
    // Any other number falls back to the first house. The name is built from k, not from house, so
    // Picture(9) asks for "house:1", the same as Picture(1).
    const int k = (house >= 1 && house <= 6) ? house - 1 : 0;
    return Art::Compose("house:" + std::to_string(k + 1), kSize, {0.5f, 0.0f}, draw[k]);
}

const char* Animal(int house) {
    static const char* const kAnimals[6] = {"🐒", "🐧", "🐇", "🐹", "🐄", "🐻"};
    // The strings are literals, so the returned pointer stays valid for the whole run and must not
    // be freed.
    return kAnimals[(house >= 1 && house <= 6) ? house - 1 : 0];
}

engine::Vec3 Doorway(int house) {
    // x relative to the centre line; y above the bottom; z the emoji's height.
    static const engine::Vec3 kDoor[6] = {{0, 1.72f, 0.72f}, {0, 0.52f, 0.8f},  {0, 0.82f, 0.95f},
                                          {0, 0.58f, 0.85f}, {0, 0.62f, 1.05f}, {0, 0.58f, 0.95f}};
    return kDoor[(house >= 1 && house <= 6) ? house - 1 : 0];
}

}  // namespace houses
