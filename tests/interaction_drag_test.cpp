// The drag-and-drop path end to end: the scripted pointer, the touch reader,
// the drag controller, the items' drop decisions and the scene switch, on the
// small test section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/driver.h"
#include "app/game_link.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/camera.h"
#include "input/c_finger.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "scene/button_base.h"
#include "scene_fixture.h"
#include "sections/drag_test_section.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kGlideSpeed = 0.25f;  // seconds per unit for the glide on, to keep tests short

// Each test starts with the section in control and its two loose items at rest on the screen, so
// it may press at once. Both take game time, which is why SetUp runs frames until they are done.
class DragSectionTest : public GameSceneTest {
protected:
    DragTestSection s;
    app::Driver driver{platform};

    void SetUp() override {
        Build();
        s = BuildDragTestSection(*sm);
        driver.hooks() = app::GameDriverHooks(world);
        // Set before RunUntilControl, so the first glide onto the screen already uses the short
        // time.
        for (Test_Drag_Item* item : s.items) item->f_Activated_speed = kGlideSpeed;
        ASSERT_LT(RunUntilControl(), 10);
        // Both items have glided in from the left edge.
        const double t0 = world.time().time;
        while (!(s.items[0]->b_OnScreen && s.items[1]->b_OnScreen) && world.time().time - t0 < 5) Frames(1);
        // The wait above gives up after 5 s of game time. This turns the give-up into a clear
        // failure, and a fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(s.items[0]->b_OnScreen && s.items[1]->b_OnScreen);
    }

    TouchItemControl& Ctl() const { return *sm->m_itemController; }
    Vec2 Screen(Vec3 w) const {
        const Vec3 p = engine::Camera::MainOf(world)->WorldToScreenPoint(w);
        return {p.x, p.y};
    }
    Vec2 ScreenOf(const engine::GameObject& o) const { return Screen(o.transform().Position()); }
    static Vec2 XY(Vec3 v) { return {v.x, v.y}; }
    // Both signs are asked for, because a pick-up sets two things: the controller's target and the
    // item's parent. A half-done pick-up or release counts as not carrying.
    bool Carrying(const G_Following_Item& item) const {
        return Ctl().m_follow_Target == &item.transform() && item.transform().Parent() == &Ctl().transform();
    }
    int SoundCount(const char* name) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("sound"))
            if (e.Str("name") == name) ++n;
        return n;
    }
};

TEST_F(DragSectionTest, DropOnTheFittingTargetGlidesThereAndReportsTheJob) {
    Test_Drag_Item& apple = *s.items[0];
    const Vec3 target = s.targets[0]->transform().Position();
    driver.Down(ScreenOf(apple.gameObject()));
    EXPECT_TRUE(Carrying(apple));
    EXPECT_FALSE(apple.b_mayTaken);
    EXPECT_EQ(s.manager->taken, 1);
    EXPECT_TRUE(s.helpers[0]->gameObject().ActiveInHierarchy()) << "its hint object shows while carried";
    EXPECT_FALSE(s.helpers[1]->gameObject().ActiveInHierarchy());

    // The item is lifted away from the finger and grows a little, in 0.1 s.
    const Vec3 pressLocal = apple.transform().LocalPosition();
    // Longer than the 0.1 s lift, so the checks see its final height and size. The height is
    // compared in the hand's own space, where moves of the finger do not mix in.
    driver.Wait(0.15);
    EXPECT_NEAR(apple.transform().LocalPosition().y - pressLocal.y, apple.m_ItemOffset.y, 1e-4);
    EXPECT_NEAR(apple.transform().LocalScale().x, 1.2f, 1e-4);

    // Carried over the basket (finger below it by the lift offset) and let go.
    const Vec3 fingerAt = target - apple.m_ItemOffset;
    // The item rides m_ItemOffset away from the finger and has to be over the basket itself when
    // let go, so the finger stops at the target minus that offset.
    driver.Drag(ScreenOf(apple.gameObject()) - Vec2{0, 0}, Screen(fingerAt), 0.4);
    EXPECT_EQ(Ctl().m_follow_Target, nullptr);
    EXPECT_EQ(apple.transform().Parent(), &s.root->transform()) << "back under its own parent";
    EXPECT_FALSE(s.helpers[0]->gameObject().ActiveInHierarchy());
    EXPECT_EQ(s.manager->freed, 0) << "a fitting drop is not a failed one";
    EXPECT_EQ(SoundCount("s_Item_To_Resp"), 0);

    const float dist = (XY(apple.transform().Position()) - XY(target)).Magnitude();
    // The glide takes distance times seconds per unit, the shrinking takes kLiftTime. When let go
    // right over the basket the distance is near zero, so the longer of the two decides; 0.05 s is
    // slack for whole frames.
    driver.Wait(std::max(dist * apple.f_follow_ToResp_speed, TouchItemControl::kLiftTime) + 0.05);
    EXPECT_EQ(apple.placed, 1);
    EXPECT_NEAR(apple.transform().Position().x, target.x, 1e-4);
    EXPECT_NEAR(apple.transform().Position().y, target.y, 1e-4);
    EXPECT_NEAR(apple.transform().LocalScale().x, 1.0f, 1e-5) << "shrunk back after the drop";
    EXPECT_EQ(s.manager->m_JobCounter, 1);
    EXPECT_EQ(trace.OfKind("job").size(), 1u);
    EXPECT_GE(SoundCount("s_Magic_1"), 1);
    EXPECT_FALSE(apple.m_col->Enabled()) << "a placed item stays untouchable";
}

