// Screen 1-1 played through the real pointer and physics: catches from above,
// misses from the side, a catch shaken loose, catches beyond the need, the
// weather sequence, Next, and a fresh screen after Back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/driver.h"
#include "app/game_link.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "mini_game_fixture.h"
#include "houses/house1/game_1_1_banan.h"
#include "houses/house1/game_1_1_busket.h"
#include "houses/house1/game_1_1_manager.h"
#include "houses/house1/game_1_1_monkey.h"
#include "input/c_finger.h"
#include "input/c_finger_figure.h"
#include "effects/find.h"
#include "input/fingers_manager.h"
#include "pieces/g_11_progress_bar.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "services/zarn_ads.h"

namespace {

using State = g_11_Banan::EState;

// The real game scene (the spine's fixture puts stand-ins in the mini-game slots).
class Game11Test : public MiniGameTest {
protected:
    Game_Manager* Current() const { return sm->m_current_manager; }
    double RunUntilControl(double limit = 10) {
        const double t0 = world.time().time;
        while (!ChildHasControl() && world.time().time - t0 < limit) Frames(1);
        return world.time().time - t0;
    }
    Game_1_1_manager* m = nullptr;
    engine::GameObject* drop = nullptr;  // a drop point the tests place by hand

    void Enter(bool dropping = false) {
        m = MiniGameTest::Enter<Game_1_1_manager>("m_Game_1_1");
        ASSERT_NE(m, nullptr);
        if (!dropping) {
            m->StopRoutine("IStartResp");
            m->StopRoutine("IRespBanan");
        }
        drop = &Make("test_drop", sm->m_Game_1_1);
    }
    g_11_Busket& Basket() const { return *m->m_Monkey->m_Busket; }
    engine::Vec3 BasketPos() const { return Basket().transform().Position(); }
    // Drops a banana from a point given relative to the basket.
    g_11_Banan& DropAt(engine::Vec2 fromBasket) {
        drop->transform().SetPosition(BasketPos() + engine::Vec3{fromBasket.x, fromBasket.y, 0});
        g_11_Banan* b = m->m_Bananas[0];
        b->Spawn(&drop->transform());
        return *b;
    }
    int Splashes() const { return Sounds("splash"); }
    int TriggerSets(const char* trigger) const {
        int n = 0;
        for (const auto& e : m->m_Monkey->m_Animator->TriggerHistory())
            n += e.kind == engine::TriggerEvent::Kind::Set && e.trigger == trigger;
        return n;
    }
};

TEST_F(Game11Test, FirstBananaDropsTwoSecondsAfterTheStart) {
    Enter(true);
    auto anyActive = [this] {
        for (g_11_Banan* b : m->m_Bananas)
            if (b->gameObject().ActiveSelf()) return true;
        return false;
    };
    ASSERT_TRUE(Until(anyActive, 5));
    auto control = trace.OfKind("control");
    ASSERT_FALSE(control.empty());
    double dropAt = -1;
    for (const TraceEvent& e : trace.OfKind("sound"))
        if (e.Str("name") == "banana_drop" && dropAt < 0) dropAt = e.t;
    EXPECT_NEAR(dropAt - control.back().t, 2.0, 1.5 / 60);
    // Dropped away from the monkey: from one of the outer palms while it stands in the middle.
    g_11_Banan* first = nullptr;
    for (g_11_Banan* b : m->m_Bananas)
        if (b->gameObject().ActiveSelf()) first = b;
    EXPECT_EQ(first->e_State, State::fall);
    EXPECT_GT(std::fabs(first->transform().Position().x - m->m_Monkey->transform().Position().x), 3);
}

TEST_F(Game11Test, FromAboveIsCaughtAndCountedFromTheSideFallsIntoTheSea) {
    Enter();
    struct Case {
        const char* what;
        engine::Vec2 from;  // relative to the basket
        bool caught;
    };
    const Case cases[] = {
        {"straight from above", {0, 3}, true},
        {"from above at the rim", {0.6f, 2}, true},
        {"at the side, level with the basket", {0.75f, 0.0f}, false},
        {"beside the basket", {1.6f, 3}, false},
    };
    int jobs = 0, splashes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_11_Banan& b = DropAt(c.from);
        ASSERT_TRUE(Until([&] { return !b.gameObject().ActiveSelf(); }, 6));
        EXPECT_EQ(b.e_State, State::none);
        jobs += c.caught;
        splashes += !c.caught;
        // A miss shows a splash where it went in.
        EXPECT_EQ(b.m_Splash->ActiveSelf(), !c.caught);
        if (!c.caught) {
            EXPECT_NEAR(b.m_Splash->transform().Position().x, b.transform().Position().x, 1e-4);
            Seconds(0.7);
            EXPECT_FALSE(b.m_Splash->ActiveSelf());
        }
        EXPECT_EQ(Jobs(), jobs);
        EXPECT_EQ(Splashes(), splashes);
        EXPECT_EQ(m->m_JobCounter, jobs);
        EXPECT_EQ(Basket().m_Banan, nullptr);
        // A counted banana goes back under its own parent, ready for the next drop.
        EXPECT_EQ(b.transform().Parent(), b.m_parent);
        EXPECT_TRUE(m->m_Monkey->m_enabled);
    }
    EXPECT_FLOAT_EQ(m->m_Progress_Bar->f_Value, 2.0f / 10);
    EXPECT_GE(TriggerSets("_catch_On"), 2);
}

