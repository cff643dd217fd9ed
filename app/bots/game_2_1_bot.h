// The bot of screen 2-1: watches the swinging line and the fish, and touches
// the screen when the hook, running down along the line, will meet a fish
// from above; presses Next once the penguin dreams of its house.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_2_1_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    double readySince_ = -1;  // when the line last became ready to cast
};

}  // namespace app
