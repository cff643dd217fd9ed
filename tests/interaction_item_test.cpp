// Draggable items on their own: rest and spawn points from the screen
// anchors, glide speeds from the screen shape, the timing of the flights,
// the drop test and the hooks reported to the screen manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "headless_fixture.h"
#include "input/g_following_item.h"
#include "input/g_helper.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"

namespace {

using engine::Vec3;

// Keeps the hooks in the order they arrive, so a test can check both their number and their
// sequence. The overrides do not call the base class, which keeps its reactions out of these
// tests.
class RecordingManager : public Game_Manager {
    ENGINE_CLASS(RecordingManager, Game_Manager)
public:
    std::vector<std::string> calls;
    void ItemOnResp() override { calls.push_back("ItemOnResp"); }
    void Event1_On_Screen() override { calls.push_back("Event1_On_Screen"); }
    void Event2_Off_Screen() override { calls.push_back("Event2_Off_Screen"); }
};

class RecordingItem : public G_Following_Item {
    ENGINE_CLASS(RecordingItem, G_Following_Item)
public:
    int onTarget = 0;
    bool activeAtOffScreen = false;
    void On_Target_Position() override { ++onTarget; }
    void Off_Screen() override {
        // Read before the base method runs, so it tells whether the object was still active when
        // the hook was called.
        activeAtOffScreen = gameObject().ActiveInHierarchy();
        G_Following_Item::Off_Screen();
    }
};

class ItemTest : public HeadlessTest {
protected:
    engine::GameObject& smObj = Make("Scene_Manager");
    Scene_Manager* sm = nullptr;
    engine::GameObject& section = Make("section");
    RecordingManager* manager = nullptr;

    void SetUp() override {
        // The scene manager only lends its anchors and current manager here; it never starts.
        smObj.SetActive(false);
        sm = &smObj.AddComponent<Scene_Manager>();
        sm->m_AnchorLeft = &Make("left").transform();
        sm->m_AnchorRight = &Make("right").transform();
        sm->m_AnchorLeft->SetPosition({-8.9f, 0, 0});
        sm->m_AnchorRight->SetPosition({8.9f, 0, 0});
        manager = &section.AddComponent<RecordingManager>();
        sm->m_current_manager = manager;
        platform.SetScreenSize(1920, 1080);
    }

    // Position and collider must be in place before Init, which works out the rest and spawn
    // points from the position and picks up the collider. The section is not moved from the
    // origin, so local and world positions agree.
    RecordingItem& MakeItem(Vec3 local, bool collider = true) {
        engine::GameObject& o = Make("item", &section);
        o.transform().SetLocalPosition(local);
        o.layer = engine::Layers::NameToLayer("Item");
        if (collider) o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
        auto& item = o.AddComponent<RecordingItem>();
        item.Init();
        return item;
    }

    // Tag, marker, kind and layer can each be made wrong on their own, so a test can show which
    // one makes Verify refuse.
    engine::GameObject& MakeTarget(Vec3 at, const char* tag, bool marker, ETarget kind = ETarget::t1,
                                   int layer = 9) {
        engine::GameObject& t = Make("target", &section);
        t.transform().SetPosition(at);
        t.tag = tag;
        t.layer = layer;
        t.AddComponent<engine::BoxCollider2D>().size = {2, 2};
        if (marker) t.AddComponent<scr_Target_Marker>().e_Target = kind;
        return t;
    }

