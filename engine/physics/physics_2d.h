// The 2D physics world of a scene (Box2D underneath). One per World, made on
// first use by Physics2D::Of; the World steps it at its fixed rate and owns it
// until after every object is gone.
//
// Each step: transforms moved by game code are taken over, the world steps,
// dynamic and kinematic bodies write their pose back to their transforms, and
// trigger contacts that began or ended are delivered (exits first, then
// enters, each in collider creation order).
//
// Contacts are judged at the poses the bodies have when a step begins (moves
// by game code already taken in), so a move by game code reports after that
// very step, and a move by velocity one step after the pose shows it.
//
// Queries take in every change made since the last step before they look, so
// a collider is found right after it is created, enabled or moved. Queries see
// triggers too. The static forms work on World::Current().
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public System {
public:
    static constexpr int kAllLayers = -1;
    // Every layer but 2 ("Ignore Raycast").
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The world's physics, made on first use.
    static Physics2D& Of(World& world);
    // Without making one.
    static Physics2D* Find(World& world) { return world.GetSystem<Physics2D>(); }

    Vec2 Gravity() const;  // (0, -9.81) to begin with
    void SetGravity(Vec2 g);
    // Continuous collision of dynamic bodies against static ones (stops fast
    // bodies tunnelling through thin walls); off to begin with.
    bool Continuous() const;
    void SetContinuous(bool on);

    // The collider containing the point: the one nearest the camera (lowest
    // world z); on a tie the one created first.
    Collider2D* QueryPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
    // Every collider overlapping the circle, in creation order.
    std::vector<Collider2D*> QueryCircle(Vec2 center, float radius, int layerMask = kDefaultRaycastLayers);
    // The first collider along the ray within the distance. A ray that starts
    // inside a collider (or has no direction) hits what contains its origin,
    // at distance 0, as QueryPoint chooses it.
    RaycastHit2D CastRay(Vec2 origin, Vec2 direction, float distance, int layerMask = kDefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     int layerMask = kDefaultRaycastLayers);
    // The first of OverlapCircleAll.
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kDefaultRaycastLayers);
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e30f,
                                int layerMask = kDefaultRaycastLayers);

    // Takes in moved transforms and changed colliders and bodies now.
    void SyncTransforms();

    void FixedStep(World& world, float dt) override;

    // Whether a trigger contact between the two is in place (entered, not yet exited).
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    int StepCount() const { return steps_; }
    int BodyCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class Listener;
    struct PairState {
        Collider2D* a;  // the one created first
        Collider2D* b;
        int touching;   // fixture pairs overlapping now
        bool reported;  // enter delivered, exit not yet
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Event {
        Collider2D* a;
        Collider2D* b;
        bool enter;
    };

    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void ForgetCollider(Collider2D& c, bool deliverExits);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void ForgetBody(Rigidbody2D& rb);
    void Bind(Component& c);
    void Unbind(Component& c);

    void EnsureBody(Rigidbody2D& rb);
    void ApplyBodySettings(Rigidbody2D& rb);
    void ApplyMass(Rigidbody2D& rb);
    void Attach(Collider2D& c);  // to the nearest live rigid body, or a static body of its own
    void Detach(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void UpdateShape(Collider2D& c);
    Rigidbody2D* FindOwner(Collider2D& c) const;
    void WriteBack(Rigidbody2D& rb, float dt);
    void Deliver();
    void Notify(Collider2D& self, Collider2D& other, bool enter);
    // In the world on a simulated body: able to take part in contacts.
    bool Sensing(const Collider2D& c) const;

    void OnBegin(Collider2D* a, Collider2D* b);
    void OnEnd(Collider2D* a, Collider2D* b);

    World& world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> b2_;
    std::vector<Collider2D*> colliders_;  // in the world, creation order
    std::vector<Rigidbody2D*> bodies_;    // in the world
    std::vector<Component*> bound_;       // everything that points at this system
    std::map<PairKey, PairState> pairs_;
    std::vector<Event> events_;
    bool structureDirty_ = true;
    bool pairsDirty_ = false;
    bool stepping_ = false;
    bool delivering_ = false;
    int steps_ = 0;
};

}  // namespace engine
