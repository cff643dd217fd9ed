// Screen 4-2 played through the real pointer: rubbing a straw roll firm
// within its range, the scissors dropped beside and on the cutting line, the
// counts at which the bales go onto the panel and the house is built, the
// window and door choices, Back at each stage with a fresh screen after it,
// and the bot building the house on every screen shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/bots/bot.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "effects/scr_local_rotation.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "headless_fixture.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house4/g42_scissors.h"
#include "houses/house4/g42_soloma_val.h"
#include "houses/house4/game_4_2_manager.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "effects/move_point_to_point.h"
#include "pieces/g13_panel_right_side.h"
#include "pieces/g31_rabbit.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "services/zarn_ads.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using State = G42_Scissors::EState;

// Plays the screen frame by frame and reads progress from the manager's m_JobCounter. A bale adds
// two, one when its cut ends and one when the paw has the scissors, so three bales bring it to 6
// and the three house parts to kHouseDone. The helpers follow that order and build on one another:
// rub until firm, cut, place the parts, wait for the windows. Enter comes first, as it fills the
// pointers and sets the hooks that turn world points into screen points. Tests that come back to
// the screen keep the same pointers, so they check that the old objects were reset.
class Game42Test : public HeadlessTest {
protected:
    TraceRecorder trace;
    Scene_Manager* sm = nullptr;
    app::Driver driver{platform};
    Game_4_2_manager* m = nullptr;
    G42_Scissors* scissors = nullptr;

