// The bot of screen 6-4: drags the seed packet onto each free hole, the
// spade onto each heap, then holds the hose and moves its water from flower
// to flower, staying over each until it is in full bloom. The bear, the
// celebration and the return to the house choice follow by themselves.
#pragma once

#include "app/bots/bot.h"
#include "engine/core/math.h"

namespace app {

class Game_6_4_Bot : public Bot {
public:
    void Start(Driver& d) override;
    BotStatus Step(Driver& d) override;

private:
    bool holding_ = false;   // the finger is down on the hose
    engine::Vec3 finger_{};  // where it is, in the world
};

}  // namespace app
