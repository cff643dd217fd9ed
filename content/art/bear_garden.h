// The pictures of the bear's garden (screen 6-4): the flower bed in front of
// the finished cabin, the heaps of earth beside its holes, the seed packet,
// the spade, the garden hose with its reel and water, and the flowers in
// their growth stages.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace bear_garden_art {

// The dug bed, a little narrower at the back; pivot at its centre.
const engine::Sprite& Bed(engine::Vec2 size);
// A heap of loose earth; pivot at its bottom middle.
const engine::Sprite& EarthHeap();
// The earth thrown onto a hole, flat and round; pivot at its centre.
const engine::Sprite& CoveredHole();
// A low wooden fence piece, repeated along the back of the garden; pivot at its bottom middle.
const engine::Sprite& Fence(engine::Vec2 size);

// A packet of flower seeds with a flower on its front; pivot at its bottom middle.
const engine::Sprite& SeedPacket(engine::Vec2 size);
const engine::Sprite& Seed();
// A spade standing on its blade; pivot at the blade's tip.
const engine::Sprite& Spade();
// The hose's nozzle pointing down; pivot at the nozzle's mouth.
const engine::Sprite& Nozzle();
// The reel with the hose wound on it; pivot at its bottom middle.
const engine::Sprite& HoseReel();
// One unit of hose along x; pivot at its left end, stretched between the reel and the nozzle.
const engine::Sprite& HoseSegment();
// The falling water, frame 0..2; pivot at its top middle.
const engine::Sprite& WaterStream(int frame);
// A splash where the water lands; pivot at its centre.
const engine::Sprite& Splash();

// A flower of colour `kind` (0..5) at growth stage 0 (a sprout), 1 (a bud) or
// 2 (in bloom); pivot at the foot of its stem.
const engine::Sprite& Flower(int kind, int stage);

}  // namespace bear_garden_art
