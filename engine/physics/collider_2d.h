// 2D colliders. The shape is given in the object's own space and follows the
// transform's world position, rotation and (lossy) scale. A collider belongs to
// the nearest live Rigidbody2D on its object or above it; without one it is
// static. Shape fields are plain values: the physics world picks up changes
// before its next step or query.
//
// Trigger contacts: when two colliders start to overlap and at least one of
// them is a trigger, every live component on both objects gets
// OnTriggerEnter2D(other) after the physics step; when they stop, each gets
// OnTriggerExit2D(other) once. A contact needs a rigid body (simulated) on at
// least one side; two solid colliders push each other instead when one of them
// is on a dynamic body.
//
// Disabling a collider, switching its object off or stopping its body's
// simulation ends its contacts. The other side gets the exit at the next step
// (its live components, as for any exit); the side that switched itself off
// gets none, even where other components of its object are still live: a
// collider switched off stops sensing, it does not "leave" (a caught item that
// turns its collider off is not told it left the zone it is in). Switched back
// on before the next step, nothing is reported at all. A collider destroyed
// before that step delivers its exits to the other side while it is destroyed.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 offset{};
    bool isTrigger = false;

    // The body it moves with, if any (none while it is not in the physics world).
    Rigidbody2D* AttachedRigidbody();
    bool CompareTag(std::string_view t) const { return gameObject().CompareTag(t); }
    int Layer() const { return gameObject().layer; }
    // Whether the world point lies inside the shape as it is now (false while
    // not in the physics world: disabled, switched off, body not simulated).
    bool OverlapPoint(Vec2 worldPoint);
    // Creation order of colliders; queries return their results in it.
    uint64_t Serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The outline in the collider's own space, offset included.
    struct LocalShape {
        bool circle = false;
        Vec2 center{};
        float radius = 0;
        std::vector<Vec2> points;  // polygon outline, in order
    };
    virtual void GetLocalShape(LocalShape& out) const = 0;
    // Whether the shape fields changed since Remember().
    virtual bool ShapeChanged() const = 0;
    virtual void RememberShape() = 0;

private:
    friend class Physics2D;
    Physics2D* physics_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;  // its own static body, or the rigid body's
    bool ownsBody_ = false;
    bool inWorld_ = false;  // registered with the physics world
    bool attachDirty_ = true;
    bool shapeDirty_ = true;
    bool appliedTrigger_ = false;
    bool haveBuilt_ = false;
    bool builtTrigger_ = false;
    Vec2 appliedOffset_{};
    uint64_t seenStamp_ = 0;
    uint64_t chainHash_ = 0;
    uint64_t serial_;
    std::vector<b2Fixture*> fixtures_;
    // The last built shape, in the body's frame.
    LocalShape built_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    void GetLocalShape(LocalShape& out) const override;
    bool ShapeChanged() const override { return size != appliedSize_; }
    void RememberShape() override { appliedSize_ = size; }

private:
    Vec2 appliedSize_{};
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void GetLocalShape(LocalShape& out) const override;
    bool ShapeChanged() const override { return radius != appliedRadius_; }
    void RememberShape() override { appliedRadius_ = radius; }

private:
    float appliedRadius_ = 0;
};

// Any simple polygon; concave outlines are split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

protected:
    void GetLocalShape(LocalShape& out) const override;
    bool ShapeChanged() const override { return points != appliedPoints_; }
    void RememberShape() override { appliedPoints_ = points; }

private:
    std::vector<Vec2> appliedPoints_;
};

}  // namespace engine
