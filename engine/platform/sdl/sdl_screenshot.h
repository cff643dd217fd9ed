// Pictures of the current frame without a display: the world is drawn by an
// SDL renderer on a hidden window of SDL's offscreen video driver (unless a
// desktop window is open, whose renderer is used instead).
#pragma once

#include <string>

#include "engine/render/art.h"

namespace engine {

class World;

// The world as its main camera sees it, w x h pixels (the screen size when 0).
bool RenderWorldImage(World& world, Image& out, int w = 0, int h = 0);
// The same, written as a PNG. Returns false (and logs) on failure.
bool SaveScreenshot(World& world, const std::string& path, int w = 0, int h = 0);
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
