// Costs of the drag-and-drop path: the drop test among many targets, a frame
// with many items flying home, and a frame of carrying under the finger.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "input/g_following_item.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"

namespace {

using engine::Vec3;

engine::GameObject& Target(engine::World& w, Vec3 at, ETarget kind) {
    engine::GameObject& t = w.CreateObject("target");
    t.transform().SetPosition(at);
    t.tag = "Target";
    t.layer = engine::Layers::NameToLayer("Target");
    t.AddComponent<engine::CircleCollider2D>().radius = 0.4f;
    t.AddComponent<scr_Target_Marker>().e_Target = kind;
    return t;
}

void BM_VerifyAmongTargets(benchmark::State& state) {
    engine::World w;
    w.MakeCurrent();
    const int n = static_cast<int>(state.range(0));
    // Fills rows of 16 from (-8, -4) upwards: target 20 lands at (-4, -3).
    for (int i = 0; i < n; ++i)
        Target(w, {static_cast<float>(i % 16) - 8, static_cast<float>(i / 16) - 4, 0}, ETarget::t1);
    auto& item = w.CreateObject("item").AddComponent<G_Following_Item>();
    item.Init();
    item.e_NeedTarget = ETarget::t1;
    int hits = 0;
    // The results are added up and handed to DoNotOptimize, so the calls cannot be dropped as
    // unused.
    for (auto _ : state) hits += item.Verify({0.1f, 0.1f, 0}) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
}
// 8 targets make half a row and 64 make four full rows.
BENCHMARK(BM_VerifyAmongTargets)->Arg(8)->Arg(64);

void BM_FrameWithItemsFlyingHome(benchmark::State& state) {
    engine::World w;
    w.MakeCurrent();
    engine::HeadlessPlatform platform(w);
    const int n = static_cast<int>(state.range(0));
    std::vector<G_Following_Item*> items;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& o = w.CreateObject("item_" + std::to_string(i));
        // The start spots repeat after ten items, so with 100 items ten share each spot. The
        // position is set before Init and changed only after it.
        o.transform().SetPosition({-5, static_cast<float>(i % 10) - 5, 0});
        o.layer = engine::Layers::NameToLayer("Item");
        o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
        auto& item = o.AddComponent<G_Following_Item>();
        item.Init();
        item.f_follow_ToResp_speed = 1000;  // never lands while measured
        items.push_back(&item);
    }
    // Every item is moved away from its start spot and then let go, which leaves it 10 to about
    // 11.2 units to travel. This happens before timing, so the loop measures only the flight.
    for (G_Following_Item* item : items) {
        item->transform().SetPosition({5, 0, 0});
        item->ItemFree();
    }
    for (auto _ : state) platform.StepFrame();
}
BENCHMARK(BM_FrameWithItemsFlyingHome)->Arg(10)->Arg(100);

void BM_FrameCarryingUnderTheFinger(benchmark::State& state) {
    engine::World w;
    w.MakeCurrent();
    engine::HeadlessPlatform platform(w);
    engine::GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    // Set back along z, so the item at the origin lies in front of the camera.
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    auto& input = w.CreateObject("input").AddComponent<InputClass>();
    input.Init();
    auto& ctl = w.CreateObject("m_itemController").AddComponent<TouchItemControl>();
    ctl.Init();
    ctl.Initilization();
    engine::GameObject& o = w.CreateObject("item");
    o.layer = engine::Layers::NameToLayer("Item");
    o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    auto& item = o.AddComponent<G_Following_Item>();
    item.Init();
    item.Activate();
    // The press and one frame come before the timed loop, so picking the item up is not part of
    // the measured cost.
    platform.pointer().Down({640, 360});
    platform.StepFrame();
    float x = 640;
    for (auto _ : state) {
        // Moves the finger on every frame: x runs 643, 646 and so on to 1201, then jumps back to
        // 100.
        x = x > 1200 ? 100 : x + 3;
        platform.pointer().Move({x, 360});
        platform.StepFrame();
    }
    // Without this check, a failed pick-up would still give a time, but for frames that carry
    // nothing.
    if (ctl.m_follow_Target != &item.transform()) state.SkipWithError("the item was not carried");
}
BENCHMARK(BM_FrameCarryingUnderTheFinger);

}  // namespace
