// A house-3 screen played by its bot through the pointer on a screen of a
// given shape, in a world of its own: each shape builds the scene anew.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "base/game_trace.h"

// How often the bot's run of `section` traced `kind`, and where the game went after it
// (the section reached within five seconds). A failed run is a test failure and gives -1.
struct House3BotRun {
    int events = -1;
    std::string after;
};

inline House3BotRun PlayHouse3Screen(int w, int h, const std::string& section, const std::string& kind,
                                     bool toTheEnd = false) {
    House3BotRun run;
    engine::World world;
    engine::HeadlessPlatform platform{world};
    platform.SetScreenSize(w, h);
    app::Options o;
    o.start = section;
    o.width = w;
    o.height = h;
    std::string why;
    if (!app::BuildGame(world, o, why)) {
        ADD_FAILURE() << why;
        return run;
    }
    app::Driver d{platform};
    d.hooks() = app::GameDriverHooks(world);
    app::RegisterBuiltInBots();
    app::AutoplayOptions ao;
    ao.house = 3;
    if (!toTheEnd) ao.stopAfter = section;
    std::ostringstream out;
    TraceRecorder rec;
    const app::AutoplayResult r = app::RunAutoplay(d, ao, out);
    if (!r.ok) {
        ADD_FAILURE() << r.message << "\n" << out.str();
        return run;
    }
    run.events = static_cast<int>(rec.OfKind(kind).size());
    d.WaitUntil([&d, &section] { return d.CurrentSection() != section; }, 5, [] { return std::string(); });
    run.after = d.CurrentSection();
    return run;
}
