// The grown-ups' gate before the site, rate and exit buttons, through the real
// pointer path: the adult answer lets the call through, any miss and waiting
// too long close it, and random play on the main menu never gets past it.
#include <sstream>

#include "app/driver.h"
#include "app/game_link.h"
#include "app/monkey.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "scene_fixture.h"
#include "services/parental_gate.h"
#include "services/platform_extras.h"
#include "services/service_settings.h"

namespace {

class GateTest : public GameSceneTest {
protected:
    app::Driver driver{platform};
    void SetUp() override {
        ZarnExtra::Reset();
        ServiceSettings::Current().Clear();
    }
    void TearDown() override {
        ZarnExtra::Reset();
        ServiceSettings::Current().Clear();
    }
    void Open() {
        StartGame();
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(5));
        driver.Wait(1.5);  // the side buttons slide in
    }
    // Presses a menu button and waits for its gate.
    ParentalGate* Press(const char* ref) {
        auto tap = driver.Tap(ref);
        EXPECT_TRUE(tap) << tap.message;
        for (int i = 0; i < 90 && !ParentalGate::Shown(world); ++i) Frames(1);
        return ParentalGate::Shown(world);
    }
    void TapKey(int digit) {
        const auto p = driver.ScreenPointOf(*driver.Find("@gate_key_" + std::to_string(digit)));
        ASSERT_TRUE(p);
        driver.Tap(*p);
        Frames(2);
    }
    std::vector<std::string> States() const {
        std::vector<std::string> s;
        for (const TraceEvent& e : trace.OfKind("gate")) s.push_back(e.Str("state"));
        return s;
    }
};

TEST_F(GateTest, TheAnswerTypedInOrderLetsEachCallThrough) {
    ZarnExtra::Init();
    Platform::Instance().Dummy()->quitAnswer = EButtonResponse::_YES;
    Platform::Instance().Dummy()->rateAnswer = 5;  // rated: the store page opens
    Open();
    const std::string site = "https://littlehomes.example/game/" + world.services().ApplicationIdentifier();
    struct Case {
        const char* button;
        const char* kind;
    };
    for (const Case c : {Case{"@but_Site", "link"}, Case{"@but_Rate", "link"}, Case{"@but_Exit", "quit"}}) {
        SCOPED_TRACE(c.button);
        trace.Clear();
        ParentalGate* g = Press(c.button);
        ASSERT_NE(g, nullptr);
        const std::string answer = g->Answer();
        ASSERT_EQ(answer.size(), 3u);
        EXPECT_GE(g->m_a + g->m_b, 111);
        for (size_t i = 0; i < answer.size(); ++i) {
            EXPECT_TRUE(trace.OfKind(c.kind).empty()) << "through after " << i << " digits";
            TapKey(answer[i] - '0');
        }
        EXPECT_EQ(ParentalGate::Shown(world), nullptr);
        EXPECT_EQ(trace.OfKind(c.kind).size(), 1u);
        EXPECT_EQ(States(), (std::vector<std::string>{"shown", "passed"}));
        Seconds(1);
    }
    EXPECT_TRUE(world.headlessServices().quitRequested);
    EXPECT_EQ(world.headlessServices().openedUrls.front(), site);
}

TEST_F(GateTest, AWrongKeyAPressBesideTheKeysOrWaitingClosesItAndNothingLeaves) {
    Open();
    // A wrong first digit.
    ParentalGate* g = Press("@but_Site");
    ASSERT_NE(g, nullptr);
    const int wrong = (g->Answer()[0] - '0' + 1) % 10;
    TapKey(wrong);
    EXPECT_EQ(ParentalGate::Shown(world), nullptr);
    // The right first digit, then a wrong second one: the next opening starts over with a new sum.
    Seconds(1);
    g = Press("@but_Site");
    ASSERT_NE(g, nullptr);
    TapKey(g->Answer()[0] - '0');
    EXPECT_EQ(g->Typed(), 1u);
    TapKey((g->Answer()[1] - '0' + 5) % 10);
    EXPECT_EQ(ParentalGate::Shown(world), nullptr);
    // A press on the backdrop, over the play button: it closes the gate and presses nothing under it.
    Seconds(1);
    ASSERT_NE(Press("@but_Exit"), nullptr);
    ASSERT_TRUE(driver.Tap("@but_Play"));
    Seconds(2);
    EXPECT_EQ(ParentalGate::Shown(world), nullptr);
    EXPECT_TRUE(driver.ExpectSection("m_MainMenu"));
    // Left alone, it goes by itself.
    Seconds(1);
    ASSERT_NE(Press("@but_Rate"), nullptr);
    Seconds(ParentalGate::kTimeout - 1);
    EXPECT_NE(ParentalGate::Shown(world), nullptr);
    Seconds(1.1);
    EXPECT_EQ(ParentalGate::Shown(world), nullptr);

    EXPECT_EQ(States(), (std::vector<std::string>{"shown", "missed", "shown", "missed", "shown", "missed", "shown",
                                                  "timeout"}));
    EXPECT_TRUE(trace.OfKind("link").empty());
    EXPECT_TRUE(trace.OfKind("quit").empty());
    EXPECT_EQ(trace.OfKind("switch").size(), 1u);  // only the opening one
    // The menu still works after it.
    EXPECT_TRUE(UI_Manager::insta->but_Play->OnScreen());
}

// Random taps, drags, holds and bursts on the main menu open the gate again
// and again and never get through it.
TEST_F(GateTest, RandomPlayOnTheMainMenuNeverGetsPastIt) {
    for (uint64_t seed : {5u, 9u}) {
        SCOPED_TRACE(seed);
        engine::World w;
        engine::HeadlessPlatform p(w);
        app::Driver d(p);
        TraceRecorder tr;
        w.MakeCurrent();
        w.random().Seed(seed);
        app::Options o;
        std::string why;
        ASSERT_TRUE(app::BuildGame(w, o, why)) << why;
        d.hooks() = app::GameDriverHooks(w);
        app::MonkeyOptions m;
        m.events = 1500;
        m.seed = seed;
        m.start = m.stay = "m_MainMenu";
        m.finalBotCheck = false;
        std::ostringstream out;
        const app::MonkeyResult r = app::RunMonkey(d, m, out);
        EXPECT_TRUE(r.ok) << out.str();
        int shown = 0;
        for (const TraceEvent& e : tr.OfKind("gate")) shown += e.Str("state") == "shown";
        EXPECT_GE(shown, 5);  // the buttons were pressed, the gate stood in the way
        EXPECT_TRUE(tr.OfKind("link").empty());
        EXPECT_TRUE(tr.OfKind("quit").empty());
        EXPECT_FALSE(w.headlessServices().quitRequested);
    }
}

}  // namespace
