/*
 * Switches components on and off, starts and stops their routines, and dispatches calls by name.
 * The enabled flag is what the caller asked for; the live flag also needs an active object, and
 * each change of it goes with one OnEnable or OnDisable. Routines are kept by the world's
 * scheduler, and names are resolved through method tables chained from derived type to base.
 */
#include "engine/core/component.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component switched while its object is inactive gets no
    // handler now; GameObject reads the flag when the object becomes active.
    if (!object_ || !object_->ActiveInHierarchy() || destroyed_) return;
    if (enabled && !live_) {
        // Set before the handler runs, so a nested SetEnabled inside OnEnable sees the new state.
        live_ = true;
        world().MarkLiveDirty();
        OnEnable();
    } else if (!enabled && live_) {
        live_ = false;
        world().MarkLiveDirty();
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine r, std::string_view name) {
    if (!object_ || !object_->ActiveInHierarchy()) {
        Log::Warning("routine '" + std::string(name) + "' not started: object '" + (object_ ? object_->name : "?") +
                     "' is inactive");
        return {};
    }
    return world().routines().Start(*this, std::move(r), name, world().time());
}

RoutineHandle Component::StartRoutine(std::string_view registeredName) {
    const MethodTable::MakeRoutine* make = Methods().FindRoutine(registeredName);
    if (!make) return {};
    // An empty routine goes to the other overload only to log its refusal; the registered factory
    // is not run for an inactive object.
    if (!object_ || !object_->ActiveInHierarchy()) return StartRoutine(Routine{}, registeredName);
    return StartRoutine((*make)(*this), registeredName);
}

void Component::StopRoutine(std::string_view name) {
    // With no routines this returns before world(), which needs an owning object.
    if (routineCount_ > 0) world().routines().StopNamed(*this, name);
}
void Component::StopRoutine(RoutineHandle h) {
    if (routineCount_ > 0) world().routines().Stop(h);
}
void Component::StopAllRoutines() {
    if (routineCount_ > 0) world().routines().StopAll(*this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return routineCount_ > 0 && world().routines().RunningNamed(*this, name);
}
bool Component::IsRoutineRunning(RoutineHandle h) const { return routineCount_ > 0 && world().routines().Running(h); }

bool Component::CallByName(std::string_view name, const std::any* param) {
    const MethodTable::Call* call = Methods().FindMethod(name);
    if (!call) {
        if (strictCalls)
            Log::Error("call by name: '" + std::string(name) + "' is not a method of the receiver on '" +
                       (object_ ? object_->name : "?") + "'");
        return false;
    }
    (*call)(*this, param);
    return true;
}

const MethodTable::Call* MethodTable::FindMethod(std::string_view name) const {
    // The most derived table is searched first, so a name registered there hides the same name in
    // a parent table.
    for (const MethodTable* t = this; t; t = t->parent_) {
        auto it = t->methods_.find(std::string(name));
        if (it != t->methods_.end()) return &it->second;
    }
    return nullptr;
}

const MethodTable::MakeRoutine* MethodTable::FindRoutine(std::string_view name) const {
    for (const MethodTable* t = this; t; t = t->parent_) {
        auto it = t->routines_.find(std::string(name));
        if (it != t->routines_.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine
