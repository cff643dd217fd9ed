/*
 * Keeps one shared list of enabled cameras and converts between screen pixels and world units for
 * an orthographic view. The enable, disable and destroy callbacks maintain the list; the
 * main-camera lookup reads it and filters by world, since cameras of different worlds share it.
 * Point conversions use a single scale taken from the screen height, so both axes stretch alike.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Enabled cameras, so Main() needs no scene walk; game code asks for it often.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cams;
    return cams;
}
void Forget(Camera* c) {
    auto& v = EnabledCameras();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

Camera::~Camera() {
    // The list holds raw pointers, so a camera that dies while still listed would leave a dangling
    // one.
    Forget(this);
}
void Camera::OnEnable() {
    // Removing first keeps one entry per camera even if this runs twice.
    Forget(this);
    EnabledCameras().push_back(this);
}
void Camera::OnDisable() {
    Forget(this);
}

Camera* Camera::Main() {
    World* w = World::Current();
    return w ? MainOf(*w) : nullptr;
}

Camera* Camera::MainOf(const World& w) {
    Camera* first = nullptr;
    for (Camera* c : EnabledCameras()) {
        if (&c->world() != &w || !c->IsActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::PixelWidth() const {
    // At least 1, so a zero-sized screen cannot make Aspect() divide by zero.
    return std::max(1, world().services().ScreenWidth());
}
int Camera::PixelHeight() const {
    return std::max(1, world().services().ScreenHeight());
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}
float Camera::PixelsPerUnit() const {
    // A height of 1080 with size 5 gives 1080 / 10 = 108 pixels a unit.
    return PixelHeight() / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Vec3 c = transform().Position();
    float ppu = PixelsPerUnit();
    return {c.x + (s.x - PixelWidth() * 0.5f) / ppu, c.y + (s.y - PixelHeight() * 0.5f) / ppu, c.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 c = transform().Position();
    float ppu = PixelsPerUnit();
    return {(w.x - c.x) * ppu + PixelWidth() * 0.5f, (w.y - c.y) * ppu + PixelHeight() * 0.5f, w.z - c.z};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
    Vec3 p = ScreenToWorldPoint({s.x, s.y, 0});
    return {p, {0, 0, 1}};
}

Rect Camera::WorldBounds() const {
    Vec3 c = transform().Position();
    float h = std::max(orthographicSize, 1e-4f), w = h * Aspect();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

}  // namespace engine
