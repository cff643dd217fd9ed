// The jerboa's steppe: the golden field after the harvest, ears of grain,
// straw rolls rubbed into firm bales, the bale's cutting line, the house of
// straw bales under a thatched roof, and the seeds and basket of its screens.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace straw_art {

// Sandy ground with rows of stubble; pivot at its top centre.
const engine::Sprite& Field(engine::Vec2 size);
// Low dunes far away; pivot at the bottom centre.
const engine::Sprite& Dunes(engine::Vec2 size);
// A small sheaf standing in the distance; pivot at its foot.
const engine::Sprite& Sheaf(float height, int variant);

// A loose roll of straw seen from its end: a spiral of strands; pivot at the centre.
const engine::Sprite& Roll(float diameter);
// What is left of a roll once the bale is cut out of it: loose strands in the
// ring between the roll's rim and the bale; pivot at the roll's centre.
const engine::Sprite& Leftovers(float diameter, engine::Rect bale);
// A firm bale tied with two strings; pivot at its centre.
const engine::Sprite& Bale(engine::Vec2 size);
// The dashed cutting line around a bale, with a soft glow; pivot at the bale's centre.
const engine::Sprite& CutLine(engine::Vec2 size);

// The straw house, drawn in three parts. Pivots at their centres.
const engine::Sprite& HouseWalls(engine::Vec2 size);
const engine::Sprite& HouseRoof(engine::Vec2 size);
const engine::Sprite& HouseRidge(engine::Vec2 size);
// A round window with a frame (style 1..4) and a plank door (style 1..4).
const engine::Sprite& Window(int style, float size);
const engine::Sprite& Door(int style, engine::Vec2 size);

// An ear of wheat on its stalk; the seeds are drawn separately; pivot at the stalk's foot.
const engine::Sprite& Ear(float height, int variant);
// One grain; pivot at its centre.
const engine::Sprite& Grain(float length);
// A woven basket seen from the side, open at the top; pivot at the bottom centre.
const engine::Sprite& BasketBack(engine::Vec2 size);
const engine::Sprite& BasketFront(engine::Vec2 size);
// A curl of wind.
const engine::Sprite& Gust(engine::Vec2 size, int variant);

}  // namespace straw_art
