// The rabbit of house 3, drawn from shapes so it stays sharp at any size:
// an upright cartoon bunny facing right (it walks in from the left), with
// long ears, a cotton tail, a four-frame walk cycle, a happy idle, a sad
// pose with drooping ears and two cheering frames.
#pragma once

#include "engine/render/art.h"

namespace rabbit_art {

// Height of the pictures in world units; the pivot is at the feet.
inline constexpr float kHeight = 3.25f;

const engine::Sprite& Stand();
const engine::Sprite& Walk(int frame);  // 0..3
const engine::Sprite& IdleHappy();
const engine::Sprite& IdleSad();
const engine::Sprite& Cheer(int frame);  // 0..1

}  // namespace rabbit_art
