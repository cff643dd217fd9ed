// The bot of screen 6-2: it taps to start, taps each beetle as soon as it can
// be caught, drops the plane on the log and pushes it along every stroke with
// the finger just ahead of it. The screen moves on by itself: the bot is done
// once the last stroke is planed.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_6_2_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    bool down_ = false;
};

}  // namespace app
