// The base of everything that lives on a scene object.
//
// Lifecycle, in this order: OnCreate (once, when added) -> OnEnable (each time
// the component becomes enabled on an object active in the hierarchy) -> Start
// (once, before its first Update) -> Update and LateUpdate (each frame) ->
// OnDisable (when the component or its object leaves the active hierarchy).
// Calls go in object creation order, then component order on the object.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/methods.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;

class Component {
public:
    using Super = Component;
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Timed routines. A start on a component whose object is not active in
    // the hierarchy is refused (returns an empty handle) with a warning.
    RoutineHandle StartRoutine(Routine r, std::string_view name = {});
    // Starts a routine registered under this name; an unknown name does nothing.
    RoutineHandle StartRoutine(std::string_view registeredName);
    void StopRoutine(std::string_view name);  // every running routine of that name
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;
    bool IsRoutineRunning(RoutineHandle h) const;
    int RoutineCount() const { return routineCount_; }

    // Calls a registered method by name. A missing name is ignored, unless this
    // receiver is strict: then it is logged as an error. Returns whether called.
    bool CallByName(std::string_view name, const std::any* param = nullptr);
    template <class P>
    bool CallByName(std::string_view name, const P& param) {
        std::any a = param;
        return CallByName(name, static_cast<const std::any*>(&a));
    }
    bool HasMethod(std::string_view name) const { return Methods().FindMethod(name) != nullptr; }
    bool strictCalls = false;

    static const MethodTable& StaticMethods() {
        static const MethodTable t(nullptr);
        return t;
    }
    virtual const MethodTable& Methods() const { return StaticMethods(); }

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    GameObject* object_ = nullptr;
    uint64_t order_ = 0;      // object sequence << 20 | index on the object
    int routineCount_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
