/*
 * Turns the world's draw list into batched textured triangles for WebGL. Render walks the items.
 * Draw places each one as four screen corners, TextureFor finds or uploads its picture, and Quad
 * gathers vertices until the texture changes, when Flush draws them. Runs under a mask go through
 * two offscreen targets and are then laid over the base target. Batched quads are drawn with
 * whatever target and blend state hold at the time of the flush, so the batch must be flushed
 * before either is changed. RenderInBand wraps Render, drawing the game into a texture and copying
 * that to the canvas with its bars.
 */
#include "engine/platform/web/web_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Positions arrive in target pixels with y running down, and the shader maps them to clip space
// with y running up. With uScreen at 800 x 600, pixel (0, 0) becomes (-1, 1) and (800, 600)
// becomes (1, -1).
const char* kVertex = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Texel and vertex colour are both premultiplied, so one product applies tint and fade together.
const char* kFragment = R"(
precision mediump float;
uniform sampler2D uTex;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(uTex, vUv) * vColor; }
)";

// Returns 0 after logging the driver's message when the source does not compile; the constructor
// takes 0 as failure.
unsigned Compile(unsigned kind, const char* src) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("web renderer: shader: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Premultiplied art blends without dark fringes at scaled, antialiased edges.
void BlendPremultiplied() { glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

}  // namespace

// Any early return leaves program_ at 0, which is what Ready() reports and what makes Render and
// RenderInBand do nothing.
WebRenderer::WebRenderer() {
    unsigned vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vs || !fs) return;
    unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Locations must be bound before linking to take effect; the vertex pointers below rely on 0,
    // 1 and 2.
    glBindAttribLocation(p, 0, "aPos");
    glBindAttribLocation(p, 1, "aUv");
    glBindAttribLocation(p, 2, "aColor");
    glLinkProgram(p);
    // Shaders still attached to a program are only marked for deletion here and go when the
    // program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("web renderer: the shader program does not link");
        glDeleteProgram(p);
        return;
    }
    program_ = p;
    glUseProgram(p);
    locScreen_ = glGetUniformLocation(p, "uScreen");
    glUniform1i(glGetUniformLocation(p, "uTex"), 0);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The offsets follow Vertex: position at byte 0, texture coordinates at 8, colour at 16. The
    // pointers refer to the buffer bound just above. Flush refills that same buffer, so they need
    // not be set again. A change to Vertex must be matched here.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glEnable(GL_BLEND);
    BlendPremultiplied();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

WebRenderer::~WebRenderer() {
    // The cache is cleared while the buffer and program still exist, because its deleter calls
    // Flush, which may have quads left to draw.
    textures_.Clear();
    for (Target* t : {&layer_, &mask_, &band_}) {
        if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
        if (t->tex) glDeleteTextures(1, &t->tex);
    }
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (program_) glDeleteProgram(program_);
}

// Looks the sprite up by the density that DensityFor picks, not by the raw ppu, so nearby scales
// share one texture. On a miss the pixels are rasterised and uploaded at once, within the frame.
unsigned WebRenderer::TextureFor(const Sprite& s, float ppu, const Entry** entry) {
    const float want = s.DensityFor(ppu);
    if (const Entry* e = textures_.Find(s, want, frame_)) {
        *entry = e;
        return e->texture;
    }
    std::shared_ptr<const Image> pic = s.PixelsAt(ppu);
    const Image& img = *pic;
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // Sprites are scaled on screen all the time; nearest sampling would make them jagged.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // WebGL 1 samples textures of any size only without repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const size_t bytes = img.rgba.size();
    Entry e{t, frame_, want, bytes, {img.width, img.height, img.pad}, s.shared};
    // The texture holds the picture now; the CPU copy is made again if ever needed.
    pic.reset();
    s.ReleasePixels();
    *entry = &textures_.Add(s, e);
    // Checked at each upload as well as periodically in Render, so that a burst of new art does
    // not have to wait for the next regular pass.
    if (textures_.Bytes() > textureBudgetBytes) Evict();
    return t;
}

// Corners must come in ring order (top left, top right, bottom right, bottom left when unturned),
// as the two triangles share the diagonal from corner 0 to corner 2. Flushing on a texture change
// keeps the items in their drawing order.
void WebRenderer::Quad(unsigned texture, const float xy[8], const float uv[8], const float rgba[4]) {
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int k : kOrder)
        batch_.push_back({xy[2 * k], xy[2 * k + 1], uv[2 * k], uv[2 * k + 1], rgba[0], rgba[1], rgba[2], rgba[3]});
}

void WebRenderer::Flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<long>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(batch_.size()));
    batch_.clear();
}

