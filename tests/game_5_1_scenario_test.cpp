// Screen 5-1 played through the real pointer: the cow's walk, feeding her
// hay (misses, the block while she chews, a drop judged at the finger),
// milking the pails (misses, filling, full pails that stay put), the end with
// the sad cow and Next, the hint returning, Back while a pail fills and a
// fresh screen after it, and the bot playing the whole screen.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "app/autoplay.h"
#include "mini_game_fixture.h"
#include "scene/idle_help.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_1_items.h"
#include "houses/house5/game_5_1_manager.h"
#include "input/touch_item_control.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

namespace {

using PailState = G51_Bidon::EState;

// Each test calls Enter first, because m and cow stay null until then. The tests share a fixed
// order of play: three portions of hay raise m_JobCounter from 0 to 3 and bring the pails, then
// three pails raise it to 6 and bring the end of the screen. Feed and Milk each play one such step
// and return only when it has been counted.
class Game51Test : public MiniGameTest {
protected:
    Game_5_1_manager* m = nullptr;
    G51_Cow* cow = nullptr;

    // This hides the fixture's own Enter template, so the call inside has to name MiniGameTest.
    // The two size checks are what allow the tests to use the indices 0 to 2 directly.
    void Enter() {
        m = MiniGameTest::Enter<Game_5_1_manager>("m_Game_5_1");
        ASSERT_NE(m, nullptr);
        cow = m->m_Cow;
        ASSERT_EQ(m->m_Senos.size(), 3u);
        ASSERT_EQ(m->m_Bidons.size(), 3u);
    }
    // Copying into a std::string makes the checks compare the text of the state's name.
    std::string CowState() const { return std::string(cow->m_Animator->CurrentStateName()); }
    static bool Ready(const G_Following_Item& item) { return app::ItemTakeable(item); }
    // Adds one for each event of the kind whose field has the given value, so Count("hint",
    // "finger", "Slide") leaves hints with other gestures out. Declaring it here would hide the
    // fixture's one-argument Count, which is why that one is brought back with a using line.
    int Count(const char* kind, const char* key, const char* value) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind(kind)) n += e.Str(key) == value;
        return n;
    }
    using MiniGameTest::Count;
    TouchItemControl& Controller() const { return *Scene_Manager::insta->m_itemController; }
    engine::Vec3 Mouth() const { return cow->m_Mouth->Position(); }
    engine::Vec3 PailPoint() const { return m->m_Vimya->m_BidonPoint->Position(); }
    // The height is local, so carrying the pail about does not change it and only the filling
    // does.
    float MilkY(const G51_Bidon* p) const { return p->m_Milk->LocalPosition().y; }
    // Feeds the next portion and waits until she has eaten it.
    void Feed() {
        G51_Seno* hay = nullptr;
        // The first takeable portion in list order is chosen once and then kept, even if the
        // controller is still blocked at that moment; the wait goes on until the block is lifted
        // too.
        ASSERT_TRUE(Until(
            [&] {
                for (G51_Seno* s : m->m_Senos)
                    if (!hay && Ready(*s)) hay = s;
                return hay && !Controller().b_Block;
            },
            8));
        // The count rises when the chewing ends, not at the drop, so waiting for it leaves her
        // ready for more. Comparing with the earlier value lets the helper work at any point: the
        // third call waits for 2 to become 3.
        const int before = m->m_JobCounter;
        ItemDrop(*hay, Mouth());
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 5));
    }
    // Milks the pail and waits until it stands full at its place again.
    void Milk(G51_Bidon* pail) {
        ASSERT_TRUE(Until([&] { return Ready(*pail) && !Controller().b_Block; }, 8));
        const int before = m->m_JobCounter;
        ItemDrop(*pail, PailPoint());
        // The limit is longer than in Feed because it has to cover the two seconds of filling and
        // the flight back, after which the pail is counted.
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 8));
    }
};

