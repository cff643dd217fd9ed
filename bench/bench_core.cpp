/*
 * Measures three basic engine costs: a frame over many updating components, starting and resuming
 * coroutines, and reading a leaf's world position after its root has moved.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += world().time().deltaTime; }
};

void BM_FrameWith1000Objects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) world.CreateObject("o").AddComponent<Spinner>();
    // One frame runs untimed, so first-frame work stays out of the result.
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
}
BENCHMARK(BM_FrameWith1000Objects)->Unit(benchmark::kMicrosecond);

struct Waiter : engine::Component {
    engine::Routine IOnce() { co_await engine::NextFrame(); }
};

void BM_Start10000RoutinesAndResumeThem(benchmark::State& state) {
    engine::World world;
    auto& w = world.CreateObject("w").AddComponent<Waiter>();
    for (auto _ : state) {
        // Each routine waits for one frame, so the Frame call below leaves none over for the next
        // iteration.
        for (int i = 0; i < 10000; ++i) w.StartRoutine(w.IOnce());
        world.Frame(1.0 / 60);  // resumes and ends them all
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Start10000RoutinesAndResumeThem)->Unit(benchmark::kMicrosecond);

void BM_DeepHierarchyWorldPositionAfterRootMove(benchmark::State& state) {
    engine::World world;
    engine::GameObject* root = &world.CreateObject("n0");
    engine::GameObject* leaf = root;
    // Nine children, each one unit to the right of its parent: with the root at x, the leaf stands
    // at x + 9.
    for (int i = 1; i < 10; ++i) {
        leaf = &world.CreateObject("n", &leaf->transform());
        leaf->transform().SetLocalPosition({1, 0, 0});
    }
    float x = 0;
    for (auto _ : state) {
        // A new root position each time, so the leaf's previous world position is out of date at
        // every read.
        x += 0.001f;
        root->transform().SetPosition({x, 0, 0});
        benchmark::DoNotOptimize(leaf->transform().Position());
    }
}
BENCHMARK(BM_DeepHierarchyWorldPositionAfterRootMove)->Unit(benchmark::kNanosecond);

}  // namespace
