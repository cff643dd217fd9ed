// The game is laid out for landscape screens from 4:3 to 21:9. A screen
// narrower than 4:3 (a tablet held upright, a square window) shows the game
// in a 4:3 band across its middle, with bars above and below; the game sees
// only the band, as if it were the whole screen.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr double kNarrowestAspect = 4.0 / 3.0;

// A rectangle of device pixels, origin at the bottom-left as the game reads them.
struct ScreenBand {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const ScreenBand&) const = default;
};

inline ScreenBand FitLandscape(int deviceW, int deviceH) {
    deviceW = std::max(deviceW, 1);
    deviceH = std::max(deviceH, 1);
    if (deviceW >= kNarrowestAspect * deviceH) return {0, 0, deviceW, deviceH};
    const int h = std::max(1, static_cast<int>(std::lround(deviceW / kNarrowestAspect)));
    return {0, (deviceH - h) / 2, deviceW, h};
}

}  // namespace engine
