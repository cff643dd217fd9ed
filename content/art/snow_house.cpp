/*
 * Composes the pictures of a log house piece by piece, along with its dashed outline, three layers
 * of roof snow and a shovel. The picture functions hand Art::Compose a name, a size in world
 * units, a pivot as a fraction of that size and a lambda that paints shapes with y pointing up.
 * Later shapes cover earlier ones, so the order inside a lambda is part of the drawing. The roof,
 * its tile rows and the snow follow one slope, given by kRoofW, kRoofH and SlopeY, while the
 * outline repeats the same measures as plain numbers. Icon differs in that it scales the pixels of
 * a finished sprite.
 */
#include "content/art/snow_house.h"

#include <cmath>
#include <string>
#include <vector>

namespace snow_house_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

const Color kEdge = Color::Hex(0x6B4325);

// The roof's eaves and ridge in the roof picture (4.8 x 1.9, pivot at the eaves' middle).
constexpr float kRoofW = 4.8f, kRoofH = 1.9f;
float SlopeY(float x) {  // height of the roof's upper edge at x (roof picture coordinates)
    const float half = kRoofW / 2;
    return 0.12f + (kRoofH - 0.16f) * (1 - std::fabs(x - half) / half);
}

}  // namespace

const engine::Sprite& Walls() {
    return engine::Art::Compose("snowhouse:walls", {3.6f, 2.25f}, {0.5f, 0.5f}, [](Canvas& c) {
        const Color logs[2] = {Color::Hex(0xB97A45), Color::Hex(0xA66A39)};
        // Logs are 0.36 tall on a pitch of 0.37, so six of them end at 0.02 + 1.85 + 0.36 = 2.23,
        // just inside the 2.25 picture. Another log needs a taller picture.
        for (int i = 0; i < 6; ++i) {
            const float y = 0.02f + 0.37f * static_cast<float>(i);
            c.RoundRect({0.05f, y, 3.5f, 0.36f}, 0.17f, Paint::Solid(logs[i % 2]).WithOutline(kEdge, 0.035f));
            // Log ends at the corners.
            c.Circle({0.2f, y + 0.18f}, 0.15f, Paint::Solid(Color::Hex(0xD9A46A)).WithOutline(kEdge, 0.03f));
            c.Circle({3.4f, y + 0.18f}, 0.15f, Paint::Solid(Color::Hex(0xD9A46A)).WithOutline(kEdge, 0.03f));
        }
    });
}

const engine::Sprite& Roof() {
    return engine::Art::Compose("snowhouse:roof", {kRoofW, kRoofH}, {0.5f, 0.5f}, [](Canvas& c) {
        const std::vector<Vec2> roof = {{0, 0.12f}, {kRoofW / 2, kRoofH - 0.04f}, {kRoofW, 0.12f}, {kRoofW - 0.1f, 0}, {0.1f, 0}};
        c.Polygon(roof, Paint::VerticalGradient(Color::Hex(0xE0574F), Color::Hex(0xB8382F)).WithOutline(Color::Hex(0x7E2420), 0.05f));
        // Rows of tiles.
        for (int r = 1; r < 5; ++r) {
            const float y = 0.12f + 0.34f * static_cast<float>(r);
            // This is SlopeY turned round: the half width of the roof at height y. The first row,
            // at 0.46, gives about 1.93, and the fourth, at 1.48, about 0.52. The 0.15 taken off
            // each end below keeps the rows clear of the edge; a fifth row would have a half width
            // smaller than that inset.
            const float half = (kRoofW / 2) * (1 - (y - 0.12f) / (kRoofH - 0.16f));
            c.Line({kRoofW / 2 - half + 0.15f, y}, {kRoofW / 2 + half - 0.15f, y}, 0.035f, Color(0.5f, 0.12f, 0.1f, 0.5f));
        }
    });
}

const engine::Sprite& Door() {
    return engine::Art::Compose("snowhouse:door", {0.9f, 1.45f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.RoundRect({0.04f, 0.0f, 0.82f, 1.4f}, 0.4f, Paint::Solid(Color::Hex(0x7C4A26)).WithOutline(kEdge, 0.04f));
        // The lighter panel sits 0.08 in from the sides of the dark slab, which leaves the slab
        // showing as a door frame.
        c.RoundRect({0.12f, 0.05f, 0.66f, 1.25f}, 0.32f, Paint::VerticalGradient(Color::Hex(0xF5A04A), Color::Hex(0xE07E25)));
        c.Line({0.45f, 0.1f}, {0.45f, 1.22f}, 0.03f, Color(0.55f, 0.3f, 0.1f, 0.6f));
        // A little carrot for a handle.
        c.Polygon({{0.62f, 0.72f}, {0.72f, 0.72f}, {0.67f, 0.5f}}, Paint::Solid(Color::Hex(0xFF7A1A)).WithOutline(kEdge, 0.015f));
        c.Ellipse({0.67f, 0.76f}, {0.05f, 0.04f}, Paint::Solid(Color::Hex(0x4FA83A)));
    });
}

