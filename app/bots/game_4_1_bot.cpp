/*
 * Taps ears one by one as the manager offers them until m_JobCounter reaches kSeedsForWind, and
 * from then on only waits for Next. Next is tried at the top of each Step, before the manager is
 * looked at, and its tap is what completes the bot.
 */
#include "app/bots/game_4_1_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "houses/house4/g41_spica.h"
#include "houses/house4/game_4_1_manager.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"

namespace app {

BotStatus Game_4_1_Bot::Step(Driver& d) {
    if (TapButtonWhenOn(d, "m_Next_Button")) return BotStatus::Completed;
    auto* m = CurrentManager<Game_4_1_manager>();
    if (!m) {
        failure = "no 4-1 manager";
        return BotStatus::Failed;
    }
    Scene_Manager* sm = Scene_Manager::insta;
    // Taps reach the ears once the basket is down and the hand is on.
    if (m->m_JobCounter >= Game_4_1_manager::kSeedsForWind || !sm || !sm->m_itemController ||
        !sm->m_itemController->gameObject().ActiveInHierarchy() || !m->m_Lapa || m->m_Lapa->m_state < 1)
        return BotStatus::Running;
    // With no ear ready the Step just ends, and the next one asks again.
    if (G41_Spica* ear = m->ReadyEar()) {
        if (!TapWorld(d, GrabPoint(*ear))) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        // A short pause keeps the taps apart before the manager is asked for another ear.
        d.Wait(0.15);
    }
    return BotStatus::Running;
}

void RegisterBot_Game_4_1() {
    RegisterBot("m_Game_4_1", [](const BotContext&) { return std::make_unique<Game_4_1_Bot>(); });
}

}  // namespace app