    void Enter(int w = 1280, int h = 720) {
        ZarnAds::Reset();
        // The size is set before the scene is built, so the build already sees it.
        platform.SetScreenSize(w, h);
        sm = &BuildGameScene(world, GameSceneOptions{"m_Game_4_2"});
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(10));
        m = static_cast<Game_4_2_manager*>(sm->m_Game_4_2_manager);
        ASSERT_EQ(sm->m_current_manager, m);
        // The scissors are the first item the paw carries. The cast gives null for an item of
        // another type, so the assert below checks the type too.
        scissors = dynamic_cast<G42_Scissors*>(m->m_Lapa->m_items[0]._item);
        ASSERT_NE(scissors, nullptr);
    }
    template <class F>
    bool Until(F f, double seconds) {
        // The limit is in world time, so a slow machine does not shorten it. The condition is
        // tested before the first frame and once more for the result; it must therefore have no
        // side effects.
        const double t0 = world.time().time;
        while (!f() && world.time().time - t0 < seconds) Frames(1);
        return f();
    }
    // Needs the hooks that Enter sets.
    Vec2 Screen(Vec3 p) { return *driver.hooks().worldToScreen(p); }
    // CurrentBall can be null, so wait with WaitWorking before the first use.
    G42_SolomaVal& Roll() { return *m->CurrentBall(); }
    bool WaitWorking() {
        return Until([this] { return m->CurrentBall() && Roll().Working(); }, 6);
    }
    // One long stroke of rubbing: the finger goes to each x in turn, a frame at a time.
    void Rub(std::initializer_list<float> xs, int framesEach = 20) {
        // Read once, so the whole stroke stays level even if the roll moves.
        const float y = Roll().transform().Position().y;
        bool down = false;
        // The finger jumps to an x and stays there for framesEach frames. Two values at 20 frames
        // give one press and 39 moves, with a single lift at the end.
        for (float x : xs)
            for (int i = 0; i < framesEach; ++i) {
                const Vec2 p = Screen({x, y, 0});
                if (!down) driver.Down(p);
                else driver.Move(p);
                down = true;
            }
        driver.Up();
    }
    // Rubs until the roll is firm and back in the middle.
    void MakeFirm() {
        ASSERT_TRUE(WaitWorking());
        // The middle of the roll's range, read after the wait because Roll needs a current ball.
        const float zero = Roll().m_Rotator->f_Zero_X_pos;
        // The bound of 20 strokes lets a roll that never gets firm fail at the assert below
        // instead of looping forever.
        for (int i = 0; i < 20 && Roll().Working(); ++i) {
            // Two things are needed: enough rubbing, then the roll in the middle. Until the count
            // is reached the finger goes one unit to either side; after that it rests on the
            // middle for 40 frames.
            if (Roll().m_cut_numbers < Roll().m_need_cut_numbers)
                Rub({zero - 1, zero + 1});
            else
                Rub({zero}, 40);
        }
        ASSERT_FALSE(Roll().Working());
    }
    // The scissors can be shown and still be out of reach: flying home, waiting for the paw or in
    // the middle of a cut. All four conditions together mean that a drag will take them.
    bool ScissorsReady() {
        return Until(
            [this] {
                return scissors->gameObject().ActiveInHierarchy() && scissors->b_mayTaken && !scissors->b_followed &&
                       scissors->e_State == State::none;
            },
            6);
    }
    // The collider's centre, not the object's own position, so the press lands where the scissors
    // can be hit.
    Vec3 Grab() const {
        return scissors->transform().Position() + Vec3{scissors->m_col->offset.x, scissors->m_col->offset.y, 0};
    }
    // Drags the scissors so that their tips are let go at `at`.
    void DropScissorsAt(Vec3 at) {
        const Vec3 pos = scissors->transform().Position();
        // Works back from the tips to the finger: take away the tips' distance from the object and
        // the offset added while it is held, then add the distance from the object to the grabbed
        // point. In x, with the object at 2, the tips at 3, the grab at 2.5 and an offset of 0.2,
        // a target of 6 gives 6 - 1 - 0.2 + 0.5 = 5.3.
        const Vec3 lift = at - (scissors->CutPoint() - pos) - scissors->m_ItemOffset + (Grab() - pos);
        driver.Drag(Screen(Grab()), Screen(lift), 0.5);
    }
    // The first point of the current roll's cutting line; it is looked up at each call because the
    // current roll changes.
    Vec3 LineStart() { return Roll().m_Help_Obj[0]->gameObject().GetComponent<G42_Kontur>()->m_points[0]->Position(); }
    void CutCurrent() {
        ASSERT_TRUE(ScissorsReady());
        // Read before the drop, since the cut adds one when it ends. The paw's later step adds
        // another, which callers wait for themselves.
        const int before = m->m_JobCounter;
        DropScissorsAt(LineStart());
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 6));
    }
    bool PanelResting() {
        return Until(
            [this] {
                // movePoints holds two x positions: its x is the place where the panel rests in
                // view, its y the place it leaves to. Standing still is not enough, because the
                // panel also stands still when it is away.
                const G13_Panel_RightSide& p = *m->m_Panel;
                return p.gameObject().ActiveInHierarchy() && !p.Moving() && !p.Sliding() &&
                       p.transform().Position().x == p.movePoints.x;
            },
            6);
    }
    void Place(G_Following_Item& item) {
        // The drop point is moved back by the item's held offset, so that the item and not the
        // finger comes to the target.
        const Vec3 target = item.m_Help_Obj[0]->transform().Position();
        driver.Drag(Screen(item.transform().Position()), Screen(target - item.m_ItemOffset), 0.4);
        // Both the panel's sliding and the item's glide must end, or the next drag could start
        // from a place that is still changing.
        ASSERT_TRUE(Until([&] { return !m->m_Panel->Sliding() && !item.IsRoutineRunning("I_Item_Move_To_Target_Position"); }, 3));
    }
    // The three bales cut and the house's three parts placed: the jerboa is about to come.
    void BalesAndParts() {
        for (int k = 0; k < 3; ++k) {
            // An assert that fails inside a helper ends just that helper; this wrapper ends the
            // caller too.
            ASSERT_NO_FATAL_FAILURE(MakeFirm());
            ASSERT_NO_FATAL_FAILURE(CutCurrent());
            // The cut leaves the counter at 2k + 1 and the paw makes it 2k + 2, so the bales end
            // at 2, 4 and 6.
            ASSERT_TRUE(Until([&] { return m->m_JobCounter == 2 * k + 2; }, 12)) << "bale " << k;
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(PanelResting());
            // The front item is read anew each time, which relies on a placed part having left the
            // panel's list.
            ASSERT_NO_FATAL_FAILURE(Place(*m->m_Panel->m_Items.front()));
        }
        ASSERT_EQ(m->m_JobCounter, Game_4_2_manager::kHouseDone);
    }
    void BalesAndHouse() {
        ASSERT_NO_FATAL_FAILURE(BalesAndParts());
        // The list is checked before the panel's rest, because the panel could otherwise be found
        // resting with its earlier contents.
        ASSERT_TRUE(Until([&] { return m->m_Panel->m_Items == m->m_Items_Windows; }, 4));
        ASSERT_TRUE(PanelResting());
    }
    UI_Button_Move& Next() { return *UI_Manager::insta->but_Next; }
    void Shot(const std::string& name) {
        // Pictures are written when LH_SHOTS names a folder; without it the call does nothing.
        if (const char* dir = std::getenv("LH_SHOTS")) driver.Screenshot(std::string(dir) + "/" + name + ".png");
    }
    int Activeof(const std::vector<engine::GameObject*>& v) {
        int n = 0;
        // Counts the objects' own active flags, whatever their parents' state.
        for (auto* o : v) n += o->ActiveSelf();
        return n;
    }
};

