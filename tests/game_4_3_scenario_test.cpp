// Screen 4-3 played through the real pointer: seeds carried into the basket
// the paw brings, a seed let go beside it flying back, the pulse that
// points at a seed still lying about (and never at one gathered), the last
// seed bringing the cheer and the celebration, Back with a fresh screen
// after it, and the bot on three screen shapes.
#include <gtest/gtest.h>

#include <string>

#include "app/bots/bot.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/g43_seed.h"
#include "houses/house4/game_4_3_manager.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Game43Test : public MiniGameTest {
protected:
    Game_4_3_manager* m = nullptr;

    void Go() {
        m = Enter<Game_4_3_manager>("m_Game_4_3");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(Until([this] { return Ready(); }, 6));
    }
    bool Ready() {
        return m->m_Lapa->m_state >= 1 && sm->m_itemController->gameObject().ActiveInHierarchy() &&
               m->IsRoutineRunning("IWaitForHelp");
    }
    G43_Seed& Seed(size_t i) { return *m->m_Seeds_Scale[i]->gameObject().GetComponent<G43_Seed>(); }
    Vec3 Mouth() { return m->m_Basket->m_Point0->Position(); }
    void Gather(G43_Seed& seed) {
        const int before = m->m_JobCounter;
        ItemDrop(seed, Mouth());
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 4));
    }
    int Pulsing() {
        int n = 0;
        for (TimeScale* s : m->m_Seeds_Scale) n += s->IsRoutineRunning("IScale") || s->transform().LocalScale().x > 1.01f;
        return n;
    }
};

TEST_F(Game43Test, ASeedOnTheBasketIsGatheredAndOneBesideItFliesBackToBeTakenAgain) {
    Go();
    EXPECT_EQ(Count("hint"), 1);
    G43_Seed& seed = Seed(0);
    const Vec3 lay = seed.transform().Position();
    ItemDrop(seed, {-2, 2.5f, 0});  // the sky
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(seed); }, 4));
    EXPECT_LT((seed.transform().Position() - lay).Magnitude(), 1e-3f);
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_TRUE(m->IsRoutineRunning("IWaitForHelp")) << "the pulses come again after a miss";
    ASSERT_NO_FATAL_FAILURE(Gather(seed));
    EXPECT_EQ(seed.transform().Parent(), &m->m_Basket->transform());
    EXPECT_FALSE(seed.b_mayTaken);
    // The finger let go over the basket counts too, wherever the seed hangs from it.
    G43_Seed& other = Seed(1);
    FingerDrop(other, Mouth());
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 2; }, 4));
}

