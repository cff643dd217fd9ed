// Screen 2-1 played through the real pointer and physics: the view slides to
// the hole, a touch casts, a fish met from above is landed and counted, one
// met from below is not, an empty hook winds back, the tenth fish ends the
// fishing, and Back leaves a fresh screen for the next visit.
#include <gtest/gtest.h>

#include <cmath>

#include <sstream>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/driver.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "mini_game_fixture.h"
#include "houses/house2/game_2_1_fish.h"
#include "houses/house2/game_2_1_manager.h"
#include "houses/house2/game_2_1_pinguin.h"
#include "input/c_finger.h"
#include "input/fingers_manager.h"
#include "scene/idle_help.h"
#include "pieces/g_11_progress_bar.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

namespace {

class Game21Test : public MiniGameTest {
protected:
    Game_2_1_manager* m = nullptr;
    G21_Pinguin* peng = nullptr;

    // Into the screen from the house choice, and on until the line swings over the hole.
    void Enter() {
        m = MiniGameTest::Enter<Game_2_1_manager>("m_Game_2_1");
        ASSERT_NE(m, nullptr);
        peng = m->m_Pinguin;
        ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 6));
    }
    // No fish but those a test places.
    void QuietWater() {
        m->m_Fish_manager->StopSpawn();
        for (G21_Fish* f : m->m_Fish_manager->m_Fishes) f->Init_AtStart();
    }
    void Cast() { app::TapWorld(driver, {0, -1.5f, 0}); }
    engine::Vec3 Hook() const { return peng->m_Fishing_Hook->transform().Position(); }
    // A still fish with its middle `below` under the hook's path, `depth` under the hook.
    G21_Fish& PlaceFish(int index, float depth, float side = 0) {
        G21_Fish& f = *m->m_Fish_manager->m_Fishes[static_cast<size_t>(index)];
        f.Spawn(engine::Vec3{0, -2, -1});
        f.f_speed = {};
        const engine::Vec3 h = Hook();
        f.transform().SetPosition({h.x + side, h.y - depth, -1});
        return f;
    }
    // Lands one fish: placed under the hook, cast, and waited for until counted.
    void CatchOne() {
        const int jobs = m->m_JobCounter;
        int free = 0;
        while (m->m_Fish_manager->m_Fishes[static_cast<size_t>(free)]->gameObject().ActiveSelf()) ++free;
        ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 4));
        PlaceFish(free, 1.5f);
        Cast();
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == jobs + 1; }, 4));
    }
};

TEST_F(Game21Test, TheViewSlidesToTheHoleAndTheLineSwingsUntilATouchCastsIt) {
    m = MiniGameTest::Enter<Game_2_1_manager>("m_Game_2_1");
    ASSERT_NE(m, nullptr);
    peng = m->m_Pinguin;
    // The camp first; a touch now casts nothing.
    EXPECT_EQ(m->m_Map_tr->LocalPosition(), m->v_Map_start_pos);
    Cast();
    Seconds(0.5);
    EXPECT_FALSE(peng->b_catching);
    ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 6));
    EXPECT_EQ(m->m_Map_tr->LocalPosition(), m->v_Map_fish_pos);
    EXPECT_TRUE(UI_Manager::insta->m_ProgressBar->OnScreen());
    // The help hand asks for a touch; the bar counts fish.
    EXPECT_TRUE(Fingers_Manager::insta->m_Finger_Touch->gameObject().ActiveInHierarchy());
    EXPECT_EQ(m->m_Progress_Bar->m_Icon->sprite, m->m_Progress_Icon);
    // The line swings while it waits.
    const float a0 = peng->m_Fishing_Rod->LocalEulerZ();
    Seconds(0.8);
    EXPECT_GT(std::fabs(peng->m_Fishing_Rod->LocalEulerZ() - a0), 1.0f);

    QuietWater();
    Cast();
    Frames(2);
    ASSERT_TRUE(peng->b_catching);
    const float len0 = peng->LineLength();
    EXPECT_EQ(Sounds("rod_cast"), 1);
    // Stopped swinging, the line runs down at its speed; more touches change nothing.
    const float angle = peng->m_Fishing_Rod->LocalEulerZ();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(peng->m_Fishing_Rod->LocalEulerZ(), angle);
    EXPECT_NEAR(peng->LineLength() - len0, peng->f_Catch_speed * 0.3f, 0.05f);
    Cast();
    Cast();
    EXPECT_EQ(Sounds("rod_cast"), 1);
}

