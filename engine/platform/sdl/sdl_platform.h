// The desktop backend: a window, vsync frame pacing, mouse and touch as the
// one pointer, and the application services. RunFrame runs one frame and
// returns; the caller loops (so a browser backend can call the same frame
// from its animation callback).
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/letterbox.h"
#include "engine/core/services.h"
#include "engine/platform/sdl/sdl_renderer.h"

namespace engine {

class World;

struct SdlWindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;  // desktop-sized borderless fullscreen
    bool resizable = true;
    bool vsync = true;
    std::string title = "Little Homes";
    // A longer frame (a stall, a dragged window) counts as this long, so
    // motion does not jump.
    double maxFrameTime = 0.1;
    // Without vsync, frames are held to this rate (0: as fast as they come).
    int maxFps = 60;
    // Show the game in a 4:3 band with bars when the window is narrower.
    bool letterbox = false;
};

// Mouse button 1 and the first finger as one pointer. Events between two
// samples all count. A press and release inside one frame (a trackpad's
// tap-to-click, a synthetic click) are spread over two samples, so the game
// sees the press in one frame and the release in the next, as it does for a
// slower click; otherwise such a click could never be a tap.
class SdlPointer : public PointerDevice {
public:
    // Window size in window coordinates and the game's screen size in pixels.
    void SetScale(int windowW, int windowH, int screenW, int screenH);
    // The band of the screen the game is shown in: positions are given from
    // its corner, and a press that starts in the bars beside it is ignored.
    void SetBand(ScreenBand band) { band_ = band; }
    // True when the event was a pointer event.
    bool Feed(const SDL_Event& e);
    // The window lost focus: a held press ends.
    void Cancel();
    PointerState Sample() override;
    bool IsDown() const { return pressed_; }

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromFinger(float x, float y) const;
    Vec2 InBand(Vec2 screen) const;
    void PressAt(Vec2 screen);
    void Press(Vec2 p);
    void Release(Vec2 p);
    int winW_ = 1, winH_ = 1, scrW_ = 1, scrH_ = 1;
    bool pressed_ = false, sawDown_ = false, sawUp_ = false;
    bool releaseNextSample_ = false;
    bool fingerDown_ = false;
    bool inBars_ = false;  // a press that started beside the band: the game never sees it
    SDL_FingerID finger_ = 0;
    Vec2 pos_{};
    ScreenBand band_{0, 0, 1 << 30, 1 << 30};
};

// True when SDL's chosen video driver shows a real window: the drivers that
// show nothing count only when the caller asked for them by name.
bool DisplayDriverUsable(const char* chosen, const char* asked);

// The SDL render driver to ask for, or nullptr for SDL's own choice. Without a
// GPU, GL is a software rasteriser (a JIT compiler and a thread per core, some
// 70 MB) drawing what SDL's own software renderer draws in a fraction of that;
// a driver the user asked for (SDL_RENDER_DRIVER) always wins.
const char* RenderDriverFor(const char* asked, bool gpu);
// Whether this machine shows a GPU to programs (desktop Linux: a DRM device).
bool MachineHasGpu();
// Asks SDL for the render driver RenderDriverFor picks, before a renderer is made.
void ChooseRenderDriver();

class SdlPlatform : public AppServices, public FramePresenter {
public:
    explicit SdlPlatform(SdlWindowOptions options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window and attaches itself to the world as its services and
    // pointer. False (logged) when no window can be made.
    bool Open(World& world);
    // Events, one world frame, drawing, present. False once the program should end.
    bool RunFrame(World& world);

    // F11 and Alt+Enter toggle it too.
    void SetFullscreen(bool on);
    bool Fullscreen() const;
    void SetWindowSize(int w, int h);
    // Called with true when the window is minimised (the game clock stops)
    // and with false when it comes back; audio pauses through it.
    std::function<void(bool paused)> onPause;
    bool Paused() const { return paused_; }
    // Handles one event as if it came from the window (tests feed events here).
    void HandleEvent(const SDL_Event& e);
    SdlPointer& Pointer() { return pointer_; }
    SdlRenderer* Renderer() { return renderer_.get(); }
    SDL_Window* Window() { return window_; }
    bool Screenshot(World& world, const std::string& path);

    // The open platform, if any (screenshots use its renderer).
    static SdlPlatform* Active();

    int ScreenWidth() const override;
    int DeviceWidth() const override { return outW_ > 0 ? outW_ : options_.width; }
    int DeviceHeight() const override { return outH_ > 0 ? outH_ : options_.height; }
    int ScreenHeight() const override;
    void OpenURL(const std::string& url) override;
    void PrepareAssets(const GameObject& root, bool shared = false) override;
    void ReleaseUnusedAssets() override;

    // Opens the window only to show a run that another platform drives (its
    // services and pointer stay the world's own): see FramePresenter.
    bool OpenAsPresenter(World& world);
    // Draws the frame into the window; the window's own events (a close, a
    // resize) are handled, its pointer is not read.
    void Present(World& world) override;
    // Shows one frame of a plain colour (before there is anything to draw).
    void PresentBlank(Color c);
    // Wall time of each presented frame, from the end of the one before
    // (its pacing wait excluded) to the end of its own drawing.
    struct FrameStats {
        int frames = 0;
        double longestMs = 0;
        int over50ms = 0;
        double longestAt = 0;  // the world's clock at the longest, to find it in a trace
        double drawMs = 0;     // of the longest: drawing and presenting (the rest is the game's step)
        struct Slow {
            double at, ms, drawMs, artMs, uploadKiB;
        };
        std::vector<Slow> slow;  // the first frames over 50 ms, to find them in a trace
    };
    const FrameStats& PresentStats() const { return presentStats_; }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    void KeepScreenAwake(bool on) override;
    std::string DeviceLanguage() const override;

    // The language name for an ISO 639-1 code ("en" -> "English"); "Unknown" otherwise.
    static std::string LanguageName(std::string_view code);
    // Whether a link may go to the desktop's opener: it must start with a
    // URI scheme, so the opener can never read it as an option.
    static bool IsOpenableUrl(std::string_view url);

private:
    bool OpenWindow();
    void SetPaused(bool paused);
    void RefreshSize();
    void ReapChildren();

    SdlWindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlPointer pointer_;
    int outW_ = 0, outH_ = 0;
    World* world_ = nullptr;
    FrameStats presentStats_;
    uint64_t lastPresent_ = 0;
    ScreenBand band_;
    bool vsyncActive_ = false;
    bool paused_ = false;
    bool quit_ = false;
    Uint64 last_ = 0;
    std::vector<int> children_;  // opener processes not yet reaped
};

}  // namespace engine
