/*
 * Measures the per-frame cost of eight kinds of visual effect running together in one world. Setup
 * creates each effect on its own object, sets its fields and starts it; the timed loop then only
 * advances the world. The settings aim to keep the effects running, because one that finished
 * would make later frames cheaper and the result misleading.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "effects/local_move.h"
#include "effects/move_point_to_point.h"
#include "effects/obj_shaker.h"
#include "effects/sin_alpha_color.h"
#include "effects/sin_color_blinker.h"
#include "effects/sin_move.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "input/find.h"

namespace {

// 200 effects all working at once: 25 each of bobbing, swaying, swinging,
// point-to-point moves (long enough never to end), looping scale pulses,
// shakes, alpha pulses and colour blinks.
void BM_EffectsFrame200(benchmark::State& state) {
    engine::World world;
    auto& find = world.CreateObject("find").AddComponent<Find>();
    find.Init();
    engine::GameObject& a = world.CreateObject("a");
    engine::GameObject& b = world.CreateObject("b");
    // The two ends shared by all the point-to-point moves; a stays at the origin.
    b.transform().SetPosition({5, 2, 0});
    for (int i = 0; i < 25; ++i) {
        engine::GameObject& o1 = world.CreateObject("bob");
        o1.AddComponent<SinMove>().Init();

        engine::GameObject& o2 = world.CreateObject("sway");
        auto& r = o2.AddComponent<SinRotate>();
        // Set before the two init calls below, since this effect gets no Play call here.
        r.b_Autostart = true;
        r.Init();
        r.Init_AtStart();

        engine::GameObject& o3 = world.CreateObject("swing");
        auto& l = o3.AddComponent<Local_move>();
        l._Ampl = {1, 0.5f, 0};
        l.b_Autostart = true;
        l.Init();
        l.Init_AtStart();

        engine::GameObject& o4 = world.CreateObject("walk");
        auto& m = o4.AddComponent<MovePointToPoint>();
        m.Init();
        // A million seconds is 60 million frames at this step, far more than a run takes.
        m.f_move_time = 1e6f;
        m.b_use_X_curve = true;
        m.m_CurveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        m.Play(&a.transform(), &b.transform(), true, false);

        engine::GameObject& o5 = world.CreateObject("pulse");
        auto& t = o5.AddComponent<TimeScale>();
        // The curve goes from 1 to 1.2 and back to 1, so the loop restarts without a jump in
        // scale.
        t.m_curve = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
        t.m_Loop = true;
        t.Init();
        t.Play();

        engine::GameObject& o6 = world.CreateObject("shake");
        auto& sh = o6.AddComponent<Obj_Shaker>();
        sh.m_Offset = {0.2f, 0.1f, 0};
        // Over a billion shakes, so the count does not run out during the run.
        sh.i_TargetShakeCounter = 1 << 30;
        sh.Init();
        sh.Play();

        engine::GameObject& o7 = world.CreateObject("glow");
        o7.AddComponent<engine::SpriteRenderer>();
        auto& al = o7.AddComponent<SinAlphaColor>();
        al.Init();
        al.Play();

        engine::GameObject& o8 = world.CreateObject("hint");
        auto& spr = o8.AddComponent<engine::SpriteRenderer>();
        auto& bl = o8.AddComponent<SinColorBlinker>();
        // This effect is handed its renderer explicitly, unlike the alpha pulse above.
        bl.m_render = &spr;
        bl.m_Color2 = engine::Color(1, 0, 0, 1);
        bl.Init();
        bl.Play();
    }
    // The first frame after setup is left out of the timing.
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    // 25 rounds of 8 effects; change the 200 here if either number changes.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_EffectsFrame200)->Unit(benchmark::kMicrosecond);

}  // namespace
