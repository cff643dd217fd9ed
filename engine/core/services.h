// What the platform gives the game: the pointer and the application services.
// The window, a touch screen, the headless driver and the browser all feed the
// same PointerState, so the game cannot tell them apart.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class World;

// The primary pointer (mouse button 1 or the first finger) as seen in one frame.
struct PointerState {
    bool down = false;      // went down in this frame
    bool held = false;      // is down now
    bool up = false;        // went up in this frame
    Vec2 position{};        // pixels, origin at the bottom-left corner
};

class PointerDevice {
public:
    virtual ~PointerDevice() = default;
    // Called once per frame, first thing.
    virtual PointerState Sample() = 0;
};

enum class Orientation { Landscape, Portrait };

class AppServices {
public:
    virtual ~AppServices() = default;
    // The game's own screen in pixels; the pointer reads in it.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // The whole device screen: larger than the game's when the game is
    // letterboxed on a screen narrower than it is laid out for.
    virtual int DeviceWidth() const { return ScreenWidth(); }
    virtual int DeviceHeight() const { return ScreenHeight(); }
    virtual Orientation GetOrientation() const {
        return ScreenWidth() >= ScreenHeight() ? Orientation::Landscape : Orientation::Portrait;
    }
    virtual void SetOrientation(Orientation) {}
    // The address goes to the desktop's opener as one argument, never through a shell.
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual void KeepScreenAwake(bool) {}
    virtual std::string DeviceLanguage() const { return "English"; }
    virtual std::string ApplicationIdentifier() const { return "com.littlehomes.game"; }
    virtual void ReleaseUnusedAssets() {}
    // A screen is about to be entered: its art may be made ahead (a backend
    // with a display does it on worker threads, behind the fader). `shared`:
    // the art of every screen, kept when a screen is left.
    virtual void PrepareAssets(const GameObject& /*root*/, bool /*shared*/ = false) {}
};

// Shows the frames of a run that something else drives: a headless run on
// the virtual clock watched in a real window, with the window's renderer,
// its art preparation and its release of what a screen left behind.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    virtual void Present(World& world) = 0;
    virtual void PrepareAssets(const GameObject& /*root*/, bool /*shared*/) {}
    virtual void ReleaseUnusedAssets() {}
};

// Services with no display: records what the game asked for.
class HeadlessServices : public AppServices {
public:
    int width = 1280, height = 720;
    int deviceWidth = 0, deviceHeight = 0;  // 0: the same as the game's screen
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    bool keepAwake = false;
    int releaseCalls = 0;

    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    int DeviceWidth() const override { return deviceWidth > 0 ? deviceWidth : width; }
    int DeviceHeight() const override { return deviceHeight > 0 ? deviceHeight : height; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quitRequested = true; }
    void KeepScreenAwake(bool on) override { keepAwake = on; }
    void ReleaseUnusedAssets() override {
        ++releaseCalls;
        if (presenter) presenter->ReleaseUnusedAssets();
    }
    void PrepareAssets(const GameObject& root, bool shared = false) override {
        if (presenter) presenter->PrepareAssets(root, shared);
    }
    FramePresenter* presenter = nullptr;  // shows each frame when set
};

}  // namespace engine