TEST_F(Game51Test, TheCowWalksInFromBeyondTheRightEdgeAndTheHayFollows) {
    Enter();
    EXPECT_EQ(CowState(), "walk");
    EXPECT_GT(cow->m_Mover->m_Point1->Position().x, Scene_Manager::insta->m_AnchorRight->Position().x);
    // While she walks, nothing can be played yet: the hay is there but cannot be taken, and the
    // pails are switched off.
    for (G51_Seno* s : m->m_Senos) EXPECT_FALSE(s->b_mayTaken);
    for (G51_Bidon* p : m->m_Bidons) EXPECT_FALSE(p->gameObject().ActiveSelf());
    ASSERT_TRUE(Until([&] { return CowState() == "idleHappy"; }, 6));
    EXPECT_EQ(cow->transform().Position(), cow->m_Mover->m_Point2->Position());
    // Starting and stopping a loop each leave one event, so a single walk gives two.
    EXPECT_EQ(Count("loop", "clip", "steps"), 2) << "the steps start with the walk and stop at its end";
    ASSERT_TRUE(Until([&] { return Ready(*m->m_Senos[2]); }, 4));
    EXPECT_EQ(Count("hint", "finger", "Slide"), 1) << "the hay hint shows once, on the first portion";
}

TEST_F(Game51Test, HayMissesFlyBackAndTheMouthFollowsTheFinger) {
    Enter();
    G51_Seno* hay = m->m_Senos[0];
    ASSERT_TRUE(Until([&] { return Ready(*hay) && Controller().gameObject().ActiveInHierarchy(); }, 8));
    // Read only once the hay can be taken; read earlier, it could be a point on its way in, and
    // the comparison after each miss would fail.
    const engine::Vec3 rest = hay->transform().Position();
    struct Case {
        const char* what;
        engine::Vec3 at;
    };
    // The second case is a valid target for a pail but not for hay, so it shows that the kind of
    // item matters as well as the place.
    const Case misses[] = {
        {"the empty sky", {-3, 3, 0}},
        {"under the udder, where pails go", PailPoint()},
        {"behind the cow", cow->transform().Position() + engine::Vec3{5.5f, 1.5f, 0}},
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        // The drag is done by hand instead of with ItemDrop so that her open mouth can be checked
        // between the grab and the move.
        driver.Down(ScreenOf(app::GrabPoint(*hay)));
        Frames(2);
        EXPECT_EQ(CowState(), "idleOpen") << "she opens her mouth for the hay";
        driver.Move(ScreenOf(c.at));
        Frames(2);
        driver.Up();
        ASSERT_TRUE(Until([&] { return Ready(*hay); }, 4));
        Frames(2);
        EXPECT_EQ(hay->transform().Position(), rest);
        EXPECT_EQ(CowState(), "idleHappy") << "and closes it when the hay is back";
        EXPECT_EQ(m->m_JobCounter, 0);
    }
}

