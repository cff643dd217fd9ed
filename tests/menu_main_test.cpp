// The main menu through the real pointer path: play, exit, site and rate, the
// platform extras behind them, and the cow.
#include <algorithm>

#include "app/driver.h"
#include "app/game_link.h"
#include "engine/anim/animator.h"
#include "scene/cow_start_screen.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "scene_fixture.h"
#include "services/platform_extras.h"
#include "services/service_settings.h"

namespace {

class MenuTest : public GameSceneTest {
protected:
    app::Driver driver{platform};
    // These check the calls themselves: the grown-ups' gate before them is off here.
    void SetUp() override {
        // The extras are shared by the whole process, so a client left by an earlier test would
        // bring its answers and counters along.
        ZarnExtra::Reset();
        ServiceSettings::Current().Set("parental_gate", "0");
    }
    void TearDown() override {
        ZarnExtra::Reset();
        ServiceSettings::Current().Clear();
    }
    // Fresh extras, the stand-in client set up by the test, then the game.
    ClientDummy& Extras() {
        ZarnExtra::Init();
        return *Platform::Instance().Dummy();
    }
    void Open() {
        StartGame();
        // The hooks are taken from the built world, and the waits and taps below go through the
        // driver that holds them.
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(5));
        driver.Wait(1.5);  // the side buttons slide in
    }
    // Waits up to 5 s of world time for the button to slide in, then taps. If it never arrives the
    // loop just ends, and the tap's own message tells why it failed. The reference must name an
    // object with a UI_Button_Move.
    void TapWhenOn(const char* ref) {
        auto* move = driver.Find(ref)->GetComponent<UI_Button_Move>();
        const double until = world.time().time + 5;
        while (!move->OnScreen() && world.time().time < until) Frames(1);
        auto tap = driver.Tap(ref);
        ASSERT_TRUE(tap) << tap.message;
    }
};

TEST_F(MenuTest, PlaySlidesTheButtonsAwayAndSwitchesToTheHouseChoiceASecondLater) {
    Open();
    TapWhenOn("@but_Play");
    Seconds(0.8);  // 0.5 s press curve and 0.2 s pause before the call
    ASSERT_EQ(trace.OfKind("button").size(), 1u);
    const double called = trace.OfKind("button")[0].t;
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    auto switches = trace.OfKind("switch");
    // The first switch is the one that opened the main menu, so the list holds at least two by
    // now.
    ASSERT_GE(switches.size(), 2u);
    EXPECT_EQ(switches.back().Str("from"), "m_MainMenu");
    // The slack is one and a half frames, 0.025 s, as events can land only on frame steps.
    EXPECT_NEAR(switches.back().t - called, 1.0, 1.5 / 60);
    // Every side button has left the screen.
    for (UI_Button_Move* b : {UI_Manager::insta->but_Play, UI_Manager::insta->but_Exit,
                              UI_Manager::insta->but_Site, UI_Manager::insta->but_Rate})
        EXPECT_FALSE(b->OnScreen()) << b->gameObject().name;
    EXPECT_TRUE(driver.WaitControl(5));
}

TEST_F(MenuTest, SitePressedTwiceQuicklyOpensTheMakersPageOnce) {
    Open();
    TapWhenOn("@but_Site");
    Seconds(0.1);
    // This second tap lands 0.1 s into the 0.7 s between press and call. The tap itself succeeds,
    // but the press under way swallows it, so one call and one link remain.
    ASSERT_TRUE(driver.Tap("@but_Site"));
    Seconds(1.5);
    auto links = trace.OfKind("link");
    ASSERT_EQ(links.size(), 1u);
    const std::string expected =
        "https://littlehomes.example/game/" + world.services().ApplicationIdentifier();
    // The trace and the services are checked separately: one shows what the game asked for, the
    // other what reached the platform.
    EXPECT_EQ(links[0].Str("url"), expected);
    // Headless services only record the address: no browser opens from a test.
    EXPECT_EQ(world.headlessServices().openedUrls, std::vector<std::string>{expected});
    EXPECT_EQ(trace.OfKind("button").size(), 1u);
}