TEST_F(DragSectionTest, DropOnTheWrongKindOrOnNothingFliesBackToTheRestPoint) {
    struct Case {
        const char* name;
        bool onWrongTarget;
    };
    // Both cases use the same apple, one after the other. The second can press it only because the
    // first ends with it home and free to be taken.
    for (const Case c : {Case{"wrong kind", true}, Case{"empty grass", false}}) {
        SCOPED_TRACE(c.name);
        trace.Clear();
        Test_Drag_Item& apple = *s.items[0];
        // The manager's counters run on through both cases, while the trace is cleared for each,
        // so the counters are compared with their values from before.
        const int freedBefore = s.manager->freed, respBefore = s.manager->onResp;
        const Vec3 rest = apple.m_Resp_Point;
        const Vec3 dropAt = c.onWrongTarget ? s.targets[1]->transform().Position() : Vec3{0, 0.5f, 0};
        driver.Drag(ScreenOf(apple.gameObject()), Screen(dropAt - apple.m_ItemOffset), 0.3);

        // Looked at before the flight is waited for: the report of the failed drop, its sound and
        // the disabled collider belong to the release. onResp is checked after the flight.
        EXPECT_EQ(s.manager->freed, freedBefore + 1);
        EXPECT_EQ(SoundCount("s_Item_To_Resp"), 1);
        EXPECT_TRUE(apple.b_followed);
        EXPECT_FALSE(apple.m_col->Enabled()) << "untouchable during the flight";
        if (c.onWrongTarget) {
            ASSERT_NE(apple.m_target, nullptr) << "the marker hit is kept even when its kind does not fit";
            EXPECT_EQ(apple.m_target->e_Target, ETarget::t2);
        }
        const float dist = (XY(apple.transform().Position()) - XY(rest)).Magnitude();
        driver.Wait(dist * apple.f_follow_ToResp_speed + 0.05);
        EXPECT_FALSE(apple.b_followed);
        EXPECT_NEAR(apple.transform().Position().x, rest.x, 1e-4);
        EXPECT_NEAR(apple.transform().Position().y, rest.y, 1e-4);
        EXPECT_EQ(s.manager->onResp, respBefore + 1);
        EXPECT_EQ(apple.placed, 0);
        EXPECT_TRUE(apple.b_mayTaken && apple.m_col->Enabled()) << "home again, it can be taken";
    }
}

TEST_F(DragSectionTest, AnItemOnLayerTwoCannotBePickedUpUntilItIsBackOnTheItemLayer) {
    Test_Drag_Item& lock = *s.locked;
    lock.Activate();
    const Vec3 home = lock.transform().Position();
    driver.Drag(ScreenOf(lock.gameObject()), Screen({-1, 2, 0}), 0.3);
    EXPECT_EQ(lock.transform().Position(), home);
    EXPECT_EQ(s.manager->taken, 0);

    // Nothing but the layer changes here, and the next press takes the item, so being activated
    // was not enough and the layer decides.
    lock.gameObject().layer = engine::Layers::NameToLayer("Item");
    driver.Down(ScreenOf(lock.gameObject()));
    EXPECT_TRUE(Carrying(lock));
    driver.Up();
}

