// Draws the world as its main camera sees it into an SDL_Renderer's target.
// Textures are made from the art catalogue's pixels on first use and dropped
// when unused for a while. Masks are applied with custom blend modes into
// render targets; a renderer without targets draws masked sprites whole.
// Where SDL would blend on the CPU anyway (a renderer without those blend
// modes: its software one), the frame is drawn by our own rasteriser into one
// picture and handed to SDL whole, masks and all: SDL would stretch and turn
// each sprite through scratch surfaces in several passes.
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
#include "engine/platform/sdl/raster_crew.h"
#include "engine/render/art.h"
#include "engine/render/render_list.h"
#include "engine/render/soft_raster.h"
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
    bool SupportsMasks() const { return cpu_ || targets_; }
    size_t TextureCount() const { return textures_.Count(); }
    size_t TextureBytes() const { return textures_.Bytes(); }
    // The last frame's share of making and uploading pictures: seconds, bytes.
    double LastFrameArtSeconds() const {
        return static_cast<double>(artTicksThisFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    size_t LastFrameUploadBytes() const { return uploadedThisFrame_; }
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
    // An SDL texture, or on the CPU path a picture ready for the rasteriser.
    struct Texture {
        SDL_Texture* sdl = nullptr;
        std::shared_ptr<const SoftPicture> soft;
        explicit operator bool() const { return sdl || soft; }
    };
    using Entry = TextureCache<Texture>::Entry;
    // The texture of a sprite at a density that serves `ppu` (its size and
    // border with it), or null.
    const Entry* TextureFor(const Sprite& s, float ppu);
    void Draw(const DrawItem& item, const Camera& cam, int w, int h);
    // The frame's common part: uploads, the screen density, the camera.
    Camera* BeginFrame(World& world, int h);
    void EndFrame();
    // The CPU path: the world drawn into `frame_`, which is w x h.
    void RenderOnCpu(World& world, int w, int h);
    // A CPU picture (w x h) handed to SDL's current target.
    void BlitToTarget(const PixelBuffer& pic);
    SDL_Texture* Scratch(SDL_Texture*& tex, int w, int h);
    void PrepareMask(const std::vector<DrawItem>& items, int group, const Camera& cam, int w, int h);
    // The group's mask shapes, in white, into the current target.
    void DrawMaskShapes(const std::vector<DrawItem>& items, int group, const Camera& cam, int w, int h);
    void Evict();

    SDL_Renderer* renderer_;
    bool premultiplied_ = false;
    bool targets_ = false;
    SDL_BlendMode blendPremul_{}, maskInside_{}, maskOutside_{};
    TextureCache<Texture> textures_{[](const Texture& t) {
        if (t.sdl) SDL_DestroyTexture(t.sdl);
    }};
    bool cpu_ = false;
    PixelBuffer frame_, layer_, mask_, out_;  // the CPU path's screen, masked layer, mask, letterboxed screen
    PixelBuffer* cpuTarget_ = nullptr;        // where Draw puts sprites on the CPU path
    PixelRect cpuClip_;
    // The CPU frame is recorded first, then drawn by the crew band by band.
    struct RasterOp {
        enum class Kind : uint8_t { Fill, Picture, Compose } kind;
        PixelBuffer* target;
        PixelRect clip;
        std::shared_ptr<const SoftPicture> pic;  // held: a sprite may be made again later in the frame
        ScreenQuad quad;
        Tint tint;
        uint32_t value;  // a fill's
        bool inside;     // a compose's: the layer through the mask, or around it
    };
    std::vector<RasterOp> ops_;
    void Fill(PixelBuffer& target, const PixelRect& r, uint32_t value);
    std::unique_ptr<RasterCrew> crew_;
    bool maskedThisFrame_ = false;
    SDL_Texture* frameTex_ = nullptr;  // the CPU picture going to SDL
    int frameTexW_ = 0, frameTexH_ = 0;
    // Uploads this frame's share of the pictures the prefetch made.
    void UploadMade();
    std::deque<std::pair<const Sprite*, float>> toUpload_;
    std::unordered_set<uint64_t> waitingUpload_;  // sprite ids in toUpload_
    size_t uploadedThisFrame_ = 0;
    uint64_t artTicksThisFrame_ = 0;  // making and uploading pictures, in performance-counter ticks
    bool uploadAll_ = false;  // a picture for reading back: everything, now
    bool releaseAfterFrame_ = false;
    uint64_t frameNo_ = 0;
    uint64_t trimAtFrame_ = 0;  // when the entered screen's pictures have all gone to textures
    SDL_Texture* layerTex_ = nullptr;
    SDL_Texture* maskTex_ = nullptr;
    // The screen area a run of masked items can touch; false when none of it is on screen.
    bool RunArea(const std::vector<DrawItem>& items, size_t from, size_t to, const Camera& cam, int w, int h,
                 PixelRect& area) const;
    SDL_Texture* bandTex_ = nullptr;  // the letterboxed game's band, drawn and then set into the screen
    SDL_Texture* imageTarget_ = nullptr;  // kept for repeated shots of one size
    int imageW_ = 0, imageH_ = 0;
    int scratchW_ = 0, scratchH_ = 0;
    int maskGroupReady_ = -1;
    bool warnedMasks_ = false;
};

}  // namespace engine
