#include "app/bots/game_1_3_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/bots/panel_bot_kit.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "houses/common/house_item.h"
#include "houses/house1/game_1_3_manager.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/game_level_end_salut.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

// The choice made at each finishing step: a colour, a window style, a door.
constexpr int kChoice[3] = {1, 2, 0};

}  // namespace

void Game_1_3_Bot::Start(Driver& d) {
    (void)d;
    choiceStep_ = nextStep_ = -1;
    pops_.Start();
}

BotStatus Game_1_3_Bot::Step(Driver& d) {
    Game_1_3_manager* m = CurrentManager<Game_1_3_manager>();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !m->m_Panel || !sm) {
        failure = "screen 1-3 has no manager or panel";
        return BotStatus::Failed;
    }

    // The celebration: pop a few balloons, then let the game go back by itself.
    if (m->b_Color == 3 && pops_.Begun()) return pops_.Pop(d, 3) ? BotStatus::Completed : BotStatus::Running;
    if (m->b_Color == 3 && nextStep_ == 3) return BotStatus::Running;  // the monkey runs home

    // A finishing step chosen: Next once it has slid in.
    if (m->b_Color > 0 && choiceStep_ == m->b_Color - 1 && nextStep_ < m->b_Color) {
        if (TapButtonWhenOn(d, "m_Next_Button")) nextStep_ = m->b_Color;
        return BotStatus::Running;
    }
    if (sm->m_itemController && sm->m_itemController->m_follow_Target) return BotStatus::Running;
    G13_Panel_RightSide& panel = *m->m_Panel;
    if (!PanelShown(panel) || panel.m_Items.empty()) return BotStatus::Running;

    auto* first = dynamic_cast<G13_HouseItem*>(panel.m_Items.front());
    if (first && first->b_Button) {
        const int step = m->b_Color;
        if (choiceStep_ >= step || step > 2) return BotStatus::Running;
        const std::vector<G_Following_Item*>* lists[3] = {&m->m_Items_Colors, &m->m_Items_Windows,
                                                          &m->m_Items_Doors};
        TapPanelChoice(d, panel, *lists[step], kChoice[step], step, choiceStep_);
        return BotStatus::Running;
    }
    return DragFirstPanelPart(d, panel, failure);
}

void RegisterBot_Game_1_3() {
    RegisterBot("m_Game_1_3", [](const BotContext&) { return std::make_unique<Game_1_3_Bot>(); });
}

}  // namespace app
