// A half-line in world space: the camera builds one through a screen point.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};  // need not be unit length; casts normalise it

    Vec3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace engine
