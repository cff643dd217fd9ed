#include "app/bots/game_1_1_bot.h"

#include "app/bots/bot_registry.h"
#include "app/driver.h"

namespace app {

BotStatus Game_1_1_Bot::Step(Driver& d) {
    if (TapButtonWhenOn(d, "m_Next_Button")) return BotStatus::Completed;
    return BotStatus::Running;
}

void RegisterBot_Game_1_1() {
    RegisterBot("m_Game_1_1", [](const BotContext&) { return std::make_unique<Game_1_1_Bot>(); });
}

}  // namespace app