TEST_F(Game42Test, RubbingGrowsTheRollOnlyInsideItsRangeAndAFirmCentredRollCallsTheScissors) {
    Enter();
    ASSERT_TRUE(WaitWorking());
    G42_SolomaVal& roll = Roll();
    const float zero = roll.m_Rotator->f_Zero_X_pos;
    EXPECT_EQ(sm->m_itemController->m_follow_Item, &roll);
    // Far beyond either end: the roll never leaves its range.
    for (int i = 0; i < 4; ++i) {
        // Six units past the middle on both sides, so the finger pulls well beyond the ends while
        // the roll must stay strictly between them.
        Rub({zero - 6, zero + 6}, 30);
        EXPECT_GT(roll.transform().Position().x, roll.m_BallPointL);
        EXPECT_LT(roll.transform().Position().x, roll.m_BallPointR);
    }
    // Rubbed enough but held off the middle: it waits to be rolled back.
    roll.m_cut_numbers = roll.m_need_cut_numbers;
    const float y = roll.transform().Position().y;
    driver.Down(Screen({zero + 0.45f, y, 0}));
    // Ninety frames at one point give the roll time to reach the finger. If the rubbing count
    // alone were enough, it would have finished here.
    for (int i = 0; i < 90; ++i) driver.Move(Screen({zero + 0.45f, y, 0}));
    EXPECT_TRUE(roll.Working());
    EXPECT_EQ(m->m_Lapa->m_currentItem, -1) << "the paw waits for a firm roll";
    EXPECT_EQ(roll.i_Slide, 2);
    driver.Up();
    EXPECT_EQ(roll.i_Slide, -1) << "lifting the finger stops the rolling sound";
    Rub({zero}, 60);
    EXPECT_FALSE(roll.Working());
    // The end size must be exact even though the test set the rubbing count by hand, so it cannot
    // depend on how many strokes were really made.
    EXPECT_EQ(roll.m_Ball_tr->LocalScale(), roll.v_ScaleEnd);
    // Work may end a little off the middle; the roll then has half a second to reach it exactly.
    ASSERT_TRUE(Until([&] { return roll.transform().Position().x == zero; }, 0.5));
    // The controller has to let go of the roll before the scissors can become the item to drag.
    EXPECT_EQ(sm->m_itemController->m_follow_Item, nullptr);
    ASSERT_TRUE(ScissorsReady());
    EXPECT_EQ(m->m_Lapa->GetCurrentItem(), scissors);
}

