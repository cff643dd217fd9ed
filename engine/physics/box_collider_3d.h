// A 3D box for camera rays (menu and panel buttons). The box is centre and
// size in the object's own space, turned and scaled with its transform.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Physics3D;

class BoxCollider3D : public Component {
public:
    BoxCollider3D() = default;
    ~BoxCollider3D() override;

    Vec3 center{};
    Vec3 size{1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3D;
    Physics3D* physics_ = nullptr;
    bool inWorld_ = false;
};

}  // namespace engine
