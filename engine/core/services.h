// What the platform gives the game: the pointer and the application services.
// The window, a touch screen, the headless driver and the browser all feed the
// same PointerState, so the game cannot tell them apart.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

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
    void ReleaseUnusedAssets() override { ++releaseCalls; }
};

}  // namespace engine
