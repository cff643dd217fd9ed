// What the bear's screens' tests share on top of the mini-game fixture: the
// screen's own bot played on across the steps of a test, and pictures of
// every phase for a person to look at (LH_SHOTS=dir, LH_SHOTS_SIZE=WxH).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/bots/bot.h"
#include "mini_game_fixture.h"

class BearScreenTest : public MiniGameTest {
protected:
    std::unique_ptr<app::Bot> bot;

    // The screen shape LH_SHOTS_SIZE asks for; call before entering.
    void ShotsSize() {
        if (const char* size = std::getenv("LH_SHOTS_SIZE")) {
            int w = 0, h = 0;
            if (std::sscanf(size, "%dx%d", &w, &h) == 2) ScreenSize(w, h);
        }
    }
    void Shot(const std::string& screen, const std::string& name) {
        if (const char* dir = std::getenv("LH_SHOTS")) {
            const char* size = std::getenv("LH_SHOTS_SIZE");
            driver.Screenshot(std::string(dir) + "/" + screen + "_" + (size ? size : "1280x720") + "_" +
                              name + ".png");
        }
    }
    // Plays on with the section's bot (the same one across calls) until `stop`
    // holds, the bot is done or the seconds pass.
    void RunBot(const std::string& section, double seconds, const std::function<bool()>& stop) {
        if (!bot) {
            app::RegisterBuiltInBots();
            bot = app::MakeBot(section, {});
            ASSERT_NE(bot, nullptr);
            bot->Start(driver);
        }
        const double t0 = world.time().time;
        app::BotStatus s = app::BotStatus::Running;
        while (s == app::BotStatus::Running && world.time().time - t0 < seconds && !stop()) {
            const uint64_t f = world.time().frameCount;
            s = bot->Step(driver);
            if (world.time().frameCount == f) Frames(1);
        }
        ASSERT_NE(s, app::BotStatus::Failed) << bot->failure;
    }
};
