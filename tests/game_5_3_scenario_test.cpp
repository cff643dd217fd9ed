// Screen 5-3 played through the real pointer: the crate's arrival, churns
// missed and put in (each its own slot, riding with the crate), the moo and
// the crate's leaving, the fence piece missed and set, the cow's walk home,
// the celebration and the return, Back halfway and a fresh screen after it,
// and the bot finishing the house.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "app/autoplay.h"
#include "effects/move_point_to_point.h"
#include "engine/anim/animator.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_3_items.h"
#include "houses/house5/game_5_3_manager.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "scene/idle_help.h"

namespace {

// Drives one visit to the screen. Enter must run first, because it fills the two pointers that the
// other helpers read; after that CrateReady, PutIn and AllIn advance the game by real drags and
// wait on its own state instead of on fixed delays.
class Game53Test : public MiniGameTest {
protected:
    Game_5_3_manager* m = nullptr;
    G53_Box* crate = nullptr;

    // Hides the base class's template of the same name, hence the qualified call inside. It
    // returns void because the ASSERT macros need that, and a failed one leaves only this helper,
    // not the test that called it. The two size checks guard the fixed indexes used later and the
    // match of one slot to one churn.
    void Enter() {
        m = MiniGameTest::Enter<Game_5_3_manager>("m_Game_5_3");
        ASSERT_NE(m, nullptr);
        crate = m->m_Box_for_bidon;
        ASSERT_EQ(m->m_Bidons.size(), 5u);
        ASSERT_EQ(crate->m_Point2.size(), 5u);
    }
    std::string CowState() const { return std::string(m->m_Cow->m_Animator->CurrentStateName()); }
    int Sound(const char* name) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("sound")) n += e.Str("name") == name;
        return n;
    }
    // Both conditions must hold at the same check: the crate has arrived and the item controller
    // is active.
    bool CrateReady() {
        return Until([&] { return crate->b_OnScreen && sm->m_itemController->gameObject().ActiveInHierarchy(); },
                     5);
    }
    // Puts the churn into the crate and waits until it sits in its slot.
    void PutIn(G53_Bidon* churn) {
        ASSERT_TRUE(Until([&] { return app::ItemTakeable(*churn); }, 4));
        // Read before the drop, so the wait below looks for exactly one step more: with two churns
        // in, it waits for 3.
        const int before = m->m_JobCounter;
        // The target is the crate's entry point, not a slot; the crate itself hands out the slot.
        ItemDrop(*churn, crate->m_Point0->Position());
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 5));
    }
    void AllIn() {
        // Churns can be taken before the crate arrives, so without this wait the first one would
        // be dropped with no crate in place.
        ASSERT_TRUE(CrateReady());
        for (G53_Bidon* c : m->m_Bidons) PutIn(c);
    }
};

TEST_F(Game53Test, TheCrateRollsInAndAChurnDroppedElsewhereFliesBack) {
    Enter();
    for (G53_Bidon* c : m->m_Bidons) EXPECT_TRUE(app::ItemTakeable(*c)) << "the churns stand there from the start";
    EXPECT_FALSE(crate->gameObject().ActiveSelf());
    Seconds(0.6);
    EXPECT_TRUE(crate->gameObject().ActiveSelf());
    ASSERT_TRUE(CrateReady());
    EXPECT_EQ(Count("hint"), 1) << "the crate's arrival shows the way";
    EXPECT_EQ(CowState(), "idleHappy");
    driver.Drag(ScreenOf({-1, 4.2f, 0}), ScreenOf({1, 4.2f, 0}), 0.3);  // a swipe over the sky ends the first hint
    Seconds(Idle_Help::kIdleSeconds + 1);
    EXPECT_EQ(Count("idle_help"), 1) << "and a child who waits sees it again";

    G53_Bidon* churn = m->m_Bidons[2];
    const engine::Vec3 rest = churn->transform().Position();
    // The gap is the right place for the fence piece, so this case shows that a churn is refused
    // even where another item fits.
    const std::pair<const char*, engine::Vec3> misses[] = {
        {"the sky", {0, 3.5f, 0}},
        {"the cow", m->m_Cow->transform().Position() + engine::Vec3{1.5f, 1.2f, 0}},
        {"the gap in the fence", m->m_Zabor_Mark->Position()},
    };
    for (const auto& [what, at] : misses) {
        SCOPED_TRACE(what);
        ItemDrop(*churn, at);
        ASSERT_TRUE(Until([&] { return app::ItemTakeable(*churn); }, 4));
        // Compared exactly: the churn has to end on its starting x, not merely near it.
        EXPECT_EQ(churn->transform().Position().x, rest.x);
        EXPECT_EQ(churn->transform().Parent(), churn->m_parent);
        EXPECT_EQ(m->m_JobCounter, 0);
    }
}