TEST_F(Game42Test, ScissorsBesideTheLineFlyBackAndOnItCutRoundTheBaleAndWaitForThePaw) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(MakeFirm());
    ASSERT_TRUE(ScissorsReady());
    // Where the paw left them, used for both returns: after the missed drop and after the cut.
    const Vec3 rest = scissors->transform().Position();
    auto* line = Roll().m_Help_Obj[0];
    // Holding them shows the line; a drop in the sky hides it and they come back to be taken again.
    driver.Down(Screen(Grab()));
    // Two frames for the press to reach the scissors before the line is looked at.
    Frames(2);
    EXPECT_TRUE(line->gameObject().ActiveSelf());
    driver.Move(Screen(Grab() + Vec3{-2, 1.5f, 0}));
    driver.Up();
    EXPECT_FALSE(line->gameObject().ActiveSelf());
    ASSERT_TRUE(ScissorsReady());
    EXPECT_LT((scissors->transform().Position() - rest).Magnitude(), 1e-3f);
    EXPECT_EQ(m->m_JobCounter, 0);

    DropScissorsAt(LineStart());
    ASSERT_TRUE(Until([&] { return scissors->e_State == State::toPoint2; }, 2));
    EXPECT_TRUE(scissors->m_enabled);
    // Taken while the cut is running, to compare with the index at which it ends.
    const size_t points = Roll().m_Help_Obj[0]->gameObject().GetComponent<G42_Kontur>()->m_points.size();
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 6));
    // The index ends one past the last point: a line of eight points leaves it at 8.
    EXPECT_EQ(scissors->i_Kontur_point, static_cast<int>(points));
    EXPECT_EQ(scissors->e_State, State::none);
    EXPECT_EQ(scissors->m_Blade->LocalEulerZ(), scissors->m_Angles.x) << "the blade is left open";
    // The cut swaps the whole roll for its cut form.
    EXPECT_FALSE(Roll().m_Work->ActiveSelf());
    EXPECT_TRUE(Roll().m_Cutted_Item->ActiveSelf());
    // Back where the paw left them, they cannot be taken: they wait for the paw's hand.
    ASSERT_TRUE(Until([&] { return !scissors->b_followed && scissors->transform().Position() == rest; }, 4) ||
                !scissors->gameObject().ActiveSelf());
    EXPECT_FALSE(scissors->b_mayTaken);
    // Either sign will do, because the count may reach 2 before the flag is looked at.
    ASSERT_TRUE(Until([&] { return m->b_TakeBall || m->m_JobCounter == 2; }, 6));
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 2; }, 8));
    // Taken by its index, since CurrentBall moves on to the next roll once this bale is done.
    auto* bale = static_cast<G42_SolomaVal*>(m->m_Items_SolomaBalls[0]);
    EXPECT_TRUE(bale->m_Icon->ActiveSelf());
    EXPECT_EQ(bale->transform().Parent(), &m->m_Panel->transform());
    EXPECT_FALSE(m->b_TakeBall);
    ASSERT_TRUE(Until([&] { return m->i_current_snowball == 1; }, 2));
}

// A child who stops gets the step's hint again, as the gesture it needs.
TEST_F(Game42Test, AWaitingChildSeesTheRubAndThenTheScissorsDragAgain) {
    Enter();
    ASSERT_TRUE(WaitWorking());
    Seconds(1);
    driver.Tap(Screen({-4, 3, 0}));  // the first hint goes at a press
    // Counted after the tap, so the hint shown on entry does not satisfy the check that follows.
    const size_t shown = trace.OfKind("hint").size();
    Seconds(8.5);
    ASSERT_GT(trace.OfKind("hint").size(), shown);
    EXPECT_EQ(trace.OfKind("hint").back().Str("finger"), "Figure") << "rubbing: to and fro";
    ASSERT_NO_FATAL_FAILURE(MakeFirm());
    ASSERT_TRUE(ScissorsReady());
    Seconds(1);
    Seconds(8.5);
    // The drag hand shows: the first one still, or the one that came back.
    EXPECT_TRUE(Fingers_Manager::insta->m_Finger_Slide->gameObject().ActiveInHierarchy());
    EXPECT_EQ(trace.OfKind("hint").back().Str("finger"), "Slide") << "the scissors: a drag";
}

// The paw brings the scissors back later than the panel leaves with the bale:
// the count still moves on once the paw has them.
TEST_F(Game42Test, ABaleThatLeavesBeforeTheScissorsAreBackStillCountsWhenThePawHasThem) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(MakeFirm());
    // Set after the roll is firm and before the cut, so it slows the very return that this test is
    // about.
    scissors->f_follow_ToResp_speed = 0.9f;  // a slow flight home
    ASSERT_NO_FATAL_FAILURE(CutCurrent());
    // Here the panel has reached its place out of view. The icon shows that the bale has been put
    // on it, so a panel that has not come yet does not pass.
    ASSERT_TRUE(Until([&] { return m->m_Panel->transform().Position().x == m->m_Panel->movePoints.y &&
                                   !m->m_Panel->Moving() && m->CurrentBall() != nullptr &&
                                   static_cast<G42_SolomaVal*>(m->m_Items_SolomaBalls[0])->m_Icon->ActiveSelf(); },
                      10));
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 2; }, 12));
}

