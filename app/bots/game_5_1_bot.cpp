/*
 * Feeds the cow and then places the pails, using the manager's job counter to pick both the kind
 * of item and its target. Each Step drags at most one item and keeps nothing for the next.
 * Pressing Next is the only way to complete.
 */
#include "app/bots/game_5_1_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_1_items.h"
#include "houses/house5/game_5_1_manager.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

constexpr double kDragTime = 0.6;

}  // namespace

BotStatus Game_5_1_Bot::Step(Driver& d) {
    // Checked before the manager, so once the button is on screen the cow and pails no longer
    // matter.
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    Game_5_1_manager* m = CurrentManager<Game_5_1_manager>();
    if (!m || !m->m_Cow || !m->m_Cow->m_Mouth || !m->m_Vimya || !m->m_Vimya->m_BidonPoint) {
        failure = "screen 5-1 has no cow";
        return BotStatus::Failed;
    }
    // While she chews or a pail fills nothing can be taken.
    TouchItemControl* c = Scene_Manager::insta->m_itemController;
    if (!c || !c->gameObject().ActiveInHierarchy() || c->b_Block) return BotStatus::Running;
    G_Following_Item* item = nullptr;
    engine::Vec3 target{};
    // Counts 0 to 2 are hay for the mouth; from 3 on, pails go to the bidon point.
    if (m->m_JobCounter < 3) {
        for (G51_Seno* s : m->m_Senos)
            if (!item && ItemTakeable(*s)) item = s;
        target = m->m_Cow->m_Mouth->Position();
    } else {
        // The first takeable pail wins, and the state check keeps a pail that is no longer empty
        // from being carried back.
        for (G51_Bidon* p : m->m_Bidons)
            if (!item && ItemTakeable(*p) && p->e_state == G51_Bidon::EState::empty) item = p;
        target = m->m_Vimya->m_BidonPoint->Position();
    }
    if (!item) return BotStatus::Running;
    if (!DragItemOnto(d, *item, target, kDragTime)) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_5_1() {
    RegisterBot("m_Game_5_1", [](const BotContext&) { return std::make_unique<Game_5_1_Bot>(); });
}

}  // namespace app
