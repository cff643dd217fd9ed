/*
 * Carries seeds to the basket, one drag per Step, choosing each time from the manager's current
 * list of seeds left. It keeps no state of its own: the manager's job counter decides when the
 * work is complete.
 */
#include "app/bots/game_4_3_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/g43_seed.h"
#include "houses/house4/game_4_3_manager.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"

namespace app {

BotStatus Game_4_3_Bot::Step(Driver& d) {
    auto* m = CurrentManager<Game_4_3_manager>();
    if (!m) {
        failure = "no 4-3 manager";
        return BotStatus::Failed;
    }
    // The number of entries in m_Seeds_Scale is the goal, so it need not be repeated here as a
    // constant.
    if (m->m_JobCounter >= static_cast<int>(m->m_Seeds_Scale.size())) return BotStatus::Completed;
    Scene_Manager* sm = Scene_Manager::insta;
    // Until the basket, the paw and an idle item controller are all ready, the bot waits and does
    // not fail.
    if (!m->m_Basket || !m->m_Basket->m_Point0 || !m->m_Lapa || m->m_Lapa->m_state < 1 || !sm ||
        !sm->m_itemController || !sm->m_itemController->gameObject().ActiveInHierarchy() ||
        sm->m_itemController->m_follow_Target)
        return BotStatus::Running;
    for (TimeScale* left : m->SeedsLeft()) {
        auto* seed = left->gameObject().GetComponent<G43_Seed>();
        if (!seed || !ItemTakeable(*seed)) continue;
        if (!DragItemOnto(d, *seed, m->m_Basket->m_Point0->Position(), 0.5)) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        // One seed per step, since the list and the controller's state must be read again after a
        // drag.
        break;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_4_3() {
    RegisterBot("m_Game_4_3", [](const BotContext&) { return std::make_unique<Game_4_3_Bot>(); });
}

}  // namespace app
