// The world: every scene object, the frame loop, time, randomness, the
// routine scheduler and the systems (physics, rendering, audio) that hook into
// the frame.
//
// Frame order: time advances -> systems' frame start -> pointer sampled -> fixed physics steps (0..n)
// -> updates -> timed routines resumed -> late updates -> end of frame
// (rendering, audio) -> deferred destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/services.h"

namespace engine {

struct Time {
    double time = 0;            // game (scaled) seconds since start
    double realTime = 0;        // unscaled seconds since start
    float deltaTime = 0;        // scaled frame time
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 50.0f;
    int maxFixedStepsPerFrame = 8;
    uint64_t frameCount = 0;
};

// A subsystem that takes part in the frame.
class System {
public:
    virtual ~System() = default;
    // First in the frame, once time has advanced: before the pointer, physics and updates.
    virtual void BeginFrame(World&) {}
    virtual void FixedStep(World&, float /*dt*/) {}
    virtual void EndFrame(World&) {}
};

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine r, std::string_view name, const Time& time);
    void Stop(RoutineHandle h);
    void StopNamed(Component& owner, std::string_view name);
    void StopAll(Component& owner);
    bool Running(RoutineHandle h) const;
    bool RunningNamed(const Component& owner, std::string_view name) const;
    void ResumeAll(const Time& time);
    size_t Count() const { return live_; }
    void Clear();

private:
    struct Slot {
        uint64_t id;
        Component* owner;
        std::string name;
        Routine::Handle h;
        double wakeAt;
        uint64_t wakeFrame;
        bool realTime;
        bool running;
        bool dead;
    };
    void Step(size_t index, const Time& time);
    void Kill(Slot& s);
    bool Ready(const Slot& s, const Time& time) const;
    Slot* FindSlot(uint64_t id);
    const Slot* FindSlot(uint64_t id) const;
    std::vector<Slot> slots_;
    uint64_t nextId_ = 1;
    size_t live_ = 0;
    int depth_ = 0;  // nesting of Step calls; compaction waits for 0
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game code talks to through its statics.
    static World* Current();
    void MakeCurrent();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& CreateObject(std::string name, GameObject& parent) { return CreateObject(std::move(name), &parent.transform()); }
    // Destroyed at the end of the frame (at once outside a frame).
    void Destroy(GameObject& obj);

    // Runs one frame of dt seconds (real time; game time advances by dt * timeScale).
    void Frame(double dt);
    bool InFrame() const { return inFrame_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }

    const PointerState& pointer() const { return pointer_; }
    void SetPointerDevice(PointerDevice* d) { pointerDevice_ = d; }
    AppServices& services() { return *services_; }
    // Not owned; must outlive the world. Headless services are the default.
    void SetServices(AppServices* s) { services_ = s ? s : &headlessServices_; }
    HeadlessServices& headlessServices() { return headlessServices_; }

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Root objects in creation order.
    std::vector<GameObject*> Roots() const;
    // The first root of that name, or a path "root/child/...".
    GameObject* Find(std::string_view path) const;
    // First object of that name anywhere (active ones only unless asked).
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;

    // Every component of the type in the scene, in the stable order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (c->destroyed_) continue;
            if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    size_t ObjectCount() const { return objects_.size(); }
    size_t ComponentCount() const { return components_.size(); }

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    void MarkLiveDirty() { liveDirty_ = true; }
    void RebuildLive();
    void FlushDestroyed();
    void DestroyNow(GameObject& obj);

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    PointerState pointer_;
    PointerDevice* pointerDevice_ = nullptr;
    HeadlessServices headlessServices_;
    AppServices* services_ = &headlessServices_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> components_;                // stable order
    std::vector<Component*> live_;
    std::vector<GameObject*> pendingDestroy_;
    uint64_t nextSeq_ = 1;
    double fixedAccumulator_ = 0;
    bool liveDirty_ = true;
    bool inFrame_ = false;
};

}  // namespace engine
