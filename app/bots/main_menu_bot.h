// The bot of the main menu: presses play once it has slid in.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Main_Menu_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
