// Shared by the scenario tests of the cow's house: builds the game on one
// screen, waits for the child's control, and drags items through the
// pointer the way a finger would.
#pragma once

#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "engine/physics/collider_2d.h"
#include "headless_fixture.h"
#include "input/g_following_item.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"

class House5Test : public HeadlessTest {
protected:
    TraceRecorder trace;
    app::Driver driver{platform};

    void Build(const char* section) {
        app::Options o;
        o.start = section;
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(10));
    }
    template <class F>
    bool Until(F f, double seconds) {
        const double t0 = world.time().time;
        while (!f() && world.time().time - t0 < seconds) Frames(1);
        return f();
    }
    engine::Vec2 Screen(engine::Vec3 w) { return *driver.hooks().worldToScreen(w); }
    static engine::Vec3 Grab(const G_Following_Item& item) {
        engine::Vec3 at = item.transform().Position();
        if (item.m_col) at = at + engine::Vec3{item.m_col->offset.x, item.m_col->offset.y, 0};
        return at;
    }
    static bool Ready(const G_Following_Item& item) {
        return item.gameObject().ActiveInHierarchy() && item.b_mayTaken && !item.b_followed &&
               !item.IsRoutineRunning("I_Item_Move_On_Screen");
    }
    // Drags the item by the middle of its collider so that the item itself is let go at `at`.
    void DragTo(const G_Following_Item& item, engine::Vec3 at, double seconds = 0.5) {
        const engine::Vec3 grab = Grab(item);
        driver.Drag(Screen(grab), Screen(at - item.m_ItemOffset + (grab - item.transform().Position())), seconds);
    }
    // Drags so that the finger itself is lifted at `at`, the item riding above it.
    void DragFingerTo(const G_Following_Item& item, engine::Vec3 at, double seconds = 0.5) {
        driver.Drag(Screen(Grab(item)), Screen(at), seconds);
    }
    int Count(const char* kind, const char* key = nullptr, const char* value = nullptr) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind(kind)) n += !key || e.Str(key) == value;
        return n;
    }
    // Plays the current screen with its bot until `stopAfter` is done.
    app::AutoplayResult Autoplay(int house, const char* stopAfter, std::string& log) {
        app::RegisterBuiltInBots();
        app::AutoplayOptions ao;
        ao.house = house;
        ao.stopAfter = stopAfter;
        std::ostringstream out;
        app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
        log = out.str();
        return r;
    }
};
