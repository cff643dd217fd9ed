/*
 * Runs a Box2D world behind the engine's colliders and rigid bodies. SyncTransforms carries pose,
 * parent and shape changes into Box2D before a step or query; FixedStep then steps the world,
 * writes the resulting poses back to the transforms and calls Deliver. The contact listener only
 * counts touching fixture pairs for each pair of colliders, and Deliver turns those counts into
 * enter and exit calls after the step, when game code may change the world again. Adding a
 * collider or a body only marks work to do; the Box2D side is built at the next sync.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Kinematic bodies are Box2D dynamic bodies (a contact needs one) that are too
// heavy to be pushed; their pose is reset to their own motion after each step.
constexpr float kKinematicMass = 1e6f;
// Shapes that differ by less than this are the same shape.
constexpr float kShapeTolerance = 1e-4f;
// Box2D's polygon setup welds near points itself and fails when fewer than three are left, so they
// are merged here first, at a wider distance.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;
constexpr float kMinRadius = 1e-4f;
// CastRay cuts longer distances to this, so that an infinite one still gives Box2D a finite end
// point.
constexpr float kMaxRayLength = 1e6f;

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 V2(b2Vec2 v) {
    return {v.x, v.y};
}
float ZRadians(const Transform& t) {
    // Angles above 180 go to the negative side: 270 becomes -90, about -1.571 radians.
    float a = t.EulerZ();
    if (a > 180.0f) a -= 360.0f;
    return a * mathf::kDeg2Rad;
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
// Null for a collider's own static body: Attach leaves its user data unset.
Rigidbody2D* BodyOf(b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}

// The Box2D type alone is not enough, as kinematic bodies are dynamic there too; the engine's own
// type decides.
bool PushesBack(b2Body* b) {
    const Rigidbody2D* rb = BodyOf(b);
    return b->GetType() == b2_dynamicBody && rb && rb->BodyType() == RigidbodyType2D::Dynamic;
}

// Folds the addresses of all ancestors, nearest first, into one number, so a reparent at any level
// above shows as a different value. The transform itself is not part of it, and a root gives the
// bare start value.
uint64_t ChainHash(const Transform& t) {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
    return h;
}

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Convex hull with near points welded, counter-clockwise; empty when too thin for Box2D.
std::vector<Vec2> Hull(std::vector<Vec2> pts) {
    // The two hull passes below depend on this order, by x and then by y.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> uniq;
    for (Vec2 p : pts) {
        bool near = false;
        for (Vec2 q : uniq)
            if ((p - q).SqrMagnitude() < kWeld * kWeld) near = true;
        if (!near) uniq.push_back(p);
    }
    if (uniq.size() < 3) return {};
    // Room for both passes: at most n points on the way out and n - 1 on the way back.
    std::vector<Vec2> h(uniq.size() * 2);
    size_t k = 0;
    // Lower side, left to right. A point that makes no left turn is popped, so points on a
    // straight edge go too.
    for (size_t i = 0; i < uniq.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], uniq[i]) <= 0) --k;
        h[k++] = uniq[i];
    }
    // Upper side, right to left; t keeps this pass from popping the finished lower side.
    for (size_t i = uniq.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], uniq[i - 1]) <= 0) --k;
        h[k++] = uniq[i - 1];
    }
    // The last point pushed is the first one again. A unit square ends with k = 5 and keeps 4
    // corners.
    h.resize(k - 1);
    if (h.size() < 3 || SignedArea(h) < kMinArea) return {};
    return h;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a vertex that only
// touches a candidate ear still blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Splits a simple polygon into convex pieces of at most the Box2D vertex limit.
void ConvexPieces(std::vector<Vec2> pts, std::vector<std::vector<Vec2>>& out) {
    std::vector<Vec2> clean;
    // Only neighbours along the outline are merged; the loop after this does the same across the
    // seam, where an outline may repeat its first point.
    for (Vec2 p : pts)
        if (clean.empty() || (p - clean.back()).SqrMagnitude() >= kWeld * kWeld) clean.push_back(p);
    while (clean.size() > 1 && (clean.front() - clean.back()).SqrMagnitude() < kWeld * kWeld)
        clean.pop_back();
    if (clean.size() < 3) return;
    // The turn tests below read a positive cross product as a convex corner, which holds only for
    // counter-clockwise order.
    if (SignedArea(clean) < 0) std::reverse(clean.begin(), clean.end());
    const size_t n = clean.size();
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        if (Cross(clean[i], clean[(i + 1) % n], clean[(i + 2) % n]) < -1e-6f) convex = false;
    if (convex) {
        if (n <= static_cast<size_t>(b2_maxPolygonVertices)) {
            out.push_back(std::move(clean));
            return;
        }
        // A fan of pieces that share the first vertex.
        for (size_t k = 1; k + 1 < n; k += b2_maxPolygonVertices - 2) {
            // With a limit of 8, k moves on by 6. Ten vertices give 0..7 and then 0, 7, 8, 9; the
            // pieces share the edge from 0 to 7, so no gap is left between them.
            std::vector<Vec2> piece{clean[0]};
            for (size_t j = k; j < n && j <= k + b2_maxPolygonVertices - 2; ++j) piece.push_back(clean[j]);
            out.push_back(std::move(piece));
        }
        return;
    }
    // Ear clipping; a self-crossing outline keeps the pieces found before it stalls.
    std::vector<Vec2> ring = clean;
    // Each clipped ear takes one vertex away, so an L with 6 corners gives 3 ears and the final
    // triangle, 4 pieces in all.
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            const Vec2 a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            // A reflex or flat corner cannot be an ear.
            if (Cross(a, b, c) <= 1e-7f) continue;
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                // Another vertex inside means the cut from a to c could leave the polygon.
                if (InTriangle(ring[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            // Removing b makes the edge from a to c part of the remaining outline.
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: drop a straight-line vertex, or give up on a crossing outline.
        bool dropped = false;
        for (size_t i = 0; i < m && !dropped; ++i) {
            if (std::fabs(Cross(ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m])) <= 1e-7f) {
                ring.erase(ring.begin() + static_cast<long>(i));
                dropped = true;
            }
        }
        if (!dropped) return;
    }
    if (ring.size() == 3) out.push_back(ring);
}

// Outlines are compared vertex by vertex in order, so the same polygon started at another corner
// counts as different, which merely costs a rebuild.
bool SameShape(bool circleA, Vec2 ca, float ra, const std::vector<Vec2>& pa, bool circleB, Vec2 cb, float rb,
               const std::vector<Vec2>& pb) {
    if (circleA != circleB) return false;
    if (circleA)
        return (ca - cb).SqrMagnitude() <= kShapeTolerance * kShapeTolerance &&
               std::fabs(ra - rb) <= kShapeTolerance;
    if (pa.size() != pb.size()) return false;
    for (size_t i = 0; i < pa.size(); ++i)
        if ((pa[i] - pb[i]).SqrMagnitude() > kShapeTolerance * kShapeTolerance) return false;
    return true;
}

}  // namespace

// ------------------------------------------------------------------ listener

class Physics2D::Listener : public b2ContactListener {
public:
    explicit Listener(Physics2D& p) : p_(p) {}
    // Pairs without a sensor are left to the solver. UpdateShape builds new fixtures when
    // isTrigger changes, so a fixture keeps its sensor flag for life and a contact's begin and end
    // pass the same test.
    void BeginContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
            p_.OnBegin(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
    }
    // Box2D calls this outside a step as well, when a touching fixture or body is destroyed or a
    // body is disabled.
    void EndContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
            p_.OnEnd(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
    }
    // Solid contacts push only where a dynamic body takes part.
    void PreSolve(b2Contact* c, const b2Manifold*) override {
        // Disabling a contact lasts for one step only, so the choice is made again at each call.
        if (!PushesBack(c->GetFixtureA()->GetBody()) && !PushesBack(c->GetFixtureB()->GetBody()))
            c->SetEnabled(false);
    }

private:
    Physics2D& p_;
};

// ------------------------------------------------------------------ system

Physics2D::Physics2D(World& world)
    : world_(world),
      listener_(std::make_unique<Listener>(*this)),
      b2_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    // Bodies that game code moves by their transform must keep reporting contacts.
    b2_->SetAllowSleeping(false);
    // Discrete like the engine the game was tuned on; fast small bodies may opt in.
    b2_->SetContinuousPhysics(false);
    b2_->SetContactListener(listener_.get());
}

Physics2D::~Physics2D() {
    // The world removes its objects first; this only guards against components that outlive it.
    for (Component* c : bound_) {
        if (auto* col = dynamic_cast<Collider2D*>(c)) {
            // With physics_ null, the collider's OnDisable, OnDestroy and destructor skip this
            // world.
            col->physics_ = nullptr;
            col->body_ = nullptr;
            col->attached_ = nullptr;
            col->fixtures_.clear();
            col->inWorld_ = false;
        } else if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) {
            rb->physics_ = nullptr;
            rb->body_ = nullptr;
            rb->colliders_.clear();
            rb->inWorld_ = false;
        }
    }
    // The listener is taken off first, so that tearing the world down cannot call into it.
    b2_->SetContactListener(nullptr);
    b2_.reset();
}

Physics2D& Physics2D::Of(World& world) {
    // The system is added on first use; later calls find the same one.
    if (auto* p = world.GetSystem<Physics2D>()) return *p;
    return world.AddSystem<Physics2D>(world);
}

Vec2 Physics2D::Gravity() const {
    return V2(b2_->GetGravity());
}
void Physics2D::SetGravity(Vec2 g) {
    b2_->SetGravity(B2(g));
}
bool Physics2D::Continuous() const {
    return b2_->GetContinuousPhysics();
}
void Physics2D::SetContinuous(bool on) {
    b2_->SetContinuousPhysics(on);
}
int Physics2D::BodyCount() const {
    return b2_->GetBodyCount();
}

// bound_ holds components whether or not they are enabled, and ForgetCollider uses it to tell
// which colliders still exist.
void Physics2D::Bind(Component& c) {
    bound_.push_back(&c);
}
void Physics2D::Unbind(Component& c) {
    auto it = std::find(bound_.begin(), bound_.end(), &c);
    if (it != bound_.end()) bound_.erase(it);
}

// ------------------------------------------------------------------ membership

void Physics2D::AddCollider(Collider2D& c) {
    if (c.inWorld_) return;
    c.inWorld_ = true;
    c.attachDirty_ = c.shapeDirty_ = true;
    // The list stays sorted by serial, so a sync visits colliders in creation order, whatever
    // order they were enabled in.
    auto it =
        std::lower_bound(colliders_.begin(), colliders_.end(), &c,
                         [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
    colliders_.insert(it, &c);
}

void Physics2D::RemoveCollider(Collider2D& c) {
    if (!c.inWorld_) return;
    // Destroying the fixtures makes Box2D end their contacts, which lowers the counts in pairs_.
    // The pairs themselves stay until the next Deliver, so a collider that is back and touching by
    // then causes no event.
    Detach(c);
    c.inWorld_ = false;
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    if (it != colliders_.end()) colliders_.erase(it);
}

void Physics2D::ForgetCollider(Collider2D& c, bool deliverExits) {
    // This comes before the pairs are erased, so the contact ends it sets off still find their
    // entries.
    RemoveCollider(c);
    std::vector<std::pair<Collider2D*, Collider2D*>> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            // Exits are copied out first because their handlers run game code that may change
            // pairs_. A pair whose enter was never reported gets no exit.
            if (it->second.reported && deliverExits) exits.emplace_back(it->second.a, it->second.b);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Deliver may be in the middle of this list, so entries are blanked in place rather than
    // erased.
    for (Event& e : events_)
        if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
    // Its contacts cannot wait for the next step: it will not exist then.
    auto alive = [this](Collider2D* x) { return std::find(bound_.begin(), bound_.end(), x) != bound_.end(); };
    // A handler may destroy a collider that a later entry names, so each pointer is looked up in
    // bound_ before it is read.
    for (auto& [a, b] : exits) {
        Collider2D* other = a == &c ? b : a;
        if (alive(other) && Sensing(*other)) Notify(*other, c, false);
    }
}

void Physics2D::AddBody(Rigidbody2D& rb) {
    if (rb.inWorld_) return;
    rb.inWorld_ = true;
    bodies_.push_back(&rb);
    // The new body may be nearer to some colliders than their present one, so the next sync looks
    // up the owner of each collider again.
    structureDirty_ = true;
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.inWorld_) return;
    rb.inWorld_ = false;
    if (rb.body_) {
        // A dynamic body's velocity lives in Box2D. It is saved here so that EnsureBody can give
        // it to the next body; for a kinematic one velocity_ is already the source.
        if (rb.type_ == RigidbodyType2D::Dynamic) {
            rb.velocity_ = V2(rb.body_->GetLinearVelocity());
            rb.angularVelocity_ = rb.body_->GetAngularVelocity() * mathf::kRad2Deg;
        }
        // The colliders stay registered but lose their body, and the next sync attaches them to
        // another owner or to a static body of their own.
        for (Collider2D* c : rb.colliders_) {
            c->fixtures_.clear();  // destroyed with the body
            c->body_ = nullptr;
            c->attached_ = nullptr;
            c->haveBuilt_ = false;
            c->attachDirty_ = c->shapeDirty_ = true;
        }
        rb.colliders_.clear();
        b2Body* b = rb.body_;
        rb.body_ = nullptr;
        b2_->DestroyBody(b);
    }
    auto it = std::find(bodies_.begin(), bodies_.end(), &rb);
    if (it != bodies_.end()) bodies_.erase(it);
    structureDirty_ = true;
}

void Physics2D::ForgetBody(Rigidbody2D& rb) {
    RemoveBody(rb);
}

// ------------------------------------------------------------------ bodies

void Physics2D::EnsureBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    Transform& t = rb.transform();
    const Vec3 p = t.Position();
    const float a = ZRadians(t);
    b2BodyDef def;
    // Kinematic bodies become Box2D dynamic ones here, which is why their gravity scale is forced
    // to 0 below.
    def.type = rb.type_ == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    def.position = b2Vec2(p.x, p.y);
    def.angle = a;
    if (rb.type_ != RigidbodyType2D::Static) {
        def.linearVelocity = B2(rb.velocity_);
        // The engine counts angles in degrees, Box2D in radians.
        def.angularVelocity = rb.angularVelocity_ * mathf::kDeg2Rad;
    }
    def.enabled = rb.simulated_;
    def.fixedRotation = rb.freezeRotation_;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.type_ == RigidbodyType2D::Dynamic ? rb.gravityScale_ : 0.0f;
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = b2_->CreateBody(&def);
    // The pose just used is noted as seen, so the next sync does not take it for a move by game
    // code.
    rb.seenStamp_ = t.PoseStamp();
    rb.lastPosition_ = {p.x, p.y};
    rb.lastAngle_ = a;
    ApplyMass(rb);
}

void Physics2D::ApplyBodySettings(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    // Nothing is lost without a body: EnsureBody reads the same fields when it makes one.
    if (!b) return;
    const b2BodyType want = rb.type_ == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    if (b->GetType() != want) b->SetType(want);
    b->SetGravityScale(rb.type_ == RigidbodyType2D::Dynamic ? rb.gravityScale_ : 0.0f);
    b->SetFixedRotation(rb.freezeRotation_);
    // A dynamic body keeps the velocity the solver gave it, since velocity_ may be out of date.
    if (rb.type_ == RigidbodyType2D::Kinematic) {
        b->SetLinearVelocity(B2(rb.velocity_));
        b->SetAngularVelocity(rb.angularVelocity_ * mathf::kDeg2Rad);
    }
    if (b->IsEnabled() != rb.simulated_) b->SetEnabled(rb.simulated_);
    // Last, because changing the type or the fixed rotation makes Box2D work the mass out again
    // from the fixtures.
    ApplyMass(rb);
}

void Physics2D::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures, which have density 1, so that the centre of mass and the
    // inertia fit the present shapes.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const float target = rb.type_ == RigidbodyType2D::Kinematic ? kKinematicMass : rb.mass_;
    if (md.mass > 0) {
        // Inertia grows in step with mass: shapes of area 2 weigh 2, so a target of 10 multiplies
        // the inertia by 5.
        md.I *= target / md.mass;
        md.mass = target;
    } else {
        md.mass = target;
    }
    b->SetMassData(&md);
}

// Moves the transform to where the step left the body, and records that pose as seen so that the
// next sync does not send it back.
void Physics2D::WriteBack(Rigidbody2D& rb, float dt) {
    b2Body* b = rb.body_;
    if (!b || !b->IsEnabled() || rb.type_ == RigidbodyType2D::Static) return;
    b2Vec2 p;
    float a;
    if (rb.type_ == RigidbodyType2D::Kinematic) {
        // Its own motion exactly, whatever the solver made of the contacts.
        p = B2(rb.lastPosition_ + rb.velocity_ * dt);
        a = rb.lastAngle_ + rb.angularVelocity_ * mathf::kDeg2Rad * dt;
        const b2Vec2 now = b->GetPosition();
        if (now.x != p.x || now.y != p.y || b->GetAngle() != a) b->SetTransform(p, a);
        // Contacts may have changed the velocity during the step, so it is set again.
        b->SetLinearVelocity(B2(rb.velocity_));
        b->SetAngularVelocity(rb.angularVelocity_ * mathf::kDeg2Rad);
    } else {
        p = b->GetPosition();
        a = b->GetAngle();
    }
    // A body that did not move leaves its transform untouched.
    if (p.x == rb.lastPosition_.x && p.y == rb.lastPosition_.y && a == rb.lastAngle_) return;
    Transform& t = rb.transform();
    const Vec3 cur = t.Position();
    // Physics knows only x and y; z stays as the game set it.
    t.SetPosition({p.x, p.y, cur.z});
    // Only the change in angle is applied, so a tilt about the other axes is kept.
    if (a != rb.lastAngle_)
        t.SetRotation((Quat::EulerZ((a - rb.lastAngle_) * mathf::kRad2Deg) * t.Rotation()).Normalized());
    t.Position();  // settle the cached pose before its stamp is taken as seen
    rb.seenStamp_ = t.PoseStamp();
    rb.lastPosition_ = V2(p);
    rb.lastAngle_ = a;
    // The step ran no game code, so the attached shapes are as the last sync left them.
    for (Collider2D* c : rb.colliders_) {
        c->transform().Position();
        c->seenStamp_ = c->transform().PoseStamp();
    }
}

// ------------------------------------------------------------------ colliders

Rigidbody2D* Physics2D::FindOwner(Collider2D& c) const {
    // The search starts at the collider's own object, so a body there wins over one higher up.
    // Bodies that are not in this world are passed over.
    for (Transform* t = &c.transform(); t; t = t->Parent()) {
        for (const auto& comp : t->gameObject().Components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
            if (rb && rb->inWorld_ && rb->physics_ == this) return rb;
        }
    }
    return nullptr;
}

void Physics2D::DestroyFixtures(Collider2D& c) {
    if (c.body_)
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
    // Without this, UpdateShape could find the outline unchanged and leave the collider with no
    // fixtures.
    c.haveBuilt_ = false;
}

void Physics2D::Detach(Collider2D& c) {
    // The fixtures go first, while body_ still points to the body that holds them.
    DestroyFixtures(c);
    // Only a static body made for this collider is destroyed; a rigid body belongs to its
    // component.
    if (c.ownsBody_ && c.body_) b2_->DestroyBody(c.body_);
    c.ownsBody_ = false;
    c.body_ = nullptr;
    if (Rigidbody2D* rb = c.attached_) {
        auto it = std::find(rb->colliders_.begin(), rb->colliders_.end(), &c);
        if (it != rb->colliders_.end()) rb->colliders_.erase(it);
        // The body has lost fixtures, so its centre and inertia are worked out again.
        ApplyMass(*rb);
    }
    c.attached_ = nullptr;
    c.attachDirty_ = c.shapeDirty_ = true;
}

void Physics2D::Attach(Collider2D& c) {
    Rigidbody2D* owner = FindOwner(c);
    // After a structure change each collider comes through here; one whose owner is the same keeps
    // its fixtures and contacts.
    if (c.body_ && owner == c.attached_) return;
    Detach(c);
    if (owner) {
        EnsureBody(*owner);
        c.body_ = owner->body_;
        c.attached_ = owner;
        owner->colliders_.push_back(&c);
    } else {
        Transform& t = c.transform();
        const Vec3 p = t.Position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = b2Vec2(p.x, p.y);
        def.angle = ZRadians(t);
        c.body_ = b2_->CreateBody(&def);
        c.ownsBody_ = true;
    }
    // Outlines are stored in the body's frame, so a different body means building them again.
    c.shapeDirty_ = true;
}

void Physics2D::UpdateShape(Collider2D& c) {
    // The current values are noted before the early returns, so a change is handled once even when
    // nothing is built.
    c.RememberShape();
    c.appliedTrigger_ = c.isTrigger;
    c.appliedOffset_ = c.offset;
    c.shapeDirty_ = false;
    if (!c.body_) return;
    Transform& own = c.transform();
    // A static body of its own follows the collider's transform here; a rigid body was already
    // placed by SyncTransforms.
    if (c.ownsBody_) {
        const Vec3 p = own.Position();
        const float a = ZRadians(own);
        const b2Vec2 bp = c.body_->GetPosition();
        if (bp.x != p.x || bp.y != p.y || c.body_->GetAngle() != a)
            c.body_->SetTransform(b2Vec2(p.x, p.y), a);
    }
    const b2Vec2 bp = c.body_->GetPosition();
    const float ba = c.body_->GetAngle();
    const float cs = std::cos(ba), sn = std::sin(ba);
    // Goes from the collider's space to the world, then into the body's frame by taking off its
    // position and turning back by its angle. With the body at (3,0) turned by 90 degrees, world
    // point (3,2) becomes (2,0).
    auto toBody = [&](Vec2 local) {
        const Vec3 w = own.TransformPoint(Vec3(local.x, local.y, 0));
        const float dx = w.x - bp.x, dy = w.y - bp.y;
        return Vec2{cs * dx + sn * dy, -sn * dx + cs * dy};
    };
    Collider2D::LocalShape shape;
    c.GetLocalShape(shape);
    if (shape.circle) {
        const Vec3 s = own.LossyScale();
        shape.center = toBody(shape.center);
        // A circle cannot turn into an ellipse, so the larger scale counts: radius 0.5 at scale
        // (2,-3) gives 1.5.
        shape.radius *= std::max(std::fabs(s.x), std::fabs(s.y));
    } else {
        for (Vec2& p : shape.points) p = toBody(p);
    }
    // A collider that moves along with its rigid body ends up with the same outline in the body's
    // frame, within the tolerance. Stopping here keeps its fixtures and their contacts.
    if (c.haveBuilt_ && c.builtTrigger_ == c.isTrigger &&
        SameShape(shape.circle, shape.center, shape.radius, shape.points, c.built_.circle, c.built_.center,
                  c.built_.radius, c.built_.points))
        return;
    DestroyFixtures(c);
    b2FixtureDef fd;
    // Density only shapes the centre and inertia; ApplyMass sets the real mass.
    fd.density = 1;
    fd.friction = 0.4f;
    fd.restitution = 0;
    fd.isSensor = c.isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    if (shape.circle) {
        // A smaller circle gets no fixture: the collider stays registered but touches nothing.
        if (shape.radius >= kMinRadius) {
            b2CircleShape circle;
            circle.m_p = B2(shape.center);
            circle.m_radius = shape.radius;
            fd.shape = &circle;
            c.fixtures_.push_back(c.body_->CreateFixture(&fd));
        }
    } else {
        std::vector<std::vector<Vec2>> pieces;
        ConvexPieces(shape.points, pieces);
        for (auto& piece : pieces) {
            // Slivers from the splitting come back empty and are skipped, so Box2D is not handed a
            // degenerate polygon.
            const std::vector<Vec2> hull = Hull(piece);
            if (hull.empty()) continue;
            b2Vec2 v[b2_maxPolygonVertices];
            const int n = static_cast<int>(std::min<size_t>(hull.size(), b2_maxPolygonVertices));
            for (int i = 0; i < n; ++i) v[i] = B2(hull[static_cast<size_t>(i)]);
            b2PolygonShape poly;
            poly.Set(v, n);
            fd.shape = &poly;
            c.fixtures_.push_back(c.body_->CreateFixture(&fd));
        }
    }
    // Stored even when no fixture came out, so an unusable outline is not tried again until it
    // changes.
    c.built_ = std::move(shape);
    c.builtTrigger_ = c.isTrigger;
    c.haveBuilt_ = true;
    // Adding a fixture makes Box2D work out the mass from density again, so the body's own mass
    // has to be put back.
    if (c.attached_) ApplyMass(*c.attached_);
}

void Physics2D::SyncTransforms() {
    // Box2D's bodies and fixtures cannot be changed in the middle of a step.
    if (stepping_) return;
    // Bodies come before colliders, because outlines are computed against the body's current pose.
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_) {
            EnsureBody(*rb);
            continue;
        }
        Transform& t = rb->transform();
        const uint64_t st = t.PoseStamp();
        if (st == rb->seenStamp_) continue;
        const Vec3 p = t.Position();
        const float a = ZRadians(t);
        // The body is placed again only when x, y or the angle differ from the pose last
        // exchanged.
        if (p.x != rb->lastPosition_.x || p.y != rb->lastPosition_.y || a != rb->lastAngle_) {
            rb->body_->SetTransform(b2Vec2(p.x, p.y), a);
            rb->lastPosition_ = {p.x, p.y};
            rb->lastAngle_ = a;
        }
        rb->seenStamp_ = st;
    }
    const bool all = structureDirty_;
    structureDirty_ = false;
    for (Collider2D* c : colliders_) {
        Transform& t = c->transform();
        const uint64_t st = t.PoseStamp();
        const bool moved = st != c->seenStamp_;
        if (all || moved) {
            // The parent chain is hashed only for colliders that moved or after a structure
            // change, so the walk up the hierarchy is skipped for the rest.
            const uint64_t h = ChainHash(t);
            if (all || h != c->chainHash_) c->attachDirty_ = true;
            c->chainHash_ = h;
        }
        if (c->attachDirty_) {
            c->attachDirty_ = false;
            Attach(*c);
        }
        // A move counts even for a collider on a rigid body, since it may have shifted or scaled
        // relative to that body; UpdateShape finds out whether the outline really changed.
        if (moved || c->shapeDirty_ || c->ShapeChanged() || c->isTrigger != c->appliedTrigger_ ||
            c->offset != c->appliedOffset_)
            UpdateShape(*c);
        c->seenStamp_ = st;
    }
}

// ------------------------------------------------------------------ stepping

void Physics2D::FixedStep(World&, float dt) {
    // A handler that runs a step from inside Deliver would disturb the event list in use, so the
    // call does nothing.
    if (stepping_ || delivering_) return;
    SyncTransforms();
    stepping_ = true;
    // Game code may have set velocity_ since the last step, so kinematic bodies get it afresh.
    for (Rigidbody2D* rb : bodies_) {
        if (rb->type_ != RigidbodyType2D::Kinematic || !rb->body_) continue;
        rb->body_->SetLinearVelocity(B2(rb->velocity_));
        rb->body_->SetAngularVelocity(rb->angularVelocity_ * mathf::kDeg2Rad);
    }
    // 8 velocity and 3 position iterations.
    b2_->Step(dt, 8, 3);
    stepping_ = false;
    for (size_t i = 0; i < bodies_.size(); ++i) WriteBack(*bodies_[i], dt);
    ++steps_;
    // After the write-back, so that handlers see the poses the step produced.
    Deliver();
}

void Physics2D::OnBegin(Collider2D* a, Collider2D* b) {
    if (!a || !b || a == b) return;
    // Lower serial first, so both orders of a pair share one entry.
    if (b->serial_ < a->serial_) std::swap(a, b);
    auto [it, fresh] = pairs_.try_emplace(PairKey{a->serial_, b->serial_}, PairState{a, b, 0, false});
    // Counts fixture pairs: a polygon of three pieces inside one zone can reach 3, and the
    // colliders part only when it is back to 0.
    ++it->second.touching;
    pairsDirty_ = true;
}

void Physics2D::OnEnd(Collider2D* a, Collider2D* b) {
    if (!a || !b || a == b) return;
    if (b->serial_ < a->serial_) std::swap(a, b);
    auto it = pairs_.find(PairKey{a->serial_, b->serial_});
    if (it == pairs_.end()) return;
    if (it->second.touching > 0) --it->second.touching;
    pairsDirty_ = true;
}

void Physics2D::Deliver() {
    if (!pairsDirty_) return;
    pairsDirty_ = false;
    events_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& s = it->second;
        // A new touch is reported as an enter, and a reported pair with no touches left as an
        // exit. Colliders that met and parted between two deliveries are dropped without an event.
        if (s.touching > 0) {
            if (!s.reported) {
                s.reported = true;
                events_.push_back({s.a, s.b, true});
            }
            ++it;
        } else {
            if (s.reported) events_.push_back({s.a, s.b, false});
            it = pairs_.erase(it);
        }
    }
    delivering_ = true;
    // Exits first: an object that moves from one zone into the next leaves before it arrives.
    for (int pass = 0; pass < 2; ++pass) {
        const bool enter = pass == 1;
        // Entries are read again by index at each use, because a handler may destroy a collider
        // and ForgetCollider then blanks its events.
        for (size_t i = 0; i < events_.size(); ++i) {
            if (events_[i].enter != enter || !events_[i].a) continue;
            // A side that switched itself off is not told that its contacts ended.
            if (enter || Sensing(*events_[i].a)) Notify(*events_[i].a, *events_[i].b, enter);
            // The first call may have destroyed either collider, which clears both pointers, so a
            // is tested again before b is used.
            if (events_[i].a && (enter || Sensing(*events_[i].b)))
                Notify(*events_[i].b, *events_[i].a, enter);
        }
    }
    events_.clear();
    delivering_ = false;
}

// A collider enabled again since the last sync has no body yet and counts as not sensing.
bool Physics2D::Sensing(const Collider2D& c) const {
    return c.inWorld_ && c.body_ && c.body_->IsEnabled();
}

void Physics2D::Notify(Collider2D& self, Collider2D& other, bool enter) {
    GameObject& go = self.gameObject();
    if (!go.ActiveInHierarchy()) return;
    const auto& comps = go.Components();
    // By index, with the size read each time, since a handler may add components and move the
    // array. Each component is tested just before its call, so one that an earlier handler
    // disabled is skipped.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter2D(other);
        else
            c->OnTriggerExit2D(other);
    }
}

// Answers from the events reported so far, not from present positions: a pair that has parted
// stays true until the next Deliver. Two solid colliders never count, as only pairs with a trigger
// are tracked.
bool Physics2D::AreTouching(const Collider2D& a, const Collider2D& b) const {
    const uint64_t x = std::min(a.serial_, b.serial_), y = std::max(a.serial_, b.serial_);
    auto it = pairs_.find(PairKey{x, y});
    return it != pairs_.end() && it->second.reported;
}

// ------------------------------------------------------------------ queries

Collider2D* Physics2D::QueryPoint(Vec2 point, int layerMask) {
    SyncTransforms();
    struct Cb : b2QueryCallback {
        b2Vec2 p;
        int mask;
        Collider2D* best = nullptr;
        float bestZ = 0;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // The box query only yields candidates; the exact test is made here. Returning true
            // goes on to the next fixture.
            if (!c || !Layers::InMask(c->Layer(), mask) || !f->TestPoint(p)) return true;
            const float z = c->transform().Position().z;
            // The lowest z wins, and the older collider on a tie, so the order in which Box2D
            // visits fixtures does not matter.
            if (!best || z < bestZ || (z == bestZ && c->Serial() < best->Serial())) {
                best = c;
                bestZ = z;
            }
            return true;
        }
    } cb;
    cb.p = B2(point);
    cb.mask = layerMask;
    b2AABB box;
    box.lowerBound = b2Vec2(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound = b2Vec2(point.x + 1e-4f, point.y + 1e-4f);
    b2_->QueryAABB(&cb, box);
    return cb.best;
}

std::vector<Collider2D*> Physics2D::QueryCircle(Vec2 center, float radius, int layerMask) {
    SyncTransforms();
    radius = std::max(radius, 0.0f);
    struct Cb : b2QueryCallback {
        b2CircleShape circle;
        b2Transform xf;
        int mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !Layers::InMask(c->Layer(), mask)) return true;
            // A collider made of several pieces is listed once.
            if (std::find(found.begin(), found.end(), c) != found.end()) return true;
            // Overlapping boxes are not enough: a shape near a corner of the circle's box may
            // still lie outside the circle.
            if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
                found.push_back(c);
            return true;
        }
    } cb;
    // The circle sits at the origin of its own frame, and xf carries it to the centre.
    cb.circle.m_p = b2Vec2(0, 0);
    cb.circle.m_radius = radius;
    cb.xf.Set(B2(center), 0);
    cb.mask = layerMask;
    b2AABB box;
    box.lowerBound = b2Vec2(center.x - radius - 1e-4f, center.y - radius - 1e-4f);
    box.upperBound = b2Vec2(center.x + radius + 1e-4f, center.y + radius + 1e-4f);
    b2_->QueryAABB(&cb, box);
    std::sort(cb.found.begin(), cb.found.end(),
              [](Collider2D* a, Collider2D* b) { return a->Serial() < b->Serial(); });
    // A member of a local object is not moved on return by itself, so the move is spelled out.
    return std::move(cb.found);
}

RaycastHit2D Physics2D::CastRay(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // Box2D's ray cast does not report a shape the ray starts inside, so that case is looked up
    // first. It also means a zero direction or distance still finds what lies at the origin.
    if (Collider2D* c = QueryPoint(origin, layerMask)) {
        hit.collider = c;
        hit.point = origin;
        hit.normal = -direction.Normalized();
        return hit;
    }
    const Vec2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is turned away too.
    if (dir.SqrMagnitude() == 0 || !(distance > 0)) return hit;
    distance = std::min(distance, kMaxRayLength);
    struct Cb : b2RayCastCallback {
        int mask;
        RaycastHit2D* hit;
        // Hits lie between 0 and 1, so the first one is always taken and the tie test never reads
        // an empty collider.
        float fraction = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float frac) override {
            Collider2D* c = ColliderOf(f);
            // -1 tells Box2D to ignore this fixture and leave the ray at its length.
            if (!c || !Layers::InMask(c->Layer(), mask)) return -1;
            if (frac < fraction || (frac == fraction && c->Serial() < hit->collider->Serial())) {
                fraction = frac;
                hit->collider = c;
                hit->point = V2(point);
                hit->normal = V2(normal);
            }
            // Shortens the ray to this hit, so farther fixtures drop out.
            return frac;
        }
    } cb;
    cb.mask = layerMask;
    cb.hit = &hit;
    b2_->RayCast(&cb, B2(origin), B2(origin + dir * distance));
    // The fraction is of the cut distance: 0.25 of a ray of 8 gives 2.
    if (hit.collider) hit.distance = cb.fraction * distance;
    return hit;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    World* w = World::Current();
    return w ? Of(*w).QueryPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    World* w = World::Current();
    return w ? Of(*w).QueryCircle(center, radius, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    // The front is the oldest collider in the circle, not the nearest.
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    World* w = World::Current();
    return w ? Of(*w).CastRay(origin, direction, distance, layerMask) : RaycastHit2D{};
}

}  // namespace engine
