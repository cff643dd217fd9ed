// Screen 6-1 played through the real pointer: the bee waves and the smoke that
// drives them off, the buzzing loops, the smoker taken away at the end, the
// roofs opened by taps, combs dropped beside and into the extractor, the crank
// turned by circling (and not by wrong-way circling or holding still), the
// honey, the sad bear, Back at each stage and a fresh screen after it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/bots/bot.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house6/game_6_1_bees.h"
#include "houses/house6/game_6_1_honey.h"
#include "houses/house6/game_6_1_manager.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "mini_game_fixture.h"
#include "pieces/g31_rabbit.h"
#include "pieces/g_11_progress_bar.h"
#include "sound/sound_manager.h"

namespace {

using SotaState = G61_Sota::EState;

class Game61Test : public MiniGameTest {
protected:
    Game_6_1_manager* m = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_6_1_manager>("m_Game_6_1");
        ASSERT_NE(m, nullptr);
        ASSERT_NO_FATAL_FAILURE(StartBot("m_Game_6_1", {6}));
    }
    int LastBeeJob() const { return m->m_Bee_Waves[2].z; }
    G61_Smoker& Smoker() const { return *m->m_Smoker; }
    G61_HonetBucket& Bucket() const { return *m->m_HoneyBucket; }
    std::vector<G61_Bee*> ActiveBees() const {
        std::vector<G61_Bee*> out;
        for (G61_Bee* b : m->m_Bee_Spawner->m_Bees)
            if (b->gameObject().ActiveSelf()) out.push_back(b);
        return out;
    }
    bool SmokerReady() const {
        return Smoker().gameObject().ActiveInHierarchy() && Smoker().b_mayTaken && !Smoker().b_followed;
    }
    // The bees up to the roofs, then the roofs, as the bot plays them.
    bool PlayToCombs() {
        return BotUntil([this] { return m->m_JobCounter == 15; }, 60) &&
               Until([this] {
                   for (G61_Sota* s : m->m_Sotas)
                       if (!s->b_mayTaken) return false;
                   return true;
               },
                     6);
    }
    // Drags the comb into the drum and waits until it is inside, with the arrows up.
    bool CombIntoDrum(G61_Sota& s) {
        driver.Drag(ScreenOf(s.gameObject()), ScreenOf(Bucket().m_Sota_Point_2->Position()), 0.6);
        return Until([&] { return Bucket().m_Sota == &s && Bucket().m_Arrows->gameObject().ActiveSelf(); }, 4);
    }
    // The finger on the ring at an angle (radians from the ring's right).
    engine::Vec2 Ring(float angle, float r = 1.15f) {
        const engine::Vec3 c = Bucket().m_Arrows->transform().Position();
        return ScreenOf(engine::Vec3{c.x + r * std::cos(angle), c.y + r * std::sin(angle), 0});
    }
    // Circles `steps` frames from `from`, each frame `step` radians (negative: clockwise).
    float Circle(float from, float step, int steps) {
        float a = from;
        driver.Down(Ring(a));
        for (int i = 0; i < steps; ++i) {
            a += step;
            driver.Move(Ring(a));
        }
        return a;
    }
    const engine::AudioSource& Loop1() const { return *SoundManager::insta->m_Sound_Loop; }
    std::string Loop1Clip() const {
        return Loop1().IsPlaying() && Loop1().Clip() ? Loop1().Clip()->Name() : std::string();
    }
};