TEST_F(Game42Test, ChoicesReplaceEachOtherAndNextComesOnlyAfterTheFirstOfEach) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(BalesAndHouse());
    EXPECT_FALSE(Next().OnScreen());
    // SetDoor is called directly because the panel still holds windows and there is no door to
    // tap.
    CButton_Prm door;
    door._int = 2;
    m->SetDoor(door);  // no window yet
    // b_Windows is a stage, not a yes or no: 0 before a choice, 1 with a window, 2 with a door.
    EXPECT_EQ(m->b_Windows, 0);
    const size_t stars = trace.OfKind("sound").size();
    // The choices are numbered from 1 and the lists from 0, so 3 taps the item at index 2. The
    // second tap must replace the first window and leave the stage at 1.
    for (int k : {1, 3}) {
        driver.Tap(Screen(m->m_Items_Windows[static_cast<size_t>(k - 1)]->transform().Position()));
        Frames(2);
        EXPECT_EQ(Activeof(m->m_Windows), 1);
        EXPECT_TRUE(m->m_Windows[static_cast<size_t>(k - 1)]->ActiveSelf());
    }
    EXPECT_GT(trace.OfKind("sound").size(), stars);
    EXPECT_EQ(m->b_Windows, 1);
    ASSERT_TRUE(Until([&] { return Next().OnScreen(); }, 3));
    driver.Tap("@m_Next_Button");
    ASSERT_TRUE(Until([&] { return m->m_Panel->m_Items == m->m_Items_Doors; }, 3));
    ASSERT_TRUE(PanelResting());
    // Next is hidden again after the windows, so the child cannot go on without choosing a door.
    EXPECT_FALSE(Next().OnScreen());
    EXPECT_TRUE(m->m_Windows[2]->ActiveSelf()) << "the window stays on the house";
    driver.Tap(Screen(m->m_Items_Doors[0]->transform().Position()));
    Frames(2);
    EXPECT_EQ(m->b_Windows, 2);
    EXPECT_EQ(Activeof(m->m_Doors), 1);
    ASSERT_TRUE(Until([&] { return Next().OnScreen(); }, 3));
    driver.Tap("@m_Next_Button");
    EXPECT_TRUE(driver.WaitSection("m_Game_4_3", 5));
}

TEST_F(Game42Test, BackAtEachStageLeavesAndTheScreenComesBackFresh) {
    Enter();
    // Each stage is reached from the screen that the Back before it left behind, so anything not
    // reset can also spoil the stage that follows.
    struct Stage {
        const char* name;
        std::function<void()> reach;
    };
    const Stage stages[] = {
        {"rubbing", [&] { ASSERT_TRUE(WaitWorking()); Rub({-2, 0}); }},
        {"cutting", [&] {
             ASSERT_NO_FATAL_FAILURE(MakeFirm());
             ASSERT_TRUE(ScissorsReady());
             DropScissorsAt(LineStart());
             // Back comes while the scissors are moving along the line, when the cut is still
             // unfinished.
             ASSERT_TRUE(Until([&] { return scissors->e_State == State::toPoint2; }, 2));
         }},
        {"house", [&] { ASSERT_NO_FATAL_FAILURE(BalesAndHouse()); }},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.name);
        // The asserts inside the stage end just its lambda, so a failure is passed on here before
        // Back is tapped.
        ASSERT_NO_FATAL_FAILURE(s.reach());
        driver.Tap("@m_Back_Button");
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        ASSERT_TRUE(driver.WaitControl(10));
        EXPECT_FALSE(Next().OnScreen());
        sm->SwitchScene(sm->m_Choose_Section, sm->m_Game_4_2);
        ASSERT_TRUE(driver.WaitSection("m_Game_4_2", 5));
        ASSERT_TRUE(driver.WaitControl(10));
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_EQ(m->b_Windows, 0);
        EXPECT_EQ(m->i_current_snowball, 0);
        EXPECT_EQ(Activeof(m->m_Windows) + Activeof(m->m_Doors), 0);
        for (G_Following_Item* part : m->m_Items_HouseParts) EXPECT_FALSE(part->gameObject().ActiveSelf());
        // Starts at 1 because the first roll is the one shown on a fresh screen; the other two
        // wait their turn.
        for (int i = 1; i < 3; ++i) EXPECT_FALSE(m->m_Items_SolomaBalls[static_cast<size_t>(i)]->gameObject().ActiveSelf());
        ASSERT_TRUE(WaitWorking());
        EXPECT_EQ(Roll().m_cut_numbers, 0);
        EXPECT_TRUE(Roll().m_Work->ActiveSelf());
        EXPECT_FALSE(Roll().m_Icon->ActiveSelf());
        // The scissors stay hidden until the paw brings them for a firm roll.
        EXPECT_FALSE(scissors->gameObject().ActiveSelf());
    }
}

