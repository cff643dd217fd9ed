// The bot of screen 5-1: drags each armful of hay to the cow's mouth while
// she is not chewing, then each empty pail under her udder while none is
// filling, and presses Next at the end.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_5_1_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
