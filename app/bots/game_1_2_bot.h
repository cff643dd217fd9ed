// The bot of screen 1-2: whenever the paw's current tool lies ready, it
// picks the tool up by its handle and drags it so that its cutting point
// comes down on the line of the current job; it presses Next at the end.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_1_2_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
