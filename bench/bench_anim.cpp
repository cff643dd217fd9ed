/*
 * Times whole world frames for two animation loads: a screen of particle emitters, with and
 * without collecting their draw items, and a hundred animators that keep changing state. Each
 * benchmark builds its own world before the timed loop, and the particle ones also warm it up, so
 * that only steady frames are measured.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/world.h"

namespace {

// 20 looping emitters, each kept at 200 live particles (rate x lifetime), as a
// busy screen with snow, dust and sparkles would have.
void FillEmitters(engine::World& world) {
    for (int i = 0; i < 20; ++i) {
        auto& ps = world.CreateObject("fx").AddComponent<engine::ParticleEmitter>();
        ps.maxParticles = 200;
        ps.rateOverTime = 400;
        ps.lifetime = 0.5f;
        ps.spread = 90;
        ps.gravity = {0, -2};
        ps.rotationSpeed = {-90, 90};
        ps.sizeOverLife = engine::AnimationCurve::Linear(0, 1, 1, 0);
        ps.colorOverLife = engine::ColorGradient::FadeOut();
        // Odd emitters simulate in world space and even ones in local space, so both modes share
        // the cost.
        ps.space = i % 2 ? engine::SimulationSpace::World : engine::SimulationSpace::Local;
    }
    // One second of frames is two particle lifetimes, enough to reach the steady count before
    // timing.
    for (int f = 0; f < 60; ++f) world.Frame(1.0 / 60);
}

void BM_ParticleFrame20x200(benchmark::State& state) {
    engine::World world;
    FillEmitters(world);
    for (auto _ : state) world.Frame(1.0 / 60);
    // Counted after the timing and reported, so a change in load shows up beside the time; the
    // target is 20 x 200 = 4000.
    size_t live = 0;
    for (auto* ps : world.FindComponents<engine::ParticleEmitter>()) live += ps->Particles().size();
    state.counters["particles"] = static_cast<double>(live);
}
BENCHMARK(BM_ParticleFrame20x200)->Unit(benchmark::kMicrosecond);

void BM_ParticleFrameAndDraws20x200(benchmark::State& state) {
    engine::World world;
    FillEmitters(world);
    const auto emitters = world.FindComponents<engine::ParticleEmitter>();
    std::vector<engine::DrawItem> draws;
    // Room for more than the 4000 target particles; clear() keeps the capacity between frames.
    draws.reserve(4096);
    for (auto _ : state) {
        world.Frame(1.0 / 60);
        draws.clear();
        for (auto* ps : emitters) ps->CollectDraws(draws);
        benchmark::DoNotOptimize(draws.data());
    }
    state.counters["draws"] = static_cast<double>(draws.size());
}
BENCHMARK(BM_ParticleFrameAndDraws20x200)->Unit(benchmark::kMicrosecond);

void BM_AnimatorFrame100(benchmark::State& state) {
    engine::World world;
    // One controller is shared by all the animators; each keeps its own reference to it.
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("idle").With(engine::Motion::Bob(0.05f, 1.5f)).With(engine::Motion::Squash(0.03f, 1.5f));
    c->AddState("walk").With(engine::Motion::Hop(0.1f, 0.4f)).With(engine::Motion::Tilt(4, 0.8f));
    c->AddTransition("idle", "walk", "_walk");
    c->AddTransition("walk", "idle", "_idle");
    std::vector<engine::Animator*> anims;
    for (int i = 0; i < 100; ++i) {
        auto& a = world.CreateObject("a").AddComponent<engine::Animator>();
        a.SetController(c);
        anims.push_back(&a);
    }
    int n = 0;
    for (auto _ : state) {
        // One animator is triggered per frame, in turn. Number 5 gets "_walk" at n = 5 and "_idle"
        // at n = 105, so triggers keep alternating for it.
        anims[static_cast<size_t>(n % 100)]->SetTrigger(n % 200 < 100 ? "_walk" : "_idle");
        ++n;
        world.Frame(1.0 / 60);
    }
}
BENCHMARK(BM_AnimatorFrame100)->Unit(benchmark::kMicrosecond);

}  // namespace
