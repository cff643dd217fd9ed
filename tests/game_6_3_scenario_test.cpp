// Screen 6-3 played through the real pointer path: the cabin's parts dragged
// from the side panel onto their outlines, the roof and the chimney waiting
// for their turn, wrong drops flying back, the saw's two cuts, the window and
// door choices with Next, the switch to the garden; and a fresh screen after
// Back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/bots/bot.h"
#include "app/bots/panel_bot_kit.h"
#include "bear_screen_fixture.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g52_saw.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house6/game_6_3_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/button_base.h"
#include "base/game_trace.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Plays one screen from entry to exit with helpers that stack: Place feeds PlaceWalls, then
// BuildToTheSaw, CutBoth, BuildToTheWindows and BuildToTheDoors, each picking up the state the one
// before it left. They start from a fresh screen, because m_JobCounter is the shared measure of
// progress: 4 after the walls, 6 with roof and chimney, 8 after the cuts. b_Windows goes from 0 to
// 1 with a window and to 2 with a door. Fatal assertions return just from the helper they stand
// in, so callers wrap these calls in ASSERT_NO_FATAL_FAILURE.
class Game63Test : public BearScreenTest<Game_6_3_manager> {
protected:
    Game63Test() : BearScreenTest("m_Game_6_3", "6_3") {}

    void Enter() {
        ASSERT_NO_FATAL_FAILURE(EnterScreen());
        ASSERT_TRUE(PanelArrived());
    }
    G13_Panel_RightSide& Panel() const { return *m->m_Panel; }
    // Waits up to 6 seconds until the panel is shown and the item controller is active in the same
    // check; a panel in view with the controller still off does not count as arrived.
    bool PanelArrived() {
        return Until(
            [this] {
                return app::PanelShown(Panel()) && sm->m_itemController->gameObject().ActiveInHierarchy();
            },
            6);
    }
    // The place of a part is read from its first help object, so the item must have at least one
    // entry in m_Help_Obj.
    Vec3 TargetOf(const G_Following_Item& item) const { return item.m_Help_Obj[0]->transform().Position(); }
    void DropAt(G_Following_Item& item, Vec3 at) { ItemDrop(item, at); }
    // Drops the item on its outline, then waits until the panel has stopped sliding and the item's
    // own move has ended, so the next drag reads settled positions. It does not check that the
    // drop was accepted; callers learn that from m_JobCounter.
    void Place(G_Following_Item& item) {
        DropAt(item, TargetOf(item));
        ASSERT_TRUE(Until(
            [&] { return !Panel().Sliding() && !item.IsRoutineRunning("I_Item_Move_To_Target_Position"); },
            3));
    }
    // Looks a part up by object name because RandomizePanelItems changes the order of the list, so
    // an index would pick a different part from run to run.
    G_Following_Item& Part(const char* name) {
        for (G_Following_Item* p : m->m_Items_HouseParts)
            if (p->gameObject().name == name) return *p;
        // The function must return a reference, so an unknown name records a non-fatal failure and
        // falls back to the first part; the test goes on but is already marked failed.
        ADD_FAILURE() << "no part " << name;
        return *m->m_Items_HouseParts[0];
    }
    void PlaceWalls() {
        for (const char* name :
             {"m_Items_HouseParts_0", "m_Items_HouseParts_1", "m_Items_HouseParts_2", "m_Items_HouseParts_3"})
            ASSERT_NO_FATAL_FAILURE(Place(Part(name)));
    }
    int ShownCount(const std::vector<engine::GameObject*>& variants) const {
        int n = 0;
        for (const engine::GameObject* o : variants) n += o->ActiveSelf();
        return n;
    }
    // Drags the saw and lets go with its teeth at `at`.
    void SawAt(Vec3 at) { ItemDrop(*m->m_Saw, at, m->m_Saw->m_Cut_Point->Position(), 0.4); }
    // Resting means takeable, out of the hand, not at work and not flying back, all at once.
    // Checking one flag alone could let the next drag begin in the middle of a cut or of the
    // return flight.
    bool SawResting() {
        return Until(
            [&] {
                const G52_Saw& saw = *m->m_Saw;
                return saw.b_mayTaken && !saw.b_followed && saw.e_State == G52_Saw::EState::none &&
                       !saw.IsRoutineRunning("I_FollowToRespPoint");
            },
            15);
    }
    // Four walls, the roof and the chimney make 4 + 1 + 1 = 6 jobs, so a part that was refused
    // shows up here rather than as a saw that fails to come. The wait for b_OnScreen comes before
    // the wait for rest.
    void BuildToTheSaw() {
        ASSERT_NO_FATAL_FAILURE(PlaceWalls());
        ASSERT_NO_FATAL_FAILURE(Place(*m->m_Rooth));
        ASSERT_NO_FATAL_FAILURE(Place(*m->m_Dimohod));
        ASSERT_EQ(m->m_JobCounter, 6);
        ASSERT_TRUE(Until([&] { return m->m_Saw->b_OnScreen; }, 5));
        ASSERT_TRUE(SawResting());
    }
    // Waits for the saw before each cut but not after the last one: by then the saw is no longer
    // takeable, and another SawResting would run into its time limit.
    void CutBoth() {
        for (G52_WoodPiece* piece : m->m_CutPieces) {
            ASSERT_TRUE(SawResting());
            SawAt(piece->transform().Position());
            ASSERT_TRUE(Until([&] { return piece->IsCut(); }, 15)) << piece->gameObject().name;
        }
    }
    void BuildToTheWindows() {
        ASSERT_NO_FATAL_FAILURE(BuildToTheSaw());
        ASSERT_NO_FATAL_FAILURE(CutBoth());
        ASSERT_EQ(m->m_JobCounter, 8);
        // The panel's list is compared first, since PanelArrived tells that a panel is in view but
        // not which items it carries.
        ASSERT_TRUE(Until([&] { return Panel().m_Items == m->m_Items_Windows; }, 6));
        ASSERT_TRUE(PanelArrived());
    }
    // A choice is a tap, not a drag, aimed at where the item is at this moment; call it once the
    // panel has arrived, or the tap may land where the item no longer is.
    void Choose(const G_Following_Item& item) { driver.Tap(ScreenOf(item.transform().Position())); }
    // The cabin built, a window chosen and Next pressed: the doors are on the panel.
    void BuildToTheDoors(size_t window) {
        ASSERT_NO_FATAL_FAILURE(BuildToTheWindows());
        Choose(*m->m_Items_Windows[window]);
        ASSERT_TRUE(PressNext());
        ASSERT_TRUE(Until([&] { return Panel().m_Items == m->m_Items_Doors; }, 4));
        ASSERT_TRUE(PanelArrived());
    }
};

