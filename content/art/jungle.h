// The pictures of the jungle clearing of screen 1-2: the far treeline, the
// grassy ground by the shore, palm crowns with fronds that can be cut off,
// bamboo trunks and their stumps, and the glowing cut line.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace jungle_art {

// Bushes and trees behind the clearing; pivot at the bottom centre.
const engine::Sprite& Treeline(engine::Vec2 size);
// Grass from the treeline down to a sandy rim at the water; pivot at the centre.
const engine::Sprite& Ground(engine::Vec2 size);
// A frond reaching right (or left when `left`), drooping; pivot at its stem end.
const engine::Sprite& Frond(bool left, int variant);
// The heart of a palm crown: short upright fronds and coconuts; pivot at the trunk's top.
const engine::Sprite& CrownHeart();
// A bamboo trunk `height` tall with its leafy top; pivot at its foot.
const engine::Sprite& Bamboo(float height);
// What stays of a cut bamboo; pivot at its foot.
const engine::Sprite& BambooStump(float height);
// A dashed bright line `length` long with a soft glow; pivot at the centre.
const engine::Sprite& CutLine(float length);
const engine::Sprite& CutGlow(float length);
const engine::Sprite& Bush(int variant);
// A bunch of bananas on its stalk; pivot near the top, where it hangs.
const engine::Sprite& BananaBunch();

}  // namespace jungle_art
