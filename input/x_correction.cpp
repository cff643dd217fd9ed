/*
 * Shifts a scene object along x so that a layout made for 16:9 suits other screen shapes, leaving
 * y and z as they were. Init picks the correction by useAspectScale: one divides x by how much
 * narrower the screen is, the other puts x at a screen point chosen by m_Anchor, using
 * ScreenToWorldPoint, which works with or without a camera.
 */
#include "input/x_correction.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {
// Without a camera in the scene (tools, unit tests), the main camera's
// standing pose: at (0, 0, -10), 5 world units above and below its centre.
constexpr float kOrthoSize = 5.0f;
constexpr engine::Vec3 kCameraPos{0, 0, -10};
}  // namespace

engine::Vec3 xCorrection::ScreenToWorldPoint(engine::World& world, engine::Vec2 screen) {
    if (const engine::Camera* cam = engine::Camera::MainOf(world)) {
        const engine::Vec3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {p.x, p.y, 0};
    }
    const float w = static_cast<float>(world.services().ScreenWidth());
    const float h = static_cast<float>(world.services().ScreenHeight());
    // A screen without a size would divide by zero below, so the centre is returned. At 1280 by
    // 720 halfW is 8.89, and pixel x 0 maps to -8.89.
    if (w <= 0 || h <= 0) return {kCameraPos.x, kCameraPos.y, 0};
    const float halfH = kOrthoSize;
    const float halfW = kOrthoSize * w / h;
    return {kCameraPos.x + (screen.x / w * 2 - 1) * halfW, kCameraPos.y + (screen.y / h * 2 - 1) * halfH, 0};
}

void xCorrection::Init() {
    if (useAspectScale)
        XposCorrection();
    else
        XposCorrection2();
}

void xCorrection::XposCorrection() {
    const int w = world().services().ScreenWidth();
    const int h = world().services().ScreenHeight();
    if (w <= 0 || h <= 0) return;
    // How many times narrower the screen is than the design: 1024 by 768 gives 1.334, so x 6
    // becomes about 4.5. The division works on the current x, so a second call would pull the
    // object in again.
    const float a = kDesignAspect / (static_cast<float>(w) / static_cast<float>(h));
    if (a <= 1) return;
    engine::Vec3 p = transform().Position();
    p.x /= a;
    transform().SetPosition(p);
}

void xCorrection::XposCorrection2() {
    const int w = world().services().ScreenWidth();
    const int h = world().services().ScreenHeight();
    float sx = 0, sy = 0;
    bool upper = false;
    switch (m_Anchor) {
        case UpperLeft:
            upper = true;
            break;
        case UpperCenter:
            upper = true;
            sx = static_cast<float>(w / 2);
            break;
        case UpperRight:
            upper = true;
            sx = static_cast<float>(w);
            break;
        case MiddleLeft:
            sy = static_cast<float>(h / 2);
            break;
        case MiddleCenter:
            sx = static_cast<float>(w / 2);
            sy = static_cast<float>(h / 2);
            break;
        case MiddleRight:
            sx = static_cast<float>(w);
            sy = static_cast<float>(h / 2);
            break;
        default:
            return;  // the lower anchors leave the object alone
    }
    const engine::Vec3 wp = ScreenToWorldPoint(world(), {sx, sy});
    engine::Vec3 p = transform().Position();
    // Only the upper anchors add f_offset; the middle ones land exactly on the point.
    p.x = wp.x + (upper ? f_offset : 0.0f);
    transform().SetPosition(p);
}
