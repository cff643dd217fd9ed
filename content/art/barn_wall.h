// The wall of the cow's barn and the tools that mend it: a brick wall with a
// broken hole, the four brick panels that fill it, the blobs of plaster and
// paint the tools leave, the trowel and the paint roller, their buckets, and
// the toolbox of the intro screen.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace barn_wall_art {

// The wall, pivot at its centre; the hole is a rectangle in the wall's own
// coordinates from its bottom-left corner (no hole when its size is zero).
const engine::Sprite& Wall(engine::Vec2 size, engine::Rect hole);
// A panel of the same bricks cut from the wall at `part` (wall coordinates),
// so a placed panel matches its neighbours; drawn `scale` times its real size
// (an icon for the side panel is drawn smaller). Pivot at its centre.
const engine::Sprite& Panel(engine::Rect part, float scale);
// A blob of plaster, and one of paint; pivot at the centre.
const engine::Sprite& PlasterBlob();
const engine::Sprite& PaintBlob();  // white, tinted by the particle colour
// The trowel: its steel blade (pivot at the blade's working edge) and the
// plaster heaped on it.
const engine::Sprite& Trowel();
const engine::Sprite& TrowelLoad();
// The roller: its frame and handle (pivot at the roller's axis) and its cover,
// drawn white to be tinted with the paint it carries.
const engine::Sprite& RollerFrame();
const engine::Sprite& RollerCover();
// Buckets of plaster and of paint; pivot at the bottom centre.
const engine::Sprite& PlasterBucket();
const engine::Sprite& PaintBucket(engine::Color paint);
// A red toolbox with a hammer and a trowel sticking out; pivot at the bottom centre.
const engine::Sprite& Toolbox();

}  // namespace barn_wall_art
