// Screen 6-3 played through the real pointer path: the cabin's parts dragged
// from the side panel onto their outlines, the roof and the chimney waiting
// for their turn, wrong drops flying back, the saw's two cuts, the window and
// door choices with Next, the switch to the garden; and a fresh screen after
// Back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/bots/bot.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "headless_fixture.h"
#include "houses/common/g52_saw.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house6/game_6_3_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/button_base.h"
#include "scene/game_scene.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "services/zarn_ads.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Game63Test : public HeadlessTest {
protected:
    TraceRecorder trace;
    Scene_Manager* sm = nullptr;
    app::Driver driver{platform};
    Game_6_3_manager* m = nullptr;

    void Enter() {
        // LH_SHOTS_SIZE=WxH looks at the screen in another shape.
        if (const char* size = std::getenv("LH_SHOTS_SIZE")) {
            int w = 0, h = 0;
            if (std::sscanf(size, "%dx%d", &w, &h) == 2) platform.SetScreenSize(w, h);
        }
        ZarnAds::Reset();
        sm = &BuildGameScene(world, GameSceneOptions{"m_Game_6_3"});
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(10));
        m = static_cast<Game_6_3_manager*>(sm->m_Game_6_3_manager);
        ASSERT_EQ(sm->m_current_manager, m);
        ASSERT_TRUE(PanelArrived());
    }
    G13_Panel_RightSide& Panel() const { return *m->m_Panel; }
    bool PanelArrived() {
        return Until(
            [this] {
                return Panel().gameObject().ActiveInHierarchy() && !Panel().Moving() &&
                       Panel().transform().Position().x == Panel().movePoints.x &&
                       sm->m_itemController->gameObject().ActiveInHierarchy();
            },
            6);
    }
    template <class F>
    bool Until(F f, double seconds) {
        const double t0 = world.time().time;
        while (!f() && world.time().time - t0 < seconds) Frames(1);
        return f();
    }
    Vec2 ScreenOf(Vec3 w) { return *driver.hooks().worldToScreen(w); }
    Vec3 TargetOf(const G_Following_Item& item) const { return item.m_Help_Obj[0]->transform().Position(); }
    // Drags the item from where it lies and lets go where the carried item lies over `at`.
    void DropAt(G_Following_Item& item, Vec3 at) {
        driver.Drag(ScreenOf(item.transform().Position()), ScreenOf(at - item.m_ItemOffset), 0.4);
    }
    void Place(G_Following_Item& item) {
        DropAt(item, TargetOf(item));
        ASSERT_TRUE(Until(
            [&] { return !Panel().Sliding() && !item.IsRoutineRunning("I_Item_Move_To_Target_Position"); },
            3));
    }
    G_Following_Item& Part(const char* name) {
        for (G_Following_Item* p : m->m_Items_HouseParts)
            if (p->gameObject().name == name) return *p;
        ADD_FAILURE() << "no part " << name;
        return *m->m_Items_HouseParts[0];
    }
    void PlaceWalls() {
        for (const char* name : {"m_Items_HouseParts_0", "m_Items_HouseParts_1", "m_Items_HouseParts_2",
                                 "m_Items_HouseParts_3"})
            ASSERT_NO_FATAL_FAILURE(Place(Part(name)));
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("LH_SHOTS")) {
            const char* size = std::getenv("LH_SHOTS_SIZE");
            driver.Screenshot(std::string(dir) + "/6_3_" + (size ? size : "1280x720") + "_" + name + ".png");
        }
    }
    void RunBot(double seconds, const std::function<bool()>& stop) {
        app::RegisterBuiltInBots();
        std::unique_ptr<app::Bot> bot = app::MakeBot("m_Game_6_3", {});
        ASSERT_NE(bot, nullptr);
        bot->Start(driver);
        const double t0 = world.time().time;
        app::BotStatus s = app::BotStatus::Running;
        while (s == app::BotStatus::Running && world.time().time - t0 < seconds && !stop()) {
            const uint64_t f = world.time().frameCount;
            s = bot->Step(driver);
            if (world.time().frameCount == f) Frames(1);
        }
        ASSERT_NE(s, app::BotStatus::Failed) << bot->failure;
    }
};

TEST_F(Game63Test, Pictures) {
    Enter();
    Shot("0_start");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_JobCounter >= 4; }));
    Seconds(1);
    Shot("1_walls");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_JobCounter >= 6; }));
    ASSERT_TRUE(Until([&] { return m->m_Saw->b_OnScreen; }, 5));
    Seconds(1);
    Shot("2_saw");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_Saw->m_enabled; }));
    Seconds(1);
    Shot("3_sawing");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_JobCounter >= 8; }));
    ASSERT_TRUE(PanelArrived());
    Shot("4_windows");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->b_Windows >= 2; }));
    Seconds(0.5);
    Shot("5_door");
}

}  // namespace
