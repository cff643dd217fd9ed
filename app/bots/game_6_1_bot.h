// The bot of screen 6-1: it picks up the smoker and holds its nozzle on the
// bees one after another, taps each hive, drags each comb into the
// extractor and circles the ring of arrows clockwise until the comb is
// empty, taps for the honey, and presses Next.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_6_1_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    bool down_ = false;
    float angle_ = 0;  // where the finger is on the ring, radians
};

}  // namespace app
