// Screen 2-3 played through the real pointer: the igloo's blocks and the
// ropes that wait for them, a window and a door each moved on by Next, the
// penguin walking in, the snowballs rolled only by moves that move them and
// settling only at their middle, the panel that takes each one, the snowman,
// the penguin going home and the celebration; Back during the door step.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <sstream>

#include "app/app.h"
#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/physics/layers.h"
#include "houses/house2/game_2_3_manager.h"
#include "houses/house2/game_2_3_pinguin.h"
#include "houses/house2/game_2_3_snowball.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "pieces/g13_panel_right_side.h"

namespace {

class Game23Test : public MiniGameTest {
protected:
    Game_2_3_manager* m = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_2_3_manager>("m_Game_2_3");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(Until([this] { return Game_Manager::DraggingEnabled() && PanelReady(); }, 5));
    }
    bool PanelReady() const {
        const G13_Panel_RightSide& p = *m->m_Panel;
        return p.gameObject().ActiveInHierarchy() && !p.Moving() && !p.Sliding() &&
               p.transform().Position().x == p.movePoints.x;
    }
    // The first part on the panel the hand may take now, dropped on its place.
    void PlaceNext() {
        const int jobs = m->m_JobCounter;
        G_Following_Item* part = nullptr;
        ASSERT_TRUE(Until([&] {
            part = nullptr;
            if (!PanelReady()) return false;
            for (G_Following_Item* i : m->m_Panel->m_Items)
                if (app::CanTakeNow(*i) && i->gameObject().layer == engine::Layers::NameToLayer("Item")) {
                    part = i;
                    return true;
                }
            return false;
        }, 5));
        ItemDrop(*part, part->m_Help_Obj[0]->transform().Position());
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == jobs + 1; }, 4)) << part->gameObject().name;
    }
    void Choose(const std::vector<G_Following_Item*>& list, size_t i) {
        ASSERT_TRUE(Until([&] { return PanelReady() && !m->m_Panel->m_Items.empty() && m->m_Panel->m_Items[0] == list[0]; }, 5));
        app::TapWorld(driver, list[i]->transform().Position());
        Frames(2);
    }
    G23_SnowBall& Ball(size_t i) const { return *static_cast<G23_SnowBall*>(m->m_Items_SnowBalls[i]); }
    // Through the igloo, window and door: the penguin comes and the first ball rolls in.
    void ToTheSnowBalls() {
        while (m->m_JobCounter < Game_2_3_manager::kRopesDone) PlaceNext();
        Choose(m->m_Items_Windows, 0);
        ASSERT_TRUE(PressNext());
        Choose(m->m_Items_Doors, 1);
        ASSERT_TRUE(PressNext());
        ASSERT_TRUE(Until([this] { return Ball(0).m_enabled; }, 8));
    }
    engine::Vec2 At(float x, const G23_SnowBall& b) { return ScreenOf(engine::Vec3{x, b.transform().Position().y + 0.3f, 0}); }
    // A held finger sweeping to and fro beyond the rolling limits until the ball has grown.
    void RollFull(G23_SnowBall& b) {
        driver.Down(At(b.m_BallPointL - 1, b));
        int side = -1;
        for (int i = 0; i < 2000 && b.Grown() < 1; ++i) {
            const float x = b.transform().Position().x;
            if (side < 0 && x <= b.m_BallPointL + 0.15f) side = 1;
            if (side > 0 && x >= b.m_BallPointR - 0.15f) side = -1;
            driver.Move(At(side < 0 ? b.m_BallPointL - 1 : b.m_BallPointR + 1, b));
        }
    }
};

TEST_F(Game23Test, TheRopesWaitForTheBlocksAndABlockBesideItsPlaceFliesBack) {
    Enter();
    // A block dropped on the sky flies back to the panel and is takeable again.
    G_Following_Item* first = m->m_Panel->m_Items[0];
    FingerDrop(*first, {-3, 3, 0});
    ASSERT_TRUE(Until([&] { return app::CanTakeNow(*first) && PanelReady(); }, 4));
    EXPECT_EQ(m->m_JobCounter, 0);
    for (int i = 0; i < 7; ++i) PlaceNext();
    // The ropes are on the panel now, but not yet to be taken.
    G_Following_Item& rope = *m->m_Ropes[0];
    ASSERT_TRUE(Until([this] { return PanelReady(); }, 2));
    ASSERT_TRUE(rope.gameObject().ActiveInHierarchy());
    const engine::Vec3 slot = rope.transform().Position();
    FingerDrop(rope, rope.m_Help_Obj[0]->transform().Position());
    Frames(30);
    EXPECT_EQ(m->m_JobCounter, 7);
    EXPECT_NEAR((rope.transform().Position() - slot).Magnitude(), 0, 0.01f);
    EXPECT_FALSE(m->m_RopesScale[0]->gameObject().ActiveSelf());
    while (m->m_JobCounter < Game_2_3_manager::kBlocksDone) PlaceNext();
    // Now they pulse and can be tied; a tied one stops pulsing.
    EXPECT_TRUE(m->m_RopesScale[0]->gameObject().ActiveSelf());
    PlaceNext();
    int pulsing = 0;
    for (TimeScale* s : m->m_RopesScale) pulsing += s->gameObject().ActiveSelf();
    EXPECT_EQ(pulsing, 2);
    PlaceNext();
    PlaceNext();
    // The panel changes to the windows.
    ASSERT_TRUE(Until([this] { return PanelReady() && m->m_Panel->m_Items[0] == m->m_Items_Windows[0]; }, 5));
}

