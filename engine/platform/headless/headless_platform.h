// The headless backend: a virtual clock with a fixed frame time and a pointer
// fed by code (the automation driver, tests, bots). No display, no sound device.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/letterbox.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace engine {

// A pointer whose presses come from code. Events queued between two frames
// are all seen by the next frame's sample, so a press and a release queued
// together arrive in one frame, as they can from a real device.
class ScriptedPointer : public PointerDevice {
public:
    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up();
    bool IsDown() const { return pressed_; }
    Vec2 Position() const { return pos_; }
    PointerState Sample() override;

private:
    bool pressed_ = false;
    bool sawDown_ = false, sawUp_ = false;
    Vec2 pos_{};
};

class HeadlessPlatform {
public:
    explicit HeadlessPlatform(World& world, double frameTime = 1.0 / 60.0);
    ~HeadlessPlatform();

    World& world() { return world_; }
    ScriptedPointer& pointer() { return pointer_; }
    HeadlessServices& services() { return world_.headlessServices(); }
    double FrameTime() const { return frameTime_; }
    void SetFrameTime(double dt) { frameTime_ = dt; }
    void SetScreenSize(int w, int h) {
        services().width = w;
        services().height = h;
        services().deviceWidth = services().deviceHeight = 0;
    }
    // A device screen that the game letterboxes below 4:3: the game sees
    // only its band, screenshots show the whole screen with the bars.
    void SetDeviceSize(int w, int h) {
        const ScreenBand band = FitLandscape(w, h);
        services().width = band.w;
        services().height = band.h;
        services().deviceWidth = w;
        services().deviceHeight = h;
    }

    void StepFrame() {
        world_.Frame(frameTime_);
        if (FramePresenter* p = services().presenter) p->Present(world_);
    }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) StepFrame();
    }
    // As many whole frames as cover the time (at least one for a positive time).
    void StepSeconds(double seconds) { StepFrames(FramesFor(seconds)); }
    int FramesFor(double seconds) const {
        return seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds / frameTime_ - 1e-6));
    }

private:
    World& world_;
    double frameTime_;
    ScriptedPointer pointer_;
};

}  // namespace engine