// A second visit matters: everything the first one placed, cut and chose must be undone at entry.
TEST_F(Game63Test, TheBotBuildsTheCabinAndTheSecondNextLeadsToTheGardenOnEveryVisit) {
    Enter();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        if (visit > 0) {
            bot.reset();
            ASSERT_TRUE(SwitchTo("m_Game_6_3"));
            ASSERT_TRUE(PanelArrived());
            EXPECT_EQ(m->m_JobCounter, 0);
            EXPECT_EQ(m->b_Windows, 0);
            // Neither count can be negative, so a sum of zero proves that no window and no door is
            // shown.
            EXPECT_EQ(ShownCount(m->m_Windows) + ShownCount(m->m_Doors), 0);
            EXPECT_FALSE(m->m_CutSite->ActiveSelf());
            for (G52_WoodPiece* piece : m->m_CutPieces) EXPECT_FALSE(piece->IsCut());
            EXPECT_EQ(Panel().m_Items.size(), 6u);
        }
        // The trace still holds the switches of earlier visits, so a new one is recognised by
        // growth above this count, not by its mere presence.
        const size_t switches = trace.OfKind("switch").size();
        ASSERT_NO_FATAL_FAILURE(RunBot(150, [&] { return trace.OfKind("switch").size() > switches; }));
        // The run can end because the bot has finished as well as by the condition, so the switch
        // gets three more seconds to appear.
        ASSERT_TRUE(Until([&] { return trace.OfKind("switch").size() > switches; }, 3));
        EXPECT_EQ(m->m_JobCounter, 10);  // six parts, two cuts, two Next presses
        EXPECT_EQ(m->b_Windows, 2);
        EXPECT_EQ(ShownCount(m->m_Windows), 1);
        EXPECT_EQ(ShownCount(m->m_Doors), 1);
        ASSERT_TRUE(driver.WaitSection("m_Game_6_4", 5));
    }
}

