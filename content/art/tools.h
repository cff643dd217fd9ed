// Hand tools drawn in parts, so their blades can move.
#pragma once

#include "engine/render/art.h"

namespace tools_art {

// An axe lying left of its grip, blade edge down; pivot at the grip.
const engine::Sprite& Axe();
// The scissors' fixed half (upper blade, lower ring) pointing left; pivot at the screw.
const engine::Sprite& ScissorsFixed();
// The moving half (lower blade, upper ring); closed at no turn, opening as it turns anticlockwise.
const engine::Sprite& ScissorsMoving();

}  // namespace tools_art
