/*
 * Plays sprite colour blinks, alpha pulses and homing flights frame by frame in a headless world,
 * then checks colours, active flags and listener calls. Fixture members build the objects in
 * declaration order, and SetUp fills in fields before calling Init; the sprite's rest colour is
 * also set first, since Stop brings that colour back. A test then starts the effect, advances
 * Frames or Seconds, and samples the result. The flight tests also set up Find, which suspends and
 * resumes the game, and reset it after each test.
 */
#include <cmath>
#include <string>
#include <vector>

#include "effects/move_pos_to_point.h"
#include "effects/sin_alpha_color.h"
#include "effects/sin_color_blinker.h"
#include "engine/render/sprite_renderer.h"
#include "effects/find.h"
#include "tests/headless_fixture.h"

namespace {

const engine::Color kRest{1, 1, 1, 1};
const engine::Color kC1{1, 0, 0, 1};
const engine::Color kC2{0, 0, 1, 1};

void ExpectColor(engine::Color c, engine::Color want, float tol = 1e-3f) {
    EXPECT_NEAR(c.r, want.r, tol);
    EXPECT_NEAR(c.g, want.g, tol);
    EXPECT_NEAR(c.b, want.b, tol);
    EXPECT_NEAR(c.a, want.a, tol);
}

class Blinker : public HeadlessTest {
protected:
    engine::GameObject& obj = Make("hint");
    engine::SpriteRenderer& spr = obj.AddComponent<engine::SpriteRenderer>();
    SinColorBlinker& blink = obj.AddComponent<SinColorBlinker>();
    engine::GameObject& endObj = Make("end");

    void SetUp() override {
        spr.color = kRest;
        blink.m_render = &spr;
        blink.m_Color1 = kC1;
        blink.m_Color2 = kC2;
        blink.Init();
        endObj.SetActive(false);
    }
};

TEST_F(Blinker, BlinksFromColour1ToColour2AndBack) {
    blink.Play();
    Frames(1);
    ExpectColor(spr.color, kC1, 0.01f);
    // With the frame already run this makes 1.8 s, so 180 degrees and full colour 2; the next 1.8
    // s completes the 360 degrees back to colour 1.
    Seconds(1.8 - 1.0 / 60);  // half a blink at 100 degrees per second
    ExpectColor(spr.color, kC2, 0.01f);
    Seconds(1.8);
    ExpectColor(spr.color, kC1, 0.01f);
    blink.Stop();
    ExpectColor(spr.color, kRest);
    Seconds(1);
    ExpectColor(spr.color, kRest);
}

TEST_F(Blinker, CountedBlinksStopAtTheirEndBackAtRestAndSwitchTheEndObjectOn) {
    blink.i_disableBlinkCounter = 2;
    blink.m_Enable_Obj_At_End = &endObj;
    blink.b_disableBlink_Obj = true;
    blink.Play();
    // One blink lasts 3.6 s, so two end at 7.2 s: still running at 7.1, finished at 7.25.
    Seconds(7.1);
    EXPECT_TRUE(blink.m_enabled);
    EXPECT_FALSE(endObj.ActiveSelf());
    Seconds(0.15);
    EXPECT_FALSE(blink.m_enabled);
    ExpectColor(spr.color, kRest);
    EXPECT_TRUE(endObj.ActiveSelf());
    EXPECT_FALSE(obj.ActiveSelf());
}

TEST_F(Blinker, TimersHideTheSpriteOrSwitchOffAndAReplayRestartsThem) {
    blink.f_disableSpriteAfter = 1;
    blink.f_disableAfter = 2;
    blink.Play();
    Seconds(0.5);
    blink.Play();  // shown again: the old schedule no longer applies
    // This reaches 1.25 s after the first Play, when the old 1 s timer would have hidden the
    // sprite, but only 0.75 s after the second. The later waits reach 1.05 s and 2.05 s from the
    // second Play.
    Seconds(0.75);
    EXPECT_TRUE(spr.Enabled());
    Seconds(0.3);
    EXPECT_FALSE(spr.Enabled());
    EXPECT_TRUE(obj.ActiveSelf());
    Seconds(1.0);
    EXPECT_FALSE(obj.ActiveSelf());
    obj.SetActive(true);
    blink.Play();
    EXPECT_TRUE(spr.Enabled());
}

class Blinkers : public HeadlessTest {};

TEST_F(Blinkers, SeveralSpritesBlinkInStepWithTheFirstOnesRestColour) {
    engine::GameObject& o = Make("hints");
    std::vector<engine::SpriteRenderer*> rs;
    for (int i = 0; i < 3; ++i) {
        auto& r = Make(("s" + std::to_string(i)).c_str(), &o).AddComponent<engine::SpriteRenderer>();
        // Red differs per sprite, 0, 0.1 and 0.2, so it shows after Stop that the others take the
        // first one's rest colour, not their own.
        r.color = engine::Color(0.1f * i, 0.5f, 0.5f, 1);
        rs.push_back(&r);
    }
    auto& b = o.AddComponent<SinColorBlinkers>();
    b.m_render = rs;
    b.m_Color1 = kC1;
    b.m_Color2 = kC2;
    b.Init();
    b.Play();
    Seconds(1);
    for (auto* r : rs) ExpectColor(r->color, rs[0]->color);
    b.Stop();
    for (auto* r : rs) ExpectColor(r->color, engine::Color(0, 0.5f, 0.5f, 1));
}

class AlphaPulse : public HeadlessTest {
protected:
    engine::GameObject& obj = Make("glow");
    engine::SpriteRenderer& spr = obj.AddComponent<engine::SpriteRenderer>();
    SinAlphaColor& pulse = obj.AddComponent<SinAlphaColor>();
    void SetUp() override {
        spr.color = engine::Color(0.2f, 0.4f, 0.6f, 1);
        pulse.Init();
    }
};

TEST_F(AlphaPulse, SwingsBetweenItsAlphaBoundsOnceASecondKeepingTheColour) {
    EXPECT_EQ(pulse.m_render, &spr);
    pulse.Play();
    float lo = 1, hi = 0;
    // Two seconds of frames cover two full swings, so both bounds are met. The rest alpha of 1
    // lies outside the swing and comes back with Stop.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lo = std::min(lo, spr.color.a);
        hi = std::max(hi, spr.color.a);
        ASSERT_NEAR(spr.color.r, 0.2f, 1e-6);
    }
    EXPECT_NEAR(lo, 0.25f, 0.01f);
    EXPECT_NEAR(hi, 0.5f, 0.01f);
    pulse.Stop();
    EXPECT_FLOAT_EQ(spr.color.a, 1);
}

