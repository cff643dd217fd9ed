// The penguin's snowfield under a pale sky, which 2-2 and 2-3 stand on: the
// sky, the sun, the far ice along the horizon and the snow in front of it,
// wider than every screen shape.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class SectionBuild;

struct IceSceneryOrder {
    static constexpr int kSky = -100, kSun = -98, kFarIce = -96, kSnow = -92;
};

// `sun` is where the sun stands; the snow runs from `horizon` down past the bottom edge.
void IceScenery(SectionBuild& b, engine::GameObject& root, float horizon, engine::Vec3 sun);
