/*
 * Draws a world's sprites through an SDL renderer, in one of two ways chosen at construction.
 * Where SDL accepts premultiplied blending, sprites become SDL textures and are copied straight to
 * the current target. Otherwise Draw records raster operations that a crew of threads plays into a
 * pixel buffer, which goes to SDL as one picture. Both ways share the texture cache, the per-frame
 * upload budget and the BeginFrame and EndFrame bookkeeping, with TextureFor as the one place that
 * turns a sprite into a drawable picture. Masked runs are built in a layer, cut by a mask and then
 * laid over the frame.
 */
#include "engine/platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art_prefetch.h"

namespace engine {

namespace {
// Clamping comes first, so a colour above 1 gives 255 instead of wrapping round. The result is
// rounded, not cut: 0.5 becomes 127.5 and then 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f));
}

}  // namespace

// Works out what the renderer can do before anything is drawn. The render target flag decides
// whether masks, bands and read-back images can use textures, and the blend probe decides between
// the SDL path and the CPU path.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        targets_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    // Premultiplied art blends without dark fringes at scaled, antialiased edges.
    blendPremul_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Multiply what is already in the layer by the mask's coverage (or by its complement).
    maskInside_ =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    maskOutside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // SDL reports whether a custom blend mode is supported when it is set on a texture, so a 1x1
    // throwaway texture is made to ask.
    if (SDL_Texture* probe =
            renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)
                      : nullptr) {
        // Art blending and mask blending must both be accepted, as the SDL path needs the two of
        // them.
        premultiplied_ = SDL_SetTextureBlendMode(probe, blendPremul_) == 0 &&
                         SDL_SetTextureBlendMode(probe, maskInside_) == 0;
        SDL_DestroyTexture(probe);
    }
    // Without premultiplied blending SDL is its own software renderer, or near it.
    cpu_ = renderer_ && !premultiplied_;
    // The threads are started for the CPU path alone. RenderOnCpu uses crew_ without a check, so
    // the two must stay tied together.
    if (cpu_) crew_ = std::make_unique<RasterCrew>(RasterCrew::HelpersForThisMachine());
}

// The SDL_Renderer is not destroyed here, so whoever made it must destroy it after this object.
// SDL frees a renderer's textures along with it, and destroying them again here would touch freed
// memory.
SdlRenderer::~SdlRenderer() {
    textures_.Clear();
    if (layerTex_) SDL_DestroyTexture(layerTex_);
    if (maskTex_) SDL_DestroyTexture(maskTex_);
    if (imageTarget_) SDL_DestroyTexture(imageTarget_);
    if (bandTex_) SDL_DestroyTexture(bandTex_);
    if (frameTex_) SDL_DestroyTexture(frameTex_);
}

