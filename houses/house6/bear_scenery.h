// The sorting orders of the bear's scenery, back to front, shared by its
// screens: the forest clearing of 6-1 and 6-2 (landscape pieces) and the
// cabin's clearing of 6-3 and 6-4 (the bear's own forest art). A screen's
// own things draw in front of them.
#pragma once

namespace bear_scenery {
inline constexpr int kSky = -100;
// The forest clearing of the hives and the log.
inline constexpr int kSun = -96, kClouds = -94, kHills = -90, kForest = -86, kGround = -80;
// The cabin's clearing.
inline constexpr int kFarForest = -95, kPines = -90, kMeadow = -85;
}  // namespace bear_scenery
