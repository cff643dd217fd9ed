// Start-up of the whole game scene and one frame of the main menu, headless.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/art.h"
#include "scene/game_scene.h"
#include "scene/scene_manager.h"
#include "services/zarn_ads.h"

namespace {

// Bytes the heap has handed out and not taken back.
double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

// The first start-up of a process also synthesises the sound bank (every clip, once per run).
void BM_FirstStartUpInProcess(benchmark::State& state) {
    for (auto _ : state) {
        engine::World world;
        engine::HeadlessPlatform platform(world);
        BuildGameScene(world, {});
        platform.StepFrame();
    }
}
BENCHMARK(BM_FirstStartUpInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Building every section and shared object, then the start-up sequence up to the end of the first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        ZarnAds::Reset();
        auto world = std::make_unique<engine::World>();
        engine::HeadlessPlatform platform(*world);
        BuildGameScene(*world, {});
        platform.StepFrame();
        benchmark::DoNotOptimize(Scene_Manager::insta);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    ZarnAds::Reset();
    engine::World world;
    engine::HeadlessPlatform platform(world);
    BuildGameScene(world, {});
    platform.StepSeconds(3);  // faded in, side buttons on screen
    for (auto _ : state) platform.StepFrame();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn to an image (offscreen), for comparison with the model-only frame.
void BM_MainMenuFrameRendered(benchmark::State& state) {
    ZarnAds::Reset();
    engine::World world;
    engine::HeadlessPlatform platform(world);
    BuildGameScene(world, {});
    platform.StepSeconds(3);
    engine::Image img;
    engine::RenderWorldImage(world, img);  // rasterises the art once
    for (auto _ : state) {
        platform.StepFrame();
        engine::RenderWorldImage(world, img);
    }
}
BENCHMARK(BM_MainMenuFrameRendered)->Unit(benchmark::kMillisecond);

// Memory of one built and started game scene: the heap it holds, and its size.
void BM_MemoryAfterStartUp(benchmark::State& state) {
    for (auto _ : state) {
        ZarnAds::Reset();
        const double before = HeapInUse();
        auto world = std::make_unique<engine::World>();
        engine::HeadlessPlatform platform(*world);
        BuildGameScene(*world, {});
        platform.StepFrame();
        state.counters["heap_KiB"] = (HeapInUse() - before) / 1024;
        state.counters["objects"] = static_cast<double>(world->ObjectCount());
        state.counters["components"] = static_cast<double>(world->ComponentCount());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MemoryAfterStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
