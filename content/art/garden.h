// The rabbit's garden in house 3: a meadow under a wide sky with soft hills,
// a picket fence, the dug bed, a birch, falling snow and the snow lying on
// the garden, and the carrots (the green top in the earth, the whole carrot).
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace garden_art {

const engine::Sprite& Sky(engine::Vec2 size, bool winter);
const engine::Sprite& Hills(engine::Vec2 size, bool winter);  // pivot at the bottom middle
const engine::Sprite& Meadow(engine::Vec2 size, bool winter);  // pivot at the top middle
const engine::Sprite& Fence(float width, bool winter);         // pivot at the bottom middle
const engine::Sprite& Bed(engine::Vec2 size);                  // the dug earth, pivot at the centre
const engine::Sprite& Birch(float height, bool winter);        // pivot at the foot
const engine::Sprite& Cloud(int variant);
const engine::Sprite& Sun();
const engine::Sprite& Snowflake();
// Snow lying over the size, its top edge in soft drifts; pivot at the centre.
const engine::Sprite& SnowCover(engine::Vec2 size, int variant);
// The carrot: its leaves over a little shoulder of orange (in the earth), and the whole carrot.
// Both pivot where the leaves meet the root.
const engine::Sprite& CarrotTop();
const engine::Sprite& CarrotWhole();
// A little mound of earth left around a carrot's place in the bed.
const engine::Sprite& CarrotMound();
// The rabbit's dream: a small round house with a carrot door.
const engine::Sprite& DreamHouse();

}  // namespace garden_art