// Finds the sprite's picture at the density needed for ppu, or makes and caches it on the spot.
// Null means the sprite is left out of this frame: its art is still being made, its upload must
// wait, or SDL could not make the texture.
const SdlRenderer::Entry* SdlRenderer::TextureFor(const Sprite& s, float ppu) {
    const float want = s.DensityFor(ppu);
    if (const Entry* e = textures_.Find(s, want, frameNo_)) return e;
    // Still being made behind the fader: this covered frame goes without it.
    if (s.Scalable() && !s.HasPixelsAt(ppu) && ArtPrefetch::Making(s)) return nullptr;
    // Made behind the fader (waiting its turn, or just made), and this frame's
    // uploads are spent: the screen it belongs to is still covered.
    if (!uploadAll_ && uploadedThisFrame_ >= uploadBytesPerFrame &&
        (waitingUpload_.count(s.Id()) || ArtPrefetch::Making(s)))
        return nullptr;
    // Timed from here so that artTicksThisFrame_ covers both making the pixels and turning them
    // into a texture.
    const Uint64 artStart = SDL_GetPerformanceCounter();
    std::shared_ptr<const Image> pic = s.PixelsAt(ppu);
    const Image& img = *pic;
    Texture t;
    if (cpu_) {
        // In the screen's channel order, as the frame goes to SDL.
        t.soft = std::make_shared<const SoftPicture>(MakeSoftPicture(img, true));
    } else {
        t.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width,
                                  img.height);
        if (!t.sdl) {
            Log::Warning(std::string("texture for \"") + s.Name() + "\" not made: " + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(t.sdl, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(t.sdl, blendPremul_);
        // Sprites are scaled on screen all the time; nearest sampling would make them jagged.
        SDL_SetTextureScaleMode(t.sdl, SDL_ScaleModeLinear);
    }
    const size_t bytes = img.rgba.size();
    uploadedThisFrame_ += bytes;
    waitingUpload_.erase(s.Id());
    // Built before the picture is let go, because img refers into pic and its size and padding are
    // still needed.
    Entry e{t, frameNo_, want, bytes, {img.width, img.height, img.pad}, s.shared};
    // The texture holds the picture now; the CPU copy is made again if ever needed.
    pic.reset();
    s.ReleasePixels();
    const Entry* added = &textures_.Add(s, e);
    artTicksThisFrame_ += SDL_GetPerformanceCounter() - artStart;
    if (textures_.Bytes() > textureBudgetBytes) Evict();  // keeps what this frame drew
    return added;
}

// Puts one item on the current target, at once through SDL or as a recorded operation on the CPU
// path. The caller sets the target first.
void SdlRenderer::Draw(const DrawItem& item, const Camera& cam, int w, int h) {
    if (!item.sprite) return;
    ScreenQuad q = ToScreen(item, cam, w, h);
    // A few pixels of margin stand for the picture's clear border.
    ScreenQuad grown = q;
    // The pivot offset grows by the same 4 pixels the corner moves back, so the pivot stays put on
    // screen: x 100 with cx 10 becomes 96 with 14, still 110.
    grown.x -= 4, grown.y -= 4, grown.w += 8, grown.h += 8, grown.cx += 4, grown.cy += 4;
    // Tested before TextureFor, so a sprite outside the screen does not cause art to be made or
    // uploaded.
    if (!grown.Visible(w, h)) return;
    const Entry* entry = TextureFor(*item.sprite, DrawDensity(item, cam, h));
    if (!entry) return;
    // Placed again now that the real picture is known: its size and padding decide the final quad,
    // which the first estimate could not include.
    q = ToScreen(item, cam, w, h, &entry->frame);
    Color c = item.color;
    float a = mathf::Clamp01(c.a);
    if (cpu_) {
        if (!cpuTarget_) return;
        // Blue in the low byte, as the pictures are.
        const Tint tint{Byte(c.b * a), Byte(c.g * a), Byte(c.r * a), Byte(a)};
        // The operation shares ownership of the picture, so it stays alive until the crew has
        // drawn it even if the cache lets its entry go.
        ops_.push_back({RasterOp::Kind::Picture, cpuTarget_, cpuClip_, entry->texture.soft, q, tint, 0, false});
        return;
    }
    SDL_Texture* t = entry->texture.sdl;
    // The tint is multiplied by alpha because the art is premultiplied. Colour (1, 0.5, 0) at
    // alpha 0.5 gives 128, 64, 0 and alpha 128. It is set on each draw, since sprites sharing a
    // texture may differ in tint.
    SDL_SetTextureColorMod(t, Byte(c.r * a), Byte(c.g * a), Byte(c.b * a));
    SDL_SetTextureAlphaMod(t, Byte(a));
    SDL_FRect dst{q.x, q.y, q.w, q.h};
    SDL_FPoint center{q.cx, q.cy};
    int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, q.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

// Makes a render target on first use and keeps it in the caller's member for later frames. Null
// when SDL cannot make one, and the callers then draw without it.
SDL_Texture* SdlRenderer::Scratch(SDL_Texture*& tex, int w, int h) {
    if (tex && (scratchW_ != w || scratchH_ != h)) {
        SDL_DestroyTexture(layerTex_);
        SDL_DestroyTexture(maskTex_);
        layerTex_ = maskTex_ = nullptr;
    }
    scratchW_ = w, scratchH_ = h;
    if (!tex) {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (tex) SDL_SetTextureBlendMode(tex, blendPremul_);
    }
    return tex;
}

// Draws the group's mask into maskTex_ unless it is already there from an earlier run of this
// frame. It may leave maskTex_ as the render target, so the caller must set its own target
// afterwards.
void SdlRenderer::PrepareMask(const std::vector<DrawItem>& items, int group, const Camera& cam, int w,
                              int h) {
    if (maskGroupReady_ == group) return;
    SDL_SetRenderTarget(renderer_, maskTex_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    DrawMaskShapes(items, group, cam, w, h);
    maskGroupReady_ = group;
}

void SdlRenderer::DrawMaskShapes(const std::vector<DrawItem>& items, int group, const Camera& cam, int w, int h) {
    for (const DrawItem& m : items) {
        if (!m.isMask || m.maskGroup != group) continue;
        // A copy is drawn in opaque white, so the mask holds the shape's own coverage and the
        // item's tint or fading does not weaken it.
        DrawItem shape = m;
        shape.color = Color::White();
        Draw(shape, cam, w, h);
    }
}

// Finds the part of the screen a masked run can touch, so the CPU path clears and composes no more
// than that. Returns false, with area untouched, when nothing of it is on screen.
bool SdlRenderer::RunArea(const std::vector<DrawItem>& items, size_t from, size_t to, const Camera& cam, int w,
                          int h, PixelRect& area) const {
    // Starts as an inside-out box, so a run with no drawable item ends with its right edge left of
    // its left edge and is reported as empty.
    float x0 = static_cast<float>(w), y0 = static_cast<float>(h), x1 = 0, y1 = 0;
    for (size_t k = from; k < to; ++k) {
        if (items[k].isMask || !items[k].sprite) continue;
        const ScreenQuad q = ToScreen(items[k], cam, w, h);
        const float px = q.x + q.cx, py = q.y + q.cy;
        // A square around the pivot holds the quad at any rotation. A pivot at (100, 50) with a
        // reach of 20 gives x 74 to 126 and y 24 to 76.
        const float rad = q.Reach() + 6;  // and the picture's clear border
        x0 = std::min(x0, px - rad), y0 = std::min(y0, py - rad);
        x1 = std::max(x1, px + rad), y1 = std::max(y1, py + rad);
    }
    const int ax = std::max(0, static_cast<int>(std::floor(x0))), ay = std::max(0, static_cast<int>(std::floor(y0)));
    const int bx = std::min(w, static_cast<int>(std::ceil(x1))), by = std::min(h, static_cast<int>(std::ceil(y1)));
    if (bx <= ax || by <= ay) return false;
    area = {ax, ay, bx - ax, by - ay};
    return true;
}

// Turns prefetched art into textures a few at a time, so that a new screen's pictures do not all
// land in one frame. Queued sprites are held by bare pointer and must still exist when their turn
// comes.
void SdlRenderer::UploadMade() {
    std::vector<std::pair<const Sprite*, float>> made;
    ArtPrefetch::TakeMade(made);
    // The set of waiting ids keeps a sprite from being queued twice.
    for (const auto& m : made)
        if (waitingUpload_.insert(m.first->Id()).second) toUpload_.push_back(m);
    // The budget is checked before each picture, not against its size, so the last one may run
    // past the limit. A picture larger than the whole budget therefore still gets its turn.
    while (!toUpload_.empty() && uploadedThisFrame_ < uploadBytesPerFrame) {
        const auto [sprite, ppu] = toUpload_.front();
        toUpload_.pop_front();
        // Drawn already (and uploaded at the density it is drawn at), or its picture let go.
        if (!waitingUpload_.count(sprite->Id()) || textures_.Has(*sprite) || !sprite->HasPixelsAt(ppu)) {
            waitingUpload_.erase(sprite->Id());
            continue;
        }
        TextureFor(*sprite, ppu);
        // Erased here too, because TextureFor can return without doing so, for instance when SDL
        // fails to make the texture.
        waitingUpload_.erase(sprite->Id());
    }
}

// Opens a frame for both paths and returns the main camera, or null. The counters are reset before
// UploadMade, so queued uploads and those made while drawing share one budget. The screen density
// is pixels per world unit: a height of 720 with an orthographic size of 5 gives 72.
Camera* SdlRenderer::BeginFrame(World& world, int h) {
    ++frameNo_;
    uploadedThisFrame_ = 0;
    artTicksThisFrame_ = 0;
    UploadMade();
    maskGroupReady_ = -1;
    Camera* cam = Camera::MainOf(world);
    // Drawn art is never made below what this screen shows at scale 1.
    if (cam) Art::SetScreenDensity(h / (2.0f * std::max(cam->orthographicSize, 1e-4f)));
    return cam;
}

// Does the memory upkeep once drawing is over, when the pictures this frame used are known.
void SdlRenderer::EndFrame() {
    if (releaseAfterFrame_) {
        releaseAfterFrame_ = false;
        textures_.DropUndrawn(frameNo_);
        // A screen without masks holds no layers for them.
        if (!maskedThisFrame_) layer_ = PixelBuffer{}, mask_ = PixelBuffer{};
        ReturnFreedMemory();
        // The entered screen's pictures are freed as they become textures, by the fade-in's end.
        trimAtFrame_ = frameNo_ + 60;
    } else if (frameNo_ == trimAtFrame_) {
        ReturnFreedMemory();
    }
    // A regular sweep, so that old textures go even when no new one pushes the cache over its
    // budget.
    if (frameNo_ % 60 == 0) Evict();
}

// Draws the world into whatever target is current, which may be the window, the band texture or
// the image target.
void SdlRenderer::Render(World& world, int w, int h) {
    if (cpu_) {
        RenderOnCpu(world, w, h);
        BlitToTarget(frame_);
        return;
    }
    Camera* cam = BeginFrame(world, h);
    Color bg = cam ? cam->backgroundColor : Color::Black();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    if (!cam) return;

    const std::vector<DrawItem> items = CollectDrawList(world);
    // The first callback gets a plain item, the second a masked run as the range from..to. Both
    // draw in list order, which keeps overlaps right.
    WalkDrawList(
        items, [&](const DrawItem& it) { Draw(it, *cam, w, h); },
        [&](size_t from, size_t to) {
            // The first item's mask group and mode are applied to the whole run.
            const DrawItem& it = items[from];
            // Remembered because Render may itself be drawing into a texture, and the finished
            // layer has to land there.
            SDL_Texture* prev = SDL_GetRenderTarget(renderer_);
            if (!targets_ || !Scratch(layerTex_, w, h) || !Scratch(maskTex_, w, h)) {
                if (!targets_ && !warnedMasks_) {
                    warnedMasks_ = true;
                    Log::Warning("this renderer has no render targets; masked sprites are drawn whole");
                }
                for (size_t k = from; k < to; ++k)
                    if (!items[k].isMask) Draw(items[k], *cam, w, h);
                return;
            }
            PrepareMask(items, it.maskGroup, *cam, w, h);
            // Set after PrepareMask, which may have switched the target to the mask.
            SDL_SetRenderTarget(renderer_, layerTex_);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            for (size_t k = from; k < to; ++k)
                if (!items[k].isMask) Draw(items[k], *cam, w, h);
            // Copying the mask over the layer scales what is there by the mask's alpha. A layer
            // value of 200 under mask alpha 64 becomes about 50 inside mode and 150 in outside
            // mode. The mode is set for each run because one mask can serve both.
            SDL_SetTextureBlendMode(maskTex_,
                                    it.maskMode == MaskMode::VisibleInside ? maskInside_ : maskOutside_);
            SDL_RenderCopy(renderer_, maskTex_, nullptr, nullptr);
            SDL_SetRenderTarget(renderer_, prev);
            SDL_RenderCopy(renderer_, layerTex_, nullptr, nullptr);
        });
    EndFrame();
}

// Works in two passes: the draw list is first recorded into ops_, pictures included, then the crew
// plays the operations band by band. Caching and uploads thus stay on the calling thread and the
// crew does pixel work alone.
void SdlRenderer::RenderOnCpu(World& world, int w, int h) {
    Camera* cam = BeginFrame(world, h);
    frame_.Resize(w, h);
    const Color bg = cam ? cam->backgroundColor : Color::Black();
    // Packed as alpha, red, green, blue from the top byte, the order BlitToTarget hands to SDL:
    // (1, 0.5, 0) gives 0xFFFF8000.
    const uint32_t clear = 0xFF000000u | Byte(bg.r) << 16 | Byte(bg.g) << 8 | Byte(bg.b);
    if (!cam) {
        frame_.Fill(frame_.Whole(), clear);
        return;
    }
    ops_.clear();
    Fill(frame_, frame_.Whole(), clear);
    cpuTarget_ = &frame_;
    cpuClip_ = frame_.Whole();
    maskedThisFrame_ = false;
    const std::vector<DrawItem> items = CollectDrawList(world);
    WalkDrawList(
        items, [&](const DrawItem& it) { Draw(it, *cam, w, h); },
        [&](size_t from, size_t to) {
            const DrawItem& it = items[from];
            PixelRect r;
            if (!RunArea(items, from, to, *cam, w, h, r)) return;  // nothing of the run on the screen
            // The mask and the layer over the run's own area only.
            maskedThisFrame_ = true;
            // Both buffers have the frame's full size so that coordinates match, though only the
            // run's area is cleared. All runs reuse the same pair, which works because each band
            // plays the operations in recorded order: a run is composed before the next one
            // clears.
            mask_.Resize(w, h);
            layer_.Resize(w, h);
            Fill(mask_, r, 0);
            cpuTarget_ = &mask_;
            cpuClip_ = r;
            DrawMaskShapes(items, it.maskGroup, *cam, w, h);
            Fill(layer_, r, 0);
            cpuTarget_ = &layer_;
            for (size_t k = from; k < to; ++k)
                if (!items[k].isMask) Draw(items[k], *cam, w, h);
            ops_.push_back({RasterOp::Kind::Compose, &frame_, r, nullptr, {}, {}, 0,
                            it.maskMode == MaskMode::VisibleInside});
            cpuTarget_ = &frame_;
            cpuClip_ = frame_.Whole();
        });
    // With no target set, a Draw outside the recording adds nothing.
    cpuTarget_ = nullptr;
    // Each call plays the whole list cut to its own rows, so bands do not write each other's
    // pixels. Run must not return before all bands are done, as ops_ is cleared right after.
    crew_->Run(h, [this](int y0, int y1) {
        const PixelRect band{0, y0, frame_.width, y1 - y0};
        for (const RasterOp& op : ops_) {
            const PixelRect clip = op.clip.Meet(band);
            if (clip.Empty()) continue;
            switch (op.kind) {
                case RasterOp::Kind::Fill: op.target->Fill(clip, op.value); break;
                case RasterOp::Kind::Picture: DrawPicture(*op.target, clip, *op.pic, op.quad, op.tint); break;
                case RasterOp::Kind::Compose: ComposeMasked(*op.target, layer_, mask_, op.inside, clip); break;
            }
        }
    });
    ops_.clear();  // and the pictures it held
    EndFrame();
}

void SdlRenderer::Fill(PixelBuffer& target, const PixelRect& r, uint32_t value) {
    ops_.push_back({RasterOp::Kind::Fill, &target, r, nullptr, {}, {}, value, false});
}

// Copies a finished pixel buffer over the whole current target, without blending. The texture is
// kept between frames and made anew when the size changes.
void SdlRenderer::BlitToTarget(const PixelBuffer& pic) {
    if (frameTex_ && (frameTexW_ != pic.width || frameTexH_ != pic.height)) {
        SDL_DestroyTexture(frameTex_);
        frameTex_ = nullptr;
    }
    if (!frameTex_) {
        frameTex_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pic.width,
                                      pic.height);
        frameTexW_ = pic.width, frameTexH_ = pic.height;
        if (!frameTex_) return;
        SDL_SetTextureBlendMode(frameTex_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(frameTex_, nullptr, pic.px.data(), pic.width * 4);
    SDL_RenderCopy(renderer_, frameTex_, nullptr, nullptr);
}

// Draws the world at the band's size, places it in the output and fills the rows above and below
// from the band's edges.
void SdlRenderer::RenderInBand(World& world, int outW, int outH, ScreenBand band) {
    // The band's y counts from the bottom, while rows here count from the top. With an output
    // height of 720, y 100 and height 500, the band starts at row 120.
    const int top = outH - band.y - band.h;
    if (cpu_) {
        RenderOnCpu(world, band.w, band.h);
        out_.Resize(outW, outH);
        out_.Fill(out_.Whole(), 0xFF000000u);
        // Cuts the band to the output's width. The copy below skips the columns cut on the left by
        // starting at x0 - band.x.
        const int x0 = std::max(band.x, 0), x1 = std::min(band.x + band.w, outW);
        for (int y = 0; y < outH; ++y) {
            uint32_t* row = out_.Row(y);
            if (y >= top && y < top + band.h) {
                if (x1 > x0) std::copy_n(frame_.Row(y - top) + (x0 - band.x), x1 - x0, row + x0);
                continue;
            }
            // The bars continue the band's edge rows: sky above, ground below.
            const uint32_t* edge = frame_.Row(y < top ? 0 : band.h - 1);
            // Stretches the edge row across the full width: with a band of 400 in an output of
            // 800, x 799 reads column 399. The product is taken in 64 bits so it cannot overflow.
            for (int x = 0; x < outW; ++x) row[x] = edge[static_cast<int64_t>(x) * band.w / outW];
        }
        BlitToTarget(out_);
        return;
    }
    if (!targets_ || !Scratch(bandTex_, band.w, band.h)) {
        // No render targets: the band alone, over a plain clear.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect vp{band.x, outH - band.y - band.h, band.w, band.h};
        SDL_RenderSetViewport(renderer_, &vp);
        Render(world, band.w, band.h);
        SDL_RenderSetViewport(renderer_, nullptr);
        return;
    }
    SDL_Texture* prev = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, bandTex_);
    Render(world, band.w, band.h);
    SDL_SetRenderTarget(renderer_, prev);
    SDL_SetTextureBlendMode(bandTex_, SDL_BLENDMODE_NONE);
    const SDL_Rect dst{band.x, top, band.w, band.h};
    SDL_RenderCopy(renderer_, bandTex_, nullptr, &dst);
    // The bars continue the band's edge rows: sky above, ground below.
    const SDL_Rect topRow{0, 0, band.w, 1}, bottomRow{0, band.h - 1, band.w, 1};
    // For that same band, the upper bar is 120 rows high and the lower one starts at row 620 with
    // 100 rows. SDL stretches the single source row to fill each.
    const SDL_Rect above{0, 0, outW, top}, below{0, top + band.h, outW, outH - top - band.h};
    if (above.h > 0) SDL_RenderCopy(renderer_, bandTex_, &topRow, &above);
    if (below.h > 0) SDL_RenderCopy(renderer_, bandTex_, &bottomRow, &below);
}

// Renders one frame off screen and reads it back as RGBA bytes. It counts as a frame like any
// other, so the frame number and the cache's upkeep move on.
bool SdlRenderer::RenderToImage(World& world, int w, int h, Image& out) {
    if (cpu_) {
        uploadAll_ = true;  // a picture read back shows everything there is
        RenderOnCpu(world, w, h);
        uploadAll_ = false;
        out = Image(w, h);
        uint8_t* d = out.rgba.data();
        // Unpacks by shifts, so the byte order does not depend on the machine: 0xFF102030 is
        // stored as 16, 32, 48, 255.
        for (const uint32_t p : frame_.px) {
            d[0] = static_cast<uint8_t>(p >> 16), d[1] = static_cast<uint8_t>(p >> 8), d[2] = static_cast<uint8_t>(p);
            d[3] = static_cast<uint8_t>(p >> 24);
            d += 4;
        }
        return true;
    }
    if (!targets_) return false;
    if (imageTarget_ && (imageW_ != w || imageH_ != h)) {
        SDL_DestroyTexture(imageTarget_);
        imageTarget_ = nullptr;
    }
    if (!imageTarget_) {
        imageTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        imageW_ = w, imageH_ = h;
    }
    SDL_Texture* target = imageTarget_;
    if (!target) return false;
    SDL_Texture* prev = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    uploadAll_ = true;  // a picture read back shows everything there is
    Render(world, w, h);
    uploadAll_ = false;
    out = Image(w, h);
    // Reads from the current target, so it has to come before the previous one is restored.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, prev);
    return ok;
}

// Lets go of all textures and forgets the queued uploads. Later frames make what they need again,
// as the pointers are null and the cache is empty.
void SdlRenderer::DropTextures() {
    textures_.Clear();
    toUpload_.clear();
    waitingUpload_.clear();
    for (SDL_Texture** t : {&layerTex_, &maskTex_, &imageTarget_, &bandTex_, &frameTex_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
}

// Applies the age limit and the byte budget together. TextureFor calls it when the budget is
// passed, EndFrame at intervals.
void SdlRenderer::Evict() {
    textures_.Evict(frameNo_, textureLifetimeFrames, textureBudgetBytes);
}

}  // namespace engine
