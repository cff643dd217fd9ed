/*
 * Measures the 2D physics on one crowded scene in three ways: stepping bodies that move by their
 * own velocity, stepping bodies whose transforms are set from outside, and point queries.
 * BuildScene makes the scene for all three and returns the bodies in creation order. The
 * benchmarks call the physics directly, so the rest of a world frame is not in the numbers.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

// Gives trigger events a receiver with almost no work of its own, so delivering them is part of
// the measured step.
struct Counter : engine::Component {
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++exits; }
};

constexpr float kArena = 20;  // half width of the walled square

void Wall(engine::World& w, engine::Vec2 pos, engine::Vec2 size) {
    auto& o = w.CreateObject("wall");
    o.transform().SetPosition({pos.x, pos.y, 0});
    o.AddComponent<engine::BoxCollider2D>().size = size;
}

// 200 solid balls with trigger-sensing in a walled arena and 50 trigger zones.
std::vector<engine::Rigidbody2D*> BuildScene(engine::World& world, engine::RigidbodyType2D type) {
    // All placements and speeds come from this one generator in sequence, so adding, removing or
    // reordering a draw changes everything placed after it.
    auto& rnd = world.random();
    // Walls are one unit thick and centred on the arena's edge, so their inner faces are at 19.5.
    // Balls start at most 18.3 out, radius included, and so begin clear of them.
    Wall(world, {0, -kArena}, {2 * kArena, 1});
    Wall(world, {0, kArena}, {2 * kArena, 1});
    Wall(world, {-kArena, 0}, {1, 2 * kArena});
    Wall(world, {kArena, 0}, {1, 2 * kArena});
    for (int i = 0; i < 50; ++i) {
        auto& z = world.CreateObject("zone");
        z.transform().SetPosition({rnd.Range(-15.0f, 15.0f), rnd.Range(-15.0f, 15.0f), 0});
        auto& c = z.AddComponent<engine::BoxCollider2D>();
        c.size = {2, 2};
        c.isTrigger = true;
        z.AddComponent<Counter>();
    }
    std::vector<engine::Rigidbody2D*> bodies;
    for (int i = 0; i < 200; ++i) {
        auto& b = world.CreateObject("ball");
        b.transform().SetPosition({rnd.Range(-18.0f, 18.0f), rnd.Range(-18.0f, 18.0f), 0});
        b.AddComponent<engine::CircleCollider2D>().radius = 0.3f;
        b.AddComponent<Counter>();
        auto& rb = b.AddComponent<engine::Rigidbody2D>();
        rb.SetBodyType(type);
        // Without gravity the balls stay spread out and do not pile up on the bottom wall.
        rb.SetGravityScale(0);
        rb.SetVelocity({rnd.Range(-4.0f, 4.0f), rnd.Range(-4.0f, 4.0f)});
        bodies.push_back(&rb);
    }
    return bodies;
}

void BM_PhysicsStep200Bodies50Triggers(benchmark::State& state) {
    engine::World world;
    BuildScene(world, engine::RigidbodyType2D::Dynamic);
    auto& physics = engine::Physics2D::Of(world);
    // 50 steps of 0.02 s let one second pass before timing.
    for (int i = 0; i < 50; ++i) physics.FixedStep(world, 0.02f);  // past the first contacts
    for (auto _ : state) physics.FixedStep(world, 0.02f);
}
BENCHMARK(BM_PhysicsStep200Bodies50Triggers)->Unit(benchmark::kMicrosecond);

// The same scene moved by game code: 200 transforms set before every step.
void BM_PhysicsStep200TransformMovedBodies(benchmark::State& state) {
    engine::World world;
    auto bodies = BuildScene(world, engine::RigidbodyType2D::Kinematic);
    auto& physics = engine::Physics2D::Of(world);
    std::vector<engine::Vec2> vel;
    for (auto* rb : bodies) {
        // The speeds are kept here and cleared on the bodies, so that only the transform writes
        // below move them; otherwise each step would add the body's own motion.
        vel.push_back(rb->Velocity());
        rb->SetVelocity({});
    }
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < bodies.size(); ++i) {
            auto& tr = bodies[i]->transform();
            const engine::Vec3 p = tr.Position();
            // Motion runs forward for 4 s and back for 4 s: at speed 3 a body goes 12 units out
            // and returns. This keeps the scene's density about the same however long the run
            // lasts.
            const float dir = std::fmod(t, 8.0f) < 4.0f ? 1.0f : -1.0f;
            tr.SetPosition({p.x + vel[i].x * 0.02f * dir, p.y + vel[i].y * 0.02f * dir, 0});
        }
        physics.FixedStep(world, 0.02f);
    }
}
BENCHMARK(BM_PhysicsStep200TransformMovedBodies)->Unit(benchmark::kMicrosecond);

void BM_PhysicsOverlapPoint(benchmark::State& state) {
    engine::World world;
    BuildScene(world, engine::RigidbodyType2D::Dynamic);
    auto& physics = engine::Physics2D::Of(world);
    // One step runs before the queries and outside the timing.
    physics.FixedStep(world, 0.02f);
    float x = -15;
    for (auto _ : state) {
        // Walks the query point along y = 0.5 in steps of 0.37, about 82 points per sweep, so the
        // result is not that of one lucky spot.
        x = x > 15 ? -15 : x + 0.37f;
        benchmark::DoNotOptimize(physics.QueryPoint({x, 0.5f}));
    }
}
BENCHMARK(BM_PhysicsOverlapPoint)->Unit(benchmark::kNanosecond);

}  // namespace
