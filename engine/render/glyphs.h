// Where the pixels of emoji and text come from. The art catalogue asks here;
// each platform links its own source (a font rasteriser on the desktop, the
// atlas made from that same rasteriser at build time in the browser), so both
// show the same glyphs.
#pragma once

#include <string>

#include "engine/render/art.h"

namespace engine {

// The glyph of a colour emoji, premultiplied. False (logged) when it cannot be made.
bool RasteriseEmoji(const std::string& utf8, Image& out);
// White text on clear, lines `pixelHeight` tall. False when there is no font.
bool RasteriseText(const std::string& utf8, int pixelHeight, Image& out);

}  // namespace engine
