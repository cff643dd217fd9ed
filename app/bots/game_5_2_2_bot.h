// The bot of screen 5-2-2: saws each bark corner and each board with the saw
// (its teeth let go on the cut's start), drags the fence parts and the nails
// from the side panel onto their marks, drives each nail in with the hammer,
// paints the fence in slow rows with the brush held down, and presses Next.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_5_2_2_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;

private:
    bool nextPressed_ = false;
};

}  // namespace app