TEST_F(AlphaPulse, StopAfterTimeKeepsTheAlphaOfThatMoment) {
    pulse.f_StopAfterTime = 1;
    pulse.Play();
    Seconds(1.0 - 1.0 / 60);
    const float before = spr.color.a;
    Frames(1);  // the timer ends in the routine pass, before this frame's pulse
    Seconds(1);
    EXPECT_FALSE(pulse.m_enabled);
    EXPECT_NEAR(spr.color.a, before, 0.02f);
    EXPECT_GT(spr.color.a, 0.2f);
    // Stop would have put the rest alpha of 1 back; running out of time does not.
    EXPECT_LT(spr.color.a, 1.0f);
}

TEST_F(AlphaPulse, AutoplayTimersAndFadeDisable) {
    pulse.b_Autoplay = true;
    pulse.f_disableSpriteAfterTime = 0.5f;
    pulse.Init_AtStart();
    EXPECT_TRUE(pulse.m_enabled);
    Seconds(0.6);
    EXPECT_FALSE(spr.Enabled());

    pulse.Play();
    EXPECT_TRUE(spr.Enabled());
    pulse.FadeDisable();
    EXPECT_FALSE(pulse.m_enabled);
    // The pulse is over at once, but the object stays on for the fade and is off by the time alpha
    // has reached 0.
    Frames(3);
    EXPECT_TRUE(obj.ActiveSelf());
    EXPECT_LT(spr.color.a, 1.0f);
    Seconds(0.1);
    EXPECT_FALSE(obj.ActiveSelf());
    EXPECT_FLOAT_EQ(spr.color.a, 0);
}

// ------------------------------------------------------------- homing flight