TEST_F(Game63Test, ShufflesKeepTheRoofAndTheChimneyLastAndMoveTheOthers) {
    Enter();
    EXPECT_EQ(Panel().m_Items, m->m_Items_HouseParts);
    const std::vector<G_Following_Item*> before = m->m_Items_HouseParts;
    bool moved = false;
    // One shuffle may hand back the order it started with, as four parts have just 24 orders. The
    // rounds are therefore joined with |=, and a single differing order among the 20 is enough.
    for (int round = 0; round < 20; ++round) {
        m->RandomizePanelItems();
        // Fatal, because the next two checks index entries 4 and 5.
        ASSERT_EQ(m->m_Items_HouseParts.size(), 6u);
        EXPECT_EQ(m->m_Items_HouseParts[4], m->m_Rooth);
        EXPECT_EQ(m->m_Items_HouseParts[5], m->m_Dimohod);
        moved |= m->m_Items_HouseParts != before;
    }
    EXPECT_TRUE(moved);
}

// The roof waits for the four parts, the chimney for the roof: a drag on a waiting piece takes nothing.
TEST_F(Game63Test, TheRoofAndTheChimneyCannotBeTakenBeforeTheirTurn) {
    Enter();
    const int itemLayer = engine::Layers::NameToLayer("Item");
    // Tries a full drag onto the outline and reports whether the piece is anywhere but its old
    // position a second later. The comparison is exact, so a refused piece must be precisely where
    // it was.
    auto triesToPlace = [&](G_Following_Item& piece) {
        const Vec3 rest = piece.transform().Position();
        DropAt(piece, TargetOf(piece));
        Seconds(1);
        return piece.transform().Position() != rest;
    };
    EXPECT_FALSE(triesToPlace(*m->m_Rooth));
    EXPECT_FALSE(triesToPlace(*m->m_Dimohod));
    EXPECT_FALSE(m->m_RoothScale->gameObject().ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(PlaceWalls());
    EXPECT_EQ(m->m_JobCounter, 4);
    // Being allowed its turn shows in the layer: a fresh screen has the roof on layer 2, as the
    // Back test checks, and the fourth wall puts it on "Item".
    EXPECT_EQ(m->m_Rooth->gameObject().layer, itemLayer);
    EXPECT_TRUE(m->m_RoothScale->gameObject().ActiveSelf());
    // The walls open the way for the roof alone; the chimney is still refused and the count stays
    // at 4.
    EXPECT_FALSE(triesToPlace(*m->m_Dimohod));
    EXPECT_EQ(m->m_JobCounter, 4);
    ASSERT_NO_FATAL_FAILURE(Place(*m->m_Rooth));
    EXPECT_EQ(m->m_JobCounter, 5);
    EXPECT_FALSE(m->m_RoothScale->gameObject().ActiveSelf());
    EXPECT_TRUE(m->m_DimohodScale->gameObject().ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Place(*m->m_Dimohod));
    EXPECT_EQ(m->m_JobCounter, 6);
    EXPECT_EQ(Jobs(), 6);
}

// The drag is done step by step instead of through DropAt, so that the state can be examined while
// the part is still in the hand.
TEST_F(Game63Test, APartDroppedOffItsPlaceFliesBackAndWhileOneIsHeldTheOthersWait) {
    Enter();
    G_Following_Item& wall = Part("m_Items_HouseParts_1");
    const Vec3 rest = wall.transform().Position();
    struct Case {
        const char* where;
        Vec3 at;
    };
    // The sky, and the place of another part.
    for (const Case& c :
         {Case{"sky", {-5, 4, 0}}, Case{"the other wall's place", TargetOf(Part("m_Items_HouseParts_2"))}}) {
        SCOPED_TRACE(c.where);
        const Vec2 at = ScreenOf(wall.transform().Position());
        driver.Down(at);
        driver.Move(at + Vec2{-30, 0});
        Frames(10);
        EXPECT_EQ(sm->m_itemController->_fol_Item, &wall);
        for (G_Following_Item* other : Panel().m_Items) {
            if (other != &wall) {
                EXPECT_FALSE(other->b_mayTaken) << other->gameObject().name;
            }
        }
        // The held part sits m_ItemOffset away from the finger, so the offset is taken off the
        // goal. With an offset of (0, 1) and a goal of (-5, 4), the finger goes to (-5, 3) and the
        // part ends at (-5, 4).
        driver.Move(ScreenOf(c.at - wall.m_ItemOffset));
        Frames(2);
        driver.Up();
        // Position and b_mayTaken are awaited together: the part must be back exactly at its rest
        // and be takeable again before the next case presses on it.
        ASSERT_TRUE(Until([&] { return wall.transform().Position() == rest && wall.b_mayTaken; }, 4));
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_TRUE(Part("m_Items_HouseParts_2").b_mayTaken);
    }
    ASSERT_NO_FATAL_FAILURE(Place(wall));
    EXPECT_EQ(m->m_JobCounter, 1);
    // An accepted part leaves the panel's list, so 6 - 1 = 5 remain.
    EXPECT_EQ(Panel().m_Items.size(), 5u);
}

TEST_F(Game63Test, TheSawCutsEachMarkedPieceOnceAndADropBesideItFliesBack) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(BuildToTheSaw());
    // Passes when the panel is hidden or when it stands away from movePoints.x; just an active
    // panel exactly at that x fails.
    EXPECT_FALSE(Panel().gameObject().ActiveInHierarchy() &&
                 Panel().transform().Position().x == Panel().movePoints.x);
    G52_WoodPiece& door = *m->m_CutPieces[0];
    // Beside the door, on the bare wall.
    // On the gable above the door: neither the teeth nor the finger lies on a marked piece.
    SawAt(door.transform().Position() + Vec3{0, 3.0f, 0});
    ASSERT_TRUE(SawResting());
    EXPECT_FALSE(door.IsCut());
    EXPECT_EQ(m->m_JobCounter, 6);
    ASSERT_NO_FATAL_FAILURE(CutBoth());
    EXPECT_EQ(m->m_JobCounter, 8);
    // After the last cut the saw stays out of reach and leaves; the windows come.
    ASSERT_TRUE(
        Until([&] { return !m->m_Saw->gameObject().ActiveInHierarchy() || !m->m_Saw->b_OnScreen; }, 6));
    EXPECT_FALSE(m->m_Saw->b_mayTaken);
    ASSERT_TRUE(Until([&] { return Panel().m_Items == m->m_Items_Windows; }, 6));
    for (G52_WoodPiece* piece : m->m_CutPieces) EXPECT_FALSE(piece->gameObject().ActiveSelf());
    // Each piece thuds on the grass.
    EXPECT_EQ(Sounds("timber_fall"), 2);
}

