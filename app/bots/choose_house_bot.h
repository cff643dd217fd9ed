// The bot of the house choice: swipes the strip, as a finger would, until
// the wanted house stands well inside the screen, then taps it.
#pragma once

#include "app/bots/bot.h"

namespace app {

class Choose_House_Bot : public Bot {
public:
    explicit Choose_House_Bot(int house) : house_(house) {}
    BotStatus Step(Driver& d) override;

private:
    int house_;
    int swipes_ = 0;
};

}  // namespace app