struct Catcher : GameObj_Base {
    ENGINE_CLASS(Catcher, GameObj_Base)
public:
    // Kept apart because the mover has two fields for its listeners, both set to this object: one
    // arrival must give one Touched and one Complite carrying the launched value.
    int touched = 0;
    std::vector<int> coins;
    void Touched() override { ++touched; }
    void Complite(int v) override { coins.push_back(v); }
};

// Hosts the flight routine. The coin is switched off until its delay has passed, so the routine is
// started on an object that stays active.
struct Launcher : engine::Component {};

class Flight : public HeadlessTest {
protected:
    engine::GameObject& findObj = Make("find");
    Find& find = findObj.AddComponent<Find>();
    engine::GameObject& launcherObj = Make("launcher");
    Launcher& launcher = launcherObj.AddComponent<Launcher>();
    engine::GameObject& target = Make("target");
    Catcher& catcher = target.AddComponent<Catcher>();
    engine::GameObject& coin = Make("coin");
    engine::SpriteRenderer& spr = coin.AddComponent<engine::SpriteRenderer>();
    MovePosToPoint& mover = coin.AddComponent<MovePosToPoint>();

    void SetUp() override {
        find.Init();
        // Offsets of 3 and 4 put the target 5 units away in the plane. Its depth of 5 differs from
        // the launch z of -1, which the coin must keep in flight.
        target.transform().SetPosition({3, 4, 5});
        mover.m_SpriteRender = &spr;
        mover.m_TouchGameObj_at_end = &catcher;
        mover.m_GameObj_Complite = &catcher;
        mover.b_AutoDisable = true;
        mover.f_Move_force = 5;
        mover.Init();
        coin.SetActive(false);
    }
    void TearDown() override { Find::Reset(); }
    void Launch(bool visible, float delay) {
        launcher.StartRoutine(mover.IPlay(visible, {0, 0, -1}, &target.transform(), 7, delay, ESound{}),
                              "fly");
    }
};

TEST_F(Flight, WaitsItsDelayThenHomesInAtTheStartDepthAndReportsOnArrival) {
    Launch(false, 0.5f);
    EXPECT_TRUE(mover.b_Busy);
    EXPECT_FALSE(coin.ActiveSelf());
    Seconds(0.5);
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_FALSE(spr.Enabled());
    EXPECT_EQ(coin.transform().Position(), engine::Vec3(0, 0, -1));
    Seconds(0.5);
    EXPECT_TRUE(mover.Flying());
    EXPECT_FLOAT_EQ(coin.transform().Position().z, -1);
    Seconds(0.6);  // 5 units at 5 per second
    EXPECT_EQ(catcher.touched, 1);
    EXPECT_EQ(catcher.coins, (std::vector<int>{7}));
    EXPECT_FALSE(mover.b_Busy);
    EXPECT_FALSE(coin.ActiveSelf());
}

TEST_F(Flight, FastHomingDoesNotCircleTheTarget) {
    mover.f_Move_force = 40;  // two thirds of a unit a frame, far above the arrival radius
    Launch(true, 0);
    Seconds(0.5);
    // Five units take 0.125 s at this speed. Stepping over the target and turning back again and
    // again would leave the count at 0.
    EXPECT_EQ(catcher.touched, 1);
}

TEST_F(Flight, KickBendsThePathButStillArrivesAndSuspensionFreezesIt) {
    mover.b_RandomKick = true;
    mover.v_random_angle_range = {80, 90};
    mover.f_random_force = 4;
    Launch(true, 0);
    Frames(10);
    // A kick near 90 degrees can leave x close to zero or below it; the floor of 1e-3 in the check
    // keeps the division defined.
    const engine::Vec3 p = coin.transform().Position();
    // Turned well to the left of the straight line towards (3, 4).
    EXPECT_GT(p.y / std::max(p.x, 1e-3f), 4.0f / 3.0f);
    find.SuspendGame(0);
    Frames(2);
    const engine::Vec3 frozen = coin.transform().Position();
    Seconds(1);
    EXPECT_EQ(coin.transform().Position(), frozen);
    find.ResumeGame(0);
    Seconds(3);
    EXPECT_EQ(catcher.touched, 1);
}

}  // namespace
