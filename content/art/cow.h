// The cow of house 5, drawn from shapes: a white cow with black patches, a
// pink muzzle, a bell on her collar. She faces left; the pivot is at the tip
// of her muzzle on the ground line, so a cow placed there has her nose at
// that x. Poses for the animator: a four-frame walk, a happy idle that
// blinks, a sad idle, the mouth open (waiting for hay, mooing), chewing, and
// the calm face of being milked.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/render/art.h"

namespace cow_art {

// Size of a cow picture in world units (from the pivot: right and up).
inline constexpr engine::Vec2 kSize{5.0f, 3.9f};
// Where, from the pivot, hay goes in and the udder hangs.
inline constexpr engine::Vec2 kMouth{0.5f, 1.95f};
inline constexpr engine::Vec2 kUdder{3.25f, 0.95f};
// Over the head, where a thought bubble starts.
inline constexpr engine::Vec2 kAboveHead{1.4f, 3.5f};

const engine::Sprite& Walk(int frame);  // 0..3
const engine::Sprite& Happy();
const engine::Sprite& HappyBlink();
const engine::Sprite& Sad();
const engine::Sprite& Open();
const engine::Sprite& Chew(int frame);  // 0 or 1
const engine::Sprite& Milked();

// States walk, idleHappy, idleSad, idleOpen, eat, milk; triggers "_walk",
// "_idleHappy", "_idleSad", "_idleOpen", "_eat", "_milk". Sprites go to the
// child "m_Body"; motions move that child too.
std::shared_ptr<const engine::AnimatorController> Controller();

// The thought bubble of the homeless cow, a little barn inside; it opens up
// and to the right of its pivot.
const engine::Sprite& BarnBubble();

}  // namespace cow_art
