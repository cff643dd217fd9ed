// The bot of screen 4-2: rubs each straw roll left and right with one long
// stroke until it is firm and then rests the finger in the middle, drags the
// scissors onto the cutting line, drags the house parts from the panel onto
// their outlines, and picks a window and a door with Next after each.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_4_2_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    bool fingerDown_ = false;
    double strokeAt_ = 0;
    int choiceStep_ = -1;  // the finishing step whose choice was tapped
    int nextStep_ = -1;    // the finishing step whose Next was tapped
};

}  // namespace app
