// Where the monkey's beach screens put their sun: up on the left, but never
// under the back button, which sits in the top-left corner of every screen.
#pragma once

#include <algorithm>

#include "scene/section_build.h"

// The sun's x: `wanted` on a wide screen, nearer the middle on a narrow one.
inline float SunX(const SectionBuild& b, float wanted) {
    return std::max(wanted, -b.HalfWidth() + 2.4f);
}
