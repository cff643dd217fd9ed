/*
 * Passes a body's settings on to Box2D and reads its motion back. Setters store a value in a field
 * first and then, if body_ exists, apply it at once, so what is set without a body stays in the
 * fields. Damping and velocities go straight to Box2D, the other settings through physics_, and a
 * non-null body_ is taken to mean that physics_ is set too. OnEnable makes that link.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (!physics_) return;
    physics_->ForgetBody(*this);
    physics_->Unbind(*this);
}

void Rigidbody2D::OnEnable() {
    // The binding outlives OnDisable, so enabling again only adds the body; the destructor undoes
    // both.
    if (!physics_) {
        physics_ = &Physics2D::Of(world());
        physics_->Bind(*this);
    }
    physics_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    if (t == type_) return;
    // Both getters choose their source by type_, so they must run before it changes. Later, a body
    // turned from Dynamic to Kinematic would report the old field, not its last simulated speed.
    if (body_) {
        velocity_ = Velocity();
        angularVelocity_ = AngularVelocity();
    }
    type_ = t;
    if (body_) physics_->ApplyBodySettings(*this);
}

void Rigidbody2D::SetSimulated(bool on) {
    if (on == simulated_) return;
    simulated_ = on;
    if (body_) physics_->ApplyBodySettings(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    if (!body_ || type_ != RigidbodyType2D::Dynamic)
        return type_ == RigidbodyType2D::Static ? Vec2{} : velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (type_ == RigidbodyType2D::Static) return;
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::AngularVelocity() const {
    if (!body_ || type_ != RigidbodyType2D::Dynamic)
        return type_ == RigidbodyType2D::Static ? 0.0f : angularVelocity_;
    return body_->GetAngularVelocity() * mathf::kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (type_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * mathf::kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float s) {
    gravityScale_ = s;
    if (body_) physics_->ApplyBodySettings(*this);
}

void Rigidbody2D::SetMass(float m) {
    // Zero and negative masses become 0.0001, so the mass stays positive.
    mass_ = std::max(m, 1e-4f);
    if (body_) physics_->ApplyMass(*this);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) physics_->ApplyBodySettings(*this);
}

void Rigidbody2D::SetLinearDrag(float d) {
    linearDrag_ = std::max(d, 0.0f);
    if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic || !body_->IsEnabled()) return;
    // An impulse changes the velocity at once, a force acts over the next step; true wakes a
    // sleeping body.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

Vec2 Rigidbody2D::Position() const {
    if (!body_) return transform().Position();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    if (!body_) return transform().EulerZ();
    return body_->GetAngle() * mathf::kRad2Deg;
}

}  // namespace engine