    // Frames until the routine ends; the seconds it took.
    double RunWhile(const G_Following_Item& item, const char* routine, double limit = 10) {
        // Time is read from the world's clock, so results are whole frames. A routine that does
        // not end gives about the limit and fails the timing check instead of hanging; a name that
        // is not running gives zero.
        const double t0 = world.time().time;
        while (item.IsRoutineRunning(routine) && world.time().time - t0 < limit) Frames(1);
        return world.time().time - t0;
    }
};

TEST_F(ItemTest, RestAndSpawnPointsComeFromTheAnchorOnTheItemsSide) {
    struct Case {
        float localX;
        float anchorX;
    };
    // An item at x 0 counts as being on the left, the same as one at -3.
    for (const Case c : {Case{0, -8.9f}, Case{-3, -8.9f}, Case{2, 8.9f}}) {
        SCOPED_TRACE(c.localX);
        engine::GameObject& o = Make("item", &section);
        o.transform().SetLocalPosition({c.localX, 1.25f, 0.5f});
        auto& item = o.AddComponent<G_Following_Item>();
        item.m_Offset = {-2, 1.5f, 0};
        item.Init();
        // The x of the offset belongs to the spawn point and its y to the rest point; both are
        // added to the anchor's x without mirroring. On the left that is -8.9 - 2 = -10.9 and -8.9
        // + 1.5 = -7.4, on the right 6.9 and 10.4. Height and depth are the item's own.
        EXPECT_NEAR(item.m_Spawn_Point.x, c.anchorX - 2, 1e-5);
        EXPECT_NEAR(item.m_Resp_Point.x, c.anchorX + 1.5f, 1e-5);
        EXPECT_EQ(item.m_Spawn_Point.y, 1.25f);
        EXPECT_EQ(item.m_Resp_Point.z, 0.5f);
    }
}

TEST_F(ItemTest, GlideSpeedFollowsTheScreenShapeOnceHoweverOftenInitRuns) {
    struct Case {
        int w, h;
        float speed;
    };
    // The speed grows in proportion to width over height: 2400/1080 = 2.222 gives 1.2493 and
    // 1920/1080 = 1.778 gives 0.99945, a factor of about 0.5622 in both cases.
    for (const Case c : {Case{2400, 1080, 1.2493f}, Case{1920, 1080, 0.99945f}}) {
        SCOPED_TRACE(c.w);
        platform.SetScreenSize(c.w, c.h);
        RecordingItem& item = MakeItem({0, 0, 0});
        EXPECT_NEAR(item.f_Activated_speed, c.speed, 1e-4);
        // The helper paw initialises its items again at every screen entry.
        for (int visit = 0; visit < 5; ++visit) item.Init();
        EXPECT_NEAR(item.f_Activated_speed, c.speed, 1e-4);
        // A value set anew is scaled from there.
        item.f_Activated_speed = 2;
        // Init has to tell a speed it has scaled itself from one set since. On the wide screen 2
        // becomes about 2.4986 here, and the next Init must leave that alone.
        item.Init();
        EXPECT_NEAR(item.f_Activated_speed, 2 * c.speed, 1e-4);
        item.Init();
        EXPECT_NEAR(item.f_Activated_speed, 2 * c.speed, 1e-4);
    }
}

TEST_F(ItemTest, FlightBackTakesDistanceTimesFactorKeepsZAndReportsHome) {
    RecordingItem& item = MakeItem({-4, 0, 0});
    // Replaces the rest point taken from the anchor, which makes the way home a round 4 units in x
    // and gives it a z unlike the one the item is carried at.
    item.NewRespPoint({-4, 0, 2});
    item.Activate();
    item.Taken();
    item.transform().SetPosition({0, 0, -1});  // 4 units from home, in front
    item.ItemFree();
    EXPECT_TRUE(item.b_followed);
    EXPECT_FALSE(item.m_col->Enabled());
    // Forty frames are 0.67 s, not quite half of the flight, so z is looked at well before the
    // landing.
    Frames(40);
    EXPECT_EQ(item.transform().Position().z, -1) << "z is kept during the flight";
    const double took = 40.0 / 60 + RunWhile(item, "I_FollowToRespPoint");
    // The flight takes 0.35 s per unit, and 4 units make 1.4 s. Depth does not count: with the 3
    // units of z the distance would be 5 and the time 1.75 s. The tolerance is one and a half
    // frames.
    EXPECT_NEAR(took, 1.4, 1.5 / 60);
    EXPECT_EQ(item.transform().Position(), (Vec3{-4, 0, 2})) << "and jumps to the rest point's z at the end";
    EXPECT_FALSE(item.b_followed);
    EXPECT_TRUE(item.m_col->Enabled());
    EXPECT_EQ(manager->calls, std::vector<std::string>{"ItemOnResp"});
    EXPECT_FALSE(item.b_mayTaken) << "only the screen makes it takeable again";
    item.Activate();
    EXPECT_TRUE(item.b_mayTaken);
}

TEST_F(ItemTest, FlightBackTurnsBackOnlyWhenAsked) {
    for (bool turn : {false, true}) {
        RecordingItem& item = MakeItem({-4, 0, 0});
        // Without the flag the item lands still turned by 90 degrees; with it the flight brings
        // the angle to 0 as well.
        item.b_Follow_rotation = turn;
        item.transform().SetEulerZ(90);
        item.transform().SetPosition({-2, 0, 0});
        item.ItemFree();
        RunWhile(item, "I_FollowToRespPoint");
        EXPECT_NEAR(item.transform().EulerZ(), turn ? 0.0f : 90.0f, 1e-3) << turn;
    }
}

TEST_F(ItemTest, GlideOntoATargetIsTimedPerUnitAndLeavesTheColliderOff) {
    struct Case {
        float timeMove, seconds;
    };
    // The time is per unit: 2 units at 0.25 make 0.5 s. Zero stands for the item's own factor, the
    // 0.35 of the flight back, and gives 0.7 s.
    for (const Case c : {Case{0.25f, 0.5f}, Case{0, 0.7f}}) {
        RecordingItem& item = MakeItem({0, 0, 0});
        item.Activate();
        const engine::Quat turned = engine::Quat::EulerZ(30);
        item.StartRoutine(item.I_Item_Move_To_Target_Position({2, 0, 5}, c.timeMove, turned), "glide");
        // No frame has passed yet, so the routine must do this on being started, before its first
        // wait. Otherwise the item could still be grabbed for one frame.
        EXPECT_FALSE(item.m_col->Enabled());
        EXPECT_FALSE(item.b_mayTaken);
        EXPECT_NEAR(RunWhile(item, "glide"), c.seconds, 1.5 / 60);
        EXPECT_EQ(item.transform().Position(), (Vec3{2, 0, 0})) << "z is the item's own";
        EXPECT_NEAR(item.transform().EulerZ(), 30, 1e-3);
        EXPECT_EQ(item.onTarget, 1);
        // Unlike the flight back, a glide onto a target does not switch the collider on again at
        // its end.
        EXPECT_FALSE(item.m_col->Enabled());
    }
}

TEST_F(ItemTest, VerifyNeedsATargetTagAMarkerOfTheKindAndALayerInTheMask) {
    RecordingItem& item = MakeItem({0, 0, 0});
    item.e_NeedTarget = ETarget::t2;
    const Vec3 p{5, 0, 0};

    EXPECT_FALSE(item.Verify(p)) << "nothing there";
    EXPECT_EQ(item.m_target, nullptr);

    engine::GameObject& wrong = MakeTarget(p, "Target", true, ETarget::t1);
    EXPECT_FALSE(item.Verify(p));
    ASSERT_NE(item.m_target, nullptr) << "a marker of another kind is still remembered";
    EXPECT_EQ(item.m_target->e_Target, ETarget::t1);
    EXPECT_TRUE(item.Verify(p, item.m_RayMask, ETarget::t1)) << "a second kind through the full form";
    // Each target is switched off before the next is made, so that one collider at a time lies at
    // the point and the answer can come from no other.
    wrong.SetActive(false);

    scr_Target_Marker* remembered = item.m_target;
    engine::GameObject& untagged = MakeTarget(p, "Untagged", true, ETarget::t2);
    EXPECT_FALSE(item.Verify(p));
    EXPECT_EQ(item.m_target, remembered) << "an untagged hit leaves the last marker alone";
    untagged.SetActive(false);

    // The tag matches, so this counts as a target, and the missing marker is stored as null. Code
    // that reads m_target after a failed Verify must be ready for that.
    engine::GameObject& bare = MakeTarget(p, "Target", false);
    EXPECT_FALSE(item.Verify(p));
    EXPECT_EQ(item.m_target, nullptr) << "a marker-less target empties it";
    bare.SetActive(false);

    MakeTarget(p, "Target", true, ETarget::t2, engine::Layers::NameToLayer("Target2"));
    EXPECT_FALSE(item.Verify(p)) << "outside the mask";
    // The target stays as it is and the mask alone is widened, which shows that the refusal above
    // came from the layer.
    item.m_RayMask = engine::Layers::GetMask({"Target", "Target2"});
    EXPECT_TRUE(item.Verify(p));
    EXPECT_EQ(item.m_target->e_Target, ETarget::t2);
}

TEST_F(ItemTest, GlidingOffMakesItUntouchableAtOnceAndHidesItAfterOffScreen) {
    RecordingItem& item = MakeItem({-4, 0, 0});
    // The rest point becomes -8.9 + 4.9 = -4, where the item was made, and the spawn point -8.9 -
    // 2 = -10.9. Init has to run again because the points are worked out there.
    item.m_Offset = {-2, 4.9f, 0};
    item.Init();
    item.Item_Move_On_Screen();
    EXPECT_EQ(item.transform().Position().x, item.m_Spawn_Point.x);
    EXPECT_FALSE(item.b_mayTaken);
    RunWhile(item, "I_Item_Move_On_Screen");
    EXPECT_TRUE(item.b_OnScreen && item.b_mayTaken && item.m_col->Enabled());

    item.Item_Move_Off_Screen();
    // Checked without a frame in between: the item must not be takeable during any part of its way
    // out.
    EXPECT_FALSE(item.b_mayTaken);
    EXPECT_FALSE(item.m_col->Enabled());
    RunWhile(item, "I_Item_Move_Off_Screen");
    EXPECT_TRUE(item.activeAtOffScreen) << "Off_Screen runs before the object goes";
    EXPECT_FALSE(item.gameObject().ActiveSelf());
    EXPECT_FALSE(item.b_OnScreen);
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"Event1_On_Screen", "Event2_Off_Screen"}));
}

