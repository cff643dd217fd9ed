/*
 * Presses but_Play through TapButtonWhenOn, reporting Running until that call succeeds and
 * Completed in the same Step that it does.
 */
#include "app/bots/main_menu_bot.h"

#include "app/bots/bot_registry.h"
#include "app/driver.h"

namespace app {

BotStatus Main_Menu_Bot::Step(Driver& d) {
    return TapButtonWhenOn(d, "but_Play") ? BotStatus::Completed : BotStatus::Running;
}

void RegisterBot_MainMenu() {
    RegisterBot("m_MainMenu", [](const BotContext&) { return std::make_unique<Main_Menu_Bot>(); });
}

}  // namespace app
