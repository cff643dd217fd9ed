/*
 * Loads the churns into the crate and then closes the fence, one drag per Step, with the manager's
 * job counter choosing between the two. Both stages only pick an item and a target; the drag at
 * the end is shared. The bot keeps no state, so a churn that did not land is picked again while it
 * can be taken.
 */
#include "app/bots/game_5_3_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house5/game_5_3_items.h"
#include "houses/house5/game_5_3_manager.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

constexpr double kDragTime = 0.6;

}  // namespace

BotStatus Game_5_3_Bot::Step(Driver& d) {
    Game_5_3_manager* m = CurrentManager<Game_5_3_manager>();
    if (!m || !m->m_Box_for_bidon || !m->m_Box_for_bidon->m_Point0 || !m->m_Zabor || !m->m_Zabor_Mark) {
        failure = "screen 5-3 has no crate or fence";
        return BotStatus::Failed;
    }
    // The fence is whole: the cow goes home and the house is celebrated without the child.
    if (m->m_JobCounter >= 6) return BotStatus::Completed;
    TouchItemControl* c = Scene_Manager::insta->m_itemController;
    if (!c || !c->gameObject().ActiveInHierarchy() || c->b_Block) return BotStatus::Running;
    G_Following_Item* item = nullptr;
    engine::Vec3 target{};
    // Counts 0 to 4 belong to the churns, and count 5 to the fence piece.
    if (m->m_JobCounter < 5) {
        // The churns wait for the crate, since its point is where they are dropped.
        if (!m->m_Box_for_bidon->b_OnScreen) return BotStatus::Running;
        for (G53_Bidon* b : m->m_Bidons)
            if (!item && ItemTakeable(*b)) item = b;
        target = m->m_Box_for_bidon->m_Point0->Position();
    } else if (ItemTakeable(*m->m_Zabor)) {
        item = m->m_Zabor;
        target = m->m_Zabor_Mark->Position();
    }
    // Nothing can be taken just now, which is a reason to wait and not a failure.
    if (!item) return BotStatus::Running;
    if (!DragItemOnto(d, *item, target, kDragTime)) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_5_3() {
    RegisterBot("m_Game_5_3", [](const BotContext&) { return std::make_unique<Game_5_3_Bot>(); });
}

}  // namespace app
