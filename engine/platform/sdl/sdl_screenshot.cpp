#include "engine/platform/sdl/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/letterbox_image.h"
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
    // Drawn by the renderer a window on this machine would use, so the two pictures match.
    ChooseRenderDriver();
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

namespace {

// The PNG is encoded into memory first and then written with every write
// checked: the image library's own file writer does not report a write that
// a full disk cut short.
Sint64 MemSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 MemSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    return whence == RW_SEEK_CUR && offset == 0 ? MemSize(rw) : -1;
}
size_t MemRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t MemWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    auto* v = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* b = static_cast<const uint8_t*>(p);
    v->insert(v->end(), b, b + size * n);
    return n;
}
int MemClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool EncodePng(SDL_Surface* s, std::vector<uint8_t>& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = MemSize;
    rw->seek = MemSeek;
    rw->read = MemRead;
    rw->write = MemWrite;
    rw->close = MemClose;
    rw->hidden.unknown.data1 = &png;
    return IMG_SavePNG_RW(s, rw, 1) == 0;
}

bool WriteWhole(const std::string& path, const std::vector<uint8_t>& data, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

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
    std::vector<uint8_t> png;
    const bool encoded = EncodePng(s, png);
    SDL_FreeSurface(s);
    if (!encoded) {
        Log::Error("screenshot: cannot encode " + path + ": " + IMG_GetError());
        return false;
    }
    std::string why;
    if (!WriteWhole(path, png, why)) {
        Log::Error("screenshot: cannot write " + path + ": " + why);
        return false;
    }
    return true;
}

bool SaveScreenshot(World& world, const std::string& path, int w, int h) {
    Image img;
    if (!RenderWorldImage(world, img, w, h)) {
        Log::Error("screenshot: rendering failed for " + path);
        return false;
    }
    // The screen's own size: the picture shows the bars of a letterboxed game too.
    if (w <= 0 || h <= 0)
        img = LetterboxImage(img, world.services().DeviceWidth(), world.services().DeviceHeight());
    return SavePng(img, path);
}

}  // namespace engine