TEST_F(Game53Test, FiveChurnsTakeFiveDifferentSlotsAndRideAwayWithTheCrate) {
    Enter();
    AllIn();
    // Sets drop duplicates, so two churns in one slot would leave four entries against five and
    // fail the comparison. Positions are compared exactly, and both sets are read before the crate
    // starts to move.
    std::set<std::pair<float, float>> slots;
    for (engine::Transform* s : crate->m_Point2) slots.insert({s->Position().x, s->Position().y});
    std::set<std::pair<float, float>> taken;
    for (G53_Bidon* c : m->m_Bidons) {
        EXPECT_EQ(c->transform().Parent(), &crate->transform());
        EXPECT_FALSE(c->b_mayTaken);
        taken.insert({c->transform().Position().x, c->transform().Position().y});
    }
    EXPECT_EQ(taken, slots) << "each churn in a slot of its own";
    EXPECT_TRUE(crate->m_Points2list.empty());
    EXPECT_EQ(crate->GetPoint2(), crate->m_Point0->Position()) << "no slot left: the entry point, not a crash";
    EXPECT_EQ(Sound("moo"), 1) << "she moos as the fifth goes in";
    EXPECT_EQ(CowState(), "idleOpen");

    // The crate leaves half a second later, with the churns.
    const engine::Vec3 c0 = m->m_Bidons[0]->transform().Position();
    // 0.45 s and then 0.1 s more put one check on each side of the half second: still standing at
    // 0.45, leaving at 0.55.
    Seconds(0.45);
    EXPECT_FALSE(crate->IsRoutineRunning("I_Item_Move_Off_Screen"));
    Seconds(0.1);
    EXPECT_TRUE(crate->IsRoutineRunning("I_Item_Move_Off_Screen"));
    Seconds(0.3);
    EXPECT_GT(m->m_Bidons[0]->transform().Position().x, c0.x);
    // Brings the total since the fifth churn to 0.45 + 0.1 + 0.3 + 0.5 = 1.35 s, just past the end
    // of the moo.
    Seconds(0.5);
    EXPECT_EQ(CowState(), "idleHappy") << "the moo ends 1.25 s after it began";
    ASSERT_TRUE(Until([&] { return !crate->gameObject().ActiveSelf(); }, 4));
    EXPECT_FALSE(m->m_Zabor->gameObject().ActiveSelf());
    Seconds(0.55);
    EXPECT_TRUE(m->m_Zabor->gameObject().ActiveSelf()) << "the fence piece follows half a second after";
}

TEST_F(Game53Test, TheFencePieceGoesInTheGapThenTheCowWalksHomeAndTheHouseIsCelebrated) {
    Enter();
    AllIn();
    G53_Zabor* piece = m->m_Zabor;
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(*piece); }, 6));
    // The count runs from the start of the visit: the crate's arrival gave the first hint, this is
    // the second.
    EXPECT_EQ(Count("hint"), 2) << "the piece's arrival shows where it goes";
    const engine::Vec3 rest = piece->transform().Position();
    ItemDrop(*piece, {rest.x - 1, 3.5f, 0});
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(*piece); }, 4));
    EXPECT_EQ(piece->transform().Position().x, rest.x);
    // Still the five churns; the missed drop adds nothing.
    EXPECT_EQ(m->m_JobCounter, 5);

    ItemDrop(*piece, m->m_Zabor_Mark->Position());
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 6; }, 4));
    EXPECT_NEAR(piece->transform().Position().x, m->m_Zabor_Mark->Position().x, 1e-4);
    EXPECT_FALSE(piece->b_mayTaken);
    const double t6 = world.time().time;
    ASSERT_TRUE(Until([&] { return CowState() == "walk"; }, 1));
    EXPECT_NEAR(world.time().time - t6, 0.5, 0.05);
    EXPECT_TRUE(m->m_Open_Door->ActiveSelf());
    // Taken from the mover, so the expected times follow the cow's own setting.
    const double walk = m->m_Cow->m_Mover->f_move_time;
    // The wait starts as she begins to walk, and she should vanish walk + 0.5 s later, so the
    // limit leaves half a second to spare.
    ASSERT_TRUE(Until([&] { return !m->m_Cow->gameObject().ActiveSelf(); }, walk + 1));
    EXPECT_NEAR(world.time().time - t6, 0.5 + walk + 0.5, 0.1) << "she vanishes half a second after arriving";
    EXPECT_EQ(m->m_Cow->transform().Position(), m->m_Cow->m_Mover->m_Point2->Position());
    EXPECT_EQ(Count("finish"), 1);
    ASSERT_TRUE(Until([&] { return Count("salut") == 1; }, 1));
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", m->time_finish + m->time_back + 1));
}

