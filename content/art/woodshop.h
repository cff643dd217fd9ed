// The pictures of the bear's timber yard (screen 6-2): a big bark-covered
// log on trestles, the bright planed wood under the bark, the close-up panel
// of bark with the holes bark beetles peep out of, the beetles themselves
// (two wing frames and a caught, dizzy look), the woodworking plane and the
// curl of shaving it throws. All drawn from shapes, sharp at any size.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace woodshop_art {

// The log seen from the side, `size` long and tall; pivot at its centre.
const engine::Sprite& Log(engine::Vec2 size);
// A trestle the log rests on; pivot at its feet.
const engine::Sprite& Trestle();
// A planed strip `size` large; its pivot on its left edge (or right when `fromRight`), at mid height.
const engine::Sprite& PlanedStrip(engine::Vec2 size, bool fromRight);

// The close-up panel: a rounded wooden frame round a piece of bark; pivot at its centre.
const engine::Sprite& BarkPanel(engine::Vec2 size);
// The round end of a small log, for the woodpile.
const engine::Sprite& LogEnd();
// A dark hole in the bark.
const engine::Sprite& Hole();

// A bark beetle; variants differ in colour. Frames 0 and 1 flutter its wings.
const engine::Sprite& Bug(int variant, int frame);
// The same beetle caught: eyes shut in a daze, little stars over it.
const engine::Sprite& BugCaught(int variant);
inline constexpr int kBugVariants = 3;

// The plane facing left (its nose at the left); pivot at its sole's middle.
const engine::Sprite& Plane();
inline constexpr engine::Vec2 kPlaneSize{1.7f, 1.05f};
// A curl of shaving; pivot at its root.
const engine::Sprite& Shaving();

}  // namespace woodshop_art