void WebRenderer::Draw(const DrawItem& item, const Camera& cam, int w, int h) {
    if (!item.sprite) return;
    // The first placement is made without the picture, so that items off the screen are dropped
    // before any art is rasterised or uploaded for them.
    ScreenQuad q = ToScreen(item, cam, w, h);
    // A few pixels of margin stand for the picture's clear border.
    ScreenQuad grown = q;
    // Four pixels are added on each side. cx and cy move by the same four, so the turning point
    // stays at the same place on screen.
    grown.x -= 4, grown.y -= 4, grown.w += 8, grown.h += 8, grown.cx += 4, grown.cy += 4;
    if (!grown.Visible(w, h)) return;
    const Entry* entry = nullptr;
    unsigned t = TextureFor(*item.sprite, DrawDensity(item, cam, h), &entry);
    if (!t) return;
    // Placed again now that the picture's real size and border are known.
    q = ToScreen(item, cam, w, h, &entry->frame);
    // The tint is clamped and premultiplied to suit the blend: (1, 0.5, 0) at alpha 0.5 is sent as
    // (0.5, 0.25, 0, 0.5).
    const float a = mathf::Clamp01(item.color.a);
    const float rgba[4] = {mathf::Clamp01(item.color.r) * a, mathf::Clamp01(item.color.g) * a,
                           mathf::Clamp01(item.color.b) * a, a};
    // Corners of the rectangle turned clockwise (y runs down) about its turning point.
    const float rad = q.angle * 3.14159265358979f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    // Corners are taken relative to the turning point, rotated, and moved back. At 90 degrees the
    // offset (10, 0) becomes (0, 10): right turns to down, which is clockwise on screen.
    const float px = q.x + q.cx, py = q.y + q.cy;
    const float lx[4] = {-q.cx, q.w - q.cx, q.w - q.cx, -q.cx}, ly[4] = {-q.cy, -q.cy, q.h - q.cy, q.h - q.cy};
    float xy[8], uv[8];
    for (int k = 0; k < 4; ++k) {
        xy[2 * k] = px + lx[k] * cs - ly[k] * sn;
        xy[2 * k + 1] = py + lx[k] * sn + ly[k] * cs;
        // Corners 1 and 2 are the right side, 2 and 3 the bottom. The picture's first row is its
        // top and was uploaded first, so v = 0 is the top here.
        const float u = (k == 1 || k == 2) ? 1.0f : 0.0f, v = (k >= 2) ? 1.0f : 0.0f;
        uv[2 * k] = q.flipX ? 1 - u : u;
        uv[2 * k + 1] = q.flipY ? 1 - v : v;
    }
    Quad(t, xy, uv, rgba);
}

// Makes or resizes an offscreen target, keeping its GL names when only the size changes. The
// target that was bound before is bound again at the end.
bool WebRenderer::Ensure(Target& t, int w, int h) {
    if (t.fbo && t.w == w && t.h == h) return true;
    Flush();
    if (!t.tex) glGenTextures(1, &t.tex);
    if (!t.fbo) glGenFramebuffers(1, &t.fbo);
    glBindTexture(GL_TEXTURE_2D, t.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, bound_ ? bound_->fbo : 0);
    t.w = w, t.h = h;
    if (!ok) Log::Warning("web renderer: an offscreen layer cannot be made; masked sprites are drawn whole");
    return ok;
}

// The one place that switches targets; null means the canvas. The flush comes first so that
// waiting quads land in the old target, and uScreen follows the new size so that pixel positions
// stay right.
void WebRenderer::Bind(const Target* t, int w, int h) {
    Flush();
    bound_ = t;
    glBindFramebuffer(GL_FRAMEBUFFER, t ? t->fbo : 0);
    glViewport(0, 0, w, h);
    viewW_ = w, viewH_ = h;
    glUniform2f(locScreen_, static_cast<float>(w), static_cast<float>(h));
}

void WebRenderer::Blit(const Target& t, float x, float y, float w, float h, float v0, float v1) {
    // Offscreen layers hold their top row last (GL's rows run up).
    const float xy[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
    const float uv[8] = {0, v0, 1, v0, 1, v1, 0, v1};
    const float white[4] = {1, 1, 1, 1};
    // v0 goes to the top edge and v1 to the bottom, so passing 1, 0 shows an offscreen target
    // upright. The quad is flushed at once because callers change blending or target straight
    // afterwards.
    Quad(t.tex, xy, uv, white);
    Flush();
}

void WebRenderer::PrepareMask(const std::vector<DrawItem>& items, int group, const Camera& cam, int w, int h) {
    // Runs that share a mask group reuse the mask drawn for the first of them, as long as no other
    // group has been drawn into mask_ in between.
    if (maskGroupReady_ == group) return;
    const Target* prev = bound_;
    Bind(&mask_, w, h);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const DrawItem& m : items) {
        if (!m.isMask || m.maskGroup != group) continue;
        DrawItem shape = m;
        // Only the shape's own coverage should count, so the mask sprite's tint and fade are
        // replaced by white.
        shape.color = Color::White();
        Draw(shape, cam, w, h);
    }
    Bind(prev, w, h);
    maskGroupReady_ = group;
}

