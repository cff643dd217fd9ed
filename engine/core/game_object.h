// A scene object: name, tag, layer, own active flag, transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

// Owns a transform and a list of components, and finds components by type on itself, below or
// above. AddComponent hands ownership to Attach, which registers the component and runs its first
// handlers. Searches below go through Walk, which prunes inactive branches on request, while
// searches above follow parent transforms and ignore activation.
class World;

class GameObject {
public:
    GameObject(World& world, std::string name, uint64_t seq);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    uint64_t Sequence() const { return seq_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // OnCreate, and OnEnable if the object is active, have run by the time the reference is
    // returned.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    // Matches by dynamic_cast, so T may be a base class or interface; the earliest added match
    // wins, and null means none.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        // Returning false at the first match ends the whole walk. Without includeInactive, an
        // inactive starting object yields null even if it holds a T itself.
        Walk(includeInactive, [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Walk(includeInactive, [&](GameObject& o) {
            for (auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // The search begins on this object, so its own component is preferred to an ancestor's.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->Parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Path from the root, names joined by '/'.
    std::string Path() const;

private:
    friend class Transform;
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged(Transform* oldParent);
    void RefreshHierarchy(bool parentActive);
    // Depth first from this object; skips inactive subtrees unless asked; fn returns false to stop.
    template <class Fn>
    bool Walk(bool includeInactive, Fn&& fn) {
        // True here means "carry on": only this branch is skipped and the siblings are still
        // visited.
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (Transform* c : transform_.Children())
            if (!c->gameObject().Walk(includeInactive, fn)) return false;
        return true;
    }

    World& world_;
    // Forms the high bits of each component's order key, above the 20 bits of its index.
    uint64_t seq_;
    Transform transform_;
    // Held by pointer, so references to components survive growth of the vector.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Cached result for the whole parent chain, updated by RefreshHierarchy; it can be false while
    // activeSelf_ is true.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
};

}  // namespace engine