TEST_F(Game21Test, AFishMetFromAboveIsLandedOnTheIceAndCountedOneMetFromBelowIsNot) {
    Enter();
    QuietWater();
    // From above: hooked, pulled up, tossed onto the ice where it stays.
    G21_Fish& fish = PlaceFish(0, 1.5f);
    Cast();
    ASSERT_TRUE(Until([&] { return peng->m_Fish == &fish; }, 2));
    EXPECT_FALSE(fish.m_enabled);
    EXPECT_FALSE(peng->b_catching);
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 3));
    const engine::Rect& zone = peng->Catched_Fish_Zone;
    const engine::Vec3 landed = fish.transform().LocalPosition();
    EXPECT_EQ(fish.transform().Parent(), fish.m_Spawn_tr);
    EXPECT_GE(landed.x, zone.x);
    EXPECT_LE(landed.x, zone.width);
    EXPECT_GE(landed.y, zone.y);
    EXPECT_LE(landed.y, zone.height);
    EXPECT_EQ(Sounds("fish_flop"), 1);
    EXPECT_FLOAT_EQ(m->m_Progress_Bar->f_Value, 0.1f);
    EXPECT_TRUE(peng->m_enabled);
    EXPECT_FLOAT_EQ(peng->LineLength(), peng->v_Fishing_Rod_Scale.z);
    Seconds(2);
    EXPECT_EQ(fish.transform().LocalPosition(), landed);

    // From below: the fish's middle is above the hook when they touch, and the line runs on.
    Cast();
    ASSERT_TRUE(Until([&] { return Hook().y < -1.0f; }, 2));
    G21_Fish& above = PlaceFish(1, -0.25f);
    Frames(3);
    EXPECT_TRUE(peng->b_catching);
    EXPECT_EQ(peng->m_Fish, nullptr);
    ASSERT_TRUE(Until([this] { return !peng->b_catching; }, 3));
    ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 3));
    EXPECT_EQ(m->m_JobCounter, 1);
    EXPECT_TRUE(above.m_enabled);
}

TEST_F(Game21Test, AnEmptyHookWindsBackFromTheBottomAtItsSpeed) {
    Enter();
    QuietWater();
    Cast();
    ASSERT_TRUE(Until([this] { return !peng->b_catching && peng->IsRoutineRunning("IFailCatch"); }, 3));
    const double t0 = world.time().time;
    const float len = peng->LineLength();
    ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 3));
    const double expected = (len - peng->v_Fishing_Rod_Scale.z) / peng->f_Back_speed;
    EXPECT_NEAR(world.time().time - t0, expected, 2.0 / 60);
    EXPECT_FLOAT_EQ(peng->LineLength(), peng->v_Fishing_Rod_Scale.z);
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(Sounds("rod_reel"), 1);
}

