// The penguin's icy world: a pale polar sky, snow drifts and a camp on the
// ice, the ice sheet with its fishing hole, the cold water under it with a
// stony bottom, fish, and the rod, line and hook.
#pragma once

#include "engine/render/art.h"

namespace ice_art {

const engine::Sprite& Sky(engine::Vec2 size);
const engine::Sprite& PaleSun();
const engine::Sprite& FarIce(engine::Vec2 size);   // a row of distant icebergs
const engine::Sprite& SnowField(engine::Vec2 size);  // the snow cover from the camp to the horizon
const engine::Sprite& Tent();
const engine::Sprite& Flag();
// The ice sheet seen in section, `size` wide and thick; its pivot is at the top middle.
const engine::Sprite& IceSheet(engine::Vec2 size);
// The dark rim of the hole cut in the ice, seen from the side.
const engine::Sprite& HoleRim(float width);
const engine::Sprite& Water(engine::Vec2 size);  // top to the bottom, light to deep
const engine::Sprite& Seabed(engine::Vec2 size);
const engine::Sprite& Weed(int variant);
const engine::Sprite& Bubble();
// A fish facing left, in one of four colours; its pivot is at its middle.
const engine::Sprite& Fish(int variant);
inline constexpr engine::Vec2 kFishSize{1.05f, 0.62f};
const engine::Sprite& Rod();
// The line: a thin strip `length` long at scale 1, its pivot at the left end.
const engine::Sprite& Line(float length, float thickness);
const engine::Sprite& Hook();
// A small igloo for the penguin's thoughts.
const engine::Sprite& IglooThought();
const engine::Sprite& Snowflake();

}  // namespace ice_art
