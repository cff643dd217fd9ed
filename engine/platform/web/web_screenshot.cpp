// In the browser the page takes pictures of the canvas itself; the program's
// own screenshot command has no file system to write to.
#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_screenshot.h"

namespace engine {

bool RenderWorldImage(World&, Image&, int, int) {
    return false;
}

bool SaveScreenshot(World&, const std::string& path, int, int) {
    Log::Warning("screenshot " + path + ": in the browser the page takes the picture of the canvas");
    return false;
}

bool SavePng(const Image&, const std::string&) {
    return false;
}

}  // namespace engine