TEST_F(Game51Test, SheChewsOnePortionAtATimeAndNothingCanBeTakenMeanwhile) {
    Enter();
    G51_Seno* first = m->m_Senos[0];
    G51_Seno* second = m->m_Senos[1];
    ASSERT_TRUE(Until([&] { return Ready(*first) && Ready(*second); }, 8));
    // Let go with the finger on her head but the hay above it: the finger's place counts.
    const engine::Vec3 headTop{Mouth().x + 0.3f, cow->transform().Position().y + 3.25f, 0};
    // FingerDrop brings the finger to the point, while ItemDrop brings the item itself there.
    FingerDrop(*first, headTop);
    ASSERT_TRUE(Until([&] { return CowState() == "eat"; }, 3));
    EXPECT_FALSE(first->gameObject().ActiveSelf()) << "an eaten portion is gone";
    // The eaten portion is put back at its starting place at once, while it is hidden.
    EXPECT_EQ(first->transform().Position(), first->m_Spawn_Point);
    EXPECT_TRUE(Controller().b_Block);
    // The whole gesture is tried, and the unchanged number of takes shows that the grab itself was
    // refused, not just the drop.
    const int takes = Count("take");
    ItemDrop(*second, Mouth());
    EXPECT_EQ(Count("take"), takes) << "nothing is picked up while she chews";
    EXPECT_EQ(m->m_JobCounter, 0);
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 3));
    EXPECT_FALSE(Controller().b_Block);
    EXPECT_EQ(CowState(), "idleHappy");
    const auto loops = trace.OfKind("loop");
    ASSERT_FALSE(loops.empty());
    EXPECT_EQ(loops.back().Str("clip"), "munch");
    const TraceValue* on = loops.back().Get("on");
    ASSERT_NE(on, nullptr);
    EXPECT_FALSE(std::get<bool>(*on)) << "the crunching stops with the chewing";
    Feed();
    Feed();
    EXPECT_EQ(m->m_JobCounter, 3);
    ASSERT_TRUE(Until([&] { return Ready(*m->m_Bidons[2]); }, 5)) << "the pails come after the third portion";
    // The trace has not been cleared since the start, so the two are the hay's hint and the pails'
    // hint.
    EXPECT_EQ(Count("hint", "finger", "Slide"), 2) << "and the pail hint shows once with them";
}

TEST_F(Game51Test, PailsFillUnderTheUdderAndCountOnlyWhenBackFull) {
    Enter();
    // The pails stay switched off until the third portion is eaten, so any pail test has to feed
    // her first.
    for (int i = 0; i < 3; ++i) Feed();
    G51_Bidon* pail = m->m_Bidons[0];
    ASSERT_TRUE(Until([&] { return Ready(*pail); }, 5));
    const engine::Vec3 rest = pail->transform().Position();

    // A miss: back at its own depth, and it can be taken again. Grabbing a pail leaves the mouth shut.
    driver.Down(ScreenOf(app::GrabPoint(*pail)));
    Frames(2);
    EXPECT_EQ(CowState(), "idleHappy");
    driver.Move(ScreenOf(Mouth()));
    Frames(2);
    driver.Up();
    Frames(1);
    // One frame after the release the pail has only begun to fly back, yet its depth must already
    // be its starting depth plus the item offset.
    EXPECT_FLOAT_EQ(pail->transform().Position().z, pail->m_Spawn_Point.z + pail->m_ItemOffset.z);
    ASSERT_TRUE(Until([&] { return Ready(*pail); }, 4));
    EXPECT_EQ(pail->transform().Position().x, rest.x);
    EXPECT_EQ(m->m_JobCounter, 3);

    // A hit: it fills over two seconds with the controller blocked.
    ItemDrop(*pail, PailPoint());
    ASSERT_TRUE(Until([&] { return pail->IsFilling(); }, 3));
    EXPECT_EQ(CowState(), "milk");
    EXPECT_TRUE(Controller().b_Block);
    EXPECT_TRUE(pail->m_Milk_PS->IsEmitting());
    // m_Milk_Y holds the two ends of the milk's height: x for an empty pail and y for a full one.
    EXPECT_FLOAT_EQ(MilkY(pail), pail->m_Milk_Y.x);
    // After one of the two seconds the milk must lie strictly between the ends. About one second
    // is then left, which the limit of 1.5 below covers.
    Seconds(1);
    EXPECT_GT(MilkY(pail), pail->m_Milk_Y.x);
    EXPECT_LT(MilkY(pail), pail->m_Milk_Y.y);
    ASSERT_TRUE(Until([&] { return pail->e_state == PailState::full; }, 1.5));
    EXPECT_FLOAT_EQ(MilkY(pail), pail->m_Milk_Y.y);
    EXPECT_FALSE(pail->m_Milk_PS->IsEmitting());
    EXPECT_FALSE(Controller().b_Block);
    EXPECT_EQ(m->m_JobCounter, 3) << "a full pail counts once it is back";
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 4; }, 4));
    EXPECT_EQ(pail->transform().Position().x, rest.x);
    EXPECT_FALSE(pail->b_mayTaken);
    const int takes = Count("take");
    ItemDrop(*pail, PailPoint());
    EXPECT_EQ(Count("take"), takes) << "a full pail stays where it is";
}

