/*
 * Paints a brick wall, the panels that patch its hole and the mending tools as named sprites built
 * from simple shapes. Wall and Panel both lay their bricks through Bricks, which places and
 * colours each one by its column and row in wall coordinates, so a panel shows the same bricks as
 * the wall at that spot. The trowel and its load share a canvas size and pivot, as do the roller's
 * frame and cover, so each pair lines up at one position. Shapes go down back to front, so the
 * order of the calls decides what hides what.
 */
#include "content/art/barn_wall.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "content/art/art_kit.h"

namespace barn_wall_art {
namespace {

using namespace art_kit::drawing;

// Width and height are the pitch of the grid, mortar included. Half of kMortar comes off each
// side, so a whole brick is painted 0.65 by 0.30.
constexpr float kBrickW = 0.7f, kBrickH = 0.35f, kMortar = 0.05f;
const Color kMortarColor = Color::Hex(0xD8CFC2);

// A brick's colour, varied from brick to brick but the same wherever it is drawn.
Color BrickColor(int col, int row) {
    // Column and row are mixed into one number and reduced to 0 to 96, so t runs from 0 to 1
    // inclusive. Brick (0, 0) gives t = 0, the darker red; brick (1, 0) leaves remainder 2, so t
    // is about 0.02.
    const unsigned h = static_cast<unsigned>(col * 73856093) ^ static_cast<unsigned>(row * 19349663);
    const float t = static_cast<float>(h % 97) / 96.0f;
    return Color::Lerp(Color::Hex(0xB5543C), Color::Hex(0xCF7050), t);
}

// Bricks of the wall laid over `area` (wall coordinates), drawn with `origin`
// (wall coordinates) at the canvas's bottom-left, `scale` canvas units per wall unit.
void Bricks(Canvas& c, Rect area, Vec2 origin, float scale) {
    // Wall to canvas coordinates: with origin (2, 1) and scale 0.5 the wall point (2.7, 1.35)
    // lands at (0.35, 0.175). Clipping below is done in wall units, before this step.
    auto at = [&](float x, float y) { return Vec2{(x - origin.x) * scale, (y - origin.y) * scale}; };
    const Vec2 a = at(area.x, area.y);
    c.Rectangle(Rect{a.x, a.y, area.width * scale, area.height * scale}, Paint::Solid(kMortarColor));
    // Partly covered rows are included: an area from y = 1.0 to 2.4 gives row0 = 2 and row1 = 7,
    // so rows 2 to 6 are visited and the outer ones are cut below.
    const int row0 = static_cast<int>(std::floor(area.y / kBrickH));
    const int row1 = static_cast<int>(std::ceil((area.y + area.height) / kBrickH));
    for (int row = row0; row < row1; ++row) {
        // Odd rows move by half a brick, 0.35. Testing for non-zero rather than 1 lets negative
        // odd rows shift too.
        const float shift = (row % 2) ? kBrickW * 0.5f : 0.0f;
        const int col0 = static_cast<int>(std::floor((area.x - shift) / kBrickW)) - 1;
        const int col1 = static_cast<int>(std::ceil((area.x + area.width - shift) / kBrickW)) + 1;
        for (int col = col0; col <= col1; ++col) {
            float x0 = shift + static_cast<float>(col) * kBrickW + kMortar * 0.5f;
            float x1 = x0 + kBrickW - kMortar;
            float y0 = static_cast<float>(row) * kBrickH + kMortar * 0.5f;
            float y1 = y0 + kBrickH - kMortar;
            // Cuts the brick to the area, so a panel can end in the middle of one. Its colour
            // still comes from col and row, so the cut parts on either side match.
            x0 = std::max(x0, area.x), x1 = std::min(x1, area.x + area.width);
            y0 = std::max(y0, area.y), y1 = std::min(y1, area.y + area.height);
            // Drops bricks that miss the area altogether, including those from the spare column
            // added at each end.
            if (x1 <= x0 || y1 <= y0) continue;
            const Vec2 p = at(x0, y0);
            c.RoundRect(Rect{p.x, p.y, (x1 - x0) * scale, (y1 - y0) * scale}, 0.03f * scale,
                        Paint::Solid(BrickColor(col, row)));
            // A lighter top edge gives each brick a little depth.
            const Vec2 q = at(x0, y1 - 0.06f);
            c.Rectangle(Rect{q.x, q.y, (x1 - x0) * scale, 0.05f * scale},
                        Paint::Solid(Color(1, 1, 1, 0.12f)));
        }
    }
}

}  // namespace

const engine::Sprite& Wall(engine::Vec2 size, engine::Rect hole) {
    const int variant = static_cast<int>(hole.x * 10) * 1000 + static_cast<int>(hole.width * 10) * 10 +
                        (hole.width > 0 ? 1 : 0);
    return Art::Compose(Art::SizedName("barn:wall", size, variant), size, {0.5f, 0.5f}, [size, hole](Canvas& c) {
        Bricks(c, Rect{0, 0, size.x, size.y}, {0, 0}, 1);
        // A wooden beam along the top and the bottom.
        const Paint beam = Paint::VerticalGradient(Color::Hex(0x9C6B3E), Color::Hex(0x7A5230))
                               .WithOutline(Color::Hex(0x5A3A20), 0.04f);
        c.Rectangle(Rect{0, size.y - 0.28f, size.x, 0.28f}, beam);
        c.Rectangle(Rect{0, 0, size.x, 0.22f}, beam);
        // Without a hole the picture ends here as a whole wall with its beams.
        if (hole.width <= 0 || hole.height <= 0) return;
        // The hole: the dark barn inside, with broken brick edges all round.
        std::vector<Vec2> edge;
        const int n = 9;
        const float in = 0.16f;
        // Odd steps bite 0.16 into the hole and even ones 0.04. The bite always goes inwards, so
        // the points of the edge stay within the hole's rectangle.
        auto jag = [&](int i) { return (i % 2) ? in : in * 0.25f; };
        for (int i = 0; i <= n; ++i)
            edge.push_back({hole.x + hole.width * static_cast<float>(i) / n, hole.y + jag(i)});
        // The outline runs counter-clockwise: bottom, right, top, left. Each later side starts one
        // step past the corner, because the side before it has already placed a point there.
        for (int i = 1; i <= n; ++i)
            edge.push_back({hole.x + hole.width - jag(i + 1), hole.y + hole.height * static_cast<float>(i) / n});
        for (int i = n - 1; i >= 0; --i)
            edge.push_back({hole.x + hole.width * static_cast<float>(i) / n, hole.y + hole.height - jag(i)});
        for (int i = n - 1; i >= 1; --i)
            edge.push_back({hole.x + jag(i + 1), hole.y + hole.height * static_cast<float>(i) / n});
        c.Polygon(edge, Paint::VerticalGradient(Color::Hex(0x3A2A22), Color::Hex(0x1E1510))
                            .WithOutline(Color::Hex(0x8A4330), 0.06f));
        // A few straws of the stable inside.
        for (int i = 0; i < 6; ++i) {
            // The straws start 0.4 to 2.4 from the hole's left edge and are 0.25 long, so they
            // need a hole at least 2.65 wide to stay inside it.
            const float x = hole.x + 0.4f + 0.4f * static_cast<float>(i);
            c.Line({x, hole.y + 0.2f}, {x + 0.25f, hole.y + 0.32f}, 0.04f, Color::Hex(0x8A7232));
        }
    });
}

const engine::Sprite& Panel(engine::Rect part, float scale) {
    const Vec2 size{part.width * scale, part.height * scale};
    // Panels of one size show different bricks depending on where they are cut, so the corner goes
    // into the name: a part at (2.5, 1.25) gives 2500125.
    const int variant = static_cast<int>(part.x * 100) * 10000 + static_cast<int>(part.y * 100);
    return Art::Compose(Art::SizedName("barn:panel", size, variant), size, {0.5f, 0.5f},
                        [part, scale](Canvas& c) {
                            // Passing the part's own corner as the origin brings it to the
                            // canvas's bottom-left while the bricks keep their wall columns and
                            // rows.
                            Bricks(c, part, {part.x, part.y}, scale);
                            c.Rectangle(Rect{0, 0, part.width * scale, part.height * scale},
                                        Paint::Stroke(Color::Hex(0x8A4330), 0.04f * scale));
                        });
}

const engine::Sprite& PlasterBlob() {
    return Art::Compose("barn:plaster_blob", {0.5f, 0.4f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Ellipse({0.25f, 0.2f}, {0.24f, 0.19f}, Paint::Solid(Color::Hex(0xEFE8DA)));
        c.Ellipse({0.2f, 0.24f}, {0.1f, 0.06f}, Paint::Solid(Color::Hex(0xFAF6EE)));
    });
}

const engine::Sprite& PaintBlob() {
    return Art::Compose("barn:paint_blob", {0.5f, 0.4f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Ellipse({0.25f, 0.2f}, {0.245f, 0.195f}, Paint::Solid(Color::White()));
    });
}

const engine::Sprite& Trowel() {
    // Pivot at the blade's front edge; the handle rises behind it.
    return Art::Compose("barn:trowel", {1.4f, 1.3f}, {0.5f, 0.12f}, [](Canvas& c) {
        c.Line({0.95f, 0.45f}, {1.05f, 0.85f}, 0.1f, Color::Hex(0x7E8C99));
        c.RoundRect(Rect{0.88f, 0.8f, 0.42f, 0.22f}, 0.1f,
                    Paint::VerticalGradient(Color::Hex(0xC98B4B), Color::Hex(0x8E5A2B)));
        // The blade comes last so that it covers the lower end of the handle's neck.
        c.Polygon({{0.08f, 0.16f}, {1.2f, 0.16f}, {1.28f, 0.4f}, {0.25f, 0.5f}},
                  Paint::VerticalGradient(Color::Hex(0xE6ECF1), Color::Hex(0x9AA8B4))
                      .WithOutline(Color::Hex(0x6B7886), 0.035f));
    });
}

const engine::Sprite& TrowelLoad() {
    // Canvas and pivot must stay equal to Trowel's, or the heap would slide off the blade.
    return Art::Compose("barn:trowel_load", {1.4f, 1.3f}, {0.5f, 0.12f}, [](Canvas& c) {
        c.Ellipse({0.62f, 0.5f}, {0.42f, 0.16f}, Paint::Solid(Color::Hex(0xEFE8DA)));
        c.Ellipse({0.55f, 0.58f}, {0.22f, 0.1f}, Paint::Solid(Color::Hex(0xFAF6EE)));
    });
}

const engine::Sprite& RollerFrame() {
    return Art::Compose("barn:roller_frame", {1.4f, 1.9f}, {0.5f, 0.2f}, [](Canvas& c) {
        const Color steel = Color::Hex(0x8A98A6);
        c.Line({1.22f, 0.38f}, {1.32f, 0.38f}, 0.07f, steel);
        c.Line({1.3f, 0.38f}, {1.3f, 0.95f}, 0.07f, steel);
        c.Line({1.3f, 0.95f}, {0.85f, 1.15f}, 0.07f, steel);
        c.RoundRect(Rect{0.62f, 1.1f, 0.26f, 0.75f}, 0.12f,
                    Paint::HorizontalGradient(Color::Hex(0x3F8FD6), Color::Hex(0x2A66A8)));
    });
}

const engine::Sprite& RollerCover() {
    // Canvas and pivot match RollerFrame's, which puts the cover over the inner end of the axle.
    // Being a separate sprite, it can be tinted without colouring the handle.
    return Art::Compose("barn:roller_cover", {1.4f, 1.9f}, {0.5f, 0.2f}, [](Canvas& c) {
        c.RoundRect(Rect{0.1f, 0.18f, 1.15f, 0.42f}, 0.18f,
                    Paint::Solid(Color::White()).WithOutline(Color(0, 0, 0, 0.25f), 0.04f));
        for (int i = 0; i < 6; ++i) {
            const float x = 0.25f + 0.17f * static_cast<float>(i);
            c.Line({x, 0.24f}, {x, 0.54f}, 0.03f, Color(0, 0, 0, 0.08f));
        }
    });
}

namespace {

// Shared by both buckets. The content's ellipse is slightly smaller than the dark one beneath it,
// which leaves a ring showing as the rim.
void Bucket(Canvas& c, Color content, Color body, Color body2) {
    c.Polygon({{0.18f, 0.04f}, {1.02f, 0.04f}, {1.12f, 0.92f}, {0.08f, 0.92f}},
              Paint::HorizontalGradient(body, body2).WithOutline(Color::Hex(0x4A5560), 0.04f));
    c.Ellipse({0.6f, 0.92f}, {0.52f, 0.12f}, Paint::Solid(Color::Hex(0x4A5560)));
    c.Ellipse({0.6f, 0.92f}, {0.47f, 0.09f}, Paint::Solid(content));
    c.RoundRect(Rect{0.12f, 0.55f, 0.96f, 0.06f}, 0.02f, Paint::Solid(Color(0, 0, 0, 0.15f)));
    // The handle, and a drip over the rim.
    std::vector<Vec2> arc;
    // Eleven points make half an ellipse from the right rim (1.1, 0.92) over the top at (0.6,
    // 1.24) to the left rim, joined by ten short strokes.
    for (int i = 0; i <= 10; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 10;
        arc.push_back({0.6f + 0.5f * std::cos(a), 0.92f + 0.32f * std::sin(a)});
    }
    for (size_t i = 1; i < arc.size(); ++i) c.Line(arc[i - 1], arc[i], 0.04f, Color::Hex(0x4A5560));
    // Painted last and reaching up to 0.94, so the drip joins the content's surface and runs over
    // the rim.
    c.RoundRect(Rect{0.78f, 0.6f, 0.1f, 0.34f}, 0.05f, Paint::Solid(content));
}

}  // namespace

const engine::Sprite& PlasterBucket() {
    return Art::Compose("barn:plaster_bucket", {1.2f, 1.3f}, {0.5f, 0}, [](Canvas& c) {
        Bucket(c, Color::Hex(0xEFE8DA), Color::Hex(0x9AA8B4), Color::Hex(0xD8E0E7));
    });
}

const engine::Sprite& PaintBucket(engine::Color paint) {
    // The paint's colour is folded into the name, red and green in place of a size and blue as the
    // variant, so different paints can have their own pictures.
    return Art::Compose(Art::SizedName("barn:paint_bucket", {paint.r, paint.g}, static_cast<int>(paint.b * 255)),
                        {1.2f, 1.3f}, {0.5f, 0}, [paint](Canvas& c) {
                            Bucket(c, paint, Color::Hex(0xE9EEF2), Color::Hex(0xFFFFFF));
                            c.Circle({0.6f, 0.32f}, 0.16f, Paint::Solid(paint));
                        });
}

const engine::Sprite& Toolbox() {
    return Art::Compose("barn:toolbox", {2.6f, 2.2f}, {0.5f, 0}, [](Canvas& c) {
        // A hammer and a trowel sticking out of the open box.
        c.Line({0.7f, 1.0f}, {0.45f, 1.9f}, 0.14f, Color::Hex(0x9C6B3E));
        c.RoundRect(Rect{0.12f, 1.78f, 0.7f, 0.28f}, 0.06f, Paint::Solid(Color::Hex(0x6B7886)));
        c.Line({1.7f, 1.0f}, {1.95f, 1.6f}, 0.08f, Color::Hex(0x7E8C99));
        c.Polygon({{1.6f, 1.55f}, {2.3f, 1.75f}, {2.25f, 2.05f}, {1.75f, 1.85f}},
                  Paint::Solid(Color::Hex(0xD4DCE3)).WithOutline(Color::Hex(0x6B7886), 0.03f));
        // The box follows the tools so that it hides their lower ends, which start at y = 1.0,
        // below the top of the lid at 1.2.
        c.RoundRect(Rect{0.1f, 0.05f, 2.4f, 1.15f}, 0.12f,
                    Paint::VerticalGradient(Color::Hex(0xE0473C), Color::Hex(0xAA2E26))
                        .WithOutline(Color::Hex(0x7A1F1A), 0.05f));
        c.RoundRect(Rect{0.05f, 0.95f, 2.5f, 0.25f}, 0.08f, Paint::Solid(Color::Hex(0xC23A30)));
        c.RoundRect(Rect{1.05f, 0.5f, 0.5f, 0.22f}, 0.06f, Paint::Solid(Color::Hex(0xF2C230)));
    });
}

}  // namespace barn_wall_art
