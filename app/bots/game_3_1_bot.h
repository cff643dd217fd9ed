// The bot of screen 3-1: whenever the seed packet lies ready, it drags it so
// that the packet's foot comes down on the first hole still to sow, as a
// child would, and presses Next at the end.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_3_1_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
