/*
 * Shared moves for bots that work with the side panel. Each call starts at most one drag or tap,
 * so a bot calls again for the next, and asks PanelShown first because the other two do not check
 * it.
 */
#include "app/bots/panel_bot_kit.h"

#include <algorithm>

#include "app/bots/bot_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/layers.h"
#include "input/g_following_item.h"
#include "input/g_helper.h"
#include "pieces/g13_panel_right_side.h"

namespace app {

bool PanelShown(const G13_Panel_RightSide& panel) {
    // The x comparison is exact: a panel at rest anywhere but movePoints.x counts as not shown.
    return panel.gameObject().ActiveInHierarchy() && !panel.Moving() && !panel.Sliding() &&
           panel.transform().Position().x == panel.movePoints.x;
}

BotStatus DragFirstPanelPart(Driver& d, const G13_Panel_RightSide& panel, std::string& failure) {
    const int itemLayer = engine::Layers::NameToLayer("Item");
    for (G_Following_Item* part : panel.m_Items) {
        // A part still waiting for its turn lies on another layer.
        if (!part || !ItemTakeable(*part) || part->gameObject().layer != itemLayer) continue;
        if (part->m_Help_Obj.empty() || !part->m_Help_Obj[0]) continue;
        if (DragItemOnto(d, *part, part->m_Help_Obj[0]->transform().Position())) return BotStatus::Running;
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    return BotStatus::Running;
}

void TapPanelChoice(Driver& d, const G13_Panel_RightSide& panel, const std::vector<G_Following_Item*>& list,
                    int pick, int step, int& tapped) {
    if (panel.m_Items.empty() || std::find(list.begin(), list.end(), panel.m_Items.front()) == list.end()) return;
    // The remainder keeps the pick in range: pick 2 on a panel of two items gives item 0. The
    // empty test above also prevents a division by zero.
    const size_t i = static_cast<size_t>(pick) % panel.m_Items.size();
    if (TapWorld(d, panel.m_Items[i]->transform().Position())) tapped = step;
}

}  // namespace app