// The whole screen by its bot: the stage counts, the bar full at the last bee
// and left alone after, the bear sad with its bubble, and Next on to 6-2.
TEST_F(Game61Test, BotPlaysTheScreenThroughToTheNextOne) {
    Enter();
    EXPECT_EQ(m->m_Progress_Bar->m_Icon->sprite, m->m_Progress_Icon);
    ASSERT_TRUE(BotUntil([this] { return m->m_JobCounter == LastBeeJob(); }, 40));
    const g_11_ProgressBar& bar = *m->m_Progress_Bar;
    EXPECT_FLOAT_EQ(bar.f_Value, 1.0f);
    ASSERT_TRUE(BotUntil([this] { return app::ButtonOnScreen(driver, "m_Next_Button"); }, 80));
    EXPECT_EQ(m->m_JobCounter, 19);
    EXPECT_FLOAT_EQ(bar.f_Value, 1.0f);
    for (G61_Sota* s : m->m_Sotas) {
        EXPECT_EQ(s->m_state, SotaState::empty);
        EXPECT_EQ(s->transform().Position(), s->m_Resp_Point);
    }
    EXPECT_EQ(m->m_Banka->i_counter, 3);
    EXPECT_EQ(m->m_Bear->m_Animator->CurrentStateName(), "idle_sad");
    EXPECT_TRUE(m->m_Bear->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_FALSE(Loop1().IsPlaying()) << Loop1Clip();
    ASSERT_TRUE(PressNext());
    EXPECT_TRUE(driver.WaitSection("m_Game_6_2", 6));
}

// Waves follow one another at their counts; a wave sends its own numbers of
// small and big bees, at most two to a hive, and none starts next to a bee.
TEST_F(Game61Test, WavesSendTheirBeesAtMostTwoToAHive) {
    Enter();
    ASSERT_TRUE(Until([this] { return SmokerReady(); }, 4));
    for (size_t k = 0; k < 3; ++k) {
        std::vector<G61_Bee*> bees;
        for (G61_Bee* b : ActiveBees())
            if (b->b_ToHive) bees.push_back(b);
        int small = 0, big = 0;
        std::map<G61_Hive*, int> perHive;
        for (G61_Bee* b : bees) {
            (b->b_Big ? big : small)++;
            ++perHive[b->m_TargetHive];
        }
        EXPECT_EQ(small, m->m_Bee_Waves[k].x) << "wave " << k;
        EXPECT_EQ(big, m->m_Bee_Waves[k].y) << "wave " << k;
        for (auto [hive, n] : perHive) EXPECT_LE(n, 2) << "wave " << k;
        for (size_t i = 0; i < bees.size(); ++i)
            for (size_t j = i + 1; j < bees.size(); ++j) {
                const engine::Vec3 a = bees[i]->v_Spawn_point, c = bees[j]->v_Spawn_point;
                EXPECT_FALSE(std::fabs(a.x - c.x) < 0.2f && std::fabs(a.y - c.y) < 0.2f) << "wave " << k;
            }
        // The wave's last bee leaves: the next one comes at once.
        const int z = m->m_Bee_Waves[k].z;
        ASSERT_TRUE(BotUntil([&] { return m->m_JobCounter == z; }, 30)) << "wave " << k;
        if (k < 2) {
            EXPECT_FALSE(ActiveBees().empty());
        }
    }
}

// A bee under the smoke for fewer frames than its health keeps coming; it
// turns at its last one, and a fleeing bee is not hit again.
TEST_F(Game61Test, SmokeWearsABeeDownAndLeavesAFleeingOneAlone) {
    Enter();
    ASSERT_TRUE(Until([this] { return SmokerReady(); }, 4));
    G61_Bee* bee = m->m_Bee_Spawner->FirstActiveBee();
    ASSERT_NE(bee, nullptr);
    bee->f_FlySpeed = 0;  // held still, so the finger stays on it
    const int health = bee->i_health_def;
    driver.Down(ScreenOf(Smoker().gameObject()));
    ASSERT_TRUE(Smoker().m_enabled);
    // Frames with the finger on the bee: the nozzle or the finger reaches it each one.
    int frames = 0;
    while (bee->b_ToHive && frames < health + 5) {
        driver.Move(ScreenOf(bee->gameObject()));
        ++frames;
    }
    EXPECT_FALSE(bee->b_ToHive);
    EXPECT_GE(frames, health - 1);
    EXPECT_EQ(m->m_JobCounter, 1);
    for (int i = 0; i < 20 && bee->gameObject().ActiveSelf(); ++i) driver.Move(ScreenOf(bee->gameObject()));
    EXPECT_EQ(m->m_JobCounter, 1);
    driver.Up();
    // Let go early, the smoker flies back and can be taken again.
    ASSERT_TRUE(Until([this] { return SmokerReady(); }, 5));
    EXPECT_EQ(Smoker().transform().Position(), Smoker().m_Resp_Point);
    EXPECT_FALSE(Smoker().m_Smoke_PS->IsEmitting());
}

// The buzzing loop follows the number of bees: one bee, many bees, silence.
TEST_F(Game61Test, BuzzingSwitchesAtOneAndTwoBeesAndStopsAtNone) {
    Enter();
    ASSERT_TRUE(Until([this] { return SmokerReady(); }, 4));
    m->ItemCounter(-m->i_bee_counter);
    struct Step {
        int add;
        const char* clip;
    };
    const Step steps[] = {{1, "bee"}, {1, "bees"}, {1, "bees"}, {-2, "bee"}, {-1, ""}, {3, "bees"}, {-3, ""}};
    for (const Step& s : steps) {
        m->ItemCounter(s.add);
        EXPECT_EQ(Loop1Clip(), s.clip) << "after adding " << s.add << " to reach " << m->i_bee_counter;
    }
}

// Still holding the smoker when the last bee leaves, the child loses it a
// second later; the hives ask for taps only once it has left the screen.
TEST_F(Game61Test, SmokerStillHeldAtTheEndIsTakenAwayBeforeTheHives) {
    Enter();
    ASSERT_TRUE(BotUntil([this] { return m->m_JobCounter == LastBeeJob() - 1; }, 40));
    // The bot's finger was lifted: take the smoker again and smoke the last bee by hand.
    ASSERT_TRUE(Until([this] { return SmokerReady(); }, 5));
    driver.Down(ScreenOf(Smoker().gameObject()));
    G61_Bee* last = nullptr;
    for (G61_Bee* b : ActiveBees())
        if (b->b_ToHive) last = b;
    ASSERT_NE(last, nullptr);
    for (int i = 0; i < 120 && m->m_JobCounter < LastBeeJob(); ++i) driver.Move(ScreenOf(last->gameObject()));
    ASSERT_EQ(m->m_JobCounter, LastBeeJob());
    const double t0 = world.time().time;
    while (Smoker().m_enabled && world.time().time - t0 < 3) driver.Move(ScreenOf(last->gameObject()));
    EXPECT_NEAR(world.time().time - t0, 1.0, 0.1);
    ASSERT_TRUE(Until([this] { return !Smoker().gameObject().ActiveSelf(); }, 5));
    for (G61_Hive* h : m->Hives()) EXPECT_FALSE(h->b_OnGesture);
    ASSERT_TRUE(Until([this] { return m->Hives()[0]->b_OnGesture; }, 3));
    driver.Up();
}

// A tap on a hive slides its roof open once; a tap on the grass or on an
// open hive changes nothing; the last roof brings the extractor.
TEST_F(Game61Test, TapsOpenEachRoofOnceAndTheLastBringsTheExtractor) {
    Enter();
    ASSERT_TRUE(BotUntil([this] { return m->Hives()[0]->b_OnGesture; }, 60));
    app::TapWorld(driver, {6, -4, 0});
    Frames(60);
    EXPECT_EQ(m->m_JobCounter, LastBeeJob());
    for (size_t i = 0; i < m->Hives().size(); ++i) {
        G61_Hive& h = *m->Hives()[i];
        app::TapWorld(driver, h.transform().Position() + engine::Vec3{0, 0.9f, 0});
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == LastBeeJob() + static_cast<int>(i) + 1; }, 2)) << i;
        EXPECT_EQ(h.m_Rooth->Position(), h.m_rooth_point_2->Position());
        app::TapWorld(driver, h.transform().Position() + engine::Vec3{0, 0.9f, 0});
        Frames(60);
        EXPECT_EQ(m->m_JobCounter, LastBeeJob() + static_cast<int>(i) + 1) << i;
    }
    EXPECT_EQ(m->m_JobCounter, 15);
    EXPECT_TRUE(Until([this] { return Bucket().b_OnScreen; }, 5));
}

