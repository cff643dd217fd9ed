// The orthographic camera. It looks along +z from its transform's position;
// `orthographicSize` is half the visible height in world units, and the
// visible width follows the screen's aspect. Screen points are pixels with the
// origin at the bottom-left corner.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/ray.h"

namespace engine {

class World;

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x1E2A38);

    // The camera tagged "MainCamera" in the current world, else the first
    // enabled camera on an active object; null when there is none.
    static Camera* Main();
    // The same choice among the cameras of the given world.
    static Camera* MainOf(const World& world);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    float PixelsPerUnit() const;

    // z of the result: the camera's z plus the point's z (its distance along the view).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // z of the result: the world point's distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Starts at the camera's z and runs along +z.
    Ray ScreenPointToRay(Vec2 screen) const;
    // The visible world rectangle.
    Rect WorldBounds() const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
