// A body that the physics world moves. Dynamic bodies fall with gravity and
// are pushed by solid contacts; kinematic bodies move only by their velocity
// or by their transform and push dynamic bodies without being pushed; static
// bodies stay put. Game code may move any of them through the transform: the
// move is taken over before the next step (a teleport, velocity kept).
// Velocities are world units per second; angles and angular velocities are
// degrees (per second), counter-clockwise.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D t);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    // A body that is not simulated has no contacts, is not moved and is not
    // found by queries; its velocity is kept for when it is simulated again.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool on);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float s);
    float Mass() const { return mass_; }
    void SetMass(float m);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float d);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);

    // Dynamic bodies only; ignored otherwise.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    // The body's pose as the physics world has it (the transform's when not in it).
    Vec2 Position() const;
    float Rotation() const;

    const std::vector<Collider2D*>& AttachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    bool inWorld_ = false;
    std::vector<Collider2D*> colliders_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    bool freezeRotation_ = false;
    Vec2 velocity_{};            // kept while there is no body; the kinematic target velocity
    float angularVelocity_ = 0;  // degrees per second
    float gravityScale_ = 1;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    uint64_t seenStamp_ = 0;
    Vec2 lastPosition_{};
    float lastAngle_ = 0;  // radians, as last synced with the transform
};

}  // namespace engine