// A comb dropped beside the extractor flies back into its slot and can be
// taken again; dropped on it, it goes in, and the others wait.
TEST_F(Game61Test, CombDroppedBesideFliesBackAndOneInTheDrumBlocksTheOthers) {
    Enter();
    ASSERT_TRUE(PlayToCombs());
    G61_Sota& a = *m->m_Sotas[0];
    driver.Drag(ScreenOf(a.gameObject()), ScreenOf(engine::Vec3{-3, 3, 0}), 0.6);
    ASSERT_TRUE(Until([&] { return a.b_mayTaken && !a.b_followed; }, 5));
    EXPECT_EQ(a.transform().Position(), a.m_Resp_Point);
    EXPECT_EQ(a.m_state, SotaState::full);
    ASSERT_TRUE(CombIntoDrum(a));
    for (G61_Sota* s : m->m_Sotas)
        if (s != &a) {
            EXPECT_FALSE(s->b_mayTaken);
        }
    // A try at another comb takes nothing.
    G61_Sota& b = *m->m_Sotas[1];
    driver.Drag(ScreenOf(b.gameObject()), ScreenOf(Bucket().m_Sota_Point_2->Position()), 0.6);
    Frames(30);
    EXPECT_EQ(b.m_state, SotaState::full);
    EXPECT_EQ(b.transform().Position(), b.m_Resp_Point);
}

