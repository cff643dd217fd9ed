// The bear's log cabin: where each of its parts lies (screen 6-3 builds it
// from them) and the finished cabin that stands behind the garden of 6-4.
// Coordinates are the cabin's own: its footing stands on y = -3.2 and its
// log rows are 0.33 tall from y = 0, so every edge of the wall sits on a row
// line.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class SectionBuild;

namespace bear_cabin {

struct Box {
    float x0, y0, x1, y1;
    engine::Vec2 Size() const { return {x1 - x0, y1 - y0}; }
    engine::Vec3 Center(float z = 0) const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, z}; }
    engine::Vec2 Origin() const { return {x0, y0}; }
};

constexpr float kHx = -1.2f;  // the middle of the cabin
constexpr float kWallX0 = kHx - 3.0f, kWallX1 = kHx + 3.0f;
constexpr float kWallY0 = -2.64f, kWallY1 = 0.99f;
constexpr float kGableH = 2.1f;
constexpr float kRoofThick = 0.6f;

constexpr Box kFooting{kWallX0 - 0.1f, kWallY0 - 0.56f, kWallX1 + 0.1f, kWallY0};
constexpr Box kWallL{kWallX0, kWallY0, kHx, kWallY1};
constexpr Box kWallR{kHx, kWallY0, kWallX1, kWallY1};
constexpr Box kGable{kWallX0, kWallY1, kWallX1, kWallY1 + kGableH};
// The roof's box: eaves at its bottom, the ridge on top.
constexpr Box kRoof{kHx - 3.8f, 0.40f, kHx + 3.8f, 0.40f + 3.19f};
// The openings the saw cuts: the door in the left wall, the window in the right one.
constexpr Box kDoor{kHx - 2.1f, kWallY0, kHx - 0.9f, kWallY0 + 6 * 0.33f};
constexpr Box kWindow{kHx + 0.85f, kWallY0 + 3 * 0.33f, kHx + 2.15f, kWallY0 + 7 * 0.33f};

// The fall of the roof's right slope (dy per dx), and the chimney standing on it.
float RoofSlope();
Box Chimney();

// Sorting orders of the cabin's pictures, back to front.
enum Order : int {
    kFootingOrder = 4,
    kWallOrder = 5,
    kOpeningOrder = 6,
    kVariantOrder = 8,
    kRoofOrder = 10,
    kChimneyOrder = 11,
};

// The finished cabin under `parent` (in its local space): every part, the
// openings and the four window and four door variants, all hidden but one
// window and one door for the screen to pick.
void BuildFinishedCabin(SectionBuild& b, engine::GameObject& parent,
                        std::vector<engine::GameObject*>& windows, std::vector<engine::GameObject*>& doors);
// The size a window variant is drawn at, a little over its opening.
engine::Vec2 WindowSize();

}  // namespace bear_cabin