TEST_F(Game63Test, ASecondWindowOrDoorReplacesTheFirstWithoutAnotherNextCue) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(BuildToTheWindows());
    // The cue's name is taken from the button itself, so the count below follows whatever sound
    // the button is set to play.
    const std::string cue = ToString(UI_Manager::insta->but_Next->a_On_sound);
    struct Step {
        const char* what;
        const std::vector<G_Following_Item*>* items;
        const std::vector<engine::GameObject*>* variants;
        // The value b_Windows must hold once this step's choice is made, however many times the
        // choice is changed.
        int after;
    };
    // The order matters: the doors reach the panel through the Next pressed at the end of the
    // windows step.
    for (const Step& step : {Step{"windows", &m->m_Items_Windows, &m->m_Windows, 1},
                             Step{"doors", &m->m_Items_Doors, &m->m_Doors, 2}}) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(Until([&] { return Panel().m_Items == *step.items; }, 6));
        ASSERT_TRUE(PanelArrived());
        const int cues = Sounds(cue);
        Choose(*(*step.items)[0]);
        Frames(3);
        // The second tap comes three frames after the first. Item 3 must win, with one variant
        // shown and one cue in total for the two taps.
        Choose(*(*step.items)[3]);
        Seconds(1);
        EXPECT_EQ(m->b_Windows, step.after);
        EXPECT_EQ(ShownCount(*step.variants), 1);
        EXPECT_TRUE((*step.variants)[3]->ActiveSelf());
        EXPECT_EQ(Sounds(cue), cues + 1);
        Choose(*(*step.items)[1]);
        Seconds(0.5);
        EXPECT_TRUE((*step.variants)[1]->ActiveSelf());
        EXPECT_EQ(ShownCount(*step.variants), 1);
        EXPECT_EQ(Sounds(cue), cues + 1);
        // Next is pressed after the windows alone; after a door it would lead away from the
        // screen, and the check after the loop still needs it.
        if (step.after == 1) {
            ASSERT_TRUE(PressNext());
        }
    }
    // The windows stay as chosen while the doors are offered.
    EXPECT_TRUE(m->m_Windows[1]->ActiveSelf());
}

