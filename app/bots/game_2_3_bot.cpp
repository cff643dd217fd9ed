/*
 * Drives the screen from the panel to the finished snowman, choosing each Step's action from the
 * manager's counters and the panel's items. The checks run in a fixed order: celebration,
 * snowball, lifting the finger, Next, then the panel, and the first that applies ends the Step.
 * down_ records a finger held across Steps, which is lifted before a panel move starts;
 * choiceStep_ and nextStep_ keep a choice and its Next from being tapped twice.
 */
#include "app/bots/game_2_3_bot.h"

#include <cmath>

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/bots/panel_bot_kit.h"
#include "app/driver.h"
#include "effects/move_point_to_point.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "houses/house2/game_2_3_manager.h"
#include "houses/house2/game_2_3_snowball.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/button_base.h"
#include "scene/game_level_end_salut.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

constexpr int kChoice[2] = {2, 1};  // the window style and the door style picked

}  // namespace

void Game_2_3_Bot::Start(Driver& d) {
    (void)d;
    choiceStep_ = nextStep_ = -1;
    down_ = false;
    side_ = -1;
    pops_.Start();
}

BotStatus Game_2_3_Bot::Step(Driver& d) {
    auto* m = CurrentManager<Game_2_3_manager>();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !m->m_Panel || !sm) {
        failure = "screen 2-3 has no manager or panel";
        return BotStatus::Failed;
    }

    // This visit's celebration has begun: the game goes back to the house choice by itself.
    if (m->m_JobCounter >= Game_2_3_manager::kSnowmanDone && pops_.Begun(false)) return BotStatus::Completed;
    if (m->m_JobCounter >= Game_2_3_manager::kSnowmanDone) return BotStatus::Running;  // going home

    // A snowball to roll: hold the finger beside it and sweep to and fro.
    auto* ball = dynamic_cast<G23_SnowBall*>(m->CurrentSnowBall());
    if (ball && ball->m_enabled) {
        const engine::Vec3 p = ball->transform().Position();
        float fx;
        // A grown ball is led to the x of its mover's second point, or the finger stays at the
        // ball's own x when there is none.
        if (ball->Grown() >= 1) {
            fx = ball->m_Mover && ball->m_Mover->m_Point2 ? ball->m_Mover->m_Point2->Position().x : p.x;
        } else {
            // The finger aims one unit past the end it heads for, and the side flips 0.15 short of
            // that end. With ends at -3 and 3, a ball rolling left turns at -2.85 and the finger
            // goes from -4 to 4.
            if (side_ < 0 && p.x <= ball->m_BallPointL + 0.15f) side_ = 1;
            if (side_ > 0 && p.x >= ball->m_BallPointR - 0.15f) side_ = -1;
            fx = side_ < 0 ? ball->m_BallPointL - 1.0f : ball->m_BallPointR + 1.0f;
        }
        const auto s = ToScreen(d, {fx, p.y + 0.3f, 0});
        if (!s) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        if (!down_) {
            d.Down(*s);
            down_ = true;
        } else {
            d.Move(*s);
        }
        return BotStatus::Running;
    }
    if (down_) {
        d.Up();
        down_ = false;
        return BotStatus::Running;
    }

    // A finishing step chosen: Next once it has slid in.
    if (m->b_Windows > 0 && choiceStep_ == m->b_Windows - 1 && nextStep_ < m->b_Windows) {
        // Recorded only when the tap is reported, else it is tried again. With b_Windows at 1 and
        // choiceStep_ at 0, a tap sets nextStep_ to 1, and later Steps pass on to the second
        // choice.
        if (TapButtonWhenOn(d, "m_Next_Button")) nextStep_ = m->b_Windows;
        return BotStatus::Running;
    }
    TouchItemControl* hand = sm->m_itemController;
    if (hand && hand->m_follow_Target) return BotStatus::Running;
    G13_Panel_RightSide& panel = *m->m_Panel;
    if (!PanelShown(panel) || panel.m_Items.empty()) return BotStatus::Running;

    G_Following_Item* first = panel.m_Items.front();
    if (first && first->gameObject().GetComponent<ButtonBase>()) {
        const int step = m->b_Windows;
        // Both arrays used below hold two entries, so step 2 must not get through. A step already
        // chosen waits for b_Windows to move on.
        if (choiceStep_ >= step || step > 1) return BotStatus::Running;
        const std::vector<G_Following_Item*>* lists[2] = {&m->m_Items_Windows, &m->m_Items_Doors};
        TapPanelChoice(d, panel, *lists[step], kChoice[step], step, choiceStep_);
        return BotStatus::Running;
    }
    const int itemLayer = engine::Layers::NameToLayer("Item");
    for (G_Following_Item* item : panel.m_Items) {
        // Items that cannot be taken now or lie on another layer are passed over, so a later one
        // in the list may go first.
        if (!item || !CanTakeNow(*item) || item->gameObject().layer != itemLayer) continue;
        if (item->m_Help_Obj.empty() || !item->m_Help_Obj[0]) continue;
        DragItemOnto(d, *item, item->m_Help_Obj[0]->transform().Position());
        return BotStatus::Running;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_2_3() {
    RegisterBot("m_Game_2_3", [](const BotContext&) { return std::make_unique<Game_2_3_Bot>(); });
}

}  // namespace app
