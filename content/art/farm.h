// The farmyard of the cow's house: a wooden rail fence, a haystack, the hay
// portions the cow eats, the milk pails she fills, the milk churns and the
// crate that carries them away, and the fence piece of her new home.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace farm_art {

// A rail fence running along x (posts every `step`); pivot at its bottom centre.
const engine::Sprite& RailFence(float width, float height, float step);
// A round haystack; pivot at its bottom centre.
const engine::Sprite& Haystack(float width);
// An armful of hay tied with twine; pivot at its centre.
const engine::Sprite& HayPortion(int variant);
// The open milk pail, its mouth seen from a little above; pivot at its bottom centre.
inline constexpr float kPailWidth = 1.0f;
inline constexpr float kPailHeight = 1.05f;
// Height of the pail's mouth (the centre of its rim) above the pivot, and the mouth's half sizes.
inline constexpr float kPailMouthY = 0.92f;
inline constexpr engine::Vec2 kPailMouth{0.43f, 0.13f};
const engine::Sprite& PailBack();   // the inside and far rim
const engine::Sprite& PailFront();  // the body, near rim and handle
// The milk inside a pail: its surface, and the mouth's shape that clips it.
const engine::Sprite& MilkSurface();
const engine::Sprite& PailMouthMask();
// A drop of milk for the stream; pivot at its centre.
const engine::Sprite& MilkDrop();
// A tall milk churn with its lid; pivot at its bottom centre.
const engine::Sprite& Churn();
// The crate the churns travel in, seen from the front; pivot at its bottom centre.
inline constexpr engine::Vec2 kCrateSize{3.9f, 1.4f};
const engine::Sprite& CrateBack();
const engine::Sprite& CrateFront();
// A cart's wheel; pivot at its hub.
const engine::Sprite& Wheel(float diameter);
// One fence section (two posts, three rails); pivot at its bottom centre.
const engine::Sprite& FenceSection(engine::Vec2 size);
// Its faint outline on the ground where it belongs.
const engine::Sprite& FenceGhost(engine::Vec2 size);
// The cow's new home: a small red barn; pivot at its bottom centre.
const engine::Sprite& Barn(engine::Vec2 size);
// The barn's door thrown open, drawn over the barn of the same size.
const engine::Sprite& BarnDoorOpen(engine::Vec2 size);

}  // namespace farm_art
