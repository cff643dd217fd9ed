// The automation driver: pointer commands through the real input path,
// object lookup, checks, queries and script parsing.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver.h"
#include "headless_fixture.h"
#include "input/input_class.h"
#include "input/touch_receiver.h"

namespace {

using EType = CGesture::EType;

// Tallies what reaches the receiver. Type and phase are counted separately, so one gesture can
// raise a type count and a phase count together, and a gesture that arrives twice counts twice.
// The expected totals below are built on that.
class Counter : public TouchReceiver {
public:
    int taps = 0, swipes = 0, began = 0, moved = 0;
    engine::Vec2 lastStart{}, lastEnd{};
    void OnGesture(const CGesture& g) override {
        TouchReceiver::OnGesture(g);
        taps += g.type == EType::tap;
        swipes += g.type == EType::swipe;
        began += g.phase == TouchPhase::Began;
        moved += g.phase == TouchPhase::Moved;
        lastStart = g.startPoint;
        lastEnd = g.endPoint;
    }
};

// A world with an input reader, a receiver, two "sections" and a shared
// object; the camera maps world units to 100 pixels around the screen centre.
class DriverTest : public HeadlessTest {
protected:
    InputClass* input = nullptr;
    Counter* counter = nullptr;
    engine::GameObject* sectionA = nullptr;
    engine::GameObject* sectionB = nullptr;
    // The hooks read this and control through the captured this pointer at each call, so a test
    // changes section or control by plain assignment, without installing the hooks again. Null
    // means no section: an empty name and a null root.
    engine::GameObject* current = nullptr;
    bool control = false;
    app::Driver driver{platform};

