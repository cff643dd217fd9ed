// The bot of screen 1-1: holds a finger that steers the monkey under the
// lowest falling banana, and presses Next when the weather has turned.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_1_1_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