TEST_F(DragSectionTest, ASecondPressWhileCarryingDoesNotStealTheItem) {
    Test_Drag_Item& apple = *s.items[0];
    Test_Drag_Item& carrot = *s.items[1];
    apple.m_ItemOffset = {0, 2, 0};  // lifted well clear of the finger, so it does not cover the next press
    driver.Down(ScreenOf(apple.gameObject()));
    driver.Wait(0.15);
    const Vec2 carrotAt = ScreenOf(carrot.gameObject());
    // A second press arrives over the carrot before any release (a second
    // finger, or a release the device lost).
    InputClass::insta->SendGesture(carrotAt, carrotAt, 0, 1, TouchPhase::Began, {});
    // A press that finds the hand full changes nothing: the apple stays, and the carrot keeps its
    // parent, can still be taken and adds no take. The one take counted is the apple's own.
    EXPECT_TRUE(Carrying(apple));
    EXPECT_EQ(carrot.transform().Parent(), &s.root->transform());
    EXPECT_TRUE(carrot.b_mayTaken);
    EXPECT_EQ(s.manager->taken, 1);

    driver.Up();
    EXPECT_EQ(Ctl().m_follow_Target, nullptr);
    EXPECT_TRUE(apple.b_followed) << "the apple, not the carrot, makes its drop decision";
    EXPECT_FALSE(carrot.b_followed);
}

TEST_F(DragSectionTest, ASwitchInTheMiddleOfADragLeavesNothingCarriedAndNoFingerShown) {
    Test_Drag_Item& apple = *s.items[0];
    ASSERT_TRUE(sm->m_Fingers_manager->m_Finger_Touch->gameObject().ActiveSelf());
    driver.Down(ScreenOf(apple.gameObject()));
    driver.Move(Screen({0, 0, 0}));
    ASSERT_TRUE(Carrying(apple));
    sm->SwitchScene(s.root, sm->m_Game_1_2);
    driver.Move(Screen({1, 1, 0}));
    ASSERT_TRUE(driver.WaitSection("m_Game_1_2", 5));

    // All the references to the item have to go, not just the target. The controller belongs to
    // the scene manager and serves the next section too, so one left over would tie it to an item
    // of the screen that was left.
    EXPECT_EQ(Ctl().m_follow_Target, nullptr);
    EXPECT_EQ(Ctl()._fol_Item, nullptr);
    EXPECT_EQ(Ctl().m_follow_Item, nullptr);
    EXPECT_FALSE(Ctl().b_Block);
    EXPECT_FALSE(Ctl().gameObject().ActiveSelf());
    EXPECT_FALSE(InputClass::insta->IsRegistered(&Ctl()));
    EXPECT_EQ(apple.transform().Parent(), &s.root->transform()) << "not left in the hand for the next screen";
    EXPECT_NEAR(apple.transform().LocalScale().x, 1.0f, 1e-5);
    Fingers_Manager& fm = *sm->m_Fingers_manager;
    for (TouchReceiver* f :
         std::initializer_list<TouchReceiver*>{fm.m_Finger_Touch, fm.m_Finger_Slide, fm.m_Finger_Figure}) {
        EXPECT_FALSE(f->gameObject().ActiveInHierarchy()) << f->gameObject().name;
        EXPECT_FALSE(InputClass::insta->IsRegistered(f)) << f->gameObject().name;
    }
    driver.Up();
    EXPECT_EQ(s.manager->freed, 0) << "the section left gets no report";

    // Back on the drag screen the apple glides in as usual and can be taken.
    sm->SwitchScene(sm->m_Game_1_2, s.root);
    ASSERT_TRUE(driver.WaitControl(5));
    driver.Wait(5 * kGlideSpeed + 0.1);
    EXPECT_TRUE(apple.b_OnScreen);
    driver.Down(ScreenOf(apple.gameObject()));
    EXPECT_TRUE(Carrying(apple));
    driver.Up();
}

