// The bot of screen 3-3: once the basket is down it pulls each carrot and
// drops it over the basket, then pops a balloon or two of the celebration
// while the game goes back to the house choice by itself.
#pragma once

#include "app/bots/bot.h"
#include "app/bots/bot_kit.h"

namespace app {

class Game_3_3_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    // The celebration stays on once a house is built; only one spawned after the start is this visit's.
    CelebrationPops pops_;
};

}  // namespace app
