// Autoplay: bots per screen, completion reports, failures named with the screen.
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "headless_fixture.h"
#include "base/game_trace.h"
#include "scoped_bot.h"

namespace {

// Drives app::RunAutoplay on a headless game with bots whose outcome the test dictates, then
// checks the result, the printed text and the trace. A test builds the game at a start screen,
// registers a factory for that screen through ScopedBot, and lets the runner create the bot and
// step it until it completes, fails or runs out of time. The last test covers only the command
// line that selects a house.
class ScriptedBot : public app::Bot {
public:
    app::BotStatus result = app::BotStatus::Running;
    // Optional counter owned by the test; it must outlive the bot, which only holds the pointer.
    int* steps = nullptr;
    app::BotStatus Step(app::Driver&) override {
        if (steps) ++*steps;
        // The bot gives just the reason; the runner puts the screen's name in front, as in
        // "m_Game_1_1: the basket is gone".
        if (result == app::BotStatus::Failed) failure = "the basket is gone";
        return result;
    }
};

class AutoplayTest : public HeadlessTest {
protected:
    app::Driver driver{platform};
    void Build(const std::string& start) {
        app::Options o;
        o.start = start;
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        // The hooks are made from the world, so they are set once BuildGame has filled it.
        driver.hooks() = app::GameDriverHooks(world);
    }
    app::AutoplayResult Play(const std::string& stopAfter, double timeout = 120) {
        app::AutoplayOptions o;
        o.house = 1;
        // Ends the run after this screen, so a test needs no bots for the rest of the house.
        o.stopAfter = stopAfter;
        o.screenTimeout = timeout;
        return app::RunAutoplay(driver, o, out);
    }
    std::ostringstream out;
};

TEST_F(AutoplayTest, ScreenFailuresAreNamedWithTheScreen) {
    struct Case {
        const char* what;
        bool registered;
        app::BotStatus result;
        const char* message;
    };
    const Case cases[] = {
        {"no bot", false, app::BotStatus::Running, "no bot for screen m_Game_1_1"},
        {"bot never finishes", true, app::BotStatus::Running, "m_Game_1_1: not finished within 3.00 s"},
        {"bot gives up", true, app::BotStatus::Failed, "m_Game_1_1: the basket is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, platform and driver, so a run that failed leaves no state
        // for the next one.
        engine::World w;
        engine::HeadlessPlatform p(w);
        app::Driver d(p);
        app::Options o;
        o.start = "m_Game_1_1";
        std::string why;
        ASSERT_TRUE(app::BuildGame(w, o, why));
        d.hooks() = app::GameDriverHooks(w);
        int steps = 0;
        app::BotFactory f;
        // Without this the factory stays empty, which is how the "no bot" case leaves the screen
        // unserved.
        if (c.registered)
            f = [&](const app::BotContext&) {
                auto b = std::make_unique<ScriptedBot>();
                b->result = c.result;
                b->steps = &steps;
                return b;
            };
        ScopedBot scoped("m_Game_1_1", f);
        app::AutoplayOptions ao;
        ao.house = 1;
        // Shows up in the expected message as "3.00 s".
        ao.screenTimeout = 3;
        std::ostringstream text;
        app::AutoplayResult r = app::RunAutoplay(d, ao, text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_NE(text.str().find(std::string("FAILED: ") + c.message), std::string::npos) << text.str();
        // Only the waiting bot is stepped for the whole limit: at 60 frames a second, 3 s gives
        // about 180 steps. The failing bot stops the run itself.
        if (c.result == app::BotStatus::Running && c.registered) {
            EXPECT_GT(steps, 100);  // the game ran on while the bot waited
        }
    }
}

TEST_F(AutoplayTest, CompletedScreenIsTracedAndPrinted) {
    TraceRecorder trace;
    Build("m_Game_1_1");
    int made = 0;
    ScopedBot scoped("m_Game_1_1", [&](const app::BotContext& ctx) {
        ++made;
        EXPECT_EQ(ctx.house, 1);
        auto b = std::make_unique<ScriptedBot>();
        b->result = app::BotStatus::Completed;
        return b;
    });
    app::AutoplayResult r = Play("m_Game_1_1");
    ASSERT_TRUE(r.ok) << r.message;
    // One factory call per screen visit: the runner keeps stepping the same bot.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(r.completed, std::vector<std::string>{"m_Game_1_1"});
    auto bots = trace.OfKind("bot");
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0].Str("section"), "m_Game_1_1");
    EXPECT_EQ(bots[0].Str("status"), "completed");
    EXPECT_NE(out.str().find("autoplay: m_Game_1_1 completed"), std::string::npos) << out.str();
}

TEST(AutoplayCli, HouseIsOneToSixOrAll) {
    app::Options o;
    EXPECT_TRUE(app::ParseArgs({"--autoplay", "all"}, o).ok);
    // "all" is stored as house 0, yet a typed "0" is refused below.
    EXPECT_EQ(o.autoplay, 0);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(app::ParseArgs({"--autoplay=3"}, o).ok);
    EXPECT_EQ(o.autoplay, 3);
    for (const char* bad : {"0", "7", "one", ""}) {
        // Fresh options, so values parsed above cannot affect the outcome.
        app::Options b;
        app::ParseResult r = app::ParseArgs({"--autoplay", bad}, b);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_NE(r.error.find("house 1..6 or all"), std::string::npos) << r.error;
    }
}

}  // namespace
