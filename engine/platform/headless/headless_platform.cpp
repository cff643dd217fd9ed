/*
 * Latches scripted presses until Sample reports and clears them, and plugs the pointer into the
 * world for the platform's lifetime.
 */
#include "engine/platform/headless/headless_platform.h"

namespace engine {

void ScriptedPointer::Down(Vec2 p) {
    pos_ = p;
    // A second Down while held moves the pointer without a new press.
    if (!pressed_) sawDown_ = true;
    pressed_ = true;
}
void ScriptedPointer::Move(Vec2 p) { pos_ = p; }
void ScriptedPointer::Up() {
    if (pressed_) sawUp_ = true;
    pressed_ = false;
}

PointerState ScriptedPointer::Sample() {
    PointerState s;
    s.down = sawDown_;
    s.up = sawUp_;
    s.held = pressed_;
    s.position = pos_;
    sawDown_ = sawUp_ = false;
    return s;
}

HeadlessPlatform::HeadlessPlatform(World& world, double frameTime) : world_(world), frameTime_(frameTime) {
    world_.SetPointerDevice(&pointer_);
}
// The pointer dies with this object, so the world must drop it.
HeadlessPlatform::~HeadlessPlatform() { world_.SetPointerDevice(nullptr); }

}  // namespace engine
