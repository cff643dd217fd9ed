// The bot of screen 3-2: it drags each house part from the panel onto its
// place, then takes the shovel, brings its blade over the roof and keeps
// holding it there until the roof is clear, and presses Next at the end.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_3_2_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;

private:
    bool holding_ = false;
    double heldFor_ = 0;
};

}  // namespace app
