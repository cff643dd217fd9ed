// The pictures of the bear's building site (screen 6-3): a clearing in a
// pine forest where a log cabin goes up on a stone footing, its roof and
// stone chimney, the wall pieces the saw cuts out for the window and the
// door, the openings left behind, and the window and door variants.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace bear_house_art {

// The clearing, back to front; sizes are world units, each pivoted as noted.
const engine::Sprite& ForestSky(engine::Vec2 size);  // centre
const engine::Sprite& FarForest(engine::Vec2 size);  // bottom middle
const engine::Sprite& PineRow(engine::Vec2 size);    // bottom middle
const engine::Sprite& Meadow(engine::Vec2 size);     // top middle
const engine::Sprite& Hive();                        // bottom middle, a little straw hive

// Horizontal logs filling `size`; the rows and the grain follow world
// coordinates (the sprite's bottom-left corner at `origin`), so two pieces
// drawn from the same wall match where they meet. `ends` adds the round log
// ends at the left (-1), the right (1) or neither (0).
const engine::Sprite& LogWall(engine::Vec2 size, engine::Vec2 origin, int ends);
// The triangle of logs under the roof; pivot at the middle of its box.
const engine::Sprite& Gable(engine::Vec2 size, engine::Vec2 origin);
const engine::Sprite& Footing(engine::Vec2 size);
// Two sloping boards meeting at the top; pivot at the middle of its box.
const engine::Sprite& Roof(engine::Vec2 size, float thickness);
// A stone chimney whose foot is cut along a slope (dy per dx, negative falls to the right).
const engine::Sprite& Chimney(engine::Vec2 size, float slope);
// A soft halo behind a closing piece on the panel while it waits to be taken.
const engine::Sprite& PieceHalo(engine::Vec2 size);

// A piece of the log wall to be sawn out: the logs of the wall under it and
// a dashed cut line around its edge.
const engine::Sprite& CutPiece(engine::Vec2 size, engine::Vec2 origin);
// The dark hole a sawn-out piece leaves in the wall.
const engine::Sprite& Opening(engine::Vec2 size);

// A hand saw lying along x, handle at the right; pivot on the teeth, a third of the way from the tip.
const engine::Sprite& HandSaw();
// Sawdust.
const engine::Sprite& Sawdust();

// Window styles 1..4 and door styles 1..4, drawn to fill `size`.
const engine::Sprite& CabinWindow(int style, engine::Vec2 size);
const engine::Sprite& CabinDoor(int style, engine::Vec2 size);

}  // namespace bear_house_art
