// The bot of screen 5-2: taps the toolbox once it can take the tap.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_5_2_0_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
