#include "engine/platform/sdl/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/sdl_renderer.h"

namespace engine {

namespace {

// One hidden window and renderer for the whole run. Kept until exit on
// purpose: tearing it down after SDL has shut down would crash.
struct Offscreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    bool failed = false;
};

SdlRenderer* OffscreenRenderer() {
    static Offscreen* o = new Offscreen;
    if (o->renderer || o->failed) return o->renderer.get();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Headless by default; a driver asked for in the environment wins.
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("screenshot: no video device: ") + SDL_GetError());
            o->failed = true;
            return nullptr;
        }
    }
    o->window = SDL_CreateWindow("littlehomes-offscreen", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    if (o->window) {
        o->sdl = SDL_CreateRenderer(o->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!o->sdl) o->sdl = SDL_CreateRenderer(o->window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!o->sdl) {
        Log::Error(std::string("screenshot: no renderer: ") + SDL_GetError());
        o->failed = true;
        return nullptr;
    }
    o->renderer = std::make_unique<SdlRenderer>(o->sdl);
    return o->renderer.get();
}

}  // namespace

bool RenderWorldImage(World& world, Image& out, int w, int h) {
    if (w <= 0 || h <= 0) {
        w = world.services().ScreenWidth();
        h = world.services().ScreenHeight();
    }
    if (w <= 0 || h <= 0) return false;
    SdlRenderer* r = nullptr;
    if (SdlPlatform* p = SdlPlatform::Active()) r = p->Renderer();
    if (!r) r = OffscreenRenderer();
    if (!r) return false;
    return r->RenderToImage(world, w, h, out);
}

bool SavePng(const Image& image, const std::string& path) {
    // Screens are opaque; write the colours straight.
    std::vector<uint8_t> px(image.rgba);
    for (size_t i = 0; i < px.size(); i += 4) {
        unsigned a = px[i + 3];
        for (int c = 0; c < 3; ++c)
            px[i + c] = a ? static_cast<uint8_t>(std::min(255u, (px[i + c] * 255u + a / 2) / a)) : 0;
        px[i + 3] = 255;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool SaveScreenshot(World& world, const std::string& path, int w, int h) {
    Image img;
    if (!RenderWorldImage(world, img, w, h)) {
        Log::Error("screenshot: rendering failed for " + path);
        return false;
    }
    return SavePng(img, path);
}

}  // namespace engine