TEST_F(Game51Test, TheLastPailSendsThePailsAwayMakesHerSadAndBringsNext) {
    Enter();
    for (int i = 0; i < 3; ++i) Feed();
    // The pails are milked out of list order, since any order has to lead to the same end.
    Milk(m->m_Bidons[1]);
    Milk(m->m_Bidons[0]);
    Milk(m->m_Bidons[2]);
    const double t6 = world.time().time;
    EXPECT_EQ(m->m_JobCounter, 6);
    // The two checks, at 0.2 and 0.3 seconds after the last count, pin the start of the pails'
    // leaving between those times.
    Seconds(0.2);
    for (G51_Bidon* p : m->m_Bidons) EXPECT_FALSE(p->IsRoutineRunning("I_Item_Move_Off_Screen"));
    Seconds(0.1);
    for (G51_Bidon* p : m->m_Bidons) EXPECT_TRUE(p->IsRoutineRunning("I_Item_Move_Off_Screen"));
    ASSERT_TRUE(Until([&] { return CowState() == "idleSad"; }, 3));
    ASSERT_TRUE(Until([&] { return cow->m_Think_Bubble->gameObject().ActiveSelf(); }, 2));
    for (G51_Bidon* p : m->m_Bidons) EXPECT_FALSE(p->gameObject().ActiveSelf());
    EXPECT_EQ(Count("sound", "name", "s_Think_Cloud"), 1);
    ASSERT_TRUE(Until([] { return UI_Manager::insta->but_Next->OnScreen(); }, 5));
    // Measured from the sixth count, so Next may not cut short her turning sad and the bubble.
    EXPECT_GT(world.time().time - t6, 2.25);
    ASSERT_TRUE(driver.Tap("@m_Next_Button"));
    ASSERT_TRUE(driver.WaitSection("m_Game_5_2_0", 5));
}

TEST_F(Game51Test, AWaitingChildSeesTheDragOfTheStepAgain) {
    Enter();
    ASSERT_TRUE(Until([&] { return Ready(*m->m_Senos[0]) && Controller().gameObject().ActiveInHierarchy(); }, 8));
    driver.Drag(ScreenOf({-1, 4.2f, 0}), ScreenOf({1, 4.2f, 0}), 0.3);  // a swipe over the sky ends the first hint
    Seconds(Idle_Help::kIdleSeconds + 1);
    ASSERT_EQ(Count("idle_help", "gesture", "drag"), 1) << "the hay's drag to her mouth";
    for (int i = 0; i < 3; ++i) Feed();
    ASSERT_TRUE(Until([&] { return Ready(*m->m_Bidons[0]); }, 5));
    driver.Drag(ScreenOf({-1, 4.2f, 0}), ScreenOf({1, 4.2f, 0}), 0.3);
    // Clearing drops the hay's idle help from the trace, so the one counted below can only be the
    // pail's.
    trace.Clear();
    Seconds(Idle_Help::kIdleSeconds + 1);
    EXPECT_EQ(Count("idle_help", "gesture", "drag"), 1) << "a pail's drag under the udder";
}

// Back at each stage: while she chews, while a pail fills, and with Next waiting.
class Game51BackTest : public Game51Test, public ::testing::WithParamInterface<int> {
protected:
    // Whether every loop channel the trace saw started was stopped again.
    bool LoopsStopped() const {
        // Events are read in order and later ones overwrite earlier ones, so each channel ends
        // with its last value: on, off, on leaves it playing and gives false. Events without a
        // channel or an on value are passed over, and with no loops at all the result is true.
        std::map<int64_t, bool> on;
        for (const TraceEvent& e : trace.OfKind("loop")) {
            const TraceValue* ch = e.Get("channel");
            const TraceValue* v = e.Get("on");
            if (ch && v) on[std::get<int64_t>(*ch)] = std::get<bool>(*v);
        }
        for (const auto& [channel, playing] : on)
            if (playing) return false;
        return true;
    }
};

