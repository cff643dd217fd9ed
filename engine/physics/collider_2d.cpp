/*
 * Ties colliders to the physics world and supplies the outline each shape has in its own space.
 * The first enable looks up the world's Physics2D and binds to it; later switches only add or
 * remove the collider, and the binding lasts until the destructor.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_2d.h"

namespace engine {
namespace {
uint64_t g_serial = 0;
}

Collider2D::Collider2D() : serial_(++g_serial) {}

Collider2D::~Collider2D() {
    if (!physics_) return;
    // No exits are delivered from here: the derived part is already gone, so only the bookkeeping
    // goes.
    physics_->ForgetCollider(*this, false);
    physics_->Unbind(*this);
}

void Collider2D::OnEnable() {
    if (!physics_) {
        physics_ = &Physics2D::Of(world());
        physics_->Bind(*this);
    }
    physics_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->ForgetCollider(*this, true);
}

Rigidbody2D* Collider2D::AttachedRigidbody() {
    // attached_ is settled only by a sync, so after a reparent it could still name the old body.
    if (physics_ && inWorld_) physics_->SyncTransforms();
    return attached_;
}

bool Collider2D::OverlapPoint(Vec2 p) {
    if (!physics_ || !inWorld_) return false;
    physics_->SyncTransforms();
    if (!body_ || !body_->IsEnabled()) return false;
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
    return false;
}

void BoxCollider2D::GetLocalShape(LocalShape& out) const {
    const Vec2 h = size * 0.5f;
    out.circle = false;
    out.points = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                  offset + Vec2{-h.x, h.y}};
}

void CircleCollider2D::GetLocalShape(LocalShape& out) const {
    out.circle = true;
    out.center = offset;
    out.radius = radius;
    out.points.clear();
}

void PolygonCollider2D::GetLocalShape(LocalShape& out) const {
    out.circle = false;
    out.points.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) out.points[i] = points[i] + offset;
}

}  // namespace engine
