#include "app/bots/game_5_1_bot.h"

#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_1_items.h"
#include "houses/house5/game_5_1_manager.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

Game_5_1_manager* Manager() {
    Scene_Manager* sm = Scene_Manager::insta;
    return sm ? dynamic_cast<Game_5_1_manager*>(sm->m_Game_5_1_manager) : nullptr;
}

constexpr double kDragTime = 0.6;

bool Ready(const G_Following_Item* item) {
    return item && item->gameObject().ActiveInHierarchy() && item->b_mayTaken && !item->b_followed &&
           !item->IsRoutineRunning("I_Item_Move_On_Screen");
}

}  // namespace

BotStatus Game_5_1_Bot::Step(Driver& d) {
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    Game_5_1_manager* m = Manager();
    if (!m || !m->m_Cow || !m->m_Cow->m_Mouth || !m->m_Vimya || !m->m_Vimya->m_BidonPoint) {
        failure = "screen 5-1 has no cow";
        return BotStatus::Failed;
    }
    TouchItemControl* c = Scene_Manager::insta->m_itemController;
    if (!c || !c->gameObject().ActiveInHierarchy() || c->b_Block) return BotStatus::Running;
    G_Following_Item* item = nullptr;
    engine::Vec3 target{};
    if (m->m_JobCounter < 3) {
        for (G51_Seno* s : m->m_Senos)
            if (!item && Ready(s)) item = s;
        target = m->m_Cow->m_Mouth->Position();
    } else {
        for (G51_Bidon* p : m->m_Bidons)
            if (!item && Ready(p) && p->e_state == G51_Bidon::EState::empty) item = p;
        target = m->m_Vimya->m_BidonPoint->Position();
    }
    if (!item) return BotStatus::Running;
    const auto& toScreen = d.hooks().worldToScreen;
    if (!toScreen) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    // Touch the middle of the item's collider; the carried item keeps that
    // grip and rides m_ItemOffset above the finger.
    const engine::Vec3 at = item->transform().Position();
    engine::Vec3 grab = at;
    if (item->m_col) grab = grab + engine::Vec3{item->m_col->offset.x, item->m_col->offset.y, 0};
    const engine::Vec3 drop = target - item->m_ItemOffset + (grab - at);
    const auto from = toScreen(grab);
    const auto to = toScreen(drop);
    if (!from || !to) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    d.Drag(*from, *to, kDragTime);
    return BotStatus::Running;
}

void RegisterBot_Game_5_1() {
    RegisterBot("m_Game_5_1", [](const BotContext&) { return std::make_unique<Game_5_1_Bot>(); });
}

}  // namespace app
