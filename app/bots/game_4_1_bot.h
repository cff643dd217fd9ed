// The bot of screen 4-1: taps an ear that still has seeds, one tap at a time
// as each shake settles, until the wind has come, then presses Next.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_4_1_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
