// Ray casts against the enabled 3D boxes of a world, made on first use by
// Physics3D::Of. The static forms work on World::Current().
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/physics/ray.h"

namespace engine {

class BoxCollider3D;
class Transform;

struct RaycastHit {
    BoxCollider3D* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};  // of the face hit; the reversed ray for a ray that starts inside
    float distance = 0;
    Transform* transform() const;
};

class Physics3D : public System {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    Physics3D() = default;
    ~Physics3D() override;
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;

    static Physics3D& Of(World& world);

    // The nearest box on the mask along the ray within maxDistance; a ray that
    // starts inside a box hits it at distance 0 (so a blocking box in front of
    // buttons blocks even a camera inside it). Ties go to the box enabled first.
    bool Cast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit = nullptr) const;
    static bool Raycast(const Ray& ray, float maxDistance = 1e30f, int layerMask = kDefaultRaycastLayers,
                        RaycastHit* hit = nullptr);

    size_t BoxCount() const { return boxes_.size(); }

private:
    friend class BoxCollider3D;
    std::vector<BoxCollider3D*> boxes_;  // enabled, in the order they were enabled
    std::vector<BoxCollider3D*> bound_;
};

}  // namespace engine
