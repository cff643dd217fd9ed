// The pictures of the beach of screen 1-1: sky, sun, sea, sand, palms with
// banana bunches, wave crests, storm clouds, rain and the thought bubble.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace beach_art {

const engine::Sprite& Sky(engine::Vec2 size);
const engine::Sprite& Sun();
const engine::Sprite& FarSea(engine::Vec2 size);
const engine::Sprite& Sand(engine::Vec2 size);
// A palm trunk `height` tall, leaning by `lean` units at the top; pivot at its foot.
const engine::Sprite& PalmTrunk(float height, float lean);
// The crown of leaves with coconuts; pivot where it sits on the trunk.
const engine::Sprite& PalmCrown();
// A strip of wave crests repeating every `period` units; pivot at the centre.
const engine::Sprite& WaveStrip(float width, float period);
const engine::Sprite& FrontSea(engine::Vec2 size);
const engine::Sprite& StormCloud(int variant);
const engine::Sprite& RainDrop();
// The bubble opens up and to the left of its pivot, with small puffs down to the pivot.
const engine::Sprite& ThoughtBubble();
const engine::Sprite& Shadow();

}  // namespace beach_art
