// The main-menu and house-choice bots play through the pointer path only.
#include <sstream>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "scene_fixture.h"

namespace {

class MenuBotsTest : public GameSceneTest {
protected:
    app::Driver driver{platform};
    std::ostringstream out;
};

TEST_F(MenuBotsTest, BotsPlayFromTheMenuIntoEachHouse) {
    Build();
    driver.hooks() = app::GameDriverHooks(world);
    const char* first[] = {"m_Game_1_1", "m_Game_2_1", "m_Game_3_1",
                           "m_Game_4_1", "m_Game_5_1", "m_Game_6_1"};
    // From the left end to the right end and back: houses 6, then 1 and 3.
    for (int house : {6, 1, 3}) {
        SCOPED_TRACE(house);
        app::AutoplayOptions o;
        o.house = house;
        o.stopAfter = "m_Choose_Section";
        o.screenTimeout = 20;
        const app::AutoplayResult r = app::RunAutoplay(driver, o, out);
        ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
        ASSERT_TRUE(driver.WaitSection(first[house - 1], 5)) << driver.CurrentSection();
        ASSERT_TRUE(driver.WaitControl(5));
        sm->m_current_manager->BackButton();
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        // Autoplay meets the house choice first now: the menu bot is not needed.
        sm->m_ChooseSelect_manager->BackButton();
        ASSERT_TRUE(driver.WaitSection("m_MainMenu", 5));
    }
    // Only the pointer pressed buttons: every call was traced from a tap.
    for (const TraceEvent& e : trace.OfKind("button"))
        EXPECT_TRUE(e.Str("function") == "PlayGame" || e.Str("function") == "StartGame") << e.Str("function");
}

TEST(MenuBots, HouseChoiceBotRefusesAHouseThatDoesNotExist) {
    app::RegisterBuiltInBots();
    app::BotContext c;
    c.house = 9;
    auto bot = app::MakeBot("m_Choose_Section", c);
    ASSERT_NE(bot, nullptr);
    engine::World w;
    engine::HeadlessPlatform p{w};
    app::Driver d{p};
    EXPECT_EQ(bot->Step(d), app::BotStatus::Failed);
    EXPECT_NE(bot->failure.find("9"), std::string::npos);
    EXPECT_TRUE(app::HasBot("m_MainMenu"));
}

}  // namespace
