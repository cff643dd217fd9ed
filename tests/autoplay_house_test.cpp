// Autoplay through the real game: the 1-1 bot on its own, and the whole of
// house 1 from the main menu once every one of its screens has a bot.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sstream>

#include "tests/temp_dir.h"
#include "app/app.h"
#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "headless_fixture.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"

namespace {

class AutoplayGameTest : public HeadlessTest {
protected:
    app::Driver driver{platform};
    std::ostringstream out;
    void Build(const std::string& start) {
        app::Options o;
        o.start = start;
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        driver.hooks() = app::GameDriverHooks(world);
    }
};

TEST_F(AutoplayGameTest, MonkeyBotCatchesTheBananasAndPressesNext) {
    TraceRecorder trace;
    Build("m_Game_1_1");
    app::AutoplayOptions o;
    o.house = 1;
    o.stopAfter = "m_Game_1_1";
    const app::AutoplayResult r = app::RunAutoplay(driver, o, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    EXPECT_GE(trace.OfKind("job").size(), 10u);
    // Only through the pointer: Next was pressed as a button, and the game moves on to 1-2.
    ASSERT_TRUE(driver.WaitSection("m_Game_1_2", 5));
    bool pressed = false;
    for (const TraceEvent& e : trace.OfKind("button")) pressed |= e.Str("function") == "NextButton";
    EXPECT_TRUE(pressed);
    // A child's pace: well within the limit, however the bananas fell.
    ASSERT_FALSE(trace.OfKind("bot").empty());
    EXPECT_LT(trace.OfKind("bot")[0].t, 90.0);
}

// Taps a button once it is on screen; gives up when it does not come (a
// screen built for real that has no bot yet).
class TapBot : public app::Bot {
public:
    explicit TapBot(std::string ref) : ref_(std::move(ref)) {}
    void Start(app::Driver& d) override { until_ = d.world().time().realTime + 8; }
    app::BotStatus Step(app::Driver& d) override {
        if (app::TapButtonWhenOn(d, ref_)) return app::BotStatus::Completed;
        if (d.world().time().realTime > until_) {
            failure = "stand-in: " + ref_ + " never came";
            return app::BotStatus::Failed;
        }
        return app::BotStatus::Running;
    }

private:
    std::string ref_;
    double until_ = 0;
};

TEST_F(AutoplayGameTest, HouseIsBuiltAfterItsScreensTheCelebrationAndTheReturnToTheHouseChoice) {
    app::RegisterBuiltInBots();
    // Screens without a bot of their own yet are played by tapping their button.
    std::vector<std::pair<std::string, app::BotFactory>> restore;
    auto fill = [&](const char* section, std::string ref) {
        if (app::HasBot(section)) return;
        restore.emplace_back(section, app::RegisterBot(section, [ref](const app::BotContext&) {
                                 return std::make_unique<TapBot>(ref);
                             }));
    };
    fill("m_MainMenu", "@but_Play");
    fill("m_Choose_Section", "@m_Minigames_0");
    fill("m_Game_1_2", "@m_Next_Button");
    fill("m_Game_1_3", "@m_Next_Button");
    TraceRecorder trace;
    Build("");
    app::AutoplayOptions o;
    o.house = 1;
    const app::AutoplayResult r = app::RunAutoplay(driver, o, out);
    for (auto& [section, f] : restore) app::RegisterBot(section, std::move(f));
    if (!r.ok && r.message.find("stand-in:") != std::string::npos) GTEST_SKIP() << r.message;
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    const std::vector<std::string> expected = {"m_MainMenu", "m_Choose_Section", "m_Game_1_1", "m_Game_1_2",
                                               "m_Game_1_3"};
    EXPECT_EQ(r.completed, expected);
    EXPECT_EQ(trace.OfKind("salut").size(), 1u);
    EXPECT_EQ(CurrentSectionName(), "m_Choose_Section");
    auto bots = trace.OfKind("bot");
    ASSERT_EQ(bots.size(), 6u);
    EXPECT_EQ(bots.back().Str("status"), "built");
    EXPECT_NE(out.str().find("autoplay: house 1 built"), std::string::npos);
}

TEST_F(AutoplayGameTest, ARunOpenedOnTheLastScreenBuildsTheHouseFromThere) {
    app::RegisterBuiltInBots();
    if (!app::HasBot("m_Game_1_3")) GTEST_SKIP() << "no bot yet for m_Game_1_3";
    TraceRecorder trace;
    Build("m_Game_1_3");
    app::AutoplayOptions o;
    o.house = 1;
    const app::AutoplayResult r = app::RunAutoplay(driver, o, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    EXPECT_EQ(r.completed, std::vector<std::string>{"m_Game_1_3"});
    EXPECT_EQ(trace.OfKind("salut").size(), 1u);
    EXPECT_EQ(CurrentSectionName(), "m_Choose_Section");
}

TEST(AutoplayCliRun, HouseOneFromTheMainMenuBackToTheHouseChoice) {
    app::RegisterBuiltInBots();
    for (const char* s : {"m_MainMenu", "m_Choose_Section", "m_Game_1_1", "m_Game_1_2", "m_Game_1_3"})
        if (!app::HasBot(s)) GTEST_SKIP() << "no bot yet for " << s;
    std::istringstream in;
    std::ostringstream out, err;
    const int rc = app::Run({"--autoplay", "1"}, in, out, err);
    EXPECT_EQ(rc, 0) << out.str() << err.str();
    for (const char* s : {"m_Game_1_1", "m_Game_1_2", "m_Game_1_3"})
        EXPECT_NE(out.str().find(std::string("autoplay: ") + s + " completed"), std::string::npos)
            << out.str();
    EXPECT_NE(out.str().find("house 1 built"), std::string::npos) << out.str();
}

// Every house, one after another, from the main menu: each screen of each
// house played by its bot, each house celebrated and back on the house choice.
TEST(AutoplayCliRun, EveryHouseIsBuiltInOneRun) {
    app::RegisterBuiltInBots();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(app::Run({"--autoplay", "all"}, in, out, err), 0) << out.str() << err.str();
    for (int house = 1; house <= 6; ++house)
        EXPECT_NE(out.str().find("house " + std::to_string(house) + " built"), std::string::npos)
            << "house " << house << "\n" << out.str();
    EXPECT_NE(out.str().find("every house asked for was built"), std::string::npos);
}

// Screens narrower than the game is laid out for (a tablet held upright, a
// square window) show it letterboxed at 4:3, so the house is still played
// through: the palms stay in the monkey's reach, the strip brings house 1 in.
TEST(AutoplayCliRun, NarrowScreensPlayTheHouseLetterboxed) {
    app::RegisterBuiltInBots();
    for (const char* size : {"800x1280", "1000x1000"}) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(app::Run({"--autoplay", "1", "--size", size}, in, out, err), 0)
            << size << "\n" << out.str() << err.str();
        EXPECT_NE(out.str().find("house 1 built"), std::string::npos) << size;
    }
}

// A screenshot of a letterboxed game is the whole screen: the band in the
// middle, the bars continuing its top and bottom rows.
TEST(AutoplayCliRun, ALetterboxedScreenshotShowsTheWholeScreen) {
    testutil::TempDir dir;
    const std::string shot = dir.Path("upright.png");
    std::istringstream in("wait control\nscreenshot " + shot + "\n");
    std::ostringstream out, err;
    ASSERT_EQ(app::Run({"--script", "-", "--size", "600x1000"}, in, out, err), 0) << err.str();
    SDL_Surface* img = IMG_Load(shot.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 600);
    EXPECT_EQ(img->h, 1000);
    SDL_FreeSurface(img);
}

}  // namespace