void WebRenderer::Render(World& world, int w, int h) {
    if (!Ready()) return;
    ++frame_;
    // Masks may have moved since the last frame, so none carries over.
    maskGroupReady_ = -1;
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // bound_ is the base target: RenderInBand sets it before calling. Binding it again also sets
    // the viewport and uScreen for this size.
    Bind(bound_, w, h);
    // Without a camera the target is cleared to black and nothing is drawn. With one, the density
    // floor is pixels per world unit: a height of 720 and an orthographic size of 5 give 72.
    Camera* cam = Camera::MainOf(world);
    // Drawn art is never made below what this screen shows at scale 1.
    if (cam) Art::SetScreenDensity(h / (2.0f * std::max(cam->orthographicSize, 1e-4f)));
    Color bg = cam ? cam->backgroundColor : Color::Black();
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!cam) return;

    std::vector<DrawItem> items = CollectDrawList(world);
    const Target* base = bound_;
    WalkDrawList(
        items, [&](const DrawItem& it) { Draw(it, *cam, w, h); },
        [&](size_t from, size_t to) {
            const DrawItem& it = items[from];
            if (!Ensure(layer_, w, h) || !Ensure(mask_, w, h)) {
                for (size_t k = from; k < to; ++k)
                    if (!items[k].isMask) Draw(items[k], *cam, w, h);
                return;
            }
            // The mask is made before the layer is bound, since PrepareMask goes back to the
            // target that was bound when it was called.
            PrepareMask(items, it.maskGroup, *cam, w, h);
            Bind(&layer_, w, h);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            for (size_t k = from; k < to; ++k)
                if (!items[k].isMask) Draw(items[k], *cam, w, h);
            Flush();
            // Multiply what is already in the layer by the mask's coverage (or by its complement).
            const unsigned keep = it.maskMode == MaskMode::VisibleInside ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA;
            // The source adds nothing and only scales what is there. Where the mask's alpha is
            // 0.25, VisibleInside keeps a quarter of the layer and the other case three quarters.
            // The layer's sprites had to be flushed before this, or they would be drawn with these
            // factors.
            glBlendFuncSeparate(GL_ZERO, keep, GL_ZERO, keep);
            Blit(mask_, 0, 0, static_cast<float>(w), static_cast<float>(h), 1, 0);
            BlendPremultiplied();
            Bind(base, w, h);
            Blit(layer_, 0, 0, static_cast<float>(w), static_cast<float>(h), 1, 0);
        });
    Flush();
    // Runs after the whole list is drawn, so what this frame used already carries the current
    // frame number.
    if (releaseAfterFrame_) {
        releaseAfterFrame_ = false;
        Flush();
        textures_.DropUndrawn(frame_);
    }
    if (frame_ % 60 == 0) Evict();
}

void WebRenderer::RenderInBand(World& world, int outW, int outH, ScreenBand band) {
    if (!Ready()) return;
    if (!Ensure(band_, band.w, band.h)) {
        Bind(nullptr, outW, outH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glViewport(band.x, band.y, band.w, band.h);
        Render(world, band.w, band.h);
        return;
    }
    // Set directly instead of through Bind, because Render binds bound_ itself.
    bound_ = &band_;
    Render(world, band.w, band.h);
    Bind(nullptr, outW, outH);
    // The band replaces what the canvas holds instead of blending with it.
    glBlendFunc(GL_ONE, GL_ZERO);
    // band.y counts from the bottom, while Blit's y runs down from the top: a canvas 1000 high
    // with a band 800 high at y = 100 gives top = 100.
    const float top = static_cast<float>(outH - band.y - band.h), bw = static_cast<float>(band.w),
                bh = static_cast<float>(band.h);
    Blit(band_, static_cast<float>(band.x), top, bw, bh, 1, 0);
    // The bars continue the band's edge rows: sky above, ground below.
    const float topRow = 1 - 0.5f / bh, bottomRow = 0.5f / bh;
    if (top > 0) Blit(band_, 0, 0, static_cast<float>(outW), top, topRow, topRow);
    const float below = outH - top - bh;
    if (below > 0) Blit(band_, 0, top + bh, static_cast<float>(outW), below, bottomRow, bottomRow);
    // Render does not set the blend function at its start, so it must be put back here for the
    // next frame.
    BlendPremultiplied();
}

void WebRenderer::Evict() {
    Flush();
    textures_.Evict(frame_, textureLifetimeFrames, textureBudgetBytes);
}

}  // namespace engine