// The bot takes the screen as it finds it: a window the child already chose is not chosen again.
TEST_F(Game63Test, TheBotFinishesAfterTheChildChoseAWindow) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(BuildToTheWindows());
    Choose(*m->m_Items_Windows[3]);
    Seconds(1);
    ASSERT_EQ(m->b_Windows, 1);
    bot.reset();
    ASSERT_NO_FATAL_FAILURE(RunBot(30, [&] { return driver.CurrentSection() != "m_Game_6_3"; }));
    EXPECT_TRUE(driver.WaitSection("m_Game_6_4", 5));
}

TEST_F(Game63Test, TheFirstNextOffersTheDoorsAndTheSecondLeavesForTheGardenAfterItsPauses) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(BuildToTheDoors(0));
    EXPECT_EQ(sm->SectionName(sm->m_current_manager ? &sm->m_current_manager->gameObject() : nullptr),
              "m_Game_6_3");
    Choose(*m->m_Items_Doors[2]);
    ASSERT_TRUE(PressNext());
    // The press reaches the manager at the end of the button's press animation.
    auto nextPresses = [&] {
        std::vector<double> t;
        for (const TraceEvent& e : trace.OfKind("button"))
            if (e.Str("function") == "NextButton") t.push_back(e.t);
        return t;
    };
    ASSERT_TRUE(Until([&] { return nextPresses().size() == 2; }, 2));
    const double pressed = nextPresses().back();
    ASSERT_TRUE(Until(
        [&] {
            // The size is tested first because back() on an empty list is undefined.
            return trace.OfKind("switch").size() > 0 &&
                   trace.OfKind("switch").back().Str("to") == "m_Game_6_4";
        },
        4));
    // The pauses add up to 0.25 + 0.5 + 0.5 = 1.25 seconds, so a switch between 1.20 and 1.30
    // seconds after the press passes.
    EXPECT_NEAR(trace.OfKind("switch").back().t - pressed, 0.25 + 0.5 + 0.5, 0.05);
}

