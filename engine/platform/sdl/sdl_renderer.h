// Draws the world as its main camera sees it into an SDL_Renderer's target.
// Textures are made from the art catalogue's pixels on first use and dropped
// when unused for a while. Masks need render targets; they are applied with
// custom blend modes on the GPU, or on the CPU where the renderer lacks them
// (software renderers). A renderer without targets draws masked sprites whole.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/letterbox.h"
#include "engine/render/art.h"
#include "engine/render/render_list.h"
#include "engine/render/texture_cache.h"

namespace engine {

class World;

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the camera's background and draws every item into the current
    // target, which is w x h pixels. With no camera the target is cleared black.
    void Render(World& world, int w, int h);
    // The game drawn into a band of a larger output (outW x outH), the bars
    // above and below filled with the band's own top and bottom rows.
    void RenderInBand(World& world, int outW, int outH, ScreenBand band);
    // Renders into an offscreen target and reads it back (top row first).
    bool RenderToImage(World& world, int w, int h, Image& out);

    SDL_Renderer* Sdl() const { return renderer_; }
    bool SupportsMasks() const { return targets_; }
    size_t TextureCount() const { return textures_.Count(); }
    size_t TextureBytes() const { return textures_.Bytes(); }
    // Forgets every texture (the device was reset); they are made again when drawn.
    void DropTextures();
    // After the next frame, drops every texture that frame did not draw: a
    // screen was left, and what it alone showed is not needed any more.
    void ReleaseUnused() { releaseAfterFrame_ = true; }
    // Frames a texture may go undrawn before it is dropped.
    uint64_t textureLifetimeFrames = 600;
    // Textures beyond this many bytes are dropped, longest unused first.
    size_t textureBudgetBytes = 96u << 20;
    // Bytes of prefetched pictures uploaded a frame: a screen's art goes up over
    // a few frames of the switch instead of all in the first one that draws it.
    size_t uploadBytesPerFrame = 3u << 19;

private:
    using Entry = TextureCache<SDL_Texture*>::Entry;
    // The texture of a sprite at a density that serves `ppu`; `entry` tells
    // the picture's size and border.
    SDL_Texture* TextureFor(const Sprite& s, float ppu, const Entry** entry);
    void Draw(const DrawItem& item, const Camera& cam, int w, int h);
    SDL_Texture* Scratch(SDL_Texture*& tex, int w, int h);
    void PrepareMask(const std::vector<DrawItem>& items, int group, const Camera& cam, int w, int h);
    void Evict();

    SDL_Renderer* renderer_;
    bool premultiplied_ = false;
    bool targets_ = false;
    SDL_BlendMode blendPremul_{}, maskInside_{}, maskOutside_{};
    TextureCache<SDL_Texture*> textures_{SDL_DestroyTexture};
    // Uploads this frame's share of the pictures the prefetch made.
    void UploadMade();
    std::deque<std::pair<const Sprite*, float>> toUpload_;
    std::unordered_set<uint64_t> waitingUpload_;  // sprite ids in toUpload_
    size_t uploadedThisFrame_ = 0;
    bool uploadAll_ = false;  // a picture for reading back: everything, now
    bool releaseAfterFrame_ = false;
    uint64_t frame_ = 0;
    uint64_t trimAtFrame_ = 0;  // when the entered screen's pictures have all gone to textures
    SDL_Texture* layerTex_ = nullptr;
    SDL_Texture* maskTex_ = nullptr;
    void ApplyMaskOnCpu(bool inside, const SDL_Rect& area, int w, int h, SDL_Texture* prev);
    // The screen area a run of masked items can touch; false when none of it is on screen.
    bool RunArea(const std::vector<DrawItem>& items, size_t from, size_t to, const Camera& cam, int w, int h,
                 SDL_Rect& area) const;
    std::vector<uint8_t> cpuLayer_, cpuMask_;
    SDL_Texture* cpuTex_ = nullptr;
    int cpuW_ = 0, cpuH_ = 0;
    SDL_Texture* bandTex_ = nullptr;  // the letterboxed game's band, drawn and then set into the screen
    SDL_Texture* imageTarget_ = nullptr;  // kept for repeated shots of one size
    int imageW_ = 0, imageH_ = 0;
    int scratchW_ = 0, scratchH_ = 0;
    int maskGroupReady_ = -1;
    bool warnedMasks_ = false;
};

}  // namespace engine