TEST_F(DragSectionTest, TheBlockFlagFreezesTheHandUntilItIsLiftedAndTheFingerWithIt) {
    Test_Drag_Item& apple = *s.items[0];
    driver.Down(ScreenOf(apple.gameObject()));
    driver.Wait(0.15);
    // Set after the lift has had its 0.15 s, so a later change of position could only come from
    // the pointer and not from the end of the lift.
    Ctl().b_Block = true;
    const Vec3 held = apple.transform().Position();
    driver.Drag(ScreenOf(apple.gameObject()), Screen({0, 0, 0}), 0.2);  // moves, release and a new press
    EXPECT_EQ(apple.transform().Position(), held);
    EXPECT_TRUE(Carrying(apple)) << "still in the hand while blocked";

    Ctl().b_Block = false;
    // The release that came during the block was ignored, so the apple is in the hand with no
    // finger down. It takes a fresh press and release to free it.
    driver.Tap(Screen({0, 3, 0}));
    EXPECT_EQ(Ctl().m_follow_Target, nullptr);
    EXPECT_TRUE(apple.b_followed);
}

TEST_F(DragSectionTest, LiftingBeforeThePickUpGlideEndsReleasesFromWhereTheGlideStopped) {
    Test_Drag_Item& apple = *s.items[0];
    driver.Down(ScreenOf(apple.gameObject()));
    driver.Frames(2);  // 1/30 s of the 0.1 s glide
    const float partial = apple.transform().LocalPosition().y;
    driver.Up();
    // Two frames of 1/60 s are a third of the lift, so the height must lie clear of both ends.
    // Otherwise the checks below would not be about a glide broken off halfway.
    EXPECT_GT(partial, 0.05f);
    EXPECT_LT(partial, apple.m_ItemOffset.y - 0.05f);
    const Vec3 releasedAt = apple.transform().Position();
    driver.Frames(1);
    // The flight back starts from the release point; nothing finishes the lift.
    const Vec3 next = apple.transform().Position();
    EXPECT_LT((XY(next) - XY(releasedAt)).Magnitude(), 0.2f);
    // A lift that went on after the release would raise the apple in this frame, so the height may
    // only stay or fall.
    EXPECT_LE(next.y, releasedAt.y + 1e-5);
}

TEST_F(DragSectionTest, GlideSoundsComeAtTheirTimesEvenWhenTheGlideIsShorter) {
    Test_Drag_Item& apple = *s.items[0];
    apple.a_MoveOff = ESound::s_Item_OffScreen;
    apple.a_MoveOn = ESound::s_Item_OnScreen;
    apple.Item_Move_Off_Screen();
    EXPECT_EQ(SoundCount("s_Item_OffScreen"), 1) << "at the start of the glide off";
    EXPECT_FALSE(apple.b_mayTaken);
    driver.Wait(5 * kGlideSpeed + 0.1);
    ASSERT_FALSE(apple.gameObject().ActiveSelf());

    apple.f_Activated_speed = 0.05f;  // a glide of about a quarter second
    const double t0 = world.time().time;
    apple.Item_Move_On_Screen();
    // -1 means not heard yet. If the loop runs out after 2 s the value stays, and the time check
    // below fails on it.
    double heard = -1;
    while (world.time().time - t0 < 2 && heard < 0) {
        driver.Frames(1);
        if (SoundCount("s_Item_OnScreen") > 0) heard = world.time().time - t0;
    }
    EXPECT_TRUE(apple.b_OnScreen);
    // The clock is read after a whole frame, so the sound may be noticed up to a frame late; one
    // and a half frames, 0.025 s, allows for that.
    EXPECT_NEAR(heard, apple.f_preDelayMoveOn, 1.5 / 60);
}

// Items that take themselves out of the child's hand from their own hooks.
class SelfDroppingItem : public G_Following_Item {
    ENGINE_CLASS(SelfDroppingItem, G_Following_Item)
public:
    bool dropOnTaken = false;
    int frees = 0;
    // The base goes first, so the item is taken in full before it lets go. The controller is then
    // entered again from inside its own pick-up.
    void Taken() override {
        G_Following_Item::Taken();
        if (dropOnTaken) Scene_Manager::insta->m_itemController->ItemFree();
    }
    // The controller's release calls this hook, and the hook calls the controller's release again.
    // That ends only if the second call finds an empty hand, and frees staying at 1 shows that it
    // does.
    void ItemFree() override {
        ++frees;
        Scene_Manager::insta->m_itemController->ItemFree();  // e.g. handed to the helper paw
        G_Following_Item::ItemFree();
    }
};

