// Pictures of the menus and the monkey's screens at three screen shapes, for
// looking at: the main menu (and its cow mooing), the house choice, and each
// monkey screen played by its bot, pictured every LH_SHOTS_EVERY seconds
// (default 2) and closely for a few seconds after its bot is done, and just after
// the screen is finished, so the finish sparkles and the celebration are seen. Set LH_SHOTS to a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "app/bots/bot.h"
#include "engine/anim/animator.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "mini_game_fixture.h"

namespace {

class House1Pictures : public MiniGameTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(House1Pictures, EachPhase) {
    const char* dir = std::getenv("LH_SHOTS");
    if (!dir) GTEST_SKIP() << "set LH_SHOTS to a folder to write the pictures";
    const std::string section = std::get<0>(GetParam());
    const std::string size = std::get<1>(GetParam());
    const int w = std::stoi(size.substr(0, size.find('x'))), h = std::stoi(size.substr(size.find('x') + 1));
    ScreenSize(w, h);
    const std::string base = std::string(dir) + "/" + section + "_" + size + "_";
    ASSERT_TRUE(BuildOn(section));
    EXPECT_TRUE(engine::SaveScreenshot(world, base + "enter.png"));
    app::RegisterBuiltInBots();
    if (section == "m_MainMenu" || section == "m_Choose_Section") {
        // Every half second for a while: the cow moos within the first few.
        for (int i = 1; i <= 10; ++i) {
            Frames(30);
            EXPECT_TRUE(engine::SaveScreenshot(world, base + "t" + std::to_string(i) + ".png"));
        }
        return;
    }
    std::unique_ptr<app::Bot> bot = app::MakeBot(section, {1});
    ASSERT_TRUE(bot);
    bot->Start(driver);
    const char* every = std::getenv("LH_SHOTS_EVERY");
    const double step = every ? std::atof(every) : 2;
    const double t0 = world.time().time;
    int tick = 0, finishShot = 0;
    double finishAt = -1;
    app::BotStatus st = app::BotStatus::Running;
    while (st == app::BotStatus::Running && world.time().time - t0 < 150) {
        st = bot->Step(driver);
        Frames(1);
        if (finishAt < 0 && sm->m_Stars_PS_Fullscreen->ActiveSelf()) finishAt = world.time().time;
        if (finishAt >= 0 && finishShot < 3 && world.time().time - finishAt > 0.4 * (finishShot + 1)) {
            ++finishShot;
            EXPECT_TRUE(engine::SaveScreenshot(world, base + "finish" + std::to_string(finishShot) + ".png"));
        }
        if (world.time().time - t0 > step * (tick + 1)) {
            ++tick;
            EXPECT_TRUE(engine::SaveScreenshot(world, base + "t" + std::to_string(tick) + ".png"));
        }
    }
    for (int i = 1; i <= 8; ++i) {
        Frames(30);
        EXPECT_TRUE(engine::SaveScreenshot(world, base + "end" + std::to_string(i) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, House1Pictures,
                         ::testing::Combine(::testing::Values("m_MainMenu", "m_Choose_Section", "m_Game_1_1",
                                                              "m_Game_1_2", "m_Game_1_3"),
                                            ::testing::Values("1280x720", "1024x768", "2400x1080")));

}  // namespace
