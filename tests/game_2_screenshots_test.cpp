// Pictures of the penguin's screens at three screen shapes, for looking at:
// each screen is played by its bot and pictured at its entry, at chosen job
// counts and once Next has come. Set LH_SHOTS to a folder to write them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "app/bots/bot.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "mini_game_fixture.h"

namespace {

// Runs once for each pairing of section and window size, and does nothing but skip unless the
// output folder is set. The test picks the table row for its section, builds the screen at that
// size, then alternates one bot step with one frame. Between steps it polls the manager's job
// counter and the world clock, and either can trigger a picture.
struct Shots {
    const char* section;
    std::set<int> atJobs;
};

class House2Pictures : public MiniGameTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(House2Pictures, EachPhase) {
    const char* dir = std::getenv("LH_SHOTS");
    if (!dir) GTEST_SKIP() << "set LH_SHOTS to a folder to write the pictures";
    const std::string section = std::get<0>(GetParam());
    const std::string size = std::get<1>(GetParam());
    // Splits at the x, so "1280x720" gives w = 1280 and h = 720.
    const int w = std::stoi(size.substr(0, size.find('x'))), h = std::stoi(size.substr(size.find('x') + 1));
    const Shots shots[] = {{"m_Game_2_1", {3, 9}}, {"m_Game_2_2", {2, 4, 5, 6, 11, 12, 13}}, {"m_Game_2_3", {5, 10, 12, 14, 15, 16, 17, 20, 29}}};
    app::RegisterBuiltInBots();
    for (const Shots& s : shots) {
        if (section != s.section) continue;
        if (!app::HasBot(s.section)) GTEST_SKIP() << "no bot for " << section;
        ScreenSize(w, h);
        ASSERT_TRUE(BuildOn(s.section));
        const std::string base = std::string(dir) + "/" + s.section + "_" + size + "_";
        EXPECT_TRUE(engine::SaveScreenshot(world, base + "enter.png"));
        std::unique_ptr<app::Bot> bot = app::MakeBot(s.section, {2});
        bot->Start(driver);
        // shown holds the last pictured count, so a count that lasts many frames is pictured once.
        int shown = -1, extra = 0, tick = 0;
        const char* every = std::getenv("LH_SHOTS_EVERY");
        // Text that is not a number reads as 0, which gives a picture on every pass.
        const double step = every ? std::atof(every) : 2.5;
        const double t0 = world.time().time;
        // Measured in world time; running out fails nothing and still leads to the last picture.
        while (world.time().time - t0 < 150) {
            const app::BotStatus st = bot->Step(driver);
            Frames(1);
            const int jobs = sm->m_current_manager ? sm->m_current_manager->m_JobCounter : 0;
            // The bot is not stepped during the 20 frames that follow, and the file name keeps the
            // count read before them.
            if (jobs != shown && s.atJobs.count(jobs)) {
                shown = jobs;
                Frames(20);
                EXPECT_TRUE(engine::SaveScreenshot(world, base + "job" + std::to_string(jobs) + ".png"));
            }
            if (jobs == 2 && extra == 0 && std::string(s.section) == "m_Game_2_1") {
                extra = 1;
                Frames(40);
                EXPECT_TRUE(engine::SaveScreenshot(world, base + "landing.png"));
            }
            // And every few seconds, for the moves between the counts.
            if (world.time().time - t0 > step * (tick + 1)) {
                // With a step of 2.5, t1 comes after 2.5 seconds and t2 after 5; time spent in the
                // waits above is caught up one picture per pass.
                ++tick;
                EXPECT_TRUE(engine::SaveScreenshot(world, base + "t" + std::to_string(tick) + ".png"));
            }
            if (st != app::BotStatus::Running) break;
        }
        EXPECT_TRUE(engine::SaveScreenshot(world, base + "next.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, House2Pictures,
                         ::testing::Combine(::testing::Values("m_Game_2_1", "m_Game_2_2", "m_Game_2_3"),
                                            ::testing::Values("1280x720", "1024x768", "2400x1080")));

}  // namespace