TEST_F(DragSectionTest, AnItemThatDropsItselfFromItsOwnHooksIsReleasedOnce) {
    for (bool onTaken : {false, true}) {
        SCOPED_TRACE(onTaken);
        engine::GameObject& o = world.CreateObject("bucket", &s.root->transform());
        o.transform().SetPosition({-1, 3, 0});
        o.layer = engine::Layers::NameToLayer("Item");
        o.AddComponent<engine::CircleCollider2D>().radius = 0.6f;
        auto& item = o.AddComponent<SelfDroppingItem>();
        item.Init();
        item.m_Item_ScaleOffset = {0.3f, 0.3f, 0};
        item.dropOnTaken = onTaken;
        item.Activate();
        driver.Down(ScreenOf(o));
        // With dropOnTaken the item has left the hand during Down, with the finger still on the
        // screen; without it the release has to come before the checks.
        if (!onTaken) driver.Up();
        EXPECT_EQ(item.frees, 1);
        EXPECT_EQ(Ctl().m_follow_Target, nullptr);
        EXPECT_EQ(o.transform().Parent(), &s.root->transform());
        driver.Wait(0.2);
        EXPECT_NEAR(o.transform().LocalScale().x, 1.0f, 1e-5);
        driver.Up();
        // Both passes put a bucket at (-1, 3); hiding this one keeps it from covering the next.
        o.SetActive(false);
    }
}

// Items worked in place get the raw gestures; only one at a time.
class GestureItem : public G_Following_Item {
    ENGINE_CLASS(GestureItem, G_Following_Item)
public:
    int touched = 0;
    std::vector<TouchPhase> phases;
    void ItemControllerTouched() override { ++touched; }
    void OnGesture(const CGesture& g) override { phases.push_back(g.phase); }
};

TEST_F(DragSectionTest, GestureItemsGetTheRawGesturesOneAtATime) {
    auto make = [&](const char* name, Vec3 at) -> GestureItem& {
        engine::GameObject& o = world.CreateObject(name, &s.root->transform());
        o.transform().SetPosition(at);
        o.layer = engine::Layers::NameToLayer("Item");
        o.AddComponent<engine::CircleCollider2D>().radius = 0.6f;
        auto& g = o.AddComponent<GestureItem>();
        g.Init();
        // The flag puts the item on the other path: gestures are passed on to it and it stays
        // where it is, in place of being carried.
        g.b_OnGesture = true;
        return g;
    };
    GestureItem& snowball = make("snowball", {-1, 2.5f, 0});
    GestureItem& plane = make("plane", {1.5f, 2.5f, 0});

    driver.Drag(ScreenOf(snowball.gameObject()), Screen({-3, 2.5f, 0}), 0.2);
    EXPECT_EQ(snowball.touched, 1);
    // Still true after Drag has lifted the finger: the end of the gesture does not clear
    // m_follow_Item, and that is why the tap on the plane below gets nothing.
    EXPECT_EQ(Ctl().m_follow_Item, &snowball);
    EXPECT_EQ(snowball.transform().Position(), (Vec3{-1, 2.5f, 0})) << "worked in place, not carried";
    ASSERT_FALSE(snowball.phases.empty());
    EXPECT_EQ(snowball.phases.back(), TouchPhase::Ended);
    EXPECT_NE(std::find(snowball.phases.begin(), snowball.phases.end(), TouchPhase::Moved),
              snowball.phases.end());

    // While the snowball is being worked, touching the plane does nothing; a
    // carried apple and the forwarding go on side by side.
    driver.Tap(ScreenOf(plane.gameObject()));
    EXPECT_EQ(plane.touched, 0);
    EXPECT_EQ(Ctl().m_follow_Item, &snowball);
    const size_t before = snowball.phases.size();
    driver.Down(ScreenOf(s.items[0]->gameObject()));
    EXPECT_TRUE(Carrying(*s.items[0]));
    // The press that takes the apple also reaches the snowball. The carried item and the one
    // worked in place sit in separate fields, m_follow_Target and m_follow_Item, so neither pushes
    // out the other.
    EXPECT_GT(snowball.phases.size(), before);
    driver.Up();
}

