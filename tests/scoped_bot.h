// Puts a section's bot in place for one test and restores the one before.
#pragma once

#include <string>
#include <utility>

#include "app/bots/bot.h"

class ScopedBot {
public:
    ScopedBot(std::string section, app::BotFactory f) : section_(std::move(section)) {
        app::RegisterBuiltInBots();
        previous_ = app::RegisterBot(section_, std::move(f));
    }
    ~ScopedBot() { app::RegisterBot(section_, std::move(previous_)); }
    ScopedBot(const ScopedBot&) = delete;
    ScopedBot& operator=(const ScopedBot&) = delete;

private:
    std::string section_;
    app::BotFactory previous_;
};
