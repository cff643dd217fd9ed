#include "app/bots/game_6_3_bot.h"

#include <algorithm>

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/bots/panel_bot_kit.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "houses/common/g52_saw.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house6/game_6_3_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

// The variant picked at each finishing step (a window, a door).
constexpr size_t kChoice[2] = {2, 1};

}  // namespace

void Game_6_3_Bot::Start(Driver& d) {
    (void)d;
    choiceStep_ = nextStep_ = -1;
}

BotStatus Game_6_3_Bot::Step(Driver& d) {
    Game_6_3_manager* m = CurrentManager<Game_6_3_manager>();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !m->m_Panel || !sm) {
        failure = "screen 6-3 has no manager or panel";
        return BotStatus::Failed;
    }
    // The finishing step (0 the windows, 1 the doors) is the one on the panel; once its
    // choice is made (by the bot or by a child before it), Next, and the second Next ends the screen.
    const int step = m->m_JobCounter - Game_6_3_manager::kCutsDone;
    if (step >= 0 && step <= 1 && m->b_Windows > step && nextStep_ < step + 1) {
        if (!TapWhenTappable(d, "@m_Next_Button")) return BotStatus::Running;
        nextStep_ = step + 1;
        return nextStep_ == 2 ? BotStatus::Completed : BotStatus::Running;
    }
    if (sm->m_itemController && sm->m_itemController->m_follow_Target) return BotStatus::Running;

    // The saw's stage: the saw's teeth onto the first piece still whole.
    if (m->m_JobCounter >= Game_6_3_manager::kPartsDone && m->m_JobCounter < Game_6_3_manager::kCutsDone) {
        G52_Saw* saw = m->m_Saw;
        if (!saw || !ItemTakeable(*saw) || saw->IsRoutineRunning("I_FollowToRespPoint"))
            return BotStatus::Running;
        for (G52_WoodPiece* piece : m->m_CutPieces) {
            if (!piece || piece->IsCut() || !piece->gameObject().ActiveInHierarchy()) continue;
            const engine::Vec3 teeth =
                saw->m_Cut_Point ? saw->m_Cut_Point->Position() : saw->transform().Position();
            if (!DragItemOnto(d, *saw, piece->transform().Position(), teeth, 0.5)) {
                failure = "no camera to place the finger";
                return BotStatus::Failed;
            }
            return BotStatus::Running;
        }
        return BotStatus::Running;
    }

    G13_Panel_RightSide& panel = *m->m_Panel;
    if (!PanelShown(panel) || panel.m_Items.empty()) return BotStatus::Running;
    auto* first = dynamic_cast<G13_HouseItem*>(panel.m_Items.front());
    if (first && first->b_Button) {
        if (step < 0 || step > 1 || choiceStep_ >= step || m->b_Windows > step) return BotStatus::Running;
        // Until the step's own list is on the panel (Next has a short press animation), wait.
        const std::vector<G_Following_Item*>& list = step == 0 ? m->m_Items_Windows : m->m_Items_Doors;
        if (std::find(list.begin(), list.end(), first) == list.end()) return BotStatus::Running;
        const size_t pick = kChoice[step] % panel.m_Items.size();
        if (TapWorld(d, panel.m_Items[pick]->transform().Position())) choiceStep_ = step;
        return BotStatus::Running;
    }

    return DragFirstPanelPart(d, panel, failure);
}

void RegisterBot_Game_6_3() {
    RegisterBot("m_Game_6_3", [](const BotContext&) { return std::make_unique<Game_6_3_Bot>(); });
}

}  // namespace app