TEST_P(Game51BackTest, BackThenReEnteringStartsAFreshMeadow) {
    Enter();
    switch (GetParam()) {
        case 0:
            ASSERT_TRUE(Until([&] { return Ready(*m->m_Senos[0]) && !Controller().b_Block; }, 8));
            ItemDrop(*m->m_Senos[0], Mouth());
            ASSERT_TRUE(Until([&] { return cow->IsEating(); }, 3));
            break;
        case 1: {
            for (int i = 0; i < 3; ++i) Feed();
            // One pail is filled first, so the fresh screen has to empty a full pail as well as a
            // half-filled one.
            Milk(m->m_Bidons[0]);
            G51_Bidon* pail = m->m_Bidons[1];
            ASSERT_TRUE(Until([&] { return Ready(*pail) && !Controller().b_Block; }, 5));
            ItemDrop(*pail, PailPoint());
            ASSERT_TRUE(Until([&] { return pail->IsFilling(); }, 3));
            // 0.8 of the two seconds leaves the pail partly filled and the controller still
            // blocked when Back is pressed.
            Seconds(0.8);
            break;
        }
        default:
            for (int i = 0; i < 3; ++i) Feed();
            for (G51_Bidon* p : m->m_Bidons) Milk(p);
            ASSERT_TRUE(Until([] { return UI_Manager::insta->but_Next->OnScreen(); }, 6));
            break;
    }
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    // This reads the first visit's events, so it has to come before the trace is cleared.
    EXPECT_TRUE(LoopsStopped()) << "no crunching or steps go on at the house choice";

    trace.Clear();
    ASSERT_TRUE(SwitchTo("m_Game_5_1"));
    // The same manager and cow pointers are used after coming back, so the objects outlive the
    // visit and their state must be reset on entry. These checks follow the switch without a wait,
    // before play can change anything.
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_FALSE(m->b_Bidons_on_screen);
    EXPECT_EQ(CowState(), "walk");
    EXPECT_FALSE(cow->m_Think_Bubble->gameObject().ActiveSelf());
    for (G51_Seno* s : m->m_Senos) EXPECT_EQ(s->transform().Position(), s->m_Spawn_Point);
    for (G51_Bidon* p : m->m_Bidons) {
        EXPECT_FALSE(p->gameObject().ActiveSelf());
        EXPECT_EQ(p->e_state, PailState::empty);
        EXPECT_FLOAT_EQ(MilkY(p), p->m_Milk_Y.x);
        EXPECT_FALSE(p->m_Milk_PS->IsEmitting());
        EXPECT_EQ(p->transform().Position(), p->m_Spawn_Point);
    }
    // Leaving while she chews or a pail fills happens with the block set; if it stayed, nothing
    // could be picked up on the new visit.
    EXPECT_FALSE(Controller().b_Block);
    Feed();
    EXPECT_EQ(Count("hint"), 1) << "the hay hint shows again on the fresh screen";
    EXPECT_EQ(m->m_JobCounter, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, Game51BackTest, ::testing::Values(0, 1, 2));

TEST_F(Game51Test, TheBotFeedsAndMilksThroughThePointerAndMovesOn) {
    Enter();
    app::RegisterBuiltInBots();
    app::AutoplayOptions ao;
    ao.house = 5;
    ao.stopAfter = "m_Game_5_1";
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    // Three portions and three pails make six jobs. With exactly as many takes, each pick-up led
    // to a counted job.
    EXPECT_EQ(Count("job"), 6);
    EXPECT_EQ(Count("take"), 6) << "no miss on the way";
    ASSERT_TRUE(driver.WaitSection("m_Game_5_2_0", 5));
}

}  // namespace
