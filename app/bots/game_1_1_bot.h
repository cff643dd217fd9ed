// The bot of screen 1-1: holds a finger that steers the monkey under the
// lowest falling banana, keeps still while a catch flies into the basket, and
// presses Next once the weather has turned.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_1_1_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    bool down_ = false;
    float fingerX_ = 0;  // world x the finger holds
};

}  // namespace app