TEST_F(DragSectionTest, AButtonAmongTheItemsIsPressedOnTouchDown) {
    engine::GameObject& o = world.CreateObject("m_Item_Button", &s.root->transform());
    o.transform().SetPosition({-1, 3, 0});
    o.layer = engine::Layers::NameToLayer("Item");
    o.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    auto& button = o.AddComponent<ButtonBase>();
    button.Init();
    button.m_col2d = o.GetComponent<engine::BoxCollider2D>();  // off from the press, so it presses once
    button.m_receiver = s.manager;
    // The function is given as a string and called on m_receiver, so the compiler does not notice
    // a renamed method; it would show here as a missing count.
    button.m_function = "HintAnswered";
    button.m_receiveAtEnd = false;  // call at the press itself
    const int before = s.manager->hintAnswered;
    driver.Down(ScreenOf(o));
    // Read before the release, so it is the press that makes the call. The button shares the
    // items' layer, yet nothing lands in the hand.
    EXPECT_EQ(s.manager->hintAnswered, before + 1);
    EXPECT_EQ(Ctl().m_follow_Target, nullptr);
    driver.Up();
}

TEST_F(DragSectionTest, TheHelpFingerPointsAtTheAppleAndGoesOnATapAnywhere) {
    C_Finger& hand = *sm->m_Fingers_manager->m_Finger_Touch;
    ASSERT_TRUE(hand.gameObject().ActiveInHierarchy());
    EXPECT_TRUE(InputClass::insta->IsRegistered(&hand));
    // Placed at the start of a pulse: on the apple's rest point, in front.
    driver.Wait(hand.m_Time);
    const Vec3 at = hand.transform().Position();
    EXPECT_NEAR(at.x, s.items[0]->m_Resp_Point.x, 1e-4);
    EXPECT_NEAR(at.y, s.items[0]->m_Resp_Point.y, 1e-4);
    EXPECT_EQ(at.z, -3);
    EXPECT_EQ(trace.OfKind("hint").size(), 1u);

    driver.Tap(Screen({6, 4, 0}));  // far from the hand
    EXPECT_EQ(s.manager->hintAnswered, 1) << "the tap and its doubleTap answer once";
    EXPECT_FALSE(hand.gameObject().ActiveInHierarchy());
    EXPECT_FALSE(InputClass::insta->IsRegistered(&hand));
}

