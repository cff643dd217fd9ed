// The whole cow's house played by its bots from the house choice, on a 4:3,
// a 16:9 and a 21:9 screen: every target of every screen lies where a finger
// can reach it, and the house ends with the celebration and the house choice.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "app/autoplay.h"
#include "mini_game_fixture.h"

namespace {

class House5Test : public MiniGameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(House5Test, TheBotsBuildTheWholeHouseThroughThePointer) {
    ScreenSize(GetParam().first, GetParam().second);
    ASSERT_TRUE(BuildOn("m_Choose_Section"));
    trace.Clear();
    app::RegisterBuiltInBots();
    app::AutoplayOptions ao;
    ao.house = 5;
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    int screens = 0;
    for (const TraceEvent& e : trace.OfKind("bot")) screens += e.Str("status") == "completed";
    EXPECT_EQ(screens, 6) << out.str();  // the house choice and the five screens
    EXPECT_EQ(Count("salut"), 1);
    EXPECT_EQ(driver.CurrentSection(), "m_Choose_Section");
}

INSTANTIATE_TEST_SUITE_P(Shapes, House5Test,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
