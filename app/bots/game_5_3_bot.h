// The bot of screen 5-3: once the crate has rolled in it puts each churn
// into it, then sets the fence piece in the gap; the cow's walk home and the
// celebration follow by themselves.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Game_5_3_Bot : public Bot {
public:
    BotStatus Step(Driver& d) override;
};

}  // namespace app
