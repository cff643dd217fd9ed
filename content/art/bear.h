// The bear of house 6, drawn from shapes so it stays sharp at any size: a
// round brown body and head, big round ears, a light muzzle and belly. Poses
// for the animal character's animator (a two-step walk, a happy idle, a sad
// idle, a cheer) and the controller that plays them from its triggers.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/render/art.h"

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

// States "idle", "walk", "idle_Happy", "idle_Sad", "happy", driven by the
// triggers "_walk", "_idleHappy", "_idleSad" and "_happy". The poses are
// shown on the sprite of the child at `spritePath` below the animator's object
// (empty: the animator's own object); motions move the animator's target.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& spritePath);

}  // namespace bear_art
