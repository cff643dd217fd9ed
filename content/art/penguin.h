// The penguin of house 2, drawn from shapes so it stays sharp at any size:
// a round black body with a white belly, an orange beak and feet and a blue
// scarf. Poses for the animator (a two-step waddle, a rod held out, a lean
// back to pull a fish up, a cold shiver, a happy cheer) and the controllers
// that play them from the screens' triggers.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/render/art.h"

namespace penguin_art {

// Height of the penguin picture in world units; its pivot is at the feet.
inline constexpr float kHeight = 2.1f;
inline constexpr float kWidth = 1.9f;

const engine::Sprite& Stand();
const engine::Sprite& Waddle(int frame);  // 0 or 1
const engine::Sprite& Fishing();          // flipper held out for the rod
const engine::Sprite& PullUp();           // leaning back, flippers up
const engine::Sprite& Cold();             // blue with cold, flippers hugged in
const engine::Sprite& Happy();            // eyes shut with joy, flippers high

// The fishing screen: states idleFish, catchUp, catchDown, freeze; triggers
// "_idleFish", "_catchUp", "_catchDown", "_freeze". Sprites go to "body".
std::shared_ptr<const engine::AnimatorController> FishingController();
// Walking about: states idle, walk, idleHappy, happy; triggers "_walk",
// "_idleHappy", "_happy". Sprites go to "body".
std::shared_ptr<const engine::AnimatorController> WalkController();

}  // namespace penguin_art
