// The browser backend: the page's canvas, the browser's animation frame as
// the frame loop, pointer events (mouse, pen and the first finger) as the one
// pointer, Web Audio fed by the game's own mixer, and the application
// services. The page's script (web/lh_glue.js) calls the exported functions
// in web_platform.cpp; nothing else in the program knows it runs in a browser.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/letterbox.h"
#include "engine/core/services.h"
#include "engine/platform/web/web_renderer.h"

namespace engine {

class World;

// Pointer events from the page, in canvas pixels from its top-left corner.
// The first contact is the pointer until it ends; other fingers are ignored.
// A press and release inside one frame are spread over two samples, so a
// quick tap is still seen as a press and then a release.
class WebPointer : public PointerDevice {
public:
    void SetCanvas(int w, int h, ScreenBand band) {
        outW_ = w, outH_ = h;
        band_ = band;
    }
    void Down(int id, float x, float y);
    void Move(int id, float x, float y);
    void Up(int id, float x, float y);
    // The tab was hidden or the pointer was taken away: a held press ends.
    void Cancel();
    PointerState Sample() override;
    bool IsDown() const { return pressed_; }

private:
    Vec2 FromCanvas(float x, float y) const;
    int outW_ = 1, outH_ = 1;
    ScreenBand band_{0, 0, 1, 1};
    int active_ = -1;     // the contact that is the pointer; -1: none
    bool inBars_ = false;  // it started beside the band: the game never sees it
    bool pressed_ = false, sawDown_ = false, sawUp_ = false, releaseNextSample_ = false;
    Vec2 pos_{};
};

// The mixer's blocks go to the page, which schedules them on a Web Audio
// context about `latency` ahead of what is playing. Until the first touch
// starts the context (browsers allow sound only then) the mixer follows the
// game clock and nothing is sent.
class WebAudioOutput : public AudioOutput {
public:
    explicit WebAudioOutput(double latencySeconds = 0.1);
    ~WebAudioOutput() override;
    void Attach(AudioSystem& system);
    void SetPaused(bool paused);
    size_t FramesWanted(size_t clockDue) override;
    void Write(const float* stereo, size_t frames) override;
    void Detached() override { system_ = nullptr; }
    uint64_t FramesSent() const { return sent_; }

private:
    size_t targetFrames_;
    bool paused_ = false;
    uint64_t sent_ = 0;
    AudioSystem* system_ = nullptr;
};

class WebPlatform : public AppServices {
public:
    WebPlatform();
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Makes the canvas's WebGL context and attaches itself to the world as its
    // services and pointer. False (logged) without WebGL.
    bool Open(World& world);
    // One world frame of `dt` seconds (clamped as on the desktop) and its drawing.
    void RunFrame(World& world, double dt);
    // Draws the current state without advancing it.
    void Draw(World& world);
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    WebPointer& Pointer() { return pointer_; }
    WebRenderer* Renderer() { return renderer_.get(); }
    std::function<void(bool paused)> onPause;

    // The open platform, if any (the page's events reach it).
    static WebPlatform* Active();

    int ScreenWidth() const override { return band_.w; }
    int ScreenHeight() const override { return band_.h; }
    int DeviceWidth() const override { return outW_; }
    int DeviceHeight() const override { return outH_; }
    void OpenURL(const std::string& url) override;
    void Quit() override {}
    void KeepScreenAwake(bool on) override;
    // No worker threads here: the entered screen's art is made as it is first
    // drawn; this only sets the density it is made at.
    void PrepareAssets(const GameObject& root, bool shared = false) override;
    void ReleaseUnusedAssets() override;

    static constexpr double kMaxFrameTime = 0.1;

private:
    void RefreshSize();

    std::unique_ptr<WebRenderer> renderer_;
    WebPointer pointer_;
    int outW_ = 1280, outH_ = 720;
    ScreenBand band_{0, 0, 1280, 720};
    World* world_ = nullptr;
    bool paused_ = false;
    int context_ = 0;
};

}  // namespace engine
