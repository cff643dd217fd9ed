// The bot of screen 5-2-1: drops each brick panel from the side panel into
// its place in the hole, then takes each tool as soon as it rests by its
// bucket and rubs it over the wall row by row until the tool is taken from
// its hand (its load is used up, or the job is done), and starts again
// where it stopped when the tool is back.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_5_2_1_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;

private:
    const void* tool_ = nullptr;  // the tool the cursor belongs to
    int cursor_ = 0;              // the next cell of the sweep
};

}  // namespace app
