// The pictures of the bear's apiary (screen 6-1): beehives with sliding
// roofs, honeycomb frames and the honey in them, small and big bees in two
// wing-beat frames, the smoker and its puffs, the honey extractor with its
// crank, window, tap and cap, the ring of arrows to circle, and the jar
// filling up. All drawn from shapes, sharp at any size.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace apiary_art {

// Sizes the section lays its objects out by.
inline constexpr engine::Vec2 kHiveSize{1.9f, 1.75f};  // pivot bottom centre
inline constexpr engine::Vec2 kCombSize{1.3f, 1.25f};  // pivot centre
inline constexpr engine::Vec2 kHoneySize{1.06f, 0.9f};
inline constexpr engine::Vec2 kExtractorSize{3.0f, 2.9f};  // pivot bottom centre
inline constexpr float kRingRadius = 1.2f;

// A hive of two stacked boxes on legs, the entrance slot at the bottom; `variant` picks the paint.
const engine::Sprite& Hive(int variant);
// The dark opening at the top of a hive, seen once its roof slides away.
const engine::Sprite& HiveOpening();
// The gabled roof; pivot at its bottom centre.
const engine::Sprite& HiveRoof(int variant);

// A wooden frame with empty wax cells; the honey sits behind its open middle.
const engine::Sprite& CombFrame();
// Golden capped cells filling the frame's middle.
const engine::Sprite& CombHoney();
// The shape of the frame's middle, to clip the honey as it sinks.
const engine::Sprite& CombWindow();

// A bee facing left; big bees are fatter and furrier. Frames 0 and 1 beat the wings.
const engine::Sprite& Bee(bool big, int frame);

// The smoker: a tin can with bellows, its nozzle up and to the left.
const engine::Sprite& Smoker();
// Puffs at the nozzle, three frames; and a particle of drifting smoke.
const engine::Sprite& SmokePuff(int frame);
const engine::Sprite& SmokeParticle();

// The extractor drum behind the comb and its front in front of it; pivot bottom centre.
const engine::Sprite& ExtractorBack();
const engine::Sprite& ExtractorFront();
// The honey swirling behind the drum's window while a comb is spun.
const engine::Sprite& ExtractorSwirl();
// The crank arm with its knob; pivot at the axle, arm pointing up.
const engine::Sprite& Crank();
// The red cap on the tap, and a drop of the honey stream.
const engine::Sprite& TapCap();
const engine::Sprite& HoneyDrop();
// Curved arrows round a ring of kRingRadius, pointing clockwise.
const engine::Sprite& ArrowsRing();

// The jar from empty (0) to full (3); pivot at its bottom centre.
const engine::Sprite& Jar(int level);
inline constexpr int kJarLevels = 4;

// Meadow pieces: a flower (variants), a fence section.
const engine::Sprite& Flower(int variant);
const engine::Sprite& Fence(float width);

}  // namespace apiary_art
