// The bot of screen 2-2: drags each mould from the panel onto a free place,
// takes the pail from the paw and dips it in the hole and pours it into each
// empty mould in turn, taps each frozen mould once the panel has come for
// the bricks, and presses Next.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_2_2_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
