// The helper paw: a furry arm reaching in from the right edge with an open
// hand at its left end. The pivot is at the palm's centre, where items hang.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace paw_art {

// An arm `length` units long to the right of the palm, in a fur colour.
const engine::Sprite& Paw(float length, engine::Color fur, engine::Color palm);

}  // namespace paw_art