TEST_F(Game11Test, CatchFliesToTheMouthThenIntoTheBasketWhileTheMonkeyWaits) {
    Enter();
    g_11_Banan& b = DropAt({0, 2});
    ASSERT_TRUE(Until([&] { return b.e_State == State::busket_0; }, 3));
    EXPECT_EQ(Basket().m_Banan, &b);
    EXPECT_FALSE(b.m_col->Enabled());
    ASSERT_TRUE(Until([&] { return b.e_State == State::basket_In; }, 0.3));
    EXPECT_EQ(b.transform().Parent(), &Basket().transform());
    EXPECT_FALSE(m->m_Monkey->m_enabled);  // the monkey cannot run off with it
    // The finger cannot move it now.
    const float x0 = m->m_Monkey->transform().Position().x;
    driver.Down(ScreenOf({x0 + 4, -2.6f, 0}));
    Frames(5);
    EXPECT_FLOAT_EQ(m->m_Monkey->transform().Position().x, x0);
    ASSERT_TRUE(Until([&] { return b.e_State == State::none; }, 0.4));
    EXPECT_EQ(m->m_JobCounter, 1);
    driver.Up();
}

TEST_F(Game11Test, TurningAboutShakesTheCatchLooseAndTheBananaReturnsToThePool) {
    Enter();
    g_11_Monkey& monkey = *m->m_Monkey;
    ASSERT_EQ(monkey.f_dir, 1);
    g_11_Banan& b = DropAt({0, 1.5f});
    ASSERT_TRUE(Until([&] { return b.e_State == State::busket_0; }, 3));
    // A finger to the left of the monkey: it turns about while the banana flies to the mouth.
    driver.Down(ScreenOf(monkey.transform().Position() + engine::Vec3{-4, 0.8f, 0}));
    EXPECT_EQ(b.e_State, State::fall);
    EXPECT_EQ(Basket().m_Banan, nullptr);
    EXPECT_EQ(b.m_Busket, nullptr);
    EXPECT_TRUE(b.m_col->Enabled());
    EXPECT_TRUE(b.m_rig->Simulated());
    EXPECT_GE(TriggerSets("_catch_Off"), 1);
    // It falls on into the sea (the basket ran away), is not counted and is free again.
    ASSERT_TRUE(Until([&] { return !b.gameObject().ActiveSelf(); }, 6));
    driver.Up();
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(Splashes(), 1);
    // The next drop reuses it, and it can be caught as usual.
    Frames(10);
    g_11_Banan& again = DropAt({0, 2});
    EXPECT_EQ(&again, &b);
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 4));
}

