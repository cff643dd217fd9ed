// The side panel looks takeable only when it is: a veil covers its items
// while they slide in and dragging is still off, and lifts as soon as a
// press would take one; over a whole 1-3 played by its bot the look and the
// truth never part for longer than the veil's fade.
#include <gtest/gtest.h>

#include <memory>

#include "app/bots/bot.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house1/game_1_3_manager.h"
#include "mini_game_fixture.h"
#include "scene/g13_panel_right_side.h"

namespace {

class PanelVeilTest : public MiniGameTest {};

bool AnyTakeable(const G13_Panel_RightSide& p) {
    for (const G_Following_Item* item : p.m_Items)
        if (item && app::CanTakeNow(*item)) return true;
    return false;
}

TEST_F(PanelVeilTest, VeiledWhileArrivingAndClearOnceAnItemCanBeTaken) {
    auto* m = Enter<Game_1_3_manager>("m_Game_1_3");
    ASSERT_NE(m, nullptr);
    G13_Panel_RightSide& p = *m->m_Panel;
    ASSERT_NE(p.m_Veil, nullptr);
    ASSERT_TRUE(Until([&] { return p.gameObject().ActiveInHierarchy(); }, 3));
    // Arrived, but the items cannot be taken yet: they look it.
    ASSERT_TRUE(Until([&] { return !p.Moving(); }, 3));
    ASSERT_FALSE(AnyTakeable(p));
    EXPECT_TRUE(p.m_Veil->Enabled());
    EXPECT_GT(p.m_Veil->color.a, 0.5f);
    ASSERT_TRUE(Until([&] { return AnyTakeable(p); }, 3));
    EXPECT_TRUE(Until([&] { return !p.m_Veil->Enabled(); }, p.f_VeilFade + 0.05));
}

TEST_F(PanelVeilTest, OverAWholeScreenTheLookFollowsWhatCanBeTaken) {
    auto* m = Enter<Game_1_3_manager>("m_Game_1_3");
    ASSERT_NE(m, nullptr);
    G13_Panel_RightSide& p = *m->m_Panel;
    app::RegisterBuiltInBots();
    std::unique_ptr<app::Bot> bot = app::MakeBot("m_Game_1_3", {1});
    bot->Start(driver);
    // Seconds the veil has disagreed with the truth, without a break.
    double wrong = 0, worst = 0;
    int veiledTakeable = 0, clearUntakeable = 0;
    const double t0 = world.time().time;
    app::BotStatus st = app::BotStatus::Running;
    while (st == app::BotStatus::Running && world.time().time - t0 < 120) {
        st = bot->Step(driver);
        Frames(1);
        if (!p.gameObject().ActiveInHierarchy() || p.m_Items.empty()) {
            wrong = 0;
            continue;
        }
        const bool veiled = p.m_Veil->Enabled() && p.m_Veil->color.a > 0.3f;
        const bool takeable = p.ItemsTakeable();
        if (veiled == takeable) {
            wrong += world.time().deltaTime;
            worst = std::max(worst, wrong);
            veiledTakeable += veiled && AnyTakeable(p);
            clearUntakeable += !veiled && !takeable;
        } else {
            wrong = 0;
        }
    }
    EXPECT_EQ(st, app::BotStatus::Completed);
    EXPECT_GT(m->m_JobCounter, 10) << "the bot did not play the screen";
    EXPECT_LE(worst, p.f_VeilFade + 0.05) << veiledTakeable << " frames veiled while takeable, " << clearUntakeable
                                          << " clear while not";
}

}  // namespace
