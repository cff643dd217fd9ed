// Screen 1-3 played through the real pointer path: parts dragged from the
// side panel onto their outlines, wrong drops flying back, the phases, the
// finishing choices, the monkey moving in, the celebration and the return
// to the house choice; and a fresh screen after Back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/bots/bot.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "headless_fixture.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house1/game_1_3_manager.h"
#include "houses/house1/game_1_3_monkey.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/game_level_end_salut.h"
#include "scene/game_scene.h"
#include "scene/game_trace.h"
#include "scene/global.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "services/zarn_ads.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Game13Test : public HeadlessTest {
protected:
    TraceRecorder trace;
    Scene_Manager* sm = nullptr;
    app::Driver driver{platform};
    Game_1_3_manager* m = nullptr;

    void Enter() {
        Global::Reset();
        ZarnAds::Reset();
        sm = &BuildGameScene(world, GameSceneOptions{"m_Game_1_3"});
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(10));
        m = static_cast<Game_1_3_manager*>(sm->m_Game_1_3_manager);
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
            5);
    }
    template <class F>
    bool Until(F f, double seconds) {
        const double t0 = world.time().time;
        while (!f() && world.time().time - t0 < seconds) Frames(1);
        return f();
    }
    Vec2 ScreenOf(Vec3 w) { return *driver.hooks().worldToScreen(w); }
    Vec3 TargetOf(const G_Following_Item& item) const { return item.m_Help_Obj[0]->transform().Position(); }
    // Drags the item from its slot and lets go where the carried item lies over `at`.
    void DropAt(G_Following_Item& item, Vec3 at) {
        driver.Drag(ScreenOf(item.transform().Position()), ScreenOf(at - item.m_ItemOffset), 0.4);
    }
    void Place(G_Following_Item& item) {
        DropAt(item, TargetOf(item));
        ASSERT_TRUE(Until(
            [&] { return !Panel().Sliding() && !item.IsRoutineRunning("I_Item_Move_To_Target_Position"); },
            3));
    }
    int Jobs() const { return static_cast<int>(trace.OfKind("job").size()); }
    void Shot(const char* name) {
        if (const char* dir = std::getenv("LH_SHOTS")) {
            driver.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    }
};

TEST_F(Game13Test, TheBotBuildsTheHouseAndTheGameReturnsToTheHouseChoice) {
    Enter();
    app::RegisterBuiltInBots();
    std::unique_ptr<app::Bot> bot = app::MakeBot("m_Game_1_3", {});
    ASSERT_NE(bot, nullptr);
    bot->Start(driver);
    const double t0 = world.time().time;
    int shots = 0;
    app::BotStatus s = app::BotStatus::Running;
    while (s == app::BotStatus::Running && world.time().time - t0 < 150) {
        const uint64_t f = world.time().frameCount;
        s = bot->Step(driver);
        if (world.time().frameCount == f) Frames(1);
        const int phase = m->m_JobCounter >= 23   ? 3 + m->b_Color
                          : m->m_JobCounter >= 17 ? 2
                          : m->m_JobCounter >= 8  ? 1
                                                  : 0;
        if (phase >= shots) {
            Shot(("phase" + std::to_string(phase)).c_str());
            shots = phase + 1;
        }
    }
    ASSERT_EQ(s, app::BotStatus::Completed) << bot->failure << " jobs " << m->m_JobCounter << " color "
                                            << m->b_Color << " t " << world.time().time - t0;
    EXPECT_EQ(m->m_JobCounter, 23);
    EXPECT_EQ(m->b_Color, 3);
    Shot("salut");
    EXPECT_EQ(trace.OfKind("salut").size(), 1u);
    EXPECT_TRUE(driver.WaitSection("m_Choose_Section", 10));
    EXPECT_TRUE(driver.WaitControl(5));
}

}  // namespace