TEST_F(ItemTest, SwitchingAnItemOffEndsItsMoveWithoutTheEndHook) {
    RecordingItem& item = MakeItem({-4, 0, 0});
    item.transform().SetPosition({0, 0, 0});
    item.ItemFree();
    Frames(5);
    item.gameObject().SetActive(false);
    // Switching the object on again does not resume the flight. The rest of the test waits long
    // after this to show that ItemOnResp does not come late.
    item.gameObject().SetActive(true);
    Frames(200);
    EXPECT_TRUE(manager->calls.empty());
    // The flag is cleared when a flight ends, and this one did not, so it stays set until
    // something else resets it, such as Init_AtStart.
    EXPECT_TRUE(item.b_followed) << "stopped midway";

    // An inactive item starts no flight and stays where it is.
    item.gameObject().SetActive(false);
    const Vec3 at = item.transform().Position();
    item.ItemFree();
    EXPECT_EQ(item.transform().Position(), at);
    EXPECT_EQ(item.RoutineCount(), 0);
}

TEST_F(ItemTest, ScreenEntryPutsItBackUnderItsParentWithFlagsClearedButDoesNotMoveIt) {
    RecordingItem& item = MakeItem({-4, 0, 0});
    engine::GameObject& hand = Make("hand");
    item.Activate();
    // All flags are set by hand and the item hangs under another object, as if the screen had been
    // left in the middle of a drag.
    item.b_OnScreen = item.m_enabled = item.b_followed = true;
    item.transform().SetParent(&hand.transform());
    item.transform().SetPosition({1, 2, 0});
    item.Init_AtStart();
    EXPECT_EQ(item.transform().Parent(), &section.transform());
    // The change of parent keeps the item where it is in the world; bringing it to its spawn or
    // rest point is left to other calls.
    EXPECT_EQ(item.transform().Position(), (Vec3{1, 2, 0}));
    EXPECT_FALSE(item.b_mayTaken || item.m_enabled || item.b_followed || item.b_OnScreen);
    EXPECT_FALSE(item.m_col->Enabled());
}