const engine::Sprite& Window() {
    return engine::Art::Compose("snowhouse:window", {0.85f, 0.85f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Circle({0.425f, 0.425f}, 0.41f, Paint::Solid(Color::Hex(0x8A5A30)).WithOutline(kEdge, 0.04f));
        c.Circle({0.425f, 0.425f}, 0.31f, Paint::VerticalGradient(Color::Hex(0xFFF2B0), Color::Hex(0xFFD36A)));
        // The bars reach 0.305 from the centre, just short of the 0.31 glass radius, so they meet
        // the frame without crossing it.
        c.Line({0.425f, 0.12f}, {0.425f, 0.73f}, 0.05f, Color::Hex(0x8A5A30));
        c.Line({0.12f, 0.425f}, {0.73f, 0.425f}, 0.05f, Color::Hex(0x8A5A30));
    });
}

const engine::Sprite& Chimney() {
    return engine::Art::Compose("snowhouse:chimney", {0.62f, 1.3f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Rectangle({0.06f, 0, 0.5f, 1.18f}, Paint::Solid(Color::Hex(0xA9473A)).WithOutline(Color::Hex(0x6E2A22), 0.035f));
        for (int r = 0; r < 5; ++r) {
            const float y = 0.22f * static_cast<float>(r + 1);
            c.Line({0.08f, y}, {0.54f, y}, 0.025f, Color(0.9f, 0.8f, 0.7f, 0.6f));
            // Upright joints switch between two positions from course to course, so that no joint
            // continues straight into the next one.
            const float x = r % 2 ? 0.22f : 0.38f;
            c.Line({x, y - 0.22f}, {x, y}, 0.025f, Color(0.9f, 0.8f, 0.7f, 0.6f));
        }
        // The cap comes last because it hides the top of the shaft, which ends at 1.18, and the
        // highest mortar line at 1.1.
        c.Rectangle({0, 1.1f, 0.62f, 0.18f}, Paint::Solid(Color::Hex(0x8E3A30)).WithOutline(Color::Hex(0x6E2A22), 0.035f));
    });
}

// Takes the smaller of the two scales, so the part keeps its proportions and fits both limits. The
// 3.6 x 2.25 walls allow 0.417 by width and 0.378 by height; 0.378 wins and the icon is 1.36 x
// 0.85.
const engine::Sprite& Icon(const engine::Sprite& part, const char* name) {
    const Vec2 s = part.Size();
    const float k = std::fmin(1.5f / s.x, 0.85f / s.y);
    const Vec2 size{s.x * k, s.y * k};
    // The picture's name comes from `name` alone, so different parts need different names. The
    // lambda holds `part` by reference, which means the sprite must still exist when the drawing
    // runs.
    return engine::Art::Compose(std::string("snowhouse:icon:") + name, size, {0.5f, 0.5f},
                                [&part, size](Canvas& c) { c.Draw(part.Pixels(), {0, 0, size.x, size.y}); });
}

const engine::Sprite& Outline() {
    // Origin of the picture at (2.6, 0.1): the house's ground middle.
    return engine::Art::Compose("snowhouse:outline", {5.2f, 4.2f}, {0.5f, 0.1f / 4.2f}, [](Canvas& c) {
        const Color line = Color::Hex(0x6F8FB3);
        auto dashed = [&](Vec2 a, Vec2 b) {
            const Vec2 d{b.x - a.x, b.y - a.y};
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            // The line is cut into n equal pieces and every second one is drawn, so dashes stretch
            // a little to fit. The 3.6 ground line gives n = 16 and eight dashes of 0.225. A line
            // shorter than 0.22 gives n = 0 and draws nothing.
            const int n = static_cast<int>(len / 0.22f);
            for (int i = 0; i < n; i += 2) {
                const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
                c.Line({a.x + d.x * t0, a.y + d.y * t0}, {a.x + d.x * t1, a.y + d.y * t1}, 0.06f, line);
            }
        };
        // This is the house origin inside the picture and must agree with the pivot above: 2.6 is
        // half of 5.2, and 0.1 is the height used in the pivot fraction.
        const float ox = 2.6f, oy = 0.1f;
        c.RoundRect({ox - 1.8f, oy, 3.6f, 2.2f}, 0.1f, Paint::Solid(Color(0.45f, 0.6f, 0.78f, 0.16f)));
        dashed({ox - 1.8f, oy}, {ox + 1.8f, oy});
        dashed({ox - 1.8f, oy}, {ox - 1.8f, oy + 2.2f});
        dashed({ox + 1.8f, oy}, {ox + 1.8f, oy + 2.2f});
        // The eaves corners stand at 2.17 because the roof picture starts at 2.05 (kRoofEaves) and
        // its slope begins 0.12 higher; 2.4 is half the roof's width.
        dashed({ox - 2.4f, oy + 2.17f}, {ox + 2.4f, oy + 2.17f});
        dashed({ox - 2.4f, oy + 2.17f}, {ox, oy + 3.95f});
        dashed({ox, oy + 3.95f}, {ox + 2.4f, oy + 2.17f});
        c.Polygon({{ox - 2.4f, oy + 2.17f}, {ox, oy + 3.95f}, {ox + 2.4f, oy + 2.17f}}, Paint::Solid(Color(0.45f, 0.6f, 0.78f, 0.16f)));
    });
}