TEST_F(Game23Test, AWindowAndADoorEachBringNextAndThenThePenguinWalksIn) {
    Enter();
    while (m->m_JobCounter < Game_2_3_manager::kRopesDone) PlaceNext();
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    Choose(m->m_Items_Windows, 2);
    EXPECT_TRUE(m->m_Windows[2]->ActiveSelf());
    EXPECT_EQ(m->b_Windows, 1);
    // Another window may still be picked; only one shows.
    Choose(m->m_Items_Windows, 0);
    EXPECT_TRUE(m->m_Windows[0]->ActiveSelf());
    EXPECT_FALSE(m->m_Windows[2]->ActiveSelf());
    ASSERT_TRUE(PressNext());
    EXPECT_TRUE(Until([this] { return m->m_JobCounter == Game_2_3_manager::kWindowNext; }, 1));
    Choose(m->m_Items_Doors, 3);
    EXPECT_TRUE(m->m_Doors[3]->ActiveSelf());
    ASSERT_TRUE(PressNext());
    EXPECT_TRUE(Until([this] { return m->m_JobCounter == Game_2_3_manager::kDoorNext; }, 1));
    // The penguin waddles in and thinks; the first snowball rolls in from the right.
    ASSERT_TRUE(Until([this] { return m->m_Pinguin->gameObject().ActiveSelf(); }, 3));
    EXPECT_TRUE(Until([this] { return m->m_Pinguin->m_Animator->CurrentStateName() == "walk"; }, 0.2));
    ASSERT_TRUE(Until([this] { return m->m_Pinguin->m_Think_Bubble->gameObject().ActiveSelf(); }, 5));
    ASSERT_TRUE(Until([this] { return Ball(0).m_enabled; }, 5));
    EXPECT_NEAR(Ball(0).transform().Position().x, Ball(0).m_Mover->m_Point2->Position().x, 1e-3f);
    EXPECT_FALSE(m->m_Panel->gameObject().ActiveInHierarchy() && PanelReady());
    // Its hint shows what rolling takes: a finger held down going to and fro, not a drag and lift.
    const Fingers_Manager& hands = *Fingers_Manager::insta;
    EXPECT_TRUE(Until([&] { return hands.m_Finger_Figure->gameObject().ActiveSelf(); }, 2));
    EXPECT_FALSE(hands.m_Finger_Slide->gameObject().ActiveSelf());
}

TEST_F(Game23Test, OnlyStepsThatMoveTheBallRollItAndItSettlesOnlyAtItsMiddle) {
    Enter();
    ToTheSnowBalls();
    G23_SnowBall& b = Ball(0);
    // A finger held still right over the ball counts nothing.
    const float x0 = b.transform().Position().x;
    driver.Down(At(x0, b));
    Frames(30);
    EXPECT_EQ(b.m_cut_numbers, 0);
    driver.Up();
    // A touch far from the ball still rolls it (the hand gives it every gesture).
    driver.Down(At(b.m_BallPointL - 2.5f, b));
    Frames(20);
    const int counted = b.m_cut_numbers;
    EXPECT_GT(counted, 0);
    EXPECT_LT(b.transform().Position().x, x0);
    // Held there, it stops at its limit and counts no more.
    Frames(120);
    const int atLimit = b.m_cut_numbers;
    Frames(30);
    EXPECT_EQ(b.m_cut_numbers, atLimit);
    EXPECT_GE(b.transform().Position().x, b.m_BallPointL);
    // Rolled back the other way from the limit it goes on.
    driver.Move(At(b.m_BallPointR + 1, b));
    Frames(10);
    EXPECT_GT(b.m_cut_numbers, atLimit);
    // Full grown, it waits until it comes back to its middle.
    RollFull(b);
    const float mid = b.m_Mover->m_Point2->Position().x;
    driver.Move(At(b.m_BallPointR + 1, b));
    Frames(40);
    EXPECT_TRUE(b.m_enabled) << "far from its middle it does not settle";
    EXPECT_GT(std::fabs(b.transform().Position().x - mid), 0.1f);
    driver.Move(At(mid, b));
    ASSERT_TRUE(Until([&] { return !b.m_enabled; }, 3));
    driver.Up();
    EXPECT_FLOAT_EQ(b.m_Ball_tr->LocalScale().x, b.v_ScaleEnd.x);
    // The panel comes, takes it and goes: that is the job.
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == Game_2_3_manager::kDoorNext + 1; }, 6));
    EXPECT_TRUE(b.m_Icon->ActiveSelf());
    EXPECT_EQ(b.transform().Parent(), &m->m_Panel->transform());
    // The next ball rolls in.
    ASSERT_TRUE(Until([this] { return Ball(1).m_enabled; }, 4));

    // Back now: the ball on the shared panel does not stay on it for the next screen that uses it.
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    EXPECT_NE(b.transform().Parent(), &m->m_Panel->transform());
    EXPECT_FALSE(b.gameObject().ActiveSelf());
    for (engine::Transform* t : m->m_Panel->transform().Children())
        EXPECT_EQ(t->gameObject().GetComponent<G23_SnowBall>(), nullptr);
}

