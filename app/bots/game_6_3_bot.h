// The bot of screen 6-3: drags each cabin part from the side panel onto its
// outline (the roof and the chimney once they glow), drags the saw onto each
// marked piece of the wall, then taps a window and a door with Next after
// each.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_6_3_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    int choiceStep_ = -1;  // 0 a window tapped, 1 a door tapped
    int nextStep_ = -1;    // the step whose Next was tapped
};

}  // namespace app
