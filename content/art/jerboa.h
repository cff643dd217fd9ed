// The jerboa of house 4, drawn from shapes so it stays sharp at any size:
// a small sandy desert hopper facing right (it comes in from the left) with
// big ears, a big dark eye, tiny forepaws held to its chest, long hind legs
// with long feet, and a very long tail ending in a black-and-white tuft. It
// hops rather than walks: a four-frame hop cycle, a happy idle, a sad pose
// with drooping ears and two cheering frames.
#pragma once

#include "engine/render/art.h"

namespace jerboa_art {

// Height of the pictures in world units; the pivot is at the feet.
inline constexpr float kHeight = 3.1f;
// How far the pictures reach in front of the feet (the nose and whiskers).
inline constexpr float kFrontReach = 1.7f;

const engine::Sprite& Stand();
const engine::Sprite& Walk(int frame);  // 0..3: crouch, push off, fly, land
const engine::Sprite& IdleHappy();
const engine::Sprite& IdleSad();
const engine::Sprite& Cheer(int frame);  // 0..1

}  // namespace jerboa_art
