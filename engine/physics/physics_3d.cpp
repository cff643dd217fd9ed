/*
 * Casts rays by walking the list of enabled boxes and running a slab test in each box's own frame,
 * keeping the smallest distance. Boxes register themselves on enable and leave the list on
 * disable, but stay in a second list, bound_, until destroyed. Through that list a dying system
 * clears the boxes' back pointers, so box and system may be destroyed in either order. Poses are
 * read during the cast, so a moved box needs no sync.
 */
#include "engine/physics/physics_3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/layers.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

// A null physics_ means the box was never enabled or the system went first. inWorld_ guards the
// first erase, since erasing end() is undefined.
BoxCollider3D::~BoxCollider3D() {
    if (!physics_) return;
    auto& v = physics_->boxes_;
    if (inWorld_) v.erase(std::find(v.begin(), v.end(), this));
    auto& b = physics_->bound_;
    b.erase(std::find(b.begin(), b.end(), this));
}

// Binding happens once, but enabling again appends to boxes_, so the box then loses distance ties
// to those already there.
void BoxCollider3D::OnEnable() {
    if (!physics_) {
        physics_ = &Physics3D::Of(world());
        physics_->bound_.push_back(this);
    }
    if (!inWorld_) {
        physics_->boxes_.push_back(this);
        inWorld_ = true;
    }
}

void BoxCollider3D::OnDisable() {
    if (!physics_ || !inWorld_) return;
    auto& v = physics_->boxes_;
    v.erase(std::find(v.begin(), v.end(), this));
    inWorld_ = false;
}

Physics3D::~Physics3D() {
    for (BoxCollider3D* b : bound_) {
        b->physics_ = nullptr;
        b->inWorld_ = false;
    }
}

Physics3D& Physics3D::Of(World& world) {
    if (auto* p = world.GetSystem<Physics3D>()) return *p;
    return world.AddSystem<Physics3D>();
}

bool Physics3D::Cast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit) const {
    // With unit length, t is a world distance, and rotation into the box's frame preserves it. The
    // negated comparison also rejects a NaN maxDistance.
    const Vec3 dir = ray.direction.Normalized();
    if (dir.SqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
    const BoxCollider3D* best = nullptr;
    float bestT = std::numeric_limits<float>::infinity();
    Vec3 bestNormal{};
    for (const BoxCollider3D* box : boxes_) {
        if (!Layers::InMask(box->gameObject().layer, layerMask)) continue;
        const Transform& t = box->transform();
        const Quat q = t.Rotation();
        const Quat qi = q.Inverse();
        const Vec3 s = t.LossyScale();
        const Vec3 c = t.TransformPoint(box->center);
        // Absolute values keep the extents positive under mirrored scale.
        const Vec3 h{std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f,
                     std::fabs(box->size.z * s.z) * 0.5f};
        // Slab test in the box's frame.
        const Vec3 o = qi * (ray.origin - c);
        const Vec3 d = qi * dir;
        const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ha[3] = {h.x, h.y, h.z};
        float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
        int nearAxis = -1;
        float nearSign = 0;
        bool miss = false;
        for (int i = 0; i < 3 && !miss; ++i) {
            // A ray parallel to this slab never crosses its faces, so only the origin decides, and
            // the division is avoided.
            if (std::fabs(da[i]) < 1e-12f) {
                if (oa[i] < -ha[i] || oa[i] > ha[i]) miss = true;
                continue;
            }
            // With half extent 1, origin 3 and direction -1, t1 = 4 and t2 = 2; they swap, and the
            // normal sign becomes 1, facing the ray.
            float t1 = (-ha[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
            float sign = -1;  // entering through the face on the low side
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1;
            }
            if (t1 > tNear) {
                tNear = t1;
                nearAxis = i;
                nearSign = sign;
            }
            tFar = std::min(tFar, t2);
            if (tNear > tFar) miss = true;
        }
        if (miss || tFar < 0) continue;
        const bool inside = tNear < 0;
        const float tHit = inside ? 0.0f : tNear;
        // The >= keeps the earlier box on a tie, including several boxes containing the origin,
        // all at 0.
        if (tHit > maxDistance || tHit >= bestT) continue;
        bestT = tHit;
        best = box;
        if (inside || nearAxis < 0) {
            bestNormal = -dir;
        } else {
            Vec3 n{};
            (nearAxis == 0 ? n.x : nearAxis == 1 ? n.y : n.z) = nearSign;
            bestNormal = q * n;
        }
    }
    if (!best) return false;
    // On a miss, hit is left untouched.
    if (hit) {
        hit->collider = const_cast<BoxCollider3D*>(best);
        hit->distance = bestT;
        hit->point = ray.origin + dir * bestT;
        hit->normal = bestNormal;
    }
    return true;
}

bool Physics3D::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit) {
    World* w = World::Current();
    return w && Of(*w).Cast(ray, maxDistance, layerMask, hit);
}

}  // namespace engine
