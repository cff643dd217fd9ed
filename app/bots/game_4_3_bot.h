// The bot of screen 4-3: once the basket is down, carries each seed still
// lying about onto it, one at a time; the celebration and the return to the
// house choice follow by themselves.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_4_3_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
