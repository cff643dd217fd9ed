/*
 * Carries carrots to the basket, one drag per Step, until m_JobCounter reaches i_Carrots, then
 * turns to the celebration. The counter alone decides which half runs, so no flag marks the
 * change, and a carrot or basket that is not ready just means another Step.
 */
#include "app/bots/game_3_3_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "houses/common/g33_basket.h"
#include "houses/house3/game_3_3_carrot.h"
#include "houses/house3/game_3_3_manager.h"
#include "scene/game_level_end_salut.h"

namespace app {
namespace {

constexpr double kDragTime = 0.6;

}  // namespace

void Game_3_3_Bot::Start(Driver& d) {
    (void)d;
    pops_.Start();
}

BotStatus Game_3_3_Bot::Step(Driver& d) {
    Game_3_3_manager* m = CurrentManager<Game_3_3_manager>();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !m->m_Basket || !sm) {
        failure = "screen 3-3 has no basket";
        return BotStatus::Failed;
    }
    if (m->m_JobCounter >= m->i_Carrots) {
        // The celebration: pop a few balloons, then let the game go back by itself.
        if (!pops_.Begun()) return BotStatus::Running;
        // Pop is called again on each Step until it reports true, which is what completes the bot.
        return pops_.Pop(d, 2) ? BotStatus::Completed : BotStatus::Running;
    }
    // Until the paw has set the basket down its target is off.
    G33_Carrot* carrot = m->CarrotInBed();
    // The reasons to wait are tested together, and m_col is checked for null before Enabled is
    // asked.
    if (!carrot || !CanTakeNow(*carrot) || !m->m_Basket->gameObject().ActiveInHierarchy() ||
        !m->m_Basket->m_col || !m->m_Basket->m_col->Enabled())
        return BotStatus::Running;
    // The drop point is 0.7 above the basket's own position.
    const engine::Vec3 into = m->m_Basket->transform().Position() + engine::Vec3{0, 0.7f, 0};
    if (!DragItemOnto(d, *carrot, into, kDragTime)) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_3_3() {
    RegisterBot("m_Game_3_3", [](const BotContext&) { return std::make_unique<Game_3_3_Bot>(); });
}

}  // namespace app