TEST_F(Game63Test, BackAtEachStageLeavesAFreshScreenForTheNextVisit) {
    Enter();
    struct Stage {
        const char* name;
        std::function<void()> reach;
    };
    const Stage stages[] = {
        {"parts", [&] { ASSERT_NO_FATAL_FAILURE(Place(Part("m_Items_HouseParts_0"))); }},
        {"saw",
         [&] {
             ASSERT_NO_FATAL_FAILURE(BuildToTheSaw());
             SawAt(m->m_CutPieces[0]->transform().Position());
             ASSERT_TRUE(Until([&] { return m->m_CutPieces[0]->IsCut(); }, 15));
         }},
        {"doors",
         [&] {
             ASSERT_NO_FATAL_FAILURE(BuildToTheDoors(2));
             Choose(*m->m_Items_Doors[1]);
             Seconds(0.3);
         }},
    };
    // Each stage starts on the screen the previous round re-entered. If that screen kept any jobs,
    // the fixed counts inside the Build helpers would fail in the next stage.
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        ASSERT_NO_FATAL_FAILURE(stage.reach());
        ASSERT_TRUE(driver.Tap("@m_Back_Button"));
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        ASSERT_TRUE(driver.WaitControl(5));
        EXPECT_FALSE(app::ButtonOnScreen(driver, "m_Next_Button"));
        ASSERT_TRUE(SwitchTo("m_Game_6_3"));
        ASSERT_TRUE(PanelArrived());
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_EQ(m->b_Windows, 0);
        EXPECT_EQ(Panel().m_Items.size(), 6u);
        EXPECT_EQ(ShownCount(m->m_Windows) + ShownCount(m->m_Doors), 0);
        EXPECT_FALSE(m->m_CutSite->ActiveSelf());
        EXPECT_FALSE(m->m_Saw->gameObject().ActiveSelf());
        EXPECT_EQ(m->m_Rooth->gameObject().layer, 2);
        EXPECT_FALSE(m->m_RoothScale->gameObject().ActiveSelf());
        for (G52_WoodPiece* piece : m->m_CutPieces) {
            EXPECT_FALSE(piece->IsCut());
        }
        EXPECT_FALSE(app::ButtonOnScreen(driver, "m_Next_Button"));
        // A part placed on the visit before shows its place's glow again when carried.
        G_Following_Item& footing = Part("m_Items_HouseParts_0");
        const Vec2 at = ScreenOf(footing.transform().Position());
        driver.Down(at);
        driver.Move(at + Vec2{-30, 0});
        Frames(10);
        EXPECT_TRUE(footing.m_Help_Obj[0]->gameObject().ActiveSelf());
        // Let go near the panel, away from its outline, the part returns; waiting until it is
        // takeable leaves a settled screen for the next stage.
        driver.Up();
        ASSERT_TRUE(Until([&] { return footing.b_mayTaken; }, 4));
    }
}

// A child who does nothing gets the hint of the step again, with the gesture it needs.
TEST_F(Game63Test, IdleHelpShowsTheStepsGestureAgain) {
    Enter();
    struct Stage {
        const char* name;
        const char* finger;
        std::function<void()> act;  // the child does one thing of the step, then waits
    };
    // These stages share one visit and build on each other, so they cannot be reordered or run
    // singly.
    const Stage stages[] = {
        {"parts", "Slide", [&] { ASSERT_NO_FATAL_FAILURE(Place(Part("m_Items_HouseParts_2"))); }},
        {"saw", "Slide",
         [&] {
             // Part 2 was already placed by the first stage and is dragged again here; the
             // helper's check for 6 jobs holds only if that repeat adds nothing.
             ASSERT_NO_FATAL_FAILURE(BuildToTheSaw());
             SawAt(m->m_CutPieces[0]->transform().Position());
             ASSERT_TRUE(Until([&] { return m->m_CutPieces[0]->IsCut(); }, 15));
             ASSERT_TRUE(SawResting());
         }},
        {"windows", "Touch",
         [&] {
             SawAt(m->m_CutPieces[1]->transform().Position());
             ASSERT_TRUE(Until([&] { return Panel().m_Items == m->m_Items_Windows; }, 20));
             ASSERT_TRUE(PanelArrived());
         }},
        {"Next after a window", "Touch", [&] { Choose(*m->m_Items_Windows[1]); }},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        ASSERT_NO_FATAL_FAILURE(stage.act());
        Seconds(1);
        // Counted a second after the action, so hints shown up to then are not taken for the idle
        // one.
        const int before = Hints(stage.finger);
        Seconds(Idle_Help::kIdleSeconds + 1.5);
        EXPECT_GT(Hints(stage.finger), before);
    }
}