// A house built once is built again from scratch on the next visit.
TEST_F(Game42Test, AfterTheHouseIsBuiltTheNextVisitBuildsItAgain) {
    Enter();
    app::RegisterBuiltInBots();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        if (visit > 0) {
            // The first visit ended on 4-3, so the second one starts from there.
            sm->SwitchScene(sm->m_Game_4_3, sm->m_Game_4_2);
            ASSERT_TRUE(driver.WaitSection("m_Game_4_2", 5));
            ASSERT_TRUE(driver.WaitControl(10));
            for (G_Following_Item* part : m->m_Items_HouseParts) EXPECT_FALSE(part->gameObject().ActiveSelf());
            EXPECT_EQ(Activeof(m->m_Windows) + Activeof(m->m_Doors), 0);
        }
        // A new bot for each visit, so nothing it remembers carries over.
        std::unique_ptr<app::Bot> bot = app::MakeBot("m_Game_4_2", {});
        bot->Start(driver);
        const double t0 = world.time().time;
        app::BotStatus st = app::BotStatus::Running;
        while (st == app::BotStatus::Running && world.time().time - t0 < 120) {
            const uint64_t f = world.time().frameCount;
            st = bot->Step(driver);
            // A step may run frames of its own. If it ran none, one is run here; otherwise the
            // world's time would stand still and the limit of 120 seconds would never be reached.
            if (world.time().frameCount == f) Frames(1);
        }
        ASSERT_EQ(st, app::BotStatus::Completed) << bot->failure << " jobs " << m->m_JobCounter;
        ASSERT_TRUE(driver.WaitSection("m_Game_4_3", 5));
        ASSERT_TRUE(driver.WaitControl(10));
    }
}

// Each screen shape: every place the child must reach lies on the screen, and the bot builds the house.
class Game42Shapes : public Game42Test, public ::testing::WithParamInterface<Vec2> {};

TEST_P(Game42Shapes, TheBotBuildsTheHouseWithEveryTargetOnTheScreen) {
    const Vec2 size = GetParam();
    Enter(static_cast<int>(size.x), static_cast<int>(size.y));
    const std::string tag = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    // Strictly inside the screen, edges excluded. It expects rather than asserts, so one run
    // reports every target that is off the screen.
    auto onScreen = [&](Vec3 p, const std::string& what) {
        const Vec2 s = Screen(p);
        EXPECT_TRUE(s.x > 0 && s.x < size.x && s.y > 0 && s.y < size.y) << what << " at " << s.x << "," << s.y;
    };
    // The targets of all the rolls and parts are checked at the start, including those not yet
    // shown.
    for (G_Following_Item* roll : m->m_Items_SolomaBalls) onScreen(roll->m_Help_Obj[0]->transform().Position(), "line");
    for (G_Following_Item* part : m->m_Items_HouseParts) onScreen(part->m_Help_Obj[0]->transform().Position(), "part");
    app::RegisterBuiltInBots();
    std::unique_ptr<app::Bot> bot = app::MakeBot("m_Game_4_2", {});
    ASSERT_NE(bot, nullptr);
    bot->Start(driver);
    const double t0 = world.time().time;
    int shot = 0;
    app::BotStatus s = app::BotStatus::Running;
    while (s == app::BotStatus::Running && world.time().time - t0 < 120) {
        const uint64_t f = world.time().frameCount;
        s = bot->Step(driver);
        if (world.time().frameCount == f) Frames(1);
        // Up to 5 the counter gives phase 1 when even, for rubbing, and 2 when odd, after a cut.
        // From 6 it is 3 while parts are placed, and from 9 it is 4 plus the choices made: a
        // counter of 9 with a window chosen gives 5.
        const int phase = m->m_JobCounter >= 9 ? 4 + m->b_Windows : m->m_JobCounter >= 6 ? 3 : m->m_JobCounter % 2 + 1;
        // The phase falls back to 1 with the second and third rolls, but shot only rises, so a
        // phase is pictured once at most.
        if (phase > shot && m->m_JobCounter != 2 && m->m_JobCounter != 4) {
            if (phase == 3) onScreen(scissors->m_Resp_Point, "scissors");
            Shot("g42_" + tag + "_phase" + std::to_string(phase));
            shot = phase;
        }
    }
    ASSERT_EQ(s, app::BotStatus::Completed) << bot->failure << " jobs " << m->m_JobCounter;
    Seconds(0.6);
    Shot("g42_" + tag + "_end");
    EXPECT_TRUE(driver.WaitSection("m_Game_4_3", 5));
    EXPECT_EQ(m->m_JobCounter, Game_4_2_manager::kHouseDone + 2) << "each Next counts one";
}

