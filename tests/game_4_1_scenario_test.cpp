// Screen 4-1 played through the real pointer: taps on the ears sending
// seeds into the basket, taps that come too soon or on a spent ear, the
// tenth seed bringing the wind that scatters them, Next, Back in the middle
// with a fresh screen after it, and the bot on three screen shapes.
#include <gtest/gtest.h>

#include <string>

#include "app/bots/bot.h"
#include "effects/sin_rotate.h"
#include "effects/sprite_obj_animation.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/g41_spica.h"
#include "houses/house4/game_4_1_manager.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Plays the screen with taps at world points turned into screen points, and judges it by the
// manager's seed counter, the basket's list of seeds and the trace. A test starts with Go, which
// fills m and waits until the ears can be tapped. The counter rises at the tap and the seed lands
// later, so checks on the basket wait for the ear's routine to end.
class Game41Test : public MiniGameTest {
protected:
    // Null until Go. The Back test goes on using the same pointer after it leaves the screen and
    // returns.
    Game_4_1_manager* m = nullptr;

    void Go() {
        m = Enter<Game_4_1_manager>("m_Game_4_1");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(Until([this] { return TapsReachEars(); }, 6));
    }
    // The paw must have reached state 1, and the item controller must be both active and
    // registered with the input. The tenth seed takes that registration away.
    bool TapsReachEars() {
        return m->m_Lapa->m_state >= 1 && sm->m_itemController->gameObject().ActiveInHierarchy() &&
               InputClass::insta->IsRegistered(sm->m_itemController);
    }
    // It does not wait for the ear, so a test can tap one that is still shaking.
    void TapEar(G41_Spica& ear) { driver.Tap(ScreenOf(app::GrabPoint(ear))); }
    // False if the shake's routine is still running after two seconds.
    bool Settled(G41_Spica& ear) {
        return Until([&] { return !ear.IsRoutineRunning("IDelayedGestureEnabled"); }, 2);
    }
};

// The ear goes from two seeds to none over four taps, and the counter reads 1, 1, 2, 2.
TEST_F(Game41Test, EachEarGivesTwoSeedsOneTapAtATimeAndTheyLandInTheBasket) {
    Go();
    G41_Spica& ear = *m->m_Spicas[0];
    G33_Basket& basket = *m->m_Basket;
    EXPECT_EQ(Count("hint"), 1);
    TapEar(ear);
    EXPECT_EQ(m->m_JobCounter, 1) << "a seed counts when it leaves the ear";
    EXPECT_EQ(ear.SeedsLeft(), 1);
    TapEar(ear);  // still shaking
    EXPECT_EQ(m->m_JobCounter, 1);
    ASSERT_TRUE(Settled(ear));
    TapEar(ear);
    EXPECT_EQ(m->m_JobCounter, 2);
    ASSERT_TRUE(Settled(ear));
    TapEar(ear);  // spent
    EXPECT_EQ(m->m_JobCounter, 2);
    EXPECT_FALSE(ear.b_OnGesture);
    // The seeds end inside the basket, each at a place of its own.
    ASSERT_TRUE(Until([&] { return !ear.IsRoutineRunning("ISeedToBusket"); }, 3));
    // The counter reached 2 at the second tap, so the list is read after the flights have ended.
    ASSERT_EQ(basket.m_Childs.size(), 2u);
    EXPECT_EQ(basket.m_Childs[0]->Parent(), &basket.transform());
    EXPECT_NE(basket.m_Childs[0]->Position(), basket.m_Childs[1]->Position());
    // A tap on the sky changes nothing.
    driver.Tap(ScreenOf(Vec3{0, 3.5f, 0}));
    EXPECT_EQ(m->m_JobCounter, 2);
}

TEST_F(Game41Test, AWaitingChildSeesTheTapOnAnEarAgain) {
    Go();
    TapEar(*m->m_Spicas[1]);
    // Counted after the tap, so the hint from entering the screen cannot pass for the new one.
    const int shown = Count("hint");
    Seconds(8.5);
    ASSERT_GT(Count("hint"), shown);
    EXPECT_EQ(trace.OfKind("hint").back().Str("finger"), "Touch");
}

