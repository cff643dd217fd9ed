// The bear of house 6, drawn from shapes so it stays sharp at any size: a
// round brown body and head, big round ears, a light muzzle and belly. Poses
// for the animal character (a two-step walk, a happy idle, a sad idle, a
// cheer) and the whole look a screen builds the bear from:
//
//   G31_Rabbit& bear = BuildAnimalCharacter(b, root, "m_Bear", bear_art::Look(), at);
#pragma once

#include "engine/render/art.h"
#include "pieces/g31_rabbit.h"

namespace bear_art {

// Height of the bear picture in world units; its pivot is at the feet.
inline constexpr float kHeight = 2.9f;
inline constexpr float kWidth = 2.5f;

const engine::Sprite& Idle();
const engine::Sprite& Walk(int frame);  // 0 or 1
const engine::Sprite& Happy();
const engine::Sprite& Sad();
const engine::Sprite& Cheer();
// A soft shadow to stand under the feet.
const engine::Sprite& Shadow();

// The bear's poses, its heavy footsteps and a house in its think bubble.
AnimalLook Look();

}  // namespace bear_art