TEST_F(ItemTest, TakenShowsOnlyTheHintObjectsStillWanted) {
    RecordingItem& item = MakeItem({-4, 0, 0});
    std::vector<G_Helper*> helpers;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& o = Make("hint", &section);
        auto& h = o.AddComponent<G_Helper>();
        h.Init();
        h.Init_AtStart();
        helpers.push_back(&h);
        item.m_Help_Obj.push_back(&h);
    }
    // On a hint object m_enabled means that it is still wanted, not that it can be seen: after
    // Init_AtStart it is true while the object itself is switched off.
    EXPECT_TRUE(helpers[0]->m_enabled) << "wanted again after every entry";
    EXPECT_FALSE(helpers[0]->gameObject().ActiveSelf());
    helpers[1]->m_enabled = false;  // its place is filled
    item.Activate();
    item.Taken();
    EXPECT_FALSE(item.b_mayTaken);
    EXPECT_TRUE(helpers[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(helpers[1]->gameObject().ActiveSelf());
    item.Helps_Off();
    EXPECT_FALSE(helpers[0]->gameObject().ActiveSelf());
}

TEST_F(ItemTest, AHintObjectPopsInAndBlinksWhenShown) {
    engine::GameObject& o = Make("hint", &section);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    auto& pop = o.AddComponent<TimeScale>();
    // A straight curve makes the scale follow the time, so it goes from 0 to 1 and is about half
    // at half time. The check for more than 0.2 leaves plenty of room.
    pop.m_curve = engine::AnimationCurve::Linear();
    auto& blink = o.AddComponent<SinColorBlinker>();
    blink.m_render = &sprite;
    blink.m_Color1 = engine::Color(1, 1, 1, 0.2f);
    blink.m_Color2 = engine::Color(1, 1, 1, 1);
    auto& h = o.AddComponent<G_Helper>();
    h.m_TimeScale = &pop;
    h.m_Blinker = &blink;
    // The pop-in and the blinker need their own Init before the hint object uses them, so it runs
    // for the components on the object first and Init_AtStart follows.
    for (GameObj_Base* g : o.GetComponents<GameObj_Base>()) g->Init();
    h.Init_AtStart();
    ASSERT_FALSE(o.ActiveSelf());

    h.Spawn();
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_NEAR(o.transform().LocalScale().x, 0, 1e-5) << "starts its pop-in from nothing";
    Seconds(pop.m_TimeScale / 2);
    EXPECT_GT(o.transform().LocalScale().x, 0.2f);
    Seconds(pop.m_TimeScale);
    EXPECT_NEAR(o.transform().LocalScale().x, 1, 1e-5);
    // Taken after one and a half pop-in times, when the scale has settled. The two blink colours
    // differ in alpha alone, so alpha is the value to compare.
    const float a0 = sprite.color.a;
    Seconds(0.5);
    EXPECT_NE(sprite.color.a, a0) << "blinking";
}

TEST_F(ItemTest, AnItemWithoutAColliderStillMoves) {
    RecordingItem& item = MakeItem({-4, 0, 0}, false);
    // The collider is optional, so each step that switches it on or off has to allow for null.
    // This runs through Init, Activate and a whole flight back without one.
    EXPECT_EQ(item.m_col, nullptr);
    item.Activate();
    item.transform().SetPosition({-3, 0, 0});
    item.ItemFree();
    RunWhile(item, "I_FollowToRespPoint");
    EXPECT_EQ(item.transform().Position().x, item.m_Resp_Point.x);
}

}  // namespace
