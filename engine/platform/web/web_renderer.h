// Draws the world into the page's WebGL canvas, as the desktop renderer does
// into its window: premultiplied textures made from the art catalogue's
// pixels on first use and dropped when unused for a while, tint and alpha per
// sprite, masks through two offscreen layers with the same blend factors, and
// the letterbox band with bars that continue its edge rows.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/letterbox.h"
#include "engine/render/art.h"
#include "engine/render/render_list.h"
#include "engine/render/texture_cache.h"

namespace engine {

class World;

class WebRenderer {
public:
    WebRenderer();
    ~WebRenderer();
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // False when the context has no usable shader (logged).
    bool Ready() const { return program_ != 0; }
    // Clears to the camera's background and draws every item into the current
    // target, which is w x h pixels.
    void Render(World& world, int w, int h);
    // The game in a band of a larger canvas, the bars filled with its edge rows.
    void RenderInBand(World& world, int outW, int outH, ScreenBand band);

    size_t TextureCount() const { return textures_.Count(); }
    size_t TextureBytes() const { return textures_.Bytes(); }
    // After the next frame, drops every texture that frame did not draw: a
    // screen was left, and what it alone showed is not needed any more.
    void ReleaseUnused() { releaseAfterFrame_ = true; }
    // Frames a texture may go undrawn before it is dropped.
    uint64_t textureLifetimeFrames = 600;
    // Textures beyond this many bytes are dropped, longest unused first (a
    // tablet's browser gives a page less than a desktop has).
    size_t textureBudgetBytes = 64u << 20;

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    struct Target {
        unsigned fbo = 0, tex = 0;
        int w = 0, h = 0;
    };
    using Entry = TextureCache<unsigned>::Entry;
    // The texture of a sprite at a density that serves `ppu`; `entry` tells
    // the picture's size and border.
    unsigned TextureFor(const Sprite& s, float ppu, const Entry** entry);
    void Draw(const DrawItem& item, const Camera& cam, int w, int h);
    void Flush();
    void Quad(unsigned texture, const float xy[8], const float uv[8], const float rgba[4]);
    // The whole texture of a target over the given screen rectangle.
    void Blit(const Target& t, float x, float y, float w, float h, float v0, float v1);
    bool Ensure(Target& t, int w, int h);
    void Bind(const Target* t, int w, int h);
    void PrepareMask(const std::vector<DrawItem>& items, int group, const Camera& cam, int w, int h);
    void Evict();

    unsigned program_ = 0, buffer_ = 0;
    int locScreen_ = -1;
    std::vector<Vertex> batch_;
    unsigned batchTexture_ = 0;
    int viewW_ = 1, viewH_ = 1;
    // A texture to be destroyed may still be in the batch: it is drawn first.
    TextureCache<unsigned> textures_{[this](unsigned t) {
        Flush();
        glDeleteTextures(1, &t);
    }};
    bool releaseAfterFrame_ = false;
    uint64_t frame_ = 0;
    Target layer_, mask_, band_;
    const Target* bound_ = nullptr;
    int maskGroupReady_ = -1;
};

}  // namespace engine