TEST_F(Game11Test, ShakenLooseBananaCanBeCaughtAgainFromAbove) {
    Enter();
    g_11_Banan& b = DropAt({0, 1.5f});
    ASSERT_TRUE(Until([&] { return b.e_State == State::busket_0; }, 3));
    b.BreakBusket();
    ASSERT_EQ(b.e_State, State::fall);
    // Lifted above the basket again, it is caught on the way down.
    b.transform().SetPosition(BasketPos() + engine::Vec3{0, 2.5f, 0});
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 4));
    EXPECT_FALSE(b.gameObject().ActiveSelf());
}

TEST_F(Game11Test, HeldFingerSteersTheMonkeyAndLiftingIdlesIt) {
    Enter();
    g_11_Monkey& monkey = *m->m_Monkey;
    const float x0 = monkey.transform().Position().x;
    driver.Down(ScreenOf({x0 + 3, -2.6f, 0}));
    driver.Hold(ScreenOf({x0 + 3, -2.6f, 0}), 0.2);
    // A release ends a hold; press again and keep holding.
    driver.Down(ScreenOf({x0 + 3, -2.6f, 0}));
    Frames(10);
    EXPECT_EQ(monkey.f_speed, 1);
    EXPECT_EQ(monkey.m_Monkey_Body->LocalScale().x, -1);
    EXPECT_EQ(monkey.m_Animator->CurrentStateName(), "run");
    Seconds(1.5);
    // It stops at the finger without passing it, and keeps its running look while held.
    EXPECT_NEAR(monkey.transform().Position().x, x0 + 3, 0.03f);
    EXPECT_EQ(monkey.f_speed, 0);
    EXPECT_EQ(monkey.f_dir, 1);
    EXPECT_EQ(monkey.m_Animator->CurrentStateName(), "run");
    driver.Up();
    Frames(2);
    EXPECT_EQ(monkey.m_Animator->CurrentStateName(), "idle");
    // A touch in the zone kept for the bar and the back button is ignored.
    driver.Down({100, 700});
    Frames(20);
    EXPECT_NEAR(monkey.transform().Position().x, x0 + 3, 0.03f);
    driver.Up();
}

// A child's finger wanders: slid up over the bar or off the screen's edge and
// lifted there, it still stops the monkey and its footsteps.
TEST_F(Game11Test, AFingerLiftedOutsideTheZoneStillStopsTheMonkeyAndItsSteps) {
    Enter();
    g_11_Monkey& monkey = *m->m_Monkey;
    engine::AudioSource& steps = *sm->m_sound_manager->m_Sound_Loop;
    const float x0 = monkey.transform().Position().x;
    const engine::Vec2 up = ScreenOf({x0 + 3, 4.7f, 0});  // over the progress bar
    const engine::Vec2 away{-40, 100};                     // past the left edge of the screen
    for (const engine::Vec2 lift : {up, away}) {
        driver.Down(ScreenOf({monkey.transform().Position().x + 3, -2.6f, 0}));
        Frames(10);
        ASSERT_EQ(monkey.f_speed, 1);
        ASSERT_TRUE(steps.IsPlaying());
        driver.Move(lift);
        Frames(3);
        driver.Up();
        Frames(2);
        EXPECT_EQ(monkey.f_speed, 0);
        EXPECT_EQ(monkey.m_Animator->CurrentStateName(), "idle");
        EXPECT_FALSE(steps.IsPlaying());
        const float at = monkey.transform().Position().x;
        Seconds(1);
        EXPECT_EQ(monkey.transform().Position().x, at);
    }
}