// Casting answers the hand; a child who then waits after an empty cast is
// shown the tap again after the idle time; a catch starts the wait over.
TEST_F(Game21Test, TheTapHintComesBackWhileNoFishIsCaught) {
    Enter();
    QuietWater();
    C_Finger& hand = *Fingers_Manager::insta->m_Finger_Touch;
    ASSERT_TRUE(hand.gameObject().ActiveInHierarchy());
    Cast();
    Frames(2);
    EXPECT_FALSE(hand.gameObject().ActiveInHierarchy()) << "the touch answers the hand";
    // An empty cast is no progress: after the idle time the hint is back, once the line is ready.
    ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 4));
    EXPECT_TRUE(Until([&] { return hand.gameObject().ActiveInHierarchy(); }, Idle_Help::kIdleSeconds + 1));
    EXPECT_TRUE(m->m_IdleHelp->Showing());
    EXPECT_TRUE(peng->m_enabled);
    // A catch is progress: the wait starts over.
    Cast();
    Frames(2);
    ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 4));
    CatchOne();
    Seconds(Idle_Help::kIdleSeconds - 1.5);
    EXPECT_FALSE(hand.gameObject().ActiveInHierarchy());
    EXPECT_TRUE(Until([&] { return hand.gameObject().ActiveInHierarchy(); }, 3));
}