TEST_F(Game43Test, WhileTheChildWaitsASeedStillLyingAboutPulsesAndNeverAGatheredOne) {
    Go();
    for (size_t i = 0; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(Gather(Seed(i)));
    ASSERT_EQ(m->SeedsLeft().size(), 1u);
    TimeScale* last = m->SeedsLeft()[0];
    for (int k = 0; k < 5; ++k) {
        m->RandomHelp();
        for (size_t i = 0; i < 9; ++i) EXPECT_FALSE(m->m_Seeds_Scale[i]->IsRoutineRunning("IScale"));
        Seconds(0.8);
    }
    // Holding a seed stops the pulses; letting go starts them again.
    driver.Down(ScreenOf(app::GrabPoint(*last->gameObject().GetComponent<G43_Seed>())));
    Frames(2);
    EXPECT_FALSE(m->IsRoutineRunning("IWaitForHelp"));
    driver.Up();
    Frames(1);
    EXPECT_TRUE(m->IsRoutineRunning("IWaitForHelp"));
    Shot("g43_waiting");
}

TEST_F(Game43Test, AWaitingChildSeesTheDragIntoTheBasketAgain) {
    Go();
    ASSERT_NO_FATAL_FAILURE(Gather(Seed(3)));
    const int shown = Count("hint");
    Seconds(9);
    ASSERT_GT(Count("hint"), shown);
    EXPECT_EQ(trace.OfKind("hint").back().Str("finger"), "Slide");
}

TEST_F(Game43Test, TheLastSeedBringsTheCheerTheCelebrationAndTheHouseChoice) {
    Go();
    for (size_t i = 0; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(Gather(Seed(i)));
    EXPECT_EQ(Count("finish"), 0);
    ASSERT_NO_FATAL_FAILURE(Gather(Seed(9)));
    EXPECT_EQ(Count("finish"), 1);
    EXPECT_FALSE(InputClass::insta->IsRegistered(sm->m_itemController));
    EXPECT_FALSE(m->IsRoutineRunning("IWaitForHelp"));
    Seconds(0.4);
    EXPECT_EQ(Count("salut"), 0);
    // With nothing left, a pulse does nothing.
    m->RandomHelp();
    Seconds(1);
    EXPECT_EQ(Pulsing(), 0);
    Shot("g43_salut");
    EXPECT_EQ(m->m_Jerboa->m_Animator->CurrentStateName(), "happy");
    EXPECT_EQ(Count("salut"), 1) << "half a second after the cheer";
    EXPECT_TRUE(driver.WaitSection("m_Choose_Section", 10));
    // The next visit gathers again from the start.
    ASSERT_TRUE(driver.WaitControl(10));
    ASSERT_TRUE(SwitchTo("m_Game_4_3"));
    EXPECT_EQ(m->SeedsLeft().size(), 10u);
    ASSERT_TRUE(Until([this] { return Ready(); }, 6));
    EXPECT_TRUE(InputClass::insta->IsRegistered(sm->m_itemController));
    ASSERT_NO_FATAL_FAILURE(Gather(Seed(0)));
}

// A scene with no seed to gather would wait for ever: it finishes as soon as the basket is down.
TEST_F(Game43Test, WithNoSeedsToGatherTheScreenFinishesOnceTheBasketIsDown) {
    m = Enter<Game_4_3_manager>("m_Game_4_3");
    ASSERT_NE(m, nullptr);
    const std::vector<TimeScale*> seeds = m->m_Seeds_Scale;
    m->m_Seeds_Scale.clear();
    ASSERT_TRUE(Until([&] { return Count("finish") == 1; }, 6));
    EXPECT_TRUE(driver.WaitSection("m_Choose_Section", 10));
    m->m_Seeds_Scale = seeds;
}

TEST_F(Game43Test, BackLeavesAndTheSeedsLieOnTheGroundAgain) {
    Go();
    for (size_t i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(Gather(Seed(i)));
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(10));
    ASSERT_TRUE(SwitchTo("m_Game_4_3"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(m->SeedsLeft().size(), 10u);
    EXPECT_TRUE(m->m_Basket->m_Childs.empty());
    for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(Seed(i).b_mayTaken);
    ASSERT_TRUE(Until([this] { return Ready(); }, 6));
    ASSERT_NO_FATAL_FAILURE(Gather(Seed(5)));
}

class Game43Shapes : public Game43Test, public ::testing::WithParamInterface<Vec2> {};

TEST_P(Game43Shapes, TheBotGathersEverySeedWithEachOnTheScreen) {
    const Vec2 size = GetParam();
    ScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Go();
    for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(OnScreen(Seed(i).transform().Position()));
    EXPECT_TRUE(OnScreen(Mouth()));
    Shot("g43_" + std::to_string(static_cast<int>(size.x)) + "_start");
    ASSERT_NO_FATAL_FAILURE(RunBot("m_Game_4_3", 60, [] { return false; }));
    ASSERT_EQ(Count("finish"), 1);
    Seconds(1.2);
    Shot("g43_" + std::to_string(static_cast<int>(size.x)) + "_end");
    EXPECT_TRUE(driver.WaitSection("m_Choose_Section", 10));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Game43Shapes, ::testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}));

}  // namespace
