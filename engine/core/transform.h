// Parent/child placement of a scene object. Local values are stored; world
// values are derived on demand and cached until this transform or one of its
// parents changes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Transform* Parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    // A parent that is this transform or one of its descendants is refused.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& Children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& other) const;  // true for itself too
    Transform& Root();

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    // Product of the local scales up the chain.
    Vec3 LossyScale() const;

    // Rotation angle about z in degrees, [0, 360).
    float LocalEulerZ() const { return localRotation_.ZAngle(); }
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quat::EulerZ(degrees)); }
    float EulerZ() const { return Rotation().ZAngle(); }
    void SetEulerZ(float degrees) { SetRotation(Quat::EulerZ(degrees)); }
    void Rotate(float zDegrees) { SetLocalRotation(localRotation_ * Quat::EulerZ(zDegrees)); }
    void Translate(Vec3 d) { SetPosition(Position() + d); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    // Advances whenever this transform's world pose may have changed; systems
    // that mirror transforms (physics) compare it with the value they last saw.
    uint64_t PoseStamp() const { return stamp_; }

private:
    void MarkDirty();
    void Refresh() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Vec3 worldPosition_{};
    mutable Quat worldRotation_{};
    mutable Vec3 worldScale_{1, 1, 1};
    uint64_t stamp_ = 1;
};

}  // namespace engine