TEST_F(MenuTest, ExitQuitsWhenTheUserSaysYes) {
    // Set before the tap, because the client answers the quit question by itself.
    Extras().quitAnswer = EButtonResponse::_YES;
    Open();
    TapWhenOn("@but_Exit");
    Seconds(1);
    EXPECT_TRUE(world.headlessServices().quitRequested);
    EXPECT_EQ(trace.OfKind("quit").size(), 1u);
}

TEST_F(MenuTest, ExitPlaysOnWhenTheUserSaysNo) {
    Extras().quitAnswer = EButtonResponse::_NO;
    Open();
    TapWhenOn("@but_Exit");
    Seconds(1);
    EXPECT_FALSE(world.headlessServices().quitRequested);
    EXPECT_TRUE(trace.OfKind("quit").empty());
    // The exact count also fails on any further error logged during the test.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // "pressed the button Continue"
    Seconds(1.5);
    EXPECT_TRUE(driver.ExpectSection("m_MainMenu"));
    EXPECT_TRUE(UI_Manager::insta->but_Exit->OnScreen());
}

TEST_F(MenuTest, RateButtonHidesForGoodOnceTheUserHasRated) {
    Extras().rateAnswer = 5;
    Open();
    TapWhenOn("@but_Rate");
    Seconds(1);
    // An answer of 5 sends the statistics, opens the store page and hides the button.
    ClientDummy& client = *Platform::Instance().Dummy();
    EXPECT_EQ(client.analyticsSent, 1);
    auto links = trace.OfKind("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].Str("url"), "market://details?id=" + world.services().ApplicationIdentifier());
    EXPECT_FALSE(UI_Manager::insta->but_Rate->gameObject().ActiveSelf());

    // Later visits of the main menu keep it hidden while the others come back.
    client.rateValue = 5;
    // Leaving for the house choice and coming back makes the menu bring its buttons in again,
    // which is when a hidden one could reappear.
    TapWhenOn("@but_Play");
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    sm->m_ChooseSelect_manager->BackButton();
    ASSERT_TRUE(driver.WaitSection("m_MainMenu", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    Seconds(1.5);
    EXPECT_FALSE(UI_Manager::insta->but_Rate->gameObject().ActiveSelf());
    EXPECT_TRUE(UI_Manager::insta->but_Play->OnScreen());
}

TEST_F(MenuTest, RateValueAboveZeroAtStartUpHidesTheRateButton) {
    // 1 is the smallest whole rating above zero, so it checks the edge of the rule.
    Extras().rateValue = 1;
    Open();
    EXPECT_FALSE(UI_Manager::insta->but_Rate->gameObject().ActiveSelf());
    // Shows that the menu did bring its buttons in, so the missing rate button is not just late.
    EXPECT_TRUE(UI_Manager::insta->but_Exit->OnScreen());
}

TEST_F(MenuTest, CowMoosEveryFewSecondsAndGoesBackToItsHappyIdle) {
    Open();
    auto* cow = driver.Find("@m_Cow")->GetComponent<Cow_start_screen>();
    ASSERT_NE(cow, nullptr);
    // With at most 4.5 s from moo to moo, 12 s are enough for two of them and so for one gap to
    // measure.
    Seconds(12);
    std::vector<double> moos;
    for (const TraceEvent& e : trace.OfKind("sound"))
        if (e.Str("name") == "moo") moos.push_back(e.t);
    ASSERT_GE(moos.size(), 2u);
    for (size_t i = 1; i < moos.size(); ++i) {
        // A moo, 1.5 s with the mouth open, then a wait of 2..3 s.
        EXPECT_GE(moos[i] - moos[i - 1], 3.5 - 1.5 / 60);
        EXPECT_LE(moos[i] - moos[i - 1], 4.5 + 1.5 / 60);
    }
    std::vector<std::string> triggers = cow->m_Animator->TriggersSet();
    // Asserted, not just expected, because the next lines index the first three entries.
    ASSERT_GE(triggers.size(), 3u);
    EXPECT_EQ(triggers[0], "_idleHappy");
    EXPECT_EQ(triggers[1], "_idleOpen");
    EXPECT_EQ(triggers[2], "_idleHappy");
}

}  // namespace

// The links and answers of the platform extras, without the game.
TEST(PlatformExtras, RateAnswersDecideStatisticsStoreAndCallback) {
    struct Case {
        int answer;
        int analytics;
        bool store;
    };
    // The answers differ in both effects: 5 and 98 send statistics and open the store, 3 sends
    // statistics alone, 99 does neither. The callback gets the raw number each time.
    for (Case c : {Case{5, 1, true}, Case{3, 1, false}, Case{99, 0, false}, Case{98, 1, true}}) {
        SCOPED_TRACE(c.answer);
        // Each round starts with a new client, world and trace, so the counts below belong to one
        // answer.
        ZarnExtra::Reset();
        engine::World w;
        w.MakeCurrent();
        TraceRecorder trace;
        ZarnExtra::Init();
        ClientDummy& client = *Platform::Instance().Dummy();
        client.rateAnswer = c.answer;
        std::vector<int> got;
        ZarnExtra::getInstance()->ShowRate([&](int v) { got.push_back(v); });
        EXPECT_EQ(got, std::vector<int>{c.answer});
        EXPECT_EQ(client.analyticsSent, c.analytics);
        EXPECT_EQ(trace.OfKind("link").size(), c.store ? 1u : 0u);
        EXPECT_EQ(w.headlessServices().openedUrls.size(), c.store ? 1u : 0u);
    }
    ZarnExtra::Reset();
}

TEST(PlatformExtras, LinksEncodeTheirPartsAndFollowTheStore) {
    ExtrasLinks links;
    links.googleAppId = "com.littlehomes.game";
    links.huaweiAppId = "104123";
    // No store type is set yet, so this also fixes the default link form.
    EXPECT_EQ(ExtrasRateUrl(links), "market://details?id=com.littlehomes.game");
    links.storeType = EStoreType::Huawei;
    EXPECT_EQ(ExtrasRateUrl(links), "https://appgallery.huawei.com/marketshare/app/C104123");
    // A name cannot add query keys or break out of the value.
    EXPECT_EQ(ExtrasMoreGamesUrl("Tom & Jerry?x=1"), "market://search?q=pub%3ATom%20%26%20Jerry%3Fx%3D1");
    // The slash in the identifier becomes %2F, so it stays one path segment.
    EXPECT_EQ(ExtrasSiteUrl("https://makers.example", "a/b"), "https://makers.example/game/a%2Fb");
}

TEST(PlatformExtras, OneDialogAtATimeUntilItIsAnswered) {
    ZarnExtra::Reset();
    ZarnExtra::Init();
    Platform& p = Platform::Instance();
    std::vector<int> first, second;
    p.PopupsShow([&](EButtonResponse r) { first.push_back(static_cast<int>(r)); }, "t", "m", "yes");
    // Asked while the first dialog is open, this request is dropped, not queued: the count stays
    // at 1 and its callback never runs, even after the first is answered.
    p.PopupsShow([&](EButtonResponse r) { second.push_back(static_cast<int>(r)); }, "t", "m", "yes", "no");
    EXPECT_EQ(p.Dummy()->popupsShown, 1);
    // The answer goes to the callback of the open dialog and frees the place for the next one. The
    // numbers stored are the enum's own, 1 for no and 0 for yes.
    p.OnPopupsResponse(EButtonResponse::_NO);
    EXPECT_EQ(first, std::vector<int>{1});
    EXPECT_TRUE(second.empty());
    // The same request now gets through, which shows that the answer, not a new start, lifted the
    // block.
    p.PopupsShow([&](EButtonResponse r) { second.push_back(static_cast<int>(r)); }, "t", "m", "yes", "no");
    EXPECT_EQ(p.Dummy()->popupsShown, 2);
    p.OnPopupsResponse(EButtonResponse::_YES);
    EXPECT_EQ(second, std::vector<int>{0});
    ZarnExtra::Reset();
}
