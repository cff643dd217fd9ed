// The bot of screen 1-3: drags each part from the side panel onto its
// outline (lifting the finger where the carried part sits over it), taps a
// colour, a window and a door with Next after each, and pops a few balloons
// of the celebration before the game returns to the house choice.
#pragma once

#include "app/bots/bot.h"
#include "app/bots/bot_kit.h"

namespace app {

class Game_1_3_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    int choiceStep_ = -1;  // the finishing step whose choice was tapped
    int nextStep_ = -1;    // the finishing step whose Next was tapped
    // The celebration stays on once a house is built; only one spawned after the start is this visit's.
    CelebrationPops pops_;
};

}  // namespace app
