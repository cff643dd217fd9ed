// The pictures of the level-end celebration: drawn balloons in bright
// colours, a firework spark and the four frames of a balloon's pop burst
// (drawn white, tinted with the balloon's colour when shown), and the
// twinkles that sparkle round a finished screen.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace celebration_art {

const std::vector<engine::Color>& BalloonColors();
// A balloon about 1.3 units tall with its string; pivot at the middle of the balloon.
const engine::Sprite& Balloon(engine::Color c);
const engine::Sprite& Spark();
const engine::Sprite& PopBurst(int frame);  // 0..3
// A golden four-pointed twinkle with a white heart and a soft glow, `size`
// units across. Drawn at the largest size it is shown at, so it only shrinks.
const engine::Sprite& Twinkle(float size);

}  // namespace celebration_art