// A child steers by sliding a held finger, which ends as a swipe, not a tap:
// the first hand shows just that (held down beside the monkey and slid, not a
// tapping hand), and it must still go once obeyed.
TEST_F(Game11Test, TheHelpHandGoesOnceTheChildRunsTheMonkeyBySlidingAHeldFinger) {
    Enter();
    const C_FingerFigure& hand = *Fingers_Manager::insta->m_Finger_Figure;
    ASSERT_TRUE(hand.gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Fingers_Manager::insta->m_Finger_Touch->gameObject().ActiveInHierarchy());
    g_11_Monkey& monkey = *m->m_Monkey;
    const float x0 = monkey.transform().Position().x;
    driver.Down(ScreenOf({x0 - 1, -2.6f, 0}));
    for (int i = 1; i <= 10; ++i) {
        driver.Move(ScreenOf({x0 - 1 - 0.3f * static_cast<float>(i), -2.6f, 0}));
        Frames(3);
    }
    Seconds(1);
    EXPECT_LT(monkey.transform().Position().x, x0 - 1);
    EXPECT_FALSE(hand.gameObject().ActiveInHierarchy()) << "the hand still pulses while the child plays";
    driver.Up();
    Seconds(2);
    EXPECT_FALSE(hand.gameObject().ActiveInHierarchy());
}

TEST_F(Game11Test, CatchesBeyondTheNeedChangeNothingAndTheWeatherTurnsOnce) {
    Enter();
    for (int i = 0; i < 13; ++i) m->JobComplite();
    EXPECT_EQ(m->m_JobCounter, 13);
    EXPECT_FLOAT_EQ(m->m_Progress_Bar->f_Value, 1);
    EXPECT_FLOAT_EQ(m->m_Progress_Bar->m_Line->LocalScale().x, m->m_Progress_Bar->v_Scale_Range.y);
    EXPECT_EQ(TriggerSets("_collect"), 1);
    EXPECT_FALSE(m->IsRoutineRunning("IRespBanan"));
    // The monkey gets no more gestures.
    const float x0 = m->m_Monkey->transform().Position().x;
    driver.Down(ScreenOf({x0 - 3, -2.6f, 0}));
    Frames(30);
    driver.Up();
    EXPECT_FLOAT_EQ(m->m_Monkey->transform().Position().x, x0);

    // Clouds, grey sky, rain, a sad monkey, the thought bubble, then Next.
    Seconds(2.5 + 1.0);
    for (engine::Transform* c : m->m_Clouds) EXPECT_TRUE(c->gameObject().ActiveSelf());
    Seconds(1.2);
    EXPECT_EQ(m->m_Sky_Render->color, m->m_Sky_Color_grey);
    for (size_t i = 0; i < m->m_Clouds.size(); ++i)
        EXPECT_EQ(m->m_Clouds[i]->LocalPosition(), m->m_Clouds_end_pos[i]);
    Seconds(0.5);
    EXPECT_TRUE(m->m_Rain_ps->IsPlaying());
    EXPECT_TRUE(sm->m_sound_manager->m_Sound_Loop_2->IsPlaying());
    Seconds(0.6);
    EXPECT_EQ(m->m_Monkey->m_Animator->CurrentStateName(), "sad");
    EXPECT_FALSE(m->m_Monkey->m_Think_Bubble->gameObject().ActiveSelf());
    Seconds(2.2);
    EXPECT_TRUE(m->m_Monkey->m_Think_Bubble->gameObject().ActiveSelf());
    // The monkey stands in the middle (x >= 0): the bubble is not mirrored.
    EXPECT_EQ(m->m_Monkey->m_Bubble->LocalScale().x, 1);
    UI_Button_Move* next = UI_Manager::insta->but_Next;
    ASSERT_TRUE(Until([&] { return next->OnScreen(); }, 3));
    EXPECT_EQ(TriggerSets("_collect"), 1);
    EXPECT_EQ(trace.OfKind("job").size(), 13u);

    // Next leads to 1-2 after the finishing delay.
    trace.Clear();
    ASSERT_TRUE(driver.Tap("@m_Next_Button"));
    ASSERT_TRUE(Until([&] { return !trace.OfKind("switch").empty(); }, 4));
    EXPECT_EQ(trace.OfKind("switch").back().Str("to"), "m_Game_1_2");
}

