// The pictures of the igloo screen: ice blocks for the dome, the ropes that
// bind its rows, ice windows and doors, snowballs, and the snowman's parts.
#pragma once

#include "engine/render/art.h"

namespace igloo_art {

// An ice block of the dome; `variant` shades it a little differently.
const engine::Sprite& Block(engine::Vec2 size, int variant);
// A braided rope lying along x.
const engine::Sprite& Rope(float length);
const engine::Sprite& Window(int style, float size);  // style 1..4
const engine::Sprite& Door(int style, engine::Vec2 size);
// A snowball `diameter` across; its pivot is at its middle.
const engine::Sprite& SnowBall(float diameter);
const engine::Sprite& Hat();
const engine::Sprite& Carrot();
const engine::Sprite& Coal(float diameter);
const engine::Sprite& Scarf();
const engine::Sprite& Arm(bool left);
const engine::Sprite& Buttons();
// A small snowman, for the penguin's thoughts.
const engine::Sprite& SnowmanThought();
// A thought bubble opening up and to the right of its pivot, with the snowman in it.
const engine::Sprite& SnowmanBubble();

}  // namespace igloo_art
