/*
 * Attaches components and carries activation down the object tree. An object is active in the
 * hierarchy when its own flag is set, its parent is active and it is not destroyed; a root counts
 * as having an active parent.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string n, uint64_t seq)
    : name(std::move(n)), world_(world), seq_(seq), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    // Sorts by object, then by position on it: sequence 3, second component gives (3 << 20) | 1 =
    // 3145729.
    raw->order_ = (seq_ << 20) | static_cast<uint64_t>(components_.size());
    components_.push_back(std::move(c));
    world_.Register(raw);
    raw->OnCreate();
    // OnCreate may have disabled the component, or turned it off and on again and so already run
    // OnEnable; the live check prevents a second call.
    if (activeInHierarchy_ && raw->enabled_ && !raw->live_ && !raw->destroyed_) {
        raw->live_ = true;
        world_.MarkLiveDirty();
        raw->OnEnable();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.Parent();
    RefreshHierarchy(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::OnParentChanged(Transform*) {
    Transform* p = transform_.Parent();
    RefreshHierarchy(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;  // the subtree below depends only on this
    activeInHierarchy_ = now;
    world_.MarkLiveDirty();
    // Handlers may change activation again; stop as soon as this object's state moved on.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
        // Fetched by index each time, since a handler may add components and reallocate the
        // vector.
        Component* c = components_[i].get();
        if (now) {
            if (c->enabled_ && !c->live_ && !c->destroyed_) {
                c->live_ = true;
                c->OnEnable();
            }
        } else {
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            // Also reached for disabled components, because starting a routine requires only an
            // active object.
            c->StopAllRoutines();
        }
    }
    if (activeInHierarchy_ != now) return;
    const auto children = transform_.Children();  // copy: handlers may re-parent
    for (Transform* child : children) {
        // A child that a handler moved away no longer takes its state from this object.
        if (child->Parent() != &transform_) continue;
        child->gameObject().RefreshHierarchy(activeInHierarchy_);
    }
}

std::string GameObject::Path() const {
    std::string p = name;
    for (Transform* t = transform_.Parent(); t; t = t->Parent()) p = t->gameObject().name + "/" + p;
    return p;
}

}  // namespace engine