INSTANTIATE_TEST_SUITE_P(Shapes, Game42Shapes,
                         ::testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}));

}  // namespace

namespace {

// Back as the jerboa comes to look at its finished house, and Back tapped
// just after the last Next: the screen leaves once, and the next visit finds
// the jerboa and the house as at the first.
TEST_F(Game42Test, BackAsTheJerboaComesOrWithTheLastNextLeavesOnceAndComesBackFresh) {
    Enter();
    const engine::GameObject& jerboa = m->m_Jerboa->gameObject();
    // Taken before any play, as the state that both later visits must find again.
    const bool jerboaShown = jerboa.ActiveSelf();
    const Vec3 jerboaAt = jerboa.transform().Position();
    // The first pass ends by entering the screen again, so the second starts from a fresh one.
    for (const bool lastNext : {false, true}) {
        SCOPED_TRACE(lastNext ? "last next" : "jerboa comes");
        if (!lastNext) {
            ASSERT_NO_FATAL_FAILURE(BalesAndParts());
            // Back as the jerboa hops in.
            ASSERT_TRUE(Until([&] { return m->m_Jerboa->m_Mover->IsMoving(); }, 3));
        } else {
            ASSERT_NO_FATAL_FAILURE(BalesAndHouse());
            driver.Tap(Screen(m->m_Items_Windows[0]->transform().Position()));
            ASSERT_TRUE(Until([&] { return Next().OnScreen(); }, 3));
            driver.Tap("@m_Next_Button");
            ASSERT_TRUE(Until([&] { return m->m_Panel->m_Items == m->m_Items_Doors; }, 3));
            ASSERT_TRUE(PanelResting());
            driver.Tap(Screen(m->m_Items_Doors[0]->transform().Position()));
            ASSERT_TRUE(Until([&] { return Next().OnScreen(); }, 3));
            driver.Tap("@m_Next_Button");
            // A short gap puts Back after Next has been tapped, while leaving may already be under
            // way.
            Seconds(0.2);
        }
        const size_t switches = trace.OfKind("switch").size();
        driver.Tap("@m_Back_Button");
        // Long enough for a second switch to show itself if both buttons were obeyed.
        Seconds(5);
        ASSERT_EQ(trace.OfKind("switch").size(), switches + 1);
        // The goal is read from the trace and not fixed, because either button may be the one that
        // wins.
        EXPECT_EQ(driver.CurrentSection(), trace.OfKind("switch").back().Str("to"));
        ASSERT_TRUE(driver.WaitControl(10));
        // The start of this switch depends on where the screen went: the current manager's object
        // if there is one, otherwise the choice section.
        sm->SwitchScene(sm->m_current_manager ? &sm->m_current_manager->gameObject() : sm->m_Choose_Section,
                        sm->m_Game_4_2);
        ASSERT_TRUE(driver.WaitSection("m_Game_4_2", 5));
        ASSERT_TRUE(driver.WaitControl(10));
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_EQ(m->b_Windows, 0);
        EXPECT_EQ(Activeof(m->m_Windows) + Activeof(m->m_Doors), 0);
        EXPECT_EQ(jerboa.ActiveSelf(), jerboaShown);
        // A hop cut short by Back must not go on during the next visit.
        EXPECT_FALSE(m->m_Jerboa->m_Mover->IsMoving());
        EXPECT_LT((jerboa.transform().Position() - jerboaAt).Magnitude(), 1e-3f);
    }
}

}  // namespace