TEST_F(Game21Test, TheTenthFishEndsTheFishingAndNextLeadsTo22) {
    Enter();
    QuietWater();
    for (int i = 0; i < 9; ++i) CatchOne();
    EXPECT_TRUE(peng->m_enabled);
    CatchOne();
    EXPECT_FLOAT_EQ(m->m_Progress_Bar->f_Value, 1.0f);
    // Input stops: touches cast nothing more.
    const int casts = Sounds("rod_cast");
    Frames(2);
    Cast();
    Seconds(0.5);
    EXPECT_EQ(Sounds("rod_cast"), casts);
    // The view slides back, the rod is put away, the penguin shivers and thinks of a house.
    ASSERT_TRUE(Until([this] { return m->m_Map_tr->LocalPosition() == m->v_Map_start_pos; }, 4));
    EXPECT_FALSE(UI_Manager::insta->m_ProgressBar->OnScreen());
    EXPECT_NEAR(engine::mathf::DeltaAngle(peng->m_Fishing_Rod->LocalEulerZ(), peng->f_Fish_Rod_rolloff_angle), 0, 0.01f);
    EXPECT_TRUE(Until([this] { return peng->m_Animator->CurrentStateName() == "freeze"; }, 0.2));
    ASSERT_TRUE(Until([] { return UI_Manager::insta->but_Next->OnScreen(); }, 4));
    EXPECT_TRUE(peng->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_EQ(m->m_JobCounter, 10);
    EXPECT_TRUE(PressNext());
    EXPECT_TRUE(driver.WaitSection("m_Game_2_2", 5));
}

TEST_F(Game21Test, TheSpawnerStartsFishOnScreenSendsLaterOnesFromTheSidesAndStopsWhenThePoolIsOut) {
    Enter();
    Game_2_1_Fish_manager& fm = *m->m_Fish_manager;
    fm.StopSpawn();
    for (G21_Fish* f : fm.m_Fishes) f->Init_AtStart();
    const float left = sm->m_AnchorLeft->Position().x, right = sm->m_AnchorRight->Position().x;
    fm.FirstSpawn();
    int active = 0;
    for (G21_Fish* f : fm.m_Fishes) {
        if (!f->gameObject().ActiveSelf()) continue;
        ++active;
        const engine::Vec3 p = f->transform().LocalPosition();
        EXPECT_GT(p.x, left * 0.85f - 1e-4f);
        EXPECT_LT(p.x, right * 0.85f + 1e-4f);
        // Each swims towards the other side, facing its way.
        EXPECT_EQ(f->f_speed.x > 0, p.x <= 0);
        EXPECT_EQ(f->m_render->flipX, p.x <= 0);
    }
    EXPECT_EQ(active, fm.i_First_Fishes);
    for (G21_Fish* f : fm.m_Fishes) f->Init_AtStart();
    bool fromLeft = false, fromRight = false;
    for (size_t i = 0; i < fm.m_Fishes.size(); ++i) fm.SpawnFish(true);
    for (G21_Fish* f : fm.m_Fishes) {
        ASSERT_TRUE(f->gameObject().ActiveSelf());
        const float x = f->transform().LocalPosition().x;
        EXPECT_TRUE(std::fabs(x - left * 1.2f) < 1e-3f || std::fabs(x - right * 1.2f) < 1e-3f) << x;
        fromLeft |= x < 0;
        fromRight |= x > 0;
    }
    EXPECT_TRUE(fromLeft && fromRight);
    // The pool is out: a spawn turn places nothing and moves nobody.
    const engine::Vec3 p0 = fm.m_Fishes[0]->transform().LocalPosition();
    fm.SpawnFish(true);
    EXPECT_EQ(fm.m_Fishes[0]->transform().LocalPosition(), p0);
    // One that swims out past the far side is free again.
    Seconds(25);
    EXPECT_FALSE(fm.m_Fishes[0]->gameObject().ActiveSelf());
}

TEST_F(Game21Test, BackWhileFishingAndAfterTheWinLeavesAFreshScreenAndTheBarItsOwnIcon) {
    Enter();
    QuietWater();
    CatchOne();
    CatchOne();
    Cast();
    Frames(5);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "back while the line runs down" : "back once the penguin thinks");
        ASSERT_TRUE(PressBack());
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 6));
        ASSERT_TRUE(driver.WaitControl(6));
        EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
        EXPECT_FALSE(UI_Manager::insta->m_ProgressBar->OnScreen());
        EXPECT_EQ(m->m_Progress_Bar->m_Icon->sprite, m->m_Progress_Bar->m_Icon_Default);

        trace.Clear();
        sm->SwitchScene(sm->m_Choose_Section, sm->m_Game_2_1);
        ASSERT_TRUE(Until([this] { return Count("enter") > 0; }, 2));
        EXPECT_EQ(m->m_Map_tr->LocalPosition(), m->v_Map_start_pos);
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_EQ(m->m_Progress_Bar->f_Value, 0);
        EXPECT_EQ(m->m_Progress_Bar->m_Icon->sprite, m->m_Progress_Icon);
        EXPECT_FALSE(peng->b_catching);
        EXPECT_FALSE(peng->m_enabled);
        EXPECT_FLOAT_EQ(peng->LineLength(), peng->v_Fishing_Rod_Scale.z);
        EXPECT_NEAR(engine::mathf::DeltaAngle(peng->m_Fishing_Rod->LocalEulerZ(), -90), 0, 0.01f);
        EXPECT_FALSE(peng->m_Think_Bubble->gameObject().ActiveSelf());
        int swimming = 0;
        for (G21_Fish* f : m->m_Fish_manager->m_Fishes) {
            swimming += f->gameObject().ActiveSelf();
            if (f->gameObject().ActiveSelf()) {
                EXPECT_TRUE(f->m_enabled) << "none left on the ice";
            }
        }
        EXPECT_EQ(swimming, m->m_Fish_manager->i_First_Fishes);
        ASSERT_TRUE(Until([this] { return peng->m_enabled; }, 8));
        if (pass == 1) break;
        QuietWater();
        for (int i = 0; i < 10; ++i) CatchOne();
        ASSERT_TRUE(Until([] { return UI_Manager::insta->but_Next->OnScreen(); }, 6));
    }
}

// The bot fishes through the pointer alone, as a child would, and presses Next.
TEST_F(Game21Test, TheBotFishesTenAndPressesNext) {
    app::RegisterBuiltInBots();
    ASSERT_TRUE(BuildOn("m_Game_2_1"));
    app::AutoplayOptions ao;
    ao.house = 2;
    ao.stopAfter = "m_Game_2_1";
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    EXPECT_EQ(Jobs(), 10);
    ASSERT_TRUE(driver.WaitSection("m_Game_2_2", 5));
    bool pressed = false;
    for (const TraceEvent& e : trace.OfKind("button")) pressed |= e.Str("function") == "NextButton";
    EXPECT_TRUE(pressed);
}

}  // namespace