TEST_F(Game23Test, BackDuringTheDoorStepStartsAgainWithTheBlocksAndNoNext) {
    Enter();
    while (m->m_JobCounter < Game_2_3_manager::kRopesDone) PlaceNext();
    Choose(m->m_Items_Windows, 1);
    ASSERT_TRUE(PressNext());
    Choose(m->m_Items_Doors, 0);
    ASSERT_TRUE(driver.WaitTappable("@m_Next_Button", 4));
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    ASSERT_TRUE(SwitchTo("m_Game_2_3"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(m->b_Windows, 0);
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    for (engine::GameObject* o : m->m_Windows) EXPECT_FALSE(o->ActiveSelf());
    for (engine::GameObject* o : m->m_Doors) EXPECT_FALSE(o->ActiveSelf());
    EXPECT_FALSE(m->m_Pinguin->gameObject().ActiveSelf());
    for (G_Following_Item* ball : m->m_Items_SnowBalls) EXPECT_FALSE(ball->gameObject().ActiveSelf());
    for (G_Following_Item* rope : m->m_Ropes) EXPECT_EQ(rope->gameObject().layer, 2);
    ASSERT_TRUE(Until([this] { return Game_Manager::DraggingEnabled() && PanelReady(); }, 5));
    EXPECT_EQ(m->m_Panel->m_Items.size(), m->m_Items_IceBrix.size());
    PlaceNext();
}

TEST_F(Game23Test, TheBotBuildsTheIglooAndTheSnowmanAndTheHouseIsCelebrated) {
    app::RegisterBuiltInBots();
    ASSERT_TRUE(BuildOn("m_Game_2_3"));
    app::AutoplayOptions ao;
    ao.house = 2;
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    EXPECT_EQ(Jobs(), Game_2_3_manager::kSnowmanDone);
    EXPECT_EQ(Count("salut"), 1);
    EXPECT_EQ(driver.CurrentSection(), "m_Choose_Section");
    EXPECT_NE(out.str().find("house 2 built"), std::string::npos);
}

}  // namespace

namespace {

// The whole house from the main menu, as `littlehomes --autoplay 2` runs it.
TEST(House2Autoplay, FromTheMainMenuBackToTheHouseChoice) {
    app::RegisterBuiltInBots();
    std::istringstream in;
    std::ostringstream out, err;
    const int rc = app::Run({"--autoplay", "2"}, in, out, err);
    EXPECT_EQ(rc, 0) << out.str() << err.str();
    for (const char* s : {"m_Game_2_1", "m_Game_2_2", "m_Game_2_3"})
        EXPECT_NE(out.str().find(std::string("autoplay: ") + s + " completed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("house 2 built"), std::string::npos) << out.str();
}

}  // namespace

namespace {

// Back while the penguin walks to its igloo: behind the fader it must not
// reach the door and finish the house on the way out (sparkles and the
// celebration over the house choice).
TEST_F(Game23Test, BackWhileThePenguinWalksHomeFinishesNothing) {
    Enter();
    G23_Pinguin& penguin = *m->m_Pinguin;
    RunBot("m_Game_2_3", 200, [&] { return penguin.i_state == 1 && penguin.m_Mover->IsRoutineRunning("I_Move"); });
    if (driver.world().pointer().held) driver.Up();
    ASSERT_EQ(penguin.i_state, 1);
    Seconds(1);
    ASSERT_TRUE(PressBack(1));
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    Seconds(3);
    EXPECT_EQ(Count("finish"), 0);
    EXPECT_EQ(Count("salut"), 0);
}

// Back right after the last snowball: the screen stands still as it fades
// out, and the panel does not come back in with the snowman's parts.
TEST_F(Game23Test, BackRightAfterTheSnowballsBringsThePanelNotBackIn) {
    Enter();
    RunBot("m_Game_2_3", 200, [&] { return m->m_JobCounter == Game_2_3_manager::kBallsDone; });
    if (driver.world().pointer().held) driver.Up();
    ASSERT_EQ(m->m_JobCounter, Game_2_3_manager::kBallsDone);
    m->BackButton();  // what the back button's press ends in
    // The panel may finish going out (its way out ends in a little bounce back,
    // well short of coming in); it does not come in again.
    const engine::Transform& panel = m->m_Panel->transform();
    float out = panel.Position().x;
    bool comesIn = false;
    while (driver.CurrentSection() == "m_Game_2_3") {
        Frames(1);
        out = std::max(out, panel.Position().x);
        comesIn = comesIn || (m->m_Panel->gameObject().ActiveInHierarchy() && panel.Position().x < out - 0.5f);
    }
    EXPECT_FALSE(comesIn) << "the panel came in again while the screen went back";
}

}  // namespace
