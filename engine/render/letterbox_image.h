// A picture of the game's band set into the whole screen, the bars above
// and below filled with the band's own top and bottom rows (sky over the
// sky, ground under the ground), as the window shows it.
#pragma once

#include <algorithm>
#include <cstring>

#include "engine/core/letterbox.h"
#include "engine/render/art.h"

namespace engine {

inline Image LetterboxImage(const Image& band, int deviceW, int deviceH) {
    const ScreenBand b = FitLandscape(deviceW, deviceH);
    if (band.width != b.w || band.height != b.h || (b.w == deviceW && b.h == deviceH)) return band;
    Image out(deviceW, deviceH);
    const size_t row = static_cast<size_t>(deviceW) * 4;
    const int top = deviceH - b.y - b.h;  // rows above the band (images run top row first)
    for (int y = 0; y < deviceH; ++y) {
        const int src = std::clamp(y - top, 0, b.h - 1);
        std::memcpy(out.At(0, y), band.At(0, src), row);
    }
    return out;
}

}  // namespace engine