// A suspended game stops the monkey and the sea, not the weather's own clock.
TEST_F(Game11Test, TheStormStillComesWhileTheGameIsSuspended) {
    Enter();
    sm->m_Find->SuspendGame(0.1f);
    Seconds(0.3);
    ASSERT_EQ(Find::dt, 0);
    const engine::Vec3 sea = m->m_Sea->LocalPosition();
    for (int i = 0; i < 10; ++i) m->JobComplite();
    Seconds(2.5 + 2.1);
    EXPECT_EQ(m->m_Sky_Render->color, m->m_Sky_Color_grey);
    for (size_t i = 0; i < m->m_Clouds.size(); ++i)
        EXPECT_EQ(m->m_Clouds[i]->LocalPosition(), m->m_Clouds_end_pos[i]);
    EXPECT_EQ(m->m_Sea->LocalPosition(), sea);
    sm->m_Find->ResumeGame(0.1f);
}

TEST_F(Game11Test, BackDuringTheStormThenReEnteringStartsAFreshBeach) {
    Enter(true);
    // Play a while: bananas in the air, the sea drifted, then win and let the storm come.
    Seconds(3);
    for (int i = 0; i < 10; ++i) m->JobComplite();
    Seconds(8);
    ASSERT_TRUE(m->m_Rain_ps->IsPlaying());
    ASSERT_TRUE(m->m_Monkey->m_Think_Bubble->gameObject().ActiveSelf());
    m->m_Monkey->transform().SetPosition({-4, m->m_Monkey->v_resp_pos.y, 0});
    m->m_Bananas[2]->Spawn(m->m_Banan_resp_points[0]);

    m->BackButton();
    // Neither the Next button nor the bar is carried over to the house choice.
    ASSERT_TRUE(Until([] { return CurrentSectionName() == "m_Choose_Section"; }, 5));
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    EXPECT_FALSE(UI_Manager::insta->but_Next->IsRoutineRunning("IGetOn"));
    EXPECT_FALSE(UI_Manager::insta->m_ProgressBar->OnScreen());
    ASSERT_TRUE(Until([] { return CurrentSectionName() == "m_Choose_Section" && ChildHasControl(); }, 5));

    trace.Clear();
    sm->SwitchScene(sm->m_Choose_Section, sm->m_Game_1_1);
    ASSERT_TRUE(Until([this] { return !trace.OfKind("enter").empty(); }, 2));
    // Straight after the entry: everything as at the first visit.
    for (engine::Transform* c : m->m_Clouds) EXPECT_FALSE(c->gameObject().ActiveSelf());
    EXPECT_FALSE(m->m_Rain_ps->IsPlaying());
    EXPECT_EQ(m->m_Rain_ps->ParticleCount(), 0);
    EXPECT_EQ(m->m_Sky_Render->color, engine::Color::White());
    for (g_11_Banan* b : m->m_Bananas) {
        EXPECT_FALSE(b->gameObject().ActiveSelf());
        EXPECT_EQ(b->e_State, State::none);
    }
    EXPECT_EQ(m->m_Progress_Bar->f_Value, 0);
    EXPECT_FLOAT_EQ(m->m_Progress_Bar->m_Line->LocalScale().x, m->m_Progress_Bar->v_Scale_Range.x);
    EXPECT_EQ(m->m_Monkey->transform().Position(), m->m_Monkey->v_resp_pos);
    EXPECT_TRUE(m->m_Monkey->m_enabled);
    EXPECT_EQ(m->m_Monkey->f_dir, 1);
    EXPECT_FALSE(m->m_Monkey->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_NEAR(m->m_Sea->LocalPosition().x, 0, 0.05f);
    int waves = 0;
    for (engine::Transform* w : m->m_Waves) waves += w->gameObject().ActiveSelf();
    EXPECT_EQ(waves, 2);
    EXPECT_EQ(m->m_JobCounter, 0);

    // And it plays again: the first drop two seconds after control, a catch counts from one.
    ASSERT_LT(RunUntilControl(), 3);
    Seconds(2.1);
    int active = 0;
    for (g_11_Banan* b : m->m_Bananas) active += b->gameObject().ActiveSelf();
    EXPECT_EQ(active, 1);
    m->StopRoutine("IRespBanan");
    g_11_Banan& b = DropAt({0, 2});
    (void)b;
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 1; }, 4));
    EXPECT_FLOAT_EQ(m->m_Progress_Bar->f_Value, 0.1f);
}