// Pictures of every phase for a person to look at: LH_SHOTS=dir (and LH_SHOTS_SIZE=WxH).
TEST_F(Game63Test, PicturesOfEveryPhase) {
    if (!std::getenv("LH_SHOTS")) GTEST_SKIP() << "LH_SHOTS not set";
    Enter();
    Shot("0_start");
    // Each run picks up where the last one stopped, so the shots must stay in this order. The
    // conditions use >= so that a counter already past the mark still ends the run.
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_JobCounter >= 4; }));
    Seconds(1);
    Shot("1_walls");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_JobCounter >= 6; }));
    ASSERT_TRUE(Until([&] { return m->m_Saw->b_OnScreen; }, 5));
    Seconds(1);
    Shot("2_saw");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_Saw->m_enabled; }));
    Seconds(1);
    Shot("3_sawing");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->m_JobCounter >= 8; }));
    ASSERT_TRUE(PanelArrived());
    Shot("4_windows");
    ASSERT_NO_FATAL_FAILURE(RunBot(40, [&] { return m->b_Windows >= 2; }));
    Seconds(1.5);
    Shot("5_door_next");
}

}  // namespace

namespace {

// Back tapped as the second Next sends the child on to the garden: the screen
// leaves once, for one place, and comes back fresh.
TEST_F(Game63Test, BackTappedWithTheLastNextLeavesOnceAndComesBackFresh) {
    Enter();
    // Both delays are shorter than the 1.25 seconds between the recorded press and the switch, so
    // Back is tapped while the departure is still pending.
    for (const double after : {0.2, 0.9}) {
        SCOPED_TRACE(after);
        ASSERT_NO_FATAL_FAILURE(BuildToTheDoors(0));
        Choose(*m->m_Items_Doors[0]);
        ASSERT_TRUE(PressNext());
        Seconds(after);
        const size_t switches = trace.OfKind("switch").size();
        // The tap's result is left unchecked, since Back may or may not still respond; what counts
        // is that exactly one switch follows.
        driver.Tap("@m_Back_Button");
        Seconds(5);
        const auto all = trace.OfKind("switch");
        ASSERT_EQ(all.size(), switches + 1) << "left " << all.size() - switches << " times";
        // Either destination is accepted, but the section now open must be the one the single
        // switch named.
        const std::string to = all.back().Str("to");
        EXPECT_EQ(driver.CurrentSection(), to);
        ASSERT_TRUE(driver.WaitControl(5));
        ASSERT_TRUE(SwitchTo("m_Game_6_3"));
        ASSERT_TRUE(PanelArrived());
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_EQ(m->b_Windows, 0);
        EXPECT_EQ(ShownCount(m->m_Windows) + ShownCount(m->m_Doors), 0);
    }
}

}  // namespace

namespace {

// Each screen shape: the sun of the sky (at 82 % across and 84 % up its
// picture, its glow 1.2 wide each way) shines left of the side panel, and the
// sky still reaches both edges of the screen.
class Game63Shapes : public Game63Test, public ::testing::WithParamInterface<Vec2> {};

TEST_P(Game63Shapes, TheSunShinesLeftOfThePanel) {
    const Vec2 size = GetParam();
    // The size is set before entering, so the screen is laid out for this shape from the start.
    ScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Enter();
    const engine::Rect sky = driver.Find("@sky")->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    // Worked example: a sky starting at x = -10 and 20 wide puts the sun at -10 + 0.82 * 20 = 6.4,
    // so its glow ends at 7.6 and the tray must begin to the right of that.
    const Vec3 sun{sky.x + 0.82f * sky.width, sky.y + 0.84f * sky.height, 0};
    const engine::Rect tray =
        driver.Find("@m_Panel_Tray")->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    EXPECT_LT(sun.x + 1.2f, tray.x);
    // In screen pixels, the sky's left edge must lie at or before 0 and its right edge at or
    // beyond the full width, for instance 1024 in the first shape.
    EXPECT_LE(ScreenOf({sky.x, 0, 0}).x, 0);
    EXPECT_GE(ScreenOf({sky.x + sky.width, 0, 0}).x, size.x);
    EXPECT_GT(ScreenOf(sun).y, 0);
    EXPECT_LT(ScreenOf(sun).y, size.y);
}

// The shapes run from 4:3 through 16:9 to 20:9, about 1.33, 1.78 and 2.22 times as wide as high.
INSTANTIATE_TEST_SUITE_P(Sizes, Game63Shapes,
                         ::testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

}  // namespace