// The crank: wrong-way circling and holding still turn nothing, four such
// events in a row silence it, a lift stops it; clockwise circling empties the
// comb in its step count and the comb goes home, counted.
TEST_F(Game61Test, CrankTurnsOnlyForClockwiseCircling) {
    Enter();
    ASSERT_TRUE(PlayToCombs());
    G61_Sota& s = *m->m_Sotas[2];
    ASSERT_TRUE(CombIntoDrum(s));
    G61_HonetBucket& bucket = Bucket();
    float a = Circle(1.5f, 0.16f, 30);  // counter-clockwise
    EXPECT_EQ(bucket.i_nums_of_rotate, 0);
    EXPECT_FALSE(Loop1().IsPlaying());
    driver.Up();
    a = Circle(a, -0.16f, 10);
    driver.Up();
    // Each frame of circling brings one good step; the second reading in the frame has not moved.
    EXPECT_GE(bucket.i_nums_of_rotate, 9);
    EXPECT_FALSE(Loop1().IsPlaying());
    const int n = bucket.i_nums_of_rotate;
    a = Circle(a, -0.16f, 5);
    EXPECT_TRUE(Loop1().IsPlaying());
    for (int i = 0; i < 3; ++i) driver.Move(Ring(a));  // holding still
    EXPECT_EQ(bucket.i_nums_of_rotate, n + 5);
    EXPECT_FALSE(Loop1().IsPlaying());
    const engine::Vec3 full = s.m_Honey_Point_1->LocalPosition(), empty = s.m_Honey_Point_2->LocalPosition();
    for (int i = 0; i < 2 * bucket.i_Rotates_needs && bucket.m_Sota == &s; ++i) {
        a -= 0.16f;
        driver.Move(Ring(a));
        const float f = static_cast<float>(bucket.i_nums_of_rotate) / bucket.i_Rotates_needs;
        if (bucket.m_Sota) {
            EXPECT_NEAR(s.m_Honey->LocalPosition().y, full.y + (empty.y - full.y) * f, 1e-4f);
        }
    }
    driver.Up();
    EXPECT_EQ(bucket.i_nums_of_rotate, bucket.i_Rotates_needs);
    EXPECT_FALSE(bucket.m_Arrows->gameObject().ActiveSelf());
    EXPECT_FALSE(Loop1().IsPlaying());
    ASSERT_TRUE(Until([&] { return s.m_state == SotaState::empty && !s.b_followed; }, 8));
    EXPECT_EQ(m->m_JobCounter, 16);
    EXPECT_EQ(s.transform().Position(), s.m_Resp_Point);
    EXPECT_FALSE(s.b_mayTaken);
    for (G61_Sota* o : m->m_Sotas)
        if (o != &s) {
            EXPECT_TRUE(o->b_mayTaken);
        }
}

// A swipe that ends on the ring silences the crank at once.
TEST_F(Game61Test, LiftingTheFingerOnTheRingStopsTheCrank) {
    Enter();
    ASSERT_TRUE(PlayToCombs());
    ASSERT_TRUE(CombIntoDrum(*m->m_Sotas[0]));
    Circle(1.5f, -0.16f, 6);
    EXPECT_TRUE(Loop1().IsPlaying());
    driver.Up();
    EXPECT_FALSE(Loop1().IsPlaying());
    EXPECT_FALSE(Bucket().m_Arrows->m_Slided);
}

// The hint of the step comes back to a child who waits: the comb to drag,
// and once one is in the drum, a hand circling the ring clockwise.
// The returning hint of the bees holds the smoker on a bee: slid there and
// lifted at once it smokes for too few frames to drive the bee off.
TEST_F(Game61Test, TheSmokersReturningHintKeepsTheFingerDown) {
    Enter();
    IdleGesture g;
    ASSERT_TRUE(Until([&] { return m->StepHint(g); }, 10));
    EXPECT_EQ(g.kind, IdleGesture::Kind::HoldSlide);
    EXPECT_EQ(g.a, m->m_Smoker->transform().Position());
    // To where a bee hovers at its hive, not where a bee flying in happens to be.
    bool atABee = false;
    for (G61_Hive* h : m->m_Bee_Spawner->m_Hives) atABee |= h->m_Bee_point && g.b == h->m_Bee_point->Position();
    EXPECT_TRUE(atABee);
    // A stroke over the sky answers the screen's own hand; then the child waits.
    driver.Drag(ScreenOf(engine::Vec3{-3, 4.2f, 0}), ScreenOf(engine::Vec3{-1, 4.2f, 0}), 0.25);
    const int hands = static_cast<int>(trace.OfKind("idle_help").size());
    Seconds(Idle_Help::kIdleSeconds + Idle_Help::kAfterRelease + 0.5);
    ASSERT_GT(static_cast<int>(trace.OfKind("idle_help").size()), hands);
    EXPECT_EQ(trace.OfKind("idle_help").back().Str("gesture"), "hold_slide");
}

