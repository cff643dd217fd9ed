// The monkey of house 1: the 🐒 glyph with a few drawn parts, in poses for
// the animator (a two-frame run, a reaching catch, a happy hop, a sad shiver),
// and the animator controller that plays them from the game's triggers.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/render/art.h"

namespace monkey_art {

// Height of the monkey picture in world units; its pivot is at the feet.
inline constexpr float kHeight = 2.2f;

const engine::Sprite& Idle();
const engine::Sprite& Run(int frame);  // 0 or 1
const engine::Sprite& Catch();
const engine::Sprite& Happy();
const engine::Sprite& Sad();
// States idle, run, catch, collect, sad, idle_Happy; triggers "_idle_B",
// "_run_B", "_catch_On", "_catch_Off", "_collect", "_sad", "_idle_Happy".
// Sprites go to "m_Monkey_Body/body"; motions move the animator's target.
std::shared_ptr<const engine::AnimatorController> Controller();

}  // namespace monkey_art
