/*
 * Runs the engine in a browser page: canvas touches become pointer samples, mixed sound goes to
 * the page's audio, and the world is drawn through WebGL. Open makes the context and renderer,
 * then hands the world its services and pointer. After that RunFrame measures the canvas, steps
 * the world and draws it. The canvas size and the band fitted into it are shared by drawing and
 * pointer mapping, so RefreshSize updates both together. Pausing stops frames and ends a touch in
 * progress.
 */
#include "engine/platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"

// The page's side of the backend (web/lh_glue.js defines Module.lh).
EM_JS(int, lh_js_canvas_width, (), { return Module.lh.canvasSize()[0]; });
EM_JS(int, lh_js_canvas_height, (), { return Module.lh.canvasSize()[1]; });
EM_JS(double, lh_js_audio_buffered, (), { return Module.lh.audioBuffered(); });
// The samples reach JavaScript as a byte address in the WebAssembly memory, not as an array;
// frames counts left-right pairs.
EM_JS(void, lh_js_audio_write, (const float* stereo, int frames), { Module.lh.audioWrite(stereo, frames); });
EM_JS(void, lh_js_audio_pause, (int paused), { Module.lh.audioPause(paused); });
EM_JS(void, lh_js_open_url, (const char* url), { Module.lh.openUrl(UTF8ToString(url)); });
EM_JS(void, lh_js_keep_awake, (int on), { Module.lh.keepAwake(on); });

namespace engine {

namespace {
WebPlatform* g_active = nullptr;
}

// ---------------------------------------------------------------- pointer

Vec2 WebPointer::FromCanvas(float x, float y) const {
    // Canvas y runs down from the top, the result's y up from the band's bottom edge. With a
    // canvas 1000 high and band_.y at 200, a touch at y 300 gives 1000 - 300 - 200 = 500.
    return {x - static_cast<float>(band_.x), (static_cast<float>(outH_) - y) - static_cast<float>(band_.y)};
}

void WebPointer::Down(int id, float x, float y) {
    if (active_ >= 0) return;  // a second finger
    active_ = id;
    const Vec2 p = FromCanvas(x, y);
    pos_ = p;
    // The band's own coordinates: inside it means 0..w, 0..h.
    if (p.x < 0 || p.y < 0 || p.x >= band_.w || p.y >= band_.h) {
        // active_ stays set, so this finger still blocks others until it lifts; Up then clears the
        // flag without reporting a release.
        inBars_ = true;
        return;
    }
    // With no finger active, pressed_ can still be set only because Up put its release off to the
    // next Sample.
    if (pressed_) {
        releaseNextSample_ = false;  // released and pressed again before a sample: still held
        return;
    }
    pressed_ = true;
    sawDown_ = true;
}

void WebPointer::Move(int id, float x, float y) {
    // With no finger down, moves from any id are taken, so a hovering mouse keeps the position
    // current.
    if (active_ >= 0 && id != active_) return;
    pos_ = FromCanvas(x, y);
}

void WebPointer::Up(int id, float x, float y) {
    if (id != active_) return;
    active_ = -1;
    pos_ = FromCanvas(x, y);
    if (inBars_) {
        inBars_ = false;
        return;
    }
    if (!pressed_) return;
    // The press has not been sampled yet. Releasing now would give a sample with down set but held
    // clear, so the release waits for Sample.
    if (sawDown_) {
        releaseNextSample_ = true;
        return;
    }
    pressed_ = false;
    sawUp_ = true;
}

void WebPointer::Cancel() {
    // Undoes FromCanvas, so that Up maps the point back to the same pos_ and the touch ends where
    // it last was.
    if (active_ >= 0) Up(active_, pos_.x + band_.x, static_cast<float>(outH_) - (pos_.y + band_.y));
}

PointerState WebPointer::Sample() {
    PointerState s;
    s.down = sawDown_;
    s.up = sawUp_;
    s.held = pressed_;
    s.position = pos_;
    sawDown_ = sawUp_ = false;
    // Runs after s is filled: a tap that began and ended between two samples reads as down and
    // held now, then as up and not held in the next sample.
    if (releaseNextSample_) {
        releaseNextSample_ = false;
        pressed_ = false;
        sawUp_ = true;
    }
    return s;
}

// ---------------------------------------------------------------- audio

WebAudioOutput::WebAudioOutput(double latencySeconds)
    : targetFrames_(static_cast<size_t>(std::clamp(latencySeconds, 0.03, 0.3) * kAudioSampleRate)) {}

WebAudioOutput::~WebAudioOutput() {
    if (AudioSystem* s = system_) {
        system_ = nullptr;
        // Detaches only if this is still the system's output; one set later stays in place.
        if (s->Output() == this) s->SetOutput(static_cast<AudioOutput*>(nullptr));
    }
}

void WebAudioOutput::Attach(AudioSystem& system) {
    system_ = &system;
    system.SetOutput(this);
}

void WebAudioOutput::SetPaused(bool paused) {
    paused_ = paused;
    lh_js_audio_pause(paused ? 1 : 0);
    if (system_) system_->SetPaused(paused);
}

size_t WebAudioOutput::FramesWanted(size_t clockDue) {
    if (paused_) return 0;
    // Seconds scheduled ahead of the context's clock; negative before the first touch.
    const double ahead = lh_js_audio_buffered();
    // The caller's own count is passed through while the page cannot play; Write then drops those
    // frames.
    if (ahead < 0) return clockDue;
    const size_t have = static_cast<size_t>(ahead * kAudioSampleRate);
    // Tops the queue up to the target: with 4800 wanted and 3000 queued, 1800 are asked for. The
    // comparison comes first because the unsigned subtraction would wrap.
    return have >= targetFrames_ ? 0 : targetFrames_ - have;
}

void WebAudioOutput::Write(const float* stereo, size_t frames) {
    if (frames == 0 || lh_js_audio_buffered() < 0) return;
    lh_js_audio_write(stereo, static_cast<int>(frames));
    sent_ += frames;
}

// ---------------------------------------------------------------- platform

WebPlatform::WebPlatform() = default;

WebPlatform::~WebPlatform() {
    if (g_active == this) g_active = nullptr;
    // The renderer goes first, while the context it was made on still exists.
    renderer_.reset();
    if (context_) emscripten_webgl_destroy_context(context_);
}

WebPlatform* WebPlatform::Active() {
    return g_active;
}

bool WebPlatform::Open(World& world) {
    if (!context_) {
        EmscriptenWebGLContextAttributes attrs;
        emscripten_webgl_init_context_attributes(&attrs);
        attrs.alpha = false;
        attrs.depth = false;
        attrs.stencil = false;
        attrs.antialias = false;
        attrs.premultipliedAlpha = true;
        // Kept so the page (and its tests) can read the picture back.
        attrs.preserveDrawingBuffer = true;
        context_ = emscripten_webgl_create_context("#canvas", &attrs);
        if (context_ <= 0) {
            Log::Error("no WebGL context: the browser cannot draw the game");
            // Failure codes can be negative; zero keeps the destructor from destroying a context
            // that was never made and lets a later Open try again.
            context_ = 0;
            return false;
        }
        // GL calls go to the current context, so this must come before the renderer is made.
        emscripten_webgl_make_context_current(context_);
        renderer_ = std::make_unique<WebRenderer>();
        if (!renderer_->Ready()) return false;
    }
    RefreshSize();
    world.SetServices(this);
    world_ = &world;
    world.SetPointerDevice(&pointer_);
    g_active = this;
    return true;
}

void WebPlatform::RefreshSize() {
    // At least one pixel each way, so a collapsed canvas never gives the band fit a zero size.
    outW_ = std::max(lh_js_canvas_width(), 1);
    outH_ = std::max(lh_js_canvas_height(), 1);
    band_ = FitLandscape(outW_, outH_);
    pointer_.SetCanvas(outW_, outH_, band_);
}

void WebPlatform::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // The touch is ended before onPause is called; its release stays in the pointer until the next
    // Sample.
    if (paused) pointer_.Cancel();
    if (onPause) onPause(paused);
}

