// The driver against the built game: start-up, start sections, the trace.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "app/game_link.h"
#include "headless_fixture.h"
#include "scene/game_trace.h"

namespace {

class DriverGameTest : public HeadlessTest {
protected:
    app::Driver driver{platform};
    void Build(const std::string& start = "") {
        app::Options o;
        o.start = start;
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        driver.hooks() = app::GameDriverHooks(world);
    }
};

TEST_F(DriverGameTest, StartUpOpensTheMainMenuAndHandsOverControl) {
    TraceRecorder trace;
    Build();
    EXPECT_FALSE(driver.HasControl());
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_TRUE(driver.ExpectSection("m_MainMenu"));
    auto switches = trace.OfKind("switch");
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches[0].Str("to"), "m_MainMenu");
    ASSERT_NE(driver.Find("@m_MainMenu"), nullptr);
    EXPECT_EQ(driver.Find("@m_MainMenu"), driver.hooks().sectionRoot());
}

TEST_F(DriverGameTest, StartOptionOpensThatSection) {
    Build("m_Choose_Section");
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    EXPECT_TRUE(driver.WaitControl(5));
}

TEST_F(DriverGameTest, UnknownStartSectionIsRefused) {
    app::Options o;
    o.start = "m_Game_9_9";
    std::string why;
    EXPECT_FALSE(app::BuildGame(world, o, why));
    EXPECT_NE(why.find("m_Game_9_9"), std::string::npos);
}

}  // namespace
