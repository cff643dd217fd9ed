/*
 * Keeps a tree of local poses and works out world poses only when they are read. Setters store
 * local values and call MarkDirty, which flags the subtree; the world getters call Refresh, which
 * cleans the ancestors first and then combines the parent's world pose with the local one. World
 * setters convert into the parent's space and go through the local setters, so changes of pose end
 * in MarkDirty.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {
namespace {
// One counter serves all transforms, so a new stamp is higher than those handed out before it.
uint64_t g_stamp = 1;
Vec3 SafeInv(Vec3 s) {
    // An axis scaled to zero cannot be undone; 0 keeps the results finite instead of infinite or
    // NaN.
    auto inv = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

void Transform::MarkDirty() {
    // A dirty node's descendants are all dirty already: Refresh cleans parents first.
    if (dirty_) {
        stamp_ = ++g_stamp;
        return;
    }
    dirty_ = true;
    stamp_ = ++g_stamp;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::Refresh() const {
    if (!dirty_) return;
    if (parent_) {
        parent_->Refresh();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
        // The offset is scaled, then rotated, then moved: a parent at (10, 0) with scale 2 and a
        // 90 degree turn puts local (1, 0) at (10, 2).
        worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * Vec3::Scale(parent_->worldScale_, localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    // A cycle would leave Refresh and Root climbing parents without end.
    if (newParent && newParent->IsChildOf(*this)) return false;
    Vec3 wp{}, ws{};
    Quat wr{};
    // The world pose has to be read while the old parent is still linked.
    if (worldPositionStays) {
        wp = Position();
        wr = Rotation();
        ws = LossyScale();
    }
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    }
    Transform* oldParent = parent_;
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localRotation_ = (parent_->Rotation().Inverse() * wr).Normalized();
            localScale_ = Vec3::Scale(ws, SafeInv(parent_->LossyScale()));
            localPosition_ = parent_->InverseTransformPoint(wp);
        } else {
            localRotation_ = wr;
            localScale_ = ws;
            localPosition_ = wp;
        }
    }
    // A node that is already dirty would return early from MarkDirty and leave its children
    // unstamped.
    dirty_ = false;  // force the full walk below
    MarkDirty();
    owner_.OnParentChanged(oldParent);
    return true;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_.name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        // A trailing slash leaves an empty path and ends the loop, so "A/B/" finds the same child
        // as "A/B".
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The size no longer counts this transform, so with three children an index of 5 becomes 2,
    // the last place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::Position() const {
    Refresh();
    return worldPosition_;
}
Quat Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}
Vec3 Transform::LossyScale() const {
    Refresh();
    return worldScale_;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? (parent_->Rotation().Inverse() * q).Normalized() : q);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Refresh();
    return worldPosition_ + worldRotation_ * Vec3::Scale(worldScale_, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Refresh();
    // Undoes TransformPoint in reverse order: move, rotate, then scale.
    return Vec3::Scale(SafeInv(worldScale_), worldRotation_.Inverse() * (world - worldPosition_));
}

}  // namespace engine