void WebPlatform::RunFrame(World& world, double dt) {
    if (paused_) return;
    RefreshSize();
    // A long gap between frames advances the world by kMaxFrameTime at most, and a negative step
    // counts as zero.
    world.Frame(std::clamp(dt, 0.0, kMaxFrameTime));
    Draw(world);
}

void WebPlatform::Draw(World& world) {
    if (!renderer_) return;
    // Measured again because Draw can also be called without RunFrame.
    RefreshSize();
    if (band_.w == outW_ && band_.h == outH_)
        renderer_->Render(world, outW_, outH_);
    else
        renderer_->RenderInBand(world, outW_, outH_, band_);
}

void WebPlatform::PrepareAssets(const GameObject&, bool) {
    const Camera* cam = world_ ? Camera::MainOf(*world_) : nullptr;
    // Pixels per world unit: orthographicSize is half the view's height, so 1080 pixels at size 5
    // give 108. The lower bound keeps a zero size from dividing by zero.
    if (cam) Art::SetScreenDensity(ScreenHeight() / (2.0f * std::max(cam->orthographicSize, 1e-4f)));
}

void WebPlatform::ReleaseUnusedAssets() {
    // The screen left behind: its textures go after the next frame.
    if (renderer_) renderer_->ReleaseUnused();
}

void WebPlatform::OpenURL(const std::string& url) {
    lh_js_open_url(url.c_str());
}

void WebPlatform::KeepScreenAwake(bool on) {
    lh_js_keep_awake(on ? 1 : 0);
}

}  // namespace engine