const engine::Sprite& RoofSnow(int layer) {
    // Out-of-range layers are clamped to the nearest one, which also keeps kBands[k + 1] inside
    // the array: k = 2 reads the last entry, 0.8.
    const int k = layer < 0 ? 0 : layer > 2 ? 2 : layer;
    // Each layer lies over the one below it along the slopes, a little wider at the eaves.
    static const float kBands[4] = {0.0f, 0.24f, 0.5f, 0.8f};
    // Widens the picture on both sides. Points are shifted right by this amount, while SlopeY is
    // still asked for the unshifted roof x.
    const float pad = 0.12f;
    return engine::Art::Compose("snowhouse:roof_snow_" + std::to_string(k), {kRoofW + 2 * pad, kRoofH + 0.8f},
                                {0.5f, 0}, [k, pad](Canvas& c) {
                                    const float lo = kBands[k], hi = kBands[k + 1];
                                    std::vector<Vec2> pts;
                                    // An even count puts a point exactly on the ridge, since i =
                                    // 20 gives x = 2.4. With an odd count the peak of the snow
                                    // would be cut flat.
                                    const int n = 40;
                                    for (int i = 0; i <= n; ++i) {
                                        const float x = kRoofW * static_cast<float>(i) / n;
                                        pts.push_back({x + pad, SlopeY(x) + lo - 0.03f});
                                    }
                                    // The upper edge is walked back from right to left so that the
                                    // two edges join into one closed band that doesn't cross
                                    // itself.
                                    for (int i = n; i >= 0; --i) {
                                        const float x = kRoofW * static_cast<float>(i) / n;
                                        // Adding k shifts the wave, so the layers don't repeat the
                                        // same bumps.
                                        const float bump = 0.04f * std::sin(static_cast<float>(i) * 1.3f + static_cast<float>(k));
                                        pts.push_back({x + pad, SlopeY(x) + hi + bump});
                                    }
                                    const Color tone = k == 0 ? Color::Hex(0xE8F0F7) : k == 1 ? Color::Hex(0xF3F8FC) : Color::White();
                                    c.Polygon(pts, Paint::Solid(tone).WithOutline(Color(0.7f, 0.8f, 0.9f, 0.9f), 0.025f));
                                    if (k == 0) {
                                        // Icicles hanging from the eaves.
                                        for (int i = 0; i < 4; ++i) {
                                            const float x = pad + 0.1f + 0.16f * static_cast<float>(i);
                                            c.Polygon({{x - 0.05f, SlopeY(x - pad)}, {x + 0.05f, SlopeY(x - pad)}, {x, SlopeY(x - pad) - 0.25f}},
                                                      Paint::Solid(Color(0.85f, 0.93f, 1.0f, 0.95f)));
                                            // Mirrors the left-hand icicle. Both sides subtract
                                            // pad to get back to roof coordinates before asking
                                            // for the slope.
                                            const float xr = kRoofW + pad - 0.1f - 0.16f * static_cast<float>(i);
                                            c.Polygon({{xr - 0.05f, SlopeY(xr - pad)}, {xr + 0.05f, SlopeY(xr - pad)}, {xr, SlopeY(xr - pad) - 0.25f}},
                                                      Paint::Solid(Color(0.85f, 0.93f, 1.0f, 0.95f)));
                                        }
                                    }
                                });
}

const engine::Sprite& Shovel() {
    return engine::Art::Compose("snowhouse:shovel", {1.1f, 2.35f}, {0.5f, 2.2f / 2.35f}, [](Canvas& c) {
        const Color wood = Color::Hex(0xC8894A), woodEdge = Color::Hex(0x7A4A22);
        // The T grip and the handle.
        c.RoundRect({0.3f, 2.12f, 0.5f, 0.16f}, 0.08f, Paint::Solid(wood).WithOutline(woodEdge, 0.03f));
        // The handle ends at 2.2, the pivot's height and the middle of the grip. Its lower end
        // runs 0.15 below the blade's top edge, where the blade drawn next covers the joint.
        c.RoundRect({0.49f, 0.7f, 0.12f, 1.5f}, 0.05f, Paint::Solid(wood).WithOutline(woodEdge, 0.03f));
        // The blade: a wide scoop of blue metal.
        const std::vector<Vec2> blade = {{0.42f, 0.85f}, {0.68f, 0.85f}, {1.02f, 0.6f}, {1.02f, 0.05f}, {0.08f, 0.05f}, {0.08f, 0.6f}};
        c.Polygon(blade, Paint::VerticalGradient(Color::Hex(0x9EC9E8), Color::Hex(0x5E93C0)).WithOutline(Color::Hex(0x2E5C85), 0.04f));
        c.Line({0.2f, 0.18f}, {0.9f, 0.18f}, 0.04f, Color(1, 1, 1, 0.5f));
    });
}

}  // namespace snow_house_art
