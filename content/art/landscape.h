// Landscape pieces composed from the art catalogue's shapes: sky, hills,
// sun, clouds, trees and bushes. Each is made once per size and variant.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Sprite;
}

namespace landscape {

// A vertical sky gradient, lighter towards the horizon.
const engine::Sprite& Sky(engine::Vec2 size, engine::Color top, engine::Color bottom);
// A rolling hill: a wide dome with a lit top; pivot at its bottom centre.
const engine::Sprite& Hill(engine::Vec2 size, engine::Color top, engine::Color bottom);
// A flat strip of ground with a grass edge on top; pivot at its top centre.
const engine::Sprite& Ground(engine::Vec2 size, engine::Color grass, engine::Color earth);
// The sun with a soft glow and rays.
const engine::Sprite& Sun(float diameter);
// A fluffy cloud; variants differ in the number and placing of puffs.
const engine::Sprite& Cloud(float width, int variant);
// A round leafy tree (variant 0), a pine (1) or a slim poplar (2); pivot at the trunk's foot.
const engine::Sprite& Tree(float height, int variant);
// A low bush; pivot at its bottom centre.
const engine::Sprite& Bush(float width, engine::Color color);

}  // namespace landscape
