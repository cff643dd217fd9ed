/*
 * Tries the toolbox on every step and completes in the one where the tap goes through, keeping no
 * state.
 */
#include "app/bots/game_5_2_0_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"

namespace app {

BotStatus Game_5_2_0_Bot::Step(Driver& d) {
    return TapWhenTappable(d, "@m_Toolbox") ? BotStatus::Completed : BotStatus::Running;
}

void RegisterBot_Game_5_2_0() {
    RegisterBot("m_Game_5_2_0", [](const BotContext&) { return std::make_unique<Game_5_2_0_Bot>(); });
}

}  // namespace app