    void SetUp() override {
        input = &Make("Input").AddComponent<InputClass>();
        input->Init();
        counter = &Make("Receiver").AddComponent<Counter>();
        counter->Init();
        counter->Initilization();
        sectionA = &Make("m_A");
        sectionB = &Make("m_B");
        Make("but_Play", sectionA).transform().SetPosition({1, 2, 0});
        Make("but_Play", sectionB).transform().SetPosition({-3, 0, 0});
        Make("m_Back_Button").transform().SetPosition({5, -3, 0});
        current = sectionB;
        auto& h = driver.hooks();
        h.sectionName = [this] { return current ? current->name : std::string(); };
        h.sectionRoot = [this] { return current; };
        h.childHasControl = [this] { return control; };
        // Pure scale and shift, with no flip of y: the back button at (5, -3) lands on 640 + 500 =
        // 1140 and 360 - 300 = 60, the point the lookup and query tests expect. It never returns
        // an empty optional.
        h.worldToScreen = [](engine::Vec3 w) {
            return std::optional<engine::Vec2>({640 + w.x * 100, 360 + w.y * 100});
        };
        Seconds(1);
    }
};

TEST_F(DriverTest, TapIsOnePressFrameAndOneReleaseFrameAndOneTap) {
    const auto frame0 = world.time().frameCount;
    driver.Tap(300, 200);
    EXPECT_EQ(world.time().frameCount - frame0, 2u);
    EXPECT_EQ(counter->taps, 1);
    // One press arrives as two gestures in the Began phase, yet the release is recognised as a tap
    // only once.
    EXPECT_EQ(counter->began, 2);
    EXPECT_EQ(counter->lastStart, engine::Vec2(300, 200));
}

TEST_F(DriverTest, DragSpreadsMovesOverItsTimeAndEndsWhereAsked) {
    const auto frame0 = world.time().frameCount;
    driver.Drag({100, 100}, {400, 100}, 0.5);
    // A press frame, 0.5 s of moves at 60 frames per second, which is 30, and a release frame.
    // Each move frame delivers two Moved gestures, hence 60 below.
    EXPECT_EQ(world.time().frameCount - frame0, 1u + 30u + 1u);
    EXPECT_EQ(counter->moved, 60);
    EXPECT_EQ(counter->swipes, 2);  // both copies of the release
    EXPECT_EQ(counter->taps, 0);
    EXPECT_EQ(counter->lastEnd, engine::Vec2(400, 100));
}

TEST_F(DriverTest, HoldKeepsThePointerDownForItsTimeAndReleasesAsATap) {
    driver.Hold({50, 60}, 2);
    // A pointer that stays put still reports Moved while it is held: 2 s is 120 frames, twice
    // each. The length of the hold does not stop the release from counting as a tap.
    EXPECT_EQ(counter->moved, 2 * 120);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_FALSE(platform.pointer().IsDown());
}

TEST_F(DriverTest, FindPrefersTheCurrentSectionThenSharedObjectsAndTakesPaths) {
    // SetUp leaves section B current, and its button was made second, so the match is not simply
    // the first one created.
    EXPECT_EQ(driver.Find("@but_Play")->transform().Parent(), &sectionB->transform());
    current = sectionA;
    EXPECT_EQ(driver.Find("@but_Play")->transform().Parent(), &sectionA->transform());
    sectionA->SetActive(false);  // an inactive section is not searched; the other copy is found
    EXPECT_EQ(driver.Find("@but_Play")->transform().Parent(), &sectionB->transform());
    EXPECT_NE(driver.Find("@m_A/but_Play"), nullptr);  // a path finds inactive objects too
    EXPECT_NE(driver.Find("m_Back_Button"), nullptr);
    EXPECT_EQ(driver.Find("@nothing"), nullptr);
    EXPECT_EQ(driver.Find("@"), nullptr);

    EXPECT_EQ(driver.ScreenPoint("@m_Back_Button"), (engine::Vec2{1140, 60}));
    std::string why;
    EXPECT_FALSE(driver.ScreenPoint("@ghost", &why));
    EXPECT_NE(why.find("@ghost"), std::string::npos);
    EXPECT_TRUE(driver.Tap("@m_Back_Button"));
    EXPECT_EQ(counter->lastStart, engine::Vec2(1140, 60));
}

TEST_F(DriverTest, ChecksSayWhatWasExpectedAndWhatWasFound) {
    EXPECT_TRUE(driver.ExpectSection("m_B"));
    auto s = driver.ExpectSection("m_A");
    EXPECT_FALSE(s);
    EXPECT_EQ(s.message, "expected section m_A, found m_B");
    EXPECT_FALSE(driver.ExpectControl());
    // control is still false, so the wait runs out, and its message adds the current section and
    // the time limit to what the plain check would say.
    auto w = driver.WaitControl(0.5);
    EXPECT_FALSE(w);
    EXPECT_EQ(w.message, "expected control, found none (section m_B) after 0.5 s");
    control = true;
    EXPECT_TRUE(driver.WaitControl(0.5));
    EXPECT_TRUE(driver.ExpectActive("@m_Back_Button", true));
    sectionA->SetActive(false);
    EXPECT_TRUE(driver.ExpectActive("@m_A", false));
    EXPECT_EQ(driver.ExpectActive("@m_A", true).message, "expected @m_A active, found inactive");
    // A missing object fails even the check for inactive, so a misspelt name cannot pass as
    // something switched off.
    EXPECT_EQ(driver.ExpectActive("@ghost", false).message, "expected @ghost inactive, found no such object");
}

TEST_F(DriverTest, WaitTappableWaitsForTheHookAndNamesWhatIsMissing) {
    engine::GameObject* back = driver.Find("@m_Back_Button");
    const auto until = world.time().time + 0.5;
    // Captures locals by reference, so the driver must not call this hook once the test body has
    // returned. Because it depends on world time, the wait has to advance frames for it to turn
    // true.
    driver.hooks().tappable = [&](engine::GameObject& o) { return &o == back && world.time().time >= until; };
    EXPECT_FALSE(driver.IsTappable("@m_Back_Button"));
    EXPECT_TRUE(driver.WaitTappable("@m_Back_Button", 2));
    EXPECT_GE(world.time().time, until);
    EXPECT_EQ(driver.WaitTappable("@but_Play", 0.1).message,
              "expected @but_Play to take taps, found it does not after 0.1 s");
    // A limit of 0 still looks once, and a missing object is reported differently from one that
    // exists but refuses taps.
    EXPECT_EQ(driver.WaitTappable("@ghost", 0).message,
              "expected @ghost to take taps, found no such object after 0 s");
    back->SetActive(false);
    // World time is past until, so the hook alone would say yes; being inactive is what makes the
    // answer no.
    EXPECT_FALSE(driver.IsTappable("m_Back_Button"));
}

TEST_F(DriverTest, QueryReportsActivePositionsAndWhatTheRendererAdds) {
    // The added text goes in after the tag field and before the closing brace, so it must bring
    // its own leading comma to keep the JSON valid.
    driver.hooks().describe = [](engine::GameObject&, std::string& j) { j += ",\"sprite\":\"star\""; };
    EXPECT_EQ(driver.Query("@m_Back_Button"),
              "{\"query\":\"@m_Back_Button\",\"found\":true,\"path\":\"m_Back_Button\",\"active\":true,"
              "\"activeSelf\":true,\"world\":[5,-3,0],\"screen\":[1140,60],\"layer\":0,\"tag\":\"Untagged\","
              "\"sprite\":\"star\"}");
    sectionA->SetActive(false);
    EXPECT_NE(driver.Query("@m_A").find("\"active\":false"), std::string::npos);  // found though inactive
}

TEST(DriverScript, LinesThatDoNotParseAreNamed) {
    struct Case {
        const char* line;
        const char* error;
    };
    // A point is either two numbers or one @ reference. That is why drag 1 2 @x already has both
    // its points and lacks only the seconds, and why a bare word such as but_Play is not accepted
    // as an object.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"tap", "tap needs a point"},
        {"tap 10", "needs both X and Y"},
        {"tap ten 20", "'ten' is not a coordinate"},
        {"tap @", "'@' must be followed"},
        {"tap 1 2 3", "unexpected '3'"},
        {"wait", "wait needs SECONDS"},
        {"wait -1", "between 0 and 3600"},
        {"wait nan", "is not a number"},
        {"drag 1 2 3 4", "drag needs SECONDS"},
        {"drag 1 2 @x", "drag needs SECONDS"},
        {"hold @x", "hold needs SECONDS"},
        {"expect", "expect needs"},
        {"expect weather sunny", "unknown check 'weather'"},
        {"expect section", "needs a section name"},
        {"query but_Play", "query needs an object"},
        {"wait tappable but_Play", "needs an object"},
        {"wait tappable @x soon", "'soon' is not a number"},
        {"screenshot", "needs a FILE.png"},
        {"up now", "unexpected 'now'"},
    };
    for (const Case& c : cases) {
        std::optional<app::ScriptCommand> cmd;
        std::string error;
        EXPECT_FALSE(app::ParseScriptLine(c.line, cmd, error)) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(DriverScript, CommentsBlanksAndEveryCommandParse) {
    std::istringstream in(
        "# play to the house choice\n"
        "\n"
        "   wait 1.5   # the fade\n"
        "wait control\nwait control 3\nwait section m_Choose_Section 4\nwait tappable @but_Play 2\n"
        "down 1 2\nmove @a/b\nup\ntap @but_Play\nhold 3 4 0.5\ndrag @x 10 20 0.25\n"
        "expect section m_Choose_Section\nexpect control\nexpect active @a\nexpect inactive @b\n"
        "query @m_Monkey\nscreenshot out.png\n");
    app::ScriptParse p = app::ParseScript(in);
    ASSERT_EQ(p.errorLine, 0) << p.error;
    ASSERT_EQ(p.commands.size(), 17u);
    using K = app::ScriptCommand::Kind;
    EXPECT_EQ(p.commands[0].kind, K::Wait);
    // Lines count from 1 and include the comment and the blank line above, so messages match the
    // script file.
    EXPECT_EQ(p.commands[0].line, 3);
    EXPECT_DOUBLE_EQ(p.commands[0].seconds, 1.5);
    EXPECT_DOUBLE_EQ(p.commands[1].seconds, 10);  // default timeout
    EXPECT_EQ(p.commands[3].text, "m_Choose_Section");
    EXPECT_DOUBLE_EQ(p.commands[3].seconds, 4);
    EXPECT_EQ(p.commands[4].kind, K::WaitTappable);
    EXPECT_EQ(p.commands[4].text, "@but_Play");
    EXPECT_EQ(p.commands[6].a.ref, "@a/b");
    EXPECT_EQ(p.commands[10].a.ref, "@x");
    EXPECT_EQ(p.commands[10].b.xy, engine::Vec2(10, 20));
    EXPECT_EQ(p.commands[16].text, "out.png");
}

TEST_F(DriverTest, ScriptRunsAgainstTheWorldAndStopsAtTheFirstFailure) {
    std::istringstream in(
        "tap @m_Back_Button\nexpect section m_B\nquery @m_Back_Button\nexpect control\ntap 1 1\n");
    std::ostringstream out, err;
    EXPECT_EQ(app::RunScript(driver, in, "s", out, err), app::kExitFailed);
    EXPECT_EQ(counter->taps, 1);  // the tap after the failed expect never ran
    EXPECT_NE(out.str().find("\"path\":\"m_Back_Button\""), std::string::npos);
    // rfind with position 0 can match only at the start, so this tests a prefix: script name, line
    // number, then the message.
    EXPECT_EQ(err.str().rfind("s:4: expected the child to have control", 0), 0u) << err.str();

    // @ghost is well formed and parses, so it fails only when its line runs, after the first tap
    // has been sent. That gives kExitFailed, not the kExitBadInput of a line that does not parse.
    std::istringstream bad("tap 1 1\ntap @ghost\n");
    std::ostringstream out2, err2;
    EXPECT_EQ(app::RunScript(driver, bad, "s", out2, err2), app::kExitFailed);
    EXPECT_NE(err2.str().find("s:2: tap: no object @ghost"), std::string::npos) << err2.str();

    // A bad line anywhere stops the script before any of it runs.
    const int tapsBefore = counter->taps;
    std::istringstream late("tap 1 1\nwait 1\nfly away\n");
    std::ostringstream out3, err3;
    EXPECT_EQ(app::RunScript(driver, late, "s", out3, err3), app::kExitBadInput);
    EXPECT_EQ(counter->taps, tapsBefore);
    EXPECT_EQ(err3.str(), "s:3: unknown command 'fly'\n");
}

}  // namespace