// Back at each stage: churns half in, the fence piece waiting, the cow on her way home.
class Game53BackTest : public Game53Test, public ::testing::WithParamInterface<int> {};

TEST_P(Game53BackTest, BackThenReEnteringStartsAFreshYard) {
    Enter();
    ASSERT_TRUE(CrateReady());
    if (GetParam() == 0) {
        for (int i = 0; i < 3; ++i) PutIn(m->m_Bidons[static_cast<size_t>(i)]);
    } else {
        // The loop alone is enough here, since the crate was already waited for above.
        for (G53_Bidon* c : m->m_Bidons) PutIn(c);
        ASSERT_TRUE(Until([&] { return app::ItemTakeable(*m->m_Zabor); }, 6));
        // Stage 2 carries on from stage 1: the piece is set, and Back comes while the cow is
        // walking.
        if (GetParam() == 2) {
            ItemDrop(*m->m_Zabor, m->m_Zabor_Mark->Position());
            ASSERT_TRUE(Until([&] { return CowState() == "walk"; }, 4));
        }
    }
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_EQ(Count("salut"), 0) << "a house left before the cow is home is not celebrated";
    trace.Clear();
    // The screen is entered again without Enter, so the pointers from the first visit stay in use
    // and the checks below show that the same objects were reset.
    ASSERT_TRUE(SwitchTo("m_Game_5_3"));
    EXPECT_EQ(m->m_JobCounter, 0);
    // The list holds the slots still free; it has to be full again, or later churns would get the
    // entry point instead of a slot.
    EXPECT_EQ(crate->m_Points2list.size(), 5u);
    EXPECT_FALSE(m->m_Zabor->gameObject().ActiveSelf());
    EXPECT_TRUE(m->m_Cow->gameObject().ActiveSelf());
    EXPECT_EQ(m->m_Cow->transform().Position(), m->m_Cow->m_Mover->m_Point1->Position());
    EXPECT_EQ(CowState(), "idleHappy");
    EXPECT_FALSE(m->m_Open_Door->ActiveSelf());
    for (G53_Bidon* c : m->m_Bidons) {
        // A churn put in had become a child of the crate, so it must return to its own parent as
        // well as to its place.
        EXPECT_EQ(c->transform().Parent(), c->m_parent);
        EXPECT_EQ(c->transform().Position(), c->m_Resp_Point);
        EXPECT_TRUE(app::ItemTakeable(*c));
    }
    ASSERT_TRUE(CrateReady());
    // One more churn proves that the reset screen can be played, not only that it looks right.
    PutIn(m->m_Bidons[4]);
    EXPECT_EQ(m->m_JobCounter, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, Game53BackTest, ::testing::Values(0, 1, 2));

TEST_F(Game53Test, TheBotFillsTheCrateSetsTheFenceAndTheHouseIsBuilt) {
    Enter();
    app::RegisterBuiltInBots();
    app::AutoplayOptions ao;
    ao.house = 5;
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    EXPECT_EQ(Jobs(), 6);
    // Five churns and one fence piece make six takes; a missed drop would need a seventh.
    EXPECT_EQ(Count("take"), 6) << "no miss on the way";
    EXPECT_EQ(driver.CurrentSection(), "m_Choose_Section");
}

}  // namespace
