// The driver against the built game: start-up, start sections, the trace.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/temp_dir.h"
#include "app/app.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "headless_fixture.h"
#include "base/game_trace.h"
#include "scene/global.h"
#include "services/platform_extras.h"
#include "services/zarn_ads.h"

namespace {

// Puts the real game into the fixture's world and steers it through a Driver on the same platform
// object.
class DriverGameTest : public HeadlessTest {
protected:
    app::Driver driver{platform};
    // Builds the game at the given section, or at the default one when start is empty, then
    // connects the driver's hooks to it. The ASSERT leaves this helper alone, so the calling test
    // goes on even after a failed build.
    void Build(const std::string& start = "") {
        app::Options o;
        o.start = start;
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        driver.hooks() = app::GameDriverHooks(world);
    }
};

TEST_F(DriverGameTest, StartUpOpensTheMainMenuAndHandsOverControl) {
    // Created before Build so that it is already listening when the first section switch happens.
    TraceRecorder trace;
    Build();
    // Building alone does not hand over control; the game has to run for a while first, which
    // WaitControl does up to its limit.
    EXPECT_FALSE(driver.HasControl());
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_TRUE(driver.ExpectSection("m_MainMenu"));
    auto switches = trace.OfKind("switch");
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches[0].Str("to"), "m_MainMenu");
    ASSERT_NE(driver.Find("@m_MainMenu"), nullptr);
    // The lookup by name and the game's own hook must lead to the same object.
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
    // Calls BuildGame directly because the Build helper treats a refusal as a test failure. The
    // reason must name the section that was asked for.
    EXPECT_FALSE(app::BuildGame(world, o, why));
    EXPECT_NE(why.find("m_Game_9_9"), std::string::npos);
}

}  // namespace

namespace {

// The first steps of a child's game, through the real pointer path: the play
// button opens the house choice.
TEST_F(DriverGameTest, PlayButtonOpensTheHouseChoice) {
    TraceRecorder trace;
    Build();
    ASSERT_TRUE(driver.WaitControl(5));
    ASSERT_FALSE(driver.IsTappable("@but_Play"));  // still sliding in
    // Having control is not enough to tap: the button must also have arrived, so scripts wait for
    // both in this order.
    ASSERT_TRUE(driver.WaitTappable("@but_Play", 3));
    auto tap = driver.Tap("@but_Play");
    ASSERT_TRUE(tap) << tap.message;
    auto section = driver.WaitSection("m_Choose_Section", 5);
    ASSERT_TRUE(section) << section.message;
    EXPECT_TRUE(driver.WaitControl(5));
    auto buttons = trace.OfKind("button");
    ASSERT_EQ(buttons.size(), 1u);  // one press for the tap and its double-tap copy
    EXPECT_EQ(buttons[0].Str("name"), "but_Play");
    EXPECT_EQ(buttons[0].Str("function"), "PlayGame");
}

TEST(DriverGameScript, ScriptPlaysToTheHouseChoiceWithATrace) {
    testutil::TempDir dir;
    const std::string script = dir.Path("play_to_choice.txt");
    const std::string tracePath = dir.Path("play_to_choice.jsonl");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the run opens it.
    std::ofstream(script) << "# main menu -> house choice\n"
                             "wait control\nwait tappable @but_Play\ntap @but_Play\n"
                             "wait section m_Choose_Section\nwait control\nexpect section m_Choose_Section\n";
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(app::Run({"--script", script, "--trace", tracePath, "--seed", "7"}, in, out, err), 0)
        << err.str();
    std::ifstream t(tracePath);
    // The extra parentheses keep this from being read as a function declaration.
    std::string all((std::istreambuf_iterator<char>(t)), std::istreambuf_iterator<char>());
    // Matches raw text, so the order of the fields and the lack of spaces in the trace line are
    // part of what is checked.
    EXPECT_NE(all.find("\"ev\":\"switch\",\"from\":\"m_MainMenu\",\"to\":\"m_Choose_Section\""),
              std::string::npos)
        << all;
}

// Taps land where the objects are drawn whatever the screen's shape.
TEST(DriverGameScript, TapsFindTheButtonsOnOtherScreenSizes) {
    // Shapes of 4:3, 16:9 and 20:9. The script names objects and not coordinates, so the same text
    // has to work on each of them.
    for (const char* size : {"800x600", "1920x1080", "2400x1080"}) {
        // A new stream for each size, since a run reads its script to the end.
        std::istringstream in(
            "wait control\nwait tappable @but_Play\ntap @but_Play\nwait section m_Choose_Section\n"
            "wait control\nwait tappable @m_Minigames_1\ntap @m_Minigames_1\nwait section m_Game_2_1\n");
        std::ostringstream out, err;
        EXPECT_EQ(app::Run({"--script", "-", "--size", size}, in, out, err), 0) << size << ": " << err.str();
    }
}

// A run is a new game: what an earlier game in the same process left behind
// (the strip scrolled to its end, the help hand already seen) does not carry over.
TEST(DriverGameScript, EachRunStartsAsAFreshGame) {
    // These lines set up the leftovers of an earlier game: static values and services that have
    // been initialised already.
    Global::f_Choose_X_last = -2;
    Global::b_ChooseMenu_HelpFinger = true;
    ZarnAds::Init();
    ZarnExtra::Init();
    testutil::TempDir dir;
    const std::string tracePath = dir.Path("fresh_game.jsonl");
    std::istringstream in(
        "wait control\nwait tappable @but_Play\ntap @but_Play\nwait section m_Choose_Section\n"
        "wait control\nwait tappable @m_Minigames_1\ntap @m_Minigames_1\nwait section m_Game_2_1\n");
    std::ostringstream out, err;
    EXPECT_EQ(app::Run({"--script", "-", "--trace", tracePath}, in, out, err), 0) << err.str();
    // The run passes through the house choice, and the strip position must be the fresh 2 and not
    // the -2 set above.
    EXPECT_FLOAT_EQ(Global::f_Choose_X_last, 2);
    std::ifstream t(tracePath);
    const std::string all((std::istreambuf_iterator<char>(t)), std::istreambuf_iterator<char>());
    // The ad service was initialised before this run, yet the trace must show the run initialising
    // it again.
    EXPECT_NE(all.find("\"ev\":\"ad\",\"call\":\"Init\""), std::string::npos) << all.substr(0, 400);
}

}  // namespace