// Random presses, drags and releases, with switches away and back in the
// middle: the hand never holds more than the one item it reports, every item
// not in the hand is under its own parent, and nothing stays in an idle hand.
TEST_F(DragSectionTest, RandomFingersAndSwitchesNeverLeaveAnItemInTheWrongHand) {
    // A fixed seed gives the same walk on each run, so the step number in a failure message can be
    // reached again.
    engine::Random rnd(7);
    std::vector<G_Following_Item*> all{s.items[0], s.items[1], s.locked};
    const Vec2 screen{1280, 720};
    // The rules that hold after each step, in the middle of a switch too: an item is a child of
    // the hand exactly when it is the reported target, otherwise it is under the section root; the
    // hand has no other children; and an inactive hand holds nothing.
    auto check = [&](int step) {
        const TouchItemControl& c = Ctl();
        for (G_Following_Item* item : all) {
            const bool inHand = item->transform().Parent() == &c.transform();
            EXPECT_EQ(inHand, c.m_follow_Target == &item->transform())
                << "step " << step << " " << item->gameObject().name;
            if (!inHand) {
                EXPECT_EQ(item->transform().Parent(), &s.root->transform()) << "step " << step;
            }
        }
        EXPECT_EQ(c.transform().ChildCount(), c.m_follow_Target ? 1 : 0) << "step " << step;
        if (!c.gameObject().ActiveInHierarchy()) {
            EXPECT_EQ(c.m_follow_Target, nullptr) << "step " << step;
        }
    };
    int cut = 0;
    for (int step = 0; step < 800; ++step) {
        // Ten equal chances: 0 to 2 press on an item, 3 to 5 move, 6 and 7 release, 8 waits, 9 may
        // switch. A switch also needs a one in four draw and none running, so 800 steps bring
        // about 20 at best on average, against the more than 10 asked for below.
        const int what = rnd.Range(0, 10);
        const Vec2 p{rnd.Range(0.0f, screen.x), rnd.Range(0.0f, screen.y)};
        if (what < 3) {
            // Often right on an item, so drags really happen.
            const G_Following_Item* item = all[static_cast<size_t>(rnd.Range(0, 3))];
            // Lifts first, so the Down is a new press even when an earlier step left the finger on
            // the screen.
            driver.Up();
            driver.Down(ScreenOf(item->gameObject()));
        } else if (what < 6) {
            driver.Move(p);
        } else if (what < 8) {
            driver.Up();
        } else if (what == 8) {
            driver.Wait(rnd.Range(0.05f, 1.5f));
        } else if (rnd.Range(0, 4) == 0 && !sm->SwitchRunning()) {
            // Counted before the call, because the switch empties the hand.
            if (Ctl().m_follow_Target) ++cut;
            engine::GameObject* from = CurrentSectionRoot();
            sm->SwitchScene(from, from == s.root ? sm->m_Game_1_2 : s.root);
        }
        check(step);
    }
    // The finger is lifted and a running switch may finish, then the rules are checked once more
    // on a settled screen; -1 marks this check in the messages.
    driver.Up();
    ASSERT_TRUE(driver.WaitControl(5));
    check(-1);
    // The walk did what it is for: many pick-ups, some of them cut by a switch.
    EXPECT_GT(trace.OfKind("take").size(), 20u);
    EXPECT_GT(trace.OfKind("switch").size(), 10u);
    EXPECT_GT(cut, 0);
}

// Pictures for a person to look at: LH_SHOTS=dir writes them there.
TEST_F(DragSectionTest, Screenshots) {
    const char* dir = std::getenv("LH_SHOTS");
    if (!dir) GTEST_SKIP() << "set LH_SHOTS to a folder to write the pictures";
    const std::string d = dir;
    driver.Wait(0.3);
    EXPECT_TRUE(engine::SaveScreenshot(world, d + "/drag_hint.png"));
    const Vec2 from = ScreenOf(s.items[0]->gameObject()), to = Screen({1.5f, 0.8f, 0});
    driver.Down(from);
    // Twenty equal steps. i starts at 1 because Down is already at the start point, and i = 20
    // lands on the end point itself.
    for (int i = 1; i <= 20; ++i) driver.Move(from + (to - from) * (static_cast<float>(i) / 20));
    EXPECT_TRUE(engine::SaveScreenshot(world, d + "/drag_carry.png"));
    driver.Up();
    driver.Wait(2);
    CFingerPrms slide;
    slide._finger = EFinger::Slide;
    slide._points = {&s.items[1]->transform(), &s.targets[1]->transform()};
    sm->m_Fingers_manager->StartFinger(slide);
    driver.Wait(0.1);
    EXPECT_TRUE(engine::SaveScreenshot(world, d + "/drag_slide_lifted.png"));
    // The slide is not started again after the first picture, so the two pictures show two moments
    // of one slide, half a second apart.
    driver.Wait(0.5);
    EXPECT_TRUE(engine::SaveScreenshot(world, d + "/drag_slide_pressed.png"));
    // A close look at the touch hand.
    sm->m_Fingers_manager->StartFinger(s.manager->m_Help_Fingers[0]);
    driver.Wait(0.3);
    engine::Camera* cam = engine::Camera::MainOf(world);
    const Vec3 hand = sm->m_Fingers_manager->m_Finger_Touch->transform().Position();
    // This is half the height of the view, so 2.4 units fill 720 pixels, 300 pixels a unit. The
    // camera is not set back, so a picture added after this one would be a close-up too.
    cam->orthographicSize = 1.2f;
    cam->transform().SetPosition({hand.x, hand.y - 0.4f, -10});
    EXPECT_TRUE(engine::SaveScreenshot(world, d + "/drag_hand_close.png"));
}

}  // namespace