TEST_F(Game61Test, HintOfTheStepComesBackAfterIdling) {
    Enter();
    ASSERT_TRUE(PlayToCombs());
    IdleGesture g;
    ASSERT_TRUE(m->StepHint(g));
    EXPECT_EQ(g.kind, IdleGesture::Kind::Drag);
    EXPECT_EQ(g.a, m->m_Sotas[0]->transform().Position());
    ASSERT_TRUE(CombIntoDrum(*m->m_Sotas[0]));
    Fingers_Manager& fingers = *Fingers_Manager::insta;
    EXPECT_TRUE(fingers.m_Finger_Figure->gameObject().ActiveSelf());
    ASSERT_TRUE(m->StepHint(g));
    EXPECT_EQ(g.kind, IdleGesture::Kind::Circle);
    EXPECT_LT(g.b.x, 0) << "the crank turns clockwise";
    fingers.HideFingers();
    Seconds(Idle_Help::kIdleSeconds + 2);
    EXPECT_TRUE(fingers.m_Finger_Figure->gameObject().ActiveSelf());
}

// Back at each stage leaves for the house choice with nothing left running,
// and the next visit starts afresh from the first wave.
TEST_F(Game61Test, BackAtEachStageThenAFreshScreen) {
    Enter();
    for (int stage : {1, 12, 15, 16, 18}) {
        bot->Start(driver);
        ASSERT_TRUE(BotUntil([&] { return m->m_JobCounter >= stage; }, 90)) << stage;
        ASSERT_TRUE(PressBack()) << stage;
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5)) << stage;
        ASSERT_TRUE(driver.WaitControl(5));
        EXPECT_FALSE(Loop1().IsPlaying()) << stage;
        EXPECT_FALSE(SoundManager::insta->m_Sound_Loop_2->IsPlaying()) << stage;
        EXPECT_FALSE(app::ButtonOnScreen(driver, "m_Next_Button")) << stage;
        EXPECT_EQ(m->m_Progress_Bar->m_Icon->sprite, m->m_Progress_Bar->m_Icon_Default) << stage;
        ASSERT_TRUE(SwitchTo("m_Game_6_1"));
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_FLOAT_EQ(m->m_Progress_Bar->f_Value, 0);
        EXPECT_EQ(m->m_Map_tr->LocalScale(), m->v_Map_start_scale);
        EXPECT_FALSE(Bucket().gameObject().ActiveSelf());
        EXPECT_FALSE(m->m_Banka->gameObject().ActiveSelf());
        EXPECT_EQ(m->m_Banka->i_counter, 0);
        for (G61_Hive* h : m->Hives()) {
            EXPECT_EQ(h->m_Rooth->Position(), h->m_rooth_point_1->Position()) << stage;
            EXPECT_FALSE(h->b_OnGesture);
        }
        for (G61_Sota* s : m->m_Sotas) {
            EXPECT_FALSE(s->gameObject().ActiveSelf());
            EXPECT_EQ(s->m_state, SotaState::full);
            EXPECT_EQ(s->m_Honey->LocalPosition(), s->m_Honey_Point_1->LocalPosition());
        }
        EXPECT_FALSE(m->m_Bear->m_Think_Bubble->gameObject().ActiveSelf());
        EXPECT_FALSE(m->m_Bear->m_Animator->CurrentStateName() == "idle_sad");
        ASSERT_TRUE(Until([this] { return SmokerReady(); }, 4));
        int small = 0, big = 0;
        for (G61_Bee* b : ActiveBees()) (b->b_Big ? big : small)++;
        EXPECT_EQ(small, m->m_Bee_Waves[0].x) << stage;
        EXPECT_EQ(big, m->m_Bee_Waves[0].y) << stage;
    }
}

}  // namespace