TEST_F(Game41Test, TheTenthSeedBringsTheWindThatScattersTheSeedsAndThenNext) {
    Go();
    app::RegisterBuiltInBots();
    for (int i = 0; i < 10; ++i) {
        // Asked anew before each tap, because the last ear may be shaking or spent.
        G41_Spica* ear = m->ReadyEar();
        ASSERT_NE(ear, nullptr);
        TapEar(*ear);
        if (i == 3) Shot("g41_seeds");
        Frames(12);
    }
    EXPECT_EQ(m->m_JobCounter, 10);
    EXPECT_FALSE(InputClass::insta->IsRegistered(sm->m_itemController)) << "no more taps";
    // Two seeds are left, so the tap below would count if input were still open.
    G41_Spica* spare = m->ReadyEar();
    ASSERT_NE(spare, nullptr) << "six ears give twelve seeds";
    TapEar(*spare);
    EXPECT_EQ(m->m_JobCounter, 10);
    // The wind waits a second, then the ears lean for a second.
    Seconds(1.5);
    Shot("g41_wind");
    // With the wait above this makes 2.05 seconds, just past the second of waiting and the second
    // of leaning.
    Seconds(0.55);
    // DeltaAngle compares turns modulo 360, so -10 and 350 are equal.
    EXPECT_NEAR(engine::mathf::DeltaAngle(m->m_Basket->transform().EulerZ(), m->f_Basket_Z_angle), 0, 1e-2);
    EXPECT_NEAR(engine::mathf::DeltaAngle(m->m_Spicas[0]->transform().EulerZ(), m->v_Angle_Z.x), 0, 1e-2);
    // The seeds lose their parent but stay in m_Childs, so they can still be followed after they
    // scatter.
    ASSERT_TRUE(Until([&] { return m->m_Basket->m_Childs.size() == 10u && m->m_Basket->m_Childs[0]->Parent() == nullptr; }, 2));
    Seconds(2.2);
    for (engine::Transform* s : m->m_Basket->m_Childs) {
        // In v_Seeds_Y, x is the upper bound and y the lower.
        EXPECT_LE(s->Position().y, m->v_Seeds_Y.x + 1e-4f);
        EXPECT_GE(s->Position().y, m->v_Seeds_Y.y - 1e-4f);
    }
    EXPECT_TRUE(m->m_Spicas[0]->m_SinRot->m_enabled) << "the ears sway again";
    EXPECT_EQ(m->m_Jerboa->m_Animator->CurrentStateName(), "idle_sad");
    ASSERT_TRUE(driver.WaitTappable("@m_Next_Button", 3));
    Seconds(1.5);
    Shot("g41_sad");
    EXPECT_TRUE(PressNext());
    EXPECT_TRUE(driver.WaitSection("m_Game_4_2", 5));
}

TEST_F(Game41Test, BackAfterTheWindLeavesAndTheSeedsAreOnTheirEarsAgain) {
    Go();
    for (int i = 0; i < 10; ++i) {
        TapEar(*m->ReadyEar());
        Frames(12);
    }
    Seconds(2.5);  // in the middle of the wind
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(10));
    ASSERT_TRUE(SwitchTo("m_Game_4_1"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_TRUE(m->m_Basket->m_Childs.empty());
    EXPECT_EQ(m->m_Basket->transform().EulerZ(), 0);
    EXPECT_FALSE(m->m_Wind->gameObject().ActiveSelf());
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    for (G41_Spica* ear : m->m_Spicas) {
        EXPECT_EQ(ear->SeedsLeft(), 2);
        EXPECT_TRUE(ear->b_OnGesture);
    }
    // The paw and the input start over on a new visit, so the wait made in Go is repeated.
    ASSERT_TRUE(Until([this] { return TapsReachEars(); }, 6));
    TapEar(*m->m_Spicas[2]);
    EXPECT_EQ(m->m_JobCounter, 1);
}

class Game41Shapes : public Game41Test, public ::testing::WithParamInterface<Vec2> {};

TEST_P(Game41Shapes, TheBotPlaysTheScreenWithTheEarsAndTheBasketOnTheScreen) {
    const Vec2 size = GetParam();
    // Set before Go, so that the screen is entered at this size.
    ScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Go();
    for (G41_Spica* ear : m->m_Spicas) EXPECT_TRUE(OnScreen(app::GrabPoint(*ear)));
    EXPECT_TRUE(OnScreen(m->m_Basket->m_Point0->Position()));
    Shot("g41_" + std::to_string(static_cast<int>(size.x)) + "_start");
    bool shot = false;
    // The callback watches and returns false each time; shot makes it act once, at the first sight
    // of Next.
    ASSERT_NO_FATAL_FAILURE(RunBot("m_Game_4_1", 60, [&] {
        if (!shot && UI_Manager::insta->but_Next->OnScreen()) {
            for (engine::Transform* seed : m->m_Basket->m_Childs) EXPECT_TRUE(OnScreen(seed->Position()));
            Shot("g41_" + std::to_string(static_cast<int>(size.x)) + "_end");
            shot = true;
        }
        return false;
    }));
    // Without this, a run in which Next was never seen would skip the seed checks and still pass.
    EXPECT_TRUE(shot);
    EXPECT_TRUE(driver.WaitSection("m_Game_4_2", 5));
}

// The shapes are 16:9, 4:3 and 20:9.
INSTANTIATE_TEST_SUITE_P(Shapes, Game41Shapes, ::testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}));

}  // namespace