TEST_F(Game11Test, DropPointsAreChosenAwayFromTheMonkey) {
    Enter();
    const auto& pts = m->m_Banan_resp_points;
    // Whole-unit places, so a monkey midway is exactly as near to both.
    const float x0 = -6, x1 = 0, x2 = 6;
    for (int k = 0; k < 3; ++k) {
        const engine::Vec3 p = pts[static_cast<size_t>(k)]->Position();
        pts[static_cast<size_t>(k)]->SetPosition({(k - 1) * 6.0f, p.y, p.z});
    }
    struct Case {
        const char* what;
        float monkeyX;
        std::vector<int> allowed;
    };
    const Case cases[] = {
        {"under the middle palm", x1, {0, 2}},
        {"under the left palm", x0, {1}},
        {"under the right palm", x2, {1}},
        // No palm strictly nearest: one of the two nearest is as near as the other.
        {"midway between left and middle", (x0 + x1) / 2, {2}},
        {"midway between middle and right", (x1 + x2) / 2, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->m_Monkey->transform().SetPosition({c.monkeyX, m->m_Monkey->v_resp_pos.y, 0});
        std::vector<int> seen(3, 0);
        for (int i = 0; i < 40; ++i) {
            engine::Transform* p = m->GetRespPoint();
            ASSERT_NE(p, nullptr);
            for (int k = 0; k < 3; ++k) seen[static_cast<size_t>(k)] += pts[static_cast<size_t>(k)] == p;
        }
        for (int k = 0; k < 3; ++k) {
            const bool ok = std::find(c.allowed.begin(), c.allowed.end(), k) != c.allowed.end();
            if (ok) {
                EXPECT_GT(seen[static_cast<size_t>(k)], 0) << k;  // each candidate comes up
            } else {
                EXPECT_EQ(seen[static_cast<size_t>(k)], 0) << k;
            }
        }
    }
    // The palm a banana drops from sways harder for a while.
    Seconds(2);
    m->m_Monkey->transform().SetPosition({x0, m->m_Monkey->v_resp_pos.y, 0});
    m->GetRespPoint();
    EXPECT_TRUE(m->m_Banan_Acels[1]->IsRoutineRunning("IAccelerate"));
    EXPECT_FALSE(m->m_Banan_Acels[0]->IsRoutineRunning("IAccelerate"));
}

TEST_F(Game11Test, WavesAreRecycledAsTheSeaDrifts) {
    Enter();
    const float right = sm->m_AnchorRight->Position().x;
    const float left = sm->m_AnchorLeft->Position().x;
    // The crests cover the screen edge to edge all the time while they drift.
    for (int s = 0; s < 60 * 60; ++s) {
        Frames(1);
        int active = 0;
        float lo = 1e9f, hi = -1e9f;
        for (engine::Transform* w : m->m_Waves) {
            if (!w->gameObject().ActiveSelf()) continue;
            ++active;
            const engine::Rect r = w->gameObject().GetComponent<engine::SpriteRenderer>()->WorldBounds();
            lo = std::min(lo, r.x);
            hi = std::max(hi, r.x + r.width);
        }
        ASSERT_EQ(active, 2);
        ASSERT_LE(lo, left) << "at " << s;
        ASSERT_GE(hi, right) << "at " << s;
    }
    EXPECT_LT(m->f_wave_x, -2 * m->f_wave_delta_x);  // new waves were placed further along
}

}  // namespace
