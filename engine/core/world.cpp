/*
 * Drives the game frame by frame and owns its objects, systems and timed routines. Frame advances
 * the clocks, samples the pointer, runs the fixed steps, then Start and Update, the waiting
 * routines and LateUpdate, and finally carries out the destructions requested on the way. The
 * scheduler resumes each routine when its wait is over and tracks it in a slot; a stopped slot is
 * only marked dead and is swept later, because code further up the call stack may still be using
 * its index.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrowing is how the handler gets at the active exception. After logging, the coroutine
        // runs to its final suspend point, so Step treats it like one that returned.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine threw: ") + e.what());
    } catch (...) {
        Log::Error("routine threw an unknown exception");
    }
}

// ---------------------------------------------------------------- routines

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (Slot& s : slots_) {
        if (!s.dead) {
            s.dead = true;
            // Owners are touched here, so they must still exist when the scheduler is cleared.
            if (s.owner) --s.owner->routineCount_;
        }
        if (s.h) s.h.destroy();
        s.h = {};
    }
    slots_.clear();
    live_ = 0;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine r, std::string_view name, const Time& time) {
    if (!r.Valid()) return {};
    const uint64_t id = nextId_++;
    slots_.push_back(Slot{id, &owner, std::string(name), r.Release(), 0, 0, false, false, false});
    ++owner.routineCount_;
    ++live_;
    // The slot is in place before the first step, so the routine can be found or stopped by name
    // from inside it. The returned handle may already belong to a finished routine.
    Step(slots_.size() - 1, time);
    return RoutineHandle{id};
}

void RoutineScheduler::Step(size_t index, const Time& time) {
    // The handle is copied because a routine started inside resume can grow slots_ and move the
    // slot.
    Routine::Handle h = slots_[index].h;
    slots_[index].running = true;
    ++depth_;
    h.resume();
    --depth_;
    Slot& s = slots_[index];  // re-read: the step may have started routines
    s.running = false;
    // The routine was stopped during its own step; Kill left the frame alone, so it is destroyed
    // here, now that it is suspended.
    if (s.dead) {
        h.destroy();
        s.h = {};
        return;
    }
    if (h.done()) {
        Kill(s);
        return;
    }
    auto& p = h.promise();
    // Even a wait of zero seconds sits out the current frame.
    s.wakeFrame = time.frameCount + 1;
    s.realTime = p.wait == WaitKind::RealSeconds;
    s.wakeAt = (p.wait == WaitKind::GameSeconds) ? time.time + p.seconds
               : s.realTime                      ? time.realTime + p.seconds
                                                 : 0.0;
}

void RoutineScheduler::Kill(Slot& s) {
    if (s.dead) return;
    s.dead = true;
    --s.owner->routineCount_;
    --live_;
    // A coroutine frame must not be destroyed while it executes; for a running slot, Step does it
    // after resume returns.
    if (!s.running && s.h) {
        Routine::Handle h = s.h;
        s.h = {};
        h.destroy();
    }
}

RoutineScheduler::Slot* RoutineScheduler::FindSlot(uint64_t id) {
    // Ids only grow and the sweep keeps their order, so the slots stay sorted and a binary search
    // works.
    auto it = std::lower_bound(slots_.begin(), slots_.end(), id, [](const Slot& s, uint64_t v) { return s.id < v; });
    return (it != slots_.end() && it->id == id && !it->dead) ? &*it : nullptr;
}
const RoutineScheduler::Slot* RoutineScheduler::FindSlot(uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->FindSlot(id);
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (Slot* s = FindSlot(h.id)) Kill(*s);
}

void RoutineScheduler::StopNamed(Component& owner, std::string_view name) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.dead && s.owner == &owner && s.name == name) Kill(s);
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    // The owner's count ends the scan as soon as its last live routine is stopped.
    for (size_t i = 0; i < slots_.size() && owner.routineCount_ > 0; ++i) {
        Slot& s = slots_[i];
        if (!s.dead && s.owner == &owner) Kill(s);
    }
}

bool RoutineScheduler::Running(RoutineHandle h) const { return FindSlot(h.id) != nullptr; }

bool RoutineScheduler::RunningNamed(const Component& owner, std::string_view name) const {
    for (const Slot& s : slots_)
        if (!s.dead && s.owner == &owner && s.name == name) return true;
    return false;
}

bool RoutineScheduler::Ready(const Slot& s, const Time& time) const {
    if (time.frameCount < s.wakeFrame) return false;
    switch (s.h.promise().wait) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise delay
        // a wake-up by a whole frame.
        case WaitKind::GameSeconds: return time.time + 1e-7 >= s.wakeAt;
        case WaitKind::RealSeconds: return time.realTime + 1e-7 >= s.wakeAt;
        // An id that is finished or unknown is not running, so the waiting routine goes on.
        case WaitKind::Routine: return !Running(RoutineHandle{s.h.promise().awaited});
        default: return true;
    }
}

void RoutineScheduler::ResumeAll(const Time& time) {
    const size_t n = slots_.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (s.dead || s.running) continue;
        if (Ready(s, time)) Step(i, time);
    }
    // Sweeping moves slots, so it waits until no step is in progress; an outer Step still holds an
    // index.
    if (depth_ == 0 && live_ < slots_.size()) {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.dead && !s.running; }),
                     slots_.end());
    }
}

// ---------------------------------------------------------------- world

namespace {
World* g_current = nullptr;
}

World::World() { g_current = this; }

World::~World() {
    // Routines go first because clearing them writes to their owner components, which must still
    // be alive.
    routines_.Clear();
    components_.clear();
    live_.clear();
    objects_.clear();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }
void World::MakeCurrent() { g_current = this; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextSeq_++));
    GameObject& o = *objects_.back();
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

void World::Register(Component* c) {
    if (components_.empty() || components_.back()->order_ < c->order_) {
        components_.push_back(c);
    } else {
        // Inserting after equal orders keeps components of the same order in the sequence they
        // were registered.
        auto it = std::upper_bound(components_.begin(), components_.end(), c,
                                   [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        components_.insert(it, c);
    }
}

void World::RebuildLive() {
    live_.clear();
    for (Component* c : components_)
        if (c->live_) live_.push_back(c);
    liveDirty_ = false;
}

void World::Destroy(GameObject& obj) {
    if (obj.destroyed_) return;
    // During a frame the object is only queued, since the loops over live_ may still hold pointers
    // to its components.
    if (!inFrame_) {
        DestroyNow(obj);
        return;
    }
    if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &obj) == pendingDestroy_.end())
        pendingDestroy_.push_back(&obj);
}

void World::DestroyNow(GameObject& obj) {
    if (obj.destroyed_) return;
    // Children first, from the last one, so parents see their children gone.
    while (obj.transform().ChildCount() > 0) DestroyNow(obj.transform().GetChild(obj.transform().ChildCount() - 1)->gameObject());
    obj.SetActive(false);
    for (auto& c : obj.components_) {
        c->StopAllRoutines();
        c->OnDestroy();
        c->destroyed_ = true;
    }
    obj.destroyed_ = true;
    // Unlinking also shrinks the parent's child list, which is what lets the loop above come to an
    // end in the parent's call.
    obj.transform().SetParent(nullptr, false);
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [&](Component* c) { return &c->gameObject() == &obj; }),
                      components_.end());
    liveDirty_ = true;
    // The list may hold pointers to the components about to be freed; the dirty flag has it
    // rebuilt before its next use.
    live_.clear();
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &obj; });
    if (it != objects_.end()) objects_.erase(it);
}

void World::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        GameObject* o = pendingDestroy_.back();
        pendingDestroy_.pop_back();
        DestroyNow(*o);
    }
}

void World::Frame(double dt) {
    inFrame_ = true;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    // With timeScale at 0 the game clock stands still while realTime and the frame count move on,
    // so real-time waits still finish.
    const double scaled = dt * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    time_.realTime += dt;
    ++time_.frameCount;
    for (auto& s : systems_) s->BeginFrame(*this);

    if (pointerDevice_) {
        pointer_ = pointerDevice_->Sample();
    } else {
        // Without a device the buttons read as released, but the last position is kept.
        pointer_.down = pointer_.up = pointer_.held = false;
    }

    fixedAccumulator_ += scaled;
    int steps = 0;
    const double fixedDt = time_.fixedDeltaTime;
    // Leftover time carries over: with a step of 0.02, a frame of 0.05 runs two steps and keeps
    // 0.01. The margin stops rounding from losing a step that is due.
    while (fixedAccumulator_ + 1e-9 >= fixedDt && steps < time_.maxFixedStepsPerFrame) {
        for (auto& s : systems_) s->FixedStep(*this, static_cast<float>(fixedDt));
        fixedAccumulator_ -= fixedDt;
        ++steps;
    }
    // After a long stall the backlog is cut to one step at most, so slow frames do not pile up
    // ever more physics work.
    if (steps == time_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDt);

    if (liveDirty_) RebuildLive();
    for (size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        // An earlier component's Update may have switched this one off since the list was built.
        if (!c->live_) continue;
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            // Start itself may have deactivated the component, which then gets no Update.
            if (!c->live_) continue;
        }
        c->Update();
    }

    routines_.ResumeAll(time_);

    if (liveDirty_) RebuildLive();
    for (size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        // The rebuilt list can include components activated during this frame; those not yet
        // started wait, so Start comes before their first LateUpdate.
        if (c->live_ && c->started_) c->LateUpdate();
    }

    for (auto& s : systems_) s->EndFrame(*this);
    // inFrame_ is still set, so objects that an OnDestroy asks to destroy join the queue and go in
    // this same flush.
    FlushDestroyed();
    inFrame_ = false;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform().Parent()) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->transform().Parent() || o->name != rootName) continue;
        if (slash == std::string_view::npos) return o.get();
        // Root names may repeat; if the rest of the path fails under this root, the search goes on
        // with the next one of that name.
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
    for (auto& o : objects_)
        if (o->name == name && (includeInactive || o->ActiveInHierarchy())) return o.get();
    return nullptr;
}

}  // namespace engine
