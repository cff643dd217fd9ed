// Help that comes back: on each house-1 screen a child who stops sees the
// current step's gesture again after the idle time, the next press takes it
// away, progress starts the wait over, and repeated failing does not.
#include "scene/idle_help.h"

#include <gtest/gtest.h>

#include "houses/house1/game_1_1_manager.h"
#include "houses/house1/game_1_1_monkey.h"
#include "houses/house1/game_1_2_line.h"
#include "houses/house1/game_1_2_manager.h"
#include "houses/house1/game_1_2_tools.h"
#include "houses/house1/game_1_3_manager.h"
#include "input/c_finger.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"

namespace {

class IdleHelpTest : public MiniGameTest {
protected:
    static bool AnyHand() {
        const Fingers_Manager& f = *Fingers_Manager::insta;
        return f.m_Finger_Touch->gameObject().ActiveSelf() || f.m_Finger_Slide->gameObject().ActiveSelf() ||
               f.m_Finger_Figure->gameObject().ActiveSelf();
    }
    std::string LastGesture() const {
        const auto e = trace.OfKind("idle_help");
        return e.empty() ? "" : e.back().Str("gesture");
    }
    // Waits with no hand on screen until the idle help shows; the seconds it took.
    double UntilIdleHelp(double limit = 15) {
        const double t0 = world.time().time;
        const size_t before = trace.OfKind("idle_help").size();
        Until([&] { return trace.OfKind("idle_help").size() > before; }, limit);
        return world.time().time - t0;
    }
    // A press and release on an empty patch of sky.
    void TapSky() { driver.Tap(ScreenOf(engine::Vec3{-6.5f, 3.5f, 0})); }
};

TEST_F(IdleHelpTest, OneOneShowsAHeldSlidingFingerAfterAPauseAndThePressEndsIt) {
    auto* m = Enter<Game_1_1_manager>("m_Game_1_1");
    ASSERT_NE(m, nullptr);
    m->StopRoutines({"IStartResp", "IRespBanan"});
    // The screen's own hand first; while it shows the idle help waits.
    ASSERT_TRUE(AnyHand());
    Seconds(9);
    EXPECT_TRUE(trace.OfKind("idle_help").empty());
    TapSky();  // the first touch sends the screen's hand away
    ASSERT_TRUE(Until([] { return !AnyHand(); }, 1));
    const double waited = UntilIdleHelp();
    EXPECT_NEAR(waited, Idle_Help::kIdleSeconds, 0.2);
    EXPECT_EQ(LastGesture(), "hold_slide");
    EXPECT_TRUE(Fingers_Manager::insta->m_Finger_Figure->gameObject().ActiveSelf());
    // The child's next press ends it at once.
    driver.Down(ScreenOf(m->m_Monkey->transform().Position() + engine::Vec3{2, 0.8f, 0}));
    EXPECT_FALSE(AnyHand());
    driver.Up();
    // And it comes back after the next pause.
    EXPECT_NEAR(UntilIdleHelp(), Idle_Help::kIdleSeconds, 0.3);
}

TEST_F(IdleHelpTest, ACatchStartsTheWaitOver) {
    auto* m = Enter<Game_1_1_manager>("m_Game_1_1");
    ASSERT_NE(m, nullptr);
    m->StopRoutines({"IStartResp", "IRespBanan"});
    TapSky();
    Seconds(5);
    m->JobComplite();  // what a caught banana reports
    Seconds(5);
    EXPECT_TRUE(trace.OfKind("idle_help").empty());
    EXPECT_NEAR(UntilIdleHelp(), 2, 0.3);
}

// The screen's own hand only helps before the first cut; after it the idle help does.
TEST_F(IdleHelpTest, OneTwoShowsTheDragOfTheToolOntoTheLineAfterTheFirstCut) {
    auto* m = Enter<Game_1_2_manager>("m_Game_1_2");
    ASSERT_NE(m, nullptr);
    auto* tool = dynamic_cast<G12_Axe*>(m->m_Lapa->m_items[0]._item);
    auto ready = [&] { return app::CanTakeNow(*tool) && tool->e_State == G12_Axe::EState::none; };
    ASSERT_TRUE(Until(ready, 8));
    FingerDrop(*tool, m->CurrentLine()->transform().Position());
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 4));
    ASSERT_TRUE(Until(ready, 8));
    UntilIdleHelp();
    EXPECT_EQ(LastGesture(), "drag");
    const C_FingerSlide& hand = *Fingers_Manager::insta->m_Finger_Slide;
    ASSERT_TRUE(hand.gameObject().ActiveSelf());
    // It ends on the line itself, and a finger put there cuts.
    const engine::Vec3 line = m->CurrentLine()->transform().Position();
    EXPECT_NEAR(hand.m_Second_Pos->Position().x, line.x, 0.01f);
    EXPECT_NEAR(hand.m_Second_Pos->Position().y, line.y, 0.01f);
    FingerDrop(*tool, line);
    EXPECT_TRUE(Until([&] { return m->m_JobCounter == 2; }, 4));
}

TEST_F(IdleHelpTest, OneThreeShowsTheDragOfAPartToItsOutlineEvenWhileTheChildKeepsFailing) {
    auto* m = Enter<Game_1_3_manager>("m_Game_1_3");
    ASSERT_NE(m, nullptr);
    G13_Panel_RightSide& panel = *m->m_Panel;
    ASSERT_TRUE(Until(
        [&] { return !panel.Moving() && !panel.m_Items.empty() && app::CanTakeNow(*panel.m_Items[0]); },
        5));
    // A wrong drop every four seconds is no progress: the help still comes.
    const double t0 = world.time().time;
    while (trace.OfKind("idle_help").empty() && world.time().time - t0 < 14) {
        G_Following_Item& part = *panel.m_Items[0];
        if (app::CanTakeNow(part)) FingerDrop(part, {-6.5f, 3.5f, 0}, 0.4);
        Seconds(3.6);
    }
    ASSERT_FALSE(trace.OfKind("idle_help").empty());
    EXPECT_EQ(LastGesture(), "drag");
    EXPECT_EQ(m->m_JobCounter, 0);
}

// Once a screen is done and Next waits, the help taps Next.
TEST_F(IdleHelpTest, WhenNextWaitsTheHelpTapsIt) {
    auto* m = Enter<Game_1_1_manager>("m_Game_1_1");
    ASSERT_NE(m, nullptr);
    m->StopRoutines({"IStartResp", "IRespBanan"});
    TapSky();
    for (int i = 0; i < m->i_Need_Bananas; ++i) m->JobComplite();
    ASSERT_TRUE(Until([] { return UI_Manager::insta->but_Next->OnScreen(); }, 12));
    UntilIdleHelp();
    EXPECT_EQ(LastGesture(), "tap");
    EXPECT_TRUE(Fingers_Manager::insta->m_Finger_Touch->gameObject().ActiveSelf());
}

}  // namespace
