// 1-3 on every screen shape: the Next button that comes with the windows and
// doors stands clear of the side panel's tray, not touching it, and the
// panel's stick icons fill most of the tray's width.
#include <gtest/gtest.h>

#include <memory>

#include "app/bots/bot.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house1/game_1_3_manager.h"
#include "mini_game_fixture.h"
#include "scene/g13_panel_right_side.h"

namespace {

class Game13LayoutTest : public MiniGameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The left edge of the tray's picture, in world x.
float TrayLeft(const G13_Panel_RightSide& p) {
    const engine::Transform* tray = p.transform().Find("m_Panel_Tray");
    const auto* r = tray->gameObject().GetComponent<engine::SpriteRenderer>();
    return tray->Position().x - r->sprite->Size().x * 0.5f;
}

TEST_P(Game13LayoutTest, NextStandsBesideThePanelAndIconsFillIt) {
    ScreenSize(GetParam().first, GetParam().second);
    auto* m = Enter<Game_1_3_manager>("m_Game_1_3");
    ASSERT_NE(m, nullptr);
    G13_Panel_RightSide& p = *m->m_Panel;
    ASSERT_TRUE(Until([&] { return p.gameObject().ActiveInHierarchy() && !p.Moving(); }, 4));
    // The visible part of the tray: from its left edge to the screen's right edge.
    const float visible = sm->m_AnchorRight->Position().x - TrayLeft(p);
    ASSERT_GT(visible, 1.5f);
    for (G_Following_Item* item : p.m_Items) {
        const auto* icon = item->transform().Find("m_Icon")->gameObject().GetComponent<engine::SpriteRenderer>();
        EXPECT_GE(icon->sprite->Size().x, 0.55f * visible) << item->gameObject().name;
        EXPECT_LE(icon->sprite->Size().x, 0.9f * visible) << item->gameObject().name;
    }

    app::RegisterBuiltInBots();
    std::unique_ptr<app::Bot> bot = app::MakeBot("m_Game_1_3", {1});
    bot->Start(driver);
    engine::GameObject* next = driver.Find("@m_Next_Button");
    ASSERT_NE(next, nullptr);
    int checked = 0, onTray = 0;
    const double t0 = world.time().time;
    app::BotStatus st = app::BotStatus::Running;
    while (st == app::BotStatus::Running && world.time().time - t0 < 120) {
        // Next is looked at while it waits with the panel in place, before the bot taps it.
        if (app::ButtonOnScreen(driver, "@m_Next_Button") && p.gameObject().ActiveInHierarchy() && !p.Moving()) {
            const auto* box = next->GetComponent<engine::BoxCollider3D>();
            ASSERT_NE(box, nullptr);
            const float right = next->transform().Position().x + box->size.x * 0.5f * next->transform().LossyScale().x;
            // Clear of it by a little, so it does not look like part of the panel.
            onTray += right >= TrayLeft(p) - 0.3f;
            ++checked;
        }
        st = bot->Step(driver);
        Frames(1);
    }
    EXPECT_EQ(st, app::BotStatus::Completed);
    EXPECT_GT(checked, 0) << "Next was never seen beside a shown panel";
    EXPECT_EQ(onTray, 0) << "frames with Next reaching onto the tray, of " << checked;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Game13LayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}));

}  // namespace
