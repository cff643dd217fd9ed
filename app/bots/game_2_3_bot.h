// The bot of screen 2-3: drags each block and rope from the panel onto its
// glowing place, picks a window and a door (Next after each), rolls each
// snowball with a held finger to and fro until it has grown, then brings it
// back to the middle, puts the snowman together, and is done once the
// celebration begins.
#pragma once

#include "app/bots/bot.h"
#include "app/bots/bot_kit.h"

namespace app {

class Game_2_3_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    int choiceStep_ = -1;  // the finishing step whose choice was tapped
    int nextStep_ = -1;    // the finishing step whose Next was pressed
    bool down_ = false;    // the finger held on the snowball
    int side_ = -1;        // which way the finger rolls the ball: -1 left, 1 right
    CelebrationPops pops_;
};

}  // namespace app
