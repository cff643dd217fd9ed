// The monkey of house 1, drawn from shapes so it stays sharp at any size: it
// faces left, in poses for the animator (a four-frame run of striding legs and
// swinging arms, a reaching catch, a happy hop, a sad shiver with a turned-down
// mouth), and the animator controller that plays them from the game's triggers.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/render/art.h"

namespace monkey_art {

// Height of the monkey picture in world units; its pivot is at the feet.
inline constexpr float kHeight = 2.2f;

const engine::Sprite& Idle();
const engine::Sprite& Run(int frame);  // 0..3
// The run's frames in order, and how long each shows (a bounce every two).
std::vector<const engine::Sprite*> RunFrames();
inline constexpr float kRunFrame = 0.09f;
const engine::Sprite& Catch();
const engine::Sprite& Happy();
const engine::Sprite& Sad();
// States idle, run, catch, collect, sad, idle_Happy; triggers "_idle_B",
// "_run_B", "_catch_On", "_catch_Off", "_collect", "_sad", "_idle_Happy".
// Sprites go to "m_Monkey_Body/body"; motions move the animator's target.
std::shared_ptr<const engine::AnimatorController> Controller();

}  // namespace monkey_art
