/*
 * Tests components that swing or turn a transform over time. One table runs the same check over
 * five of them, each reduced to a single sampled number: it must move, freeze under suspension
 * only if it follows game time, and stop once its object is off. Other tests pick speeds that put
 * the swing at a known phase, such as a quarter turn, and compare against worked-out values. Find
 * is set up first, as it does the suspending, and is reset after each test.
 */
#include <cmath>
#include <functional>
#include <string>

#include "effects/local_move.h"
#include "effects/scr_local_rotation.h"
#include "effects/sin_move.h"
#include "effects/sin_rotate.h"
#include "effects/find.h"
#include "tests/headless_fixture.h"

namespace {

class Oscillators : public HeadlessTest {
protected:
    engine::GameObject& findObj = Make("find");
    Find& find = findObj.AddComponent<Find>();
    void SetUp() override { find.Init(); }
    void TearDown() override { Find::Reset(); }
};

// What each oscillator changes, sampled as one number.
struct OscCase {
    const char* name;
    bool followsGameTime;  // freezes while the game is suspended
    std::function<void(engine::GameObject&)> setup;
    std::function<float(engine::GameObject&)> sample;
};

float PosY(engine::GameObject& o) {
    return o.transform().Position().y;
}
float PosX(engine::GameObject& o) {
    return o.transform().LocalPosition().x;
}
float RotZ(engine::GameObject& o) {
    return o.transform().LocalEulerZ();
}

const OscCase kOsc[] = {
    {"SinMove", false,
     [](engine::GameObject& o) {
         auto& c = o.AddComponent<SinMove>();
         c.ySpeed = 3;
         // Init alone sets this one going; the others below use Play, Rotation(true) or autostart
         // through Init_AtStart.
         c.Init();
     },
     PosY},
    {"SinMove_Forward", false,
     [](engine::GameObject& o) {
         auto& c = o.AddComponent<SinMove_Forward>();
         c.Init();
         c.ySpeed = 3;
         c.Play();
     },
     PosX},
    {"SinRotate", true,
     [](engine::GameObject& o) {
         auto& c = o.AddComponent<SinRotate>();
         c.zAmpl = 20;
         c.zSpeed = 0.05f;
         c.b_Autostart = true;
         c.Init();
         c.Init_AtStart();
     },
     RotZ},
    {"Local_move", false,
     [](engine::GameObject& o) {
         auto& c = o.AddComponent<Local_move>();
         c._Ampl = {1, 0, 0};
         c._Speed = 3;
         c.b_Autostart = true;
         c.Init();
         c.Init_AtStart();
     },
     PosX},
    {"scr_Local_Rotation", false,
     [](engine::GameObject& o) {
         auto& c = o.AddComponent<scr_Local_Rotation>();
         c.f_Angle = 2;
         c.Init();
         c.Rotation(true);
     },
     RotZ},
};

class OscillatorTable : public Oscillators, public ::testing::WithParamInterface<OscCase> {};

TEST_P(OscillatorTable, MovesAndOnlyGameTimeReadersFreezeWhenSuspended) {
    const OscCase& c = GetParam();
    engine::GameObject& o = Make(c.name);
    c.setup(o);
    const float start = c.sample(o);
    Frames(10);
    const float moving = c.sample(o);
    // Without this a component that never started would pass the freeze check.
    EXPECT_GT(std::fabs(moving - start), 1e-3) << "does not move";

    find.SuspendGame(0);
    Frames(120);  // let the blend of SinRotate settle on its frozen target
    Frames(20);
    const float a = c.sample(o);
    Frames(10);
    const float b = c.sample(o);
    if (c.followsGameTime)
        EXPECT_NEAR(a, b, 0.05f) << "should freeze";
    else
        EXPECT_GT(std::fabs(a - b), 1e-3) << "should keep moving on the engine's time";

    // Switched off, nothing runs.
    o.SetActive(false);
    const float off = c.sample(o);
    // Resuming removes the suspension as a reason for stillness, so only the inactive object can
    // be holding the value.
    find.ResumeGame(0);
    Frames(10);
    EXPECT_EQ(c.sample(o), off);
}

// The table names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, OscillatorTable, ::testing::ValuesIn(kOsc),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Oscillators, SinMoveBobsAboutItsStartAndKeepsItsZ) {
    engine::GameObject& o = Make("buoy");
    o.transform().SetPosition({1, 2, 3});
    auto& s = o.AddComponent<SinMove>();
    s.yAmpl = 0.5f;
    s.ySpeed = engine::mathf::kPi;  // a full bob in two seconds
    s.Init();
    o.transform().SetPosition({1, 2, -7});  // moved in z meanwhile
    // pi * 0.5 is a quarter turn, where the sine is 1: 2 + 0.5 = 2.5. The z goes back to the 3
    // seen by Init, so a depth change from outside is overwritten until Play is called again.
    Seconds(0.5);
    EXPECT_NEAR(o.transform().Position().y, 2.5f, 1e-4);
    EXPECT_FLOAT_EQ(o.transform().Position().z, 3);
    EXPECT_FLOAT_EQ(o.transform().Position().x, 1);
    s.Stop();
    Seconds(0.5);
    EXPECT_NEAR(o.transform().Position().y, 2.5f, 1e-4);
    o.transform().SetPosition({1, 2, -7});
    s.Play();  // takes the present z, restarts the phase
    // Half a turn from a phase of 0 brings y back to 2. Had the phase carried on from the quarter
    // turn, it would be at 1.5.
    Seconds(1);
    EXPECT_NEAR(o.transform().Position().y, 2, 1e-4);
    EXPECT_FLOAT_EQ(o.transform().Position().z, -7);
}

TEST_F(Oscillators, AcceleratorBurstRampsHoldsAndReturnsAndEntryRestores) {
    engine::GameObject& house = Make("house");
    auto& rot = house.AddComponent<SinRotate>();
    rot.zAmpl = 2;
    rot.zSpeed = 0.1f;
    rot.Init();
    auto& acc = house.AddComponent<SinRotateAccelerator>();
    acc.m_SinRotate = &rot;
    acc.Init();
    // x holds the normal value and y the peak, here five times as much: 2 to 10, and 0.1 to 0.5.
    EXPECT_EQ(acc.v_Ampl, engine::Vec2(2, 10));
    EXPECT_FLOAT_EQ(acc.v_Speed.y, 0.5f);

    acc.Play();
    Frames(6);  // 0.1 s: halfway up
    EXPECT_NEAR(rot.zAmpl, 6, 0.01f);
    Seconds(1);
    EXPECT_FLOAT_EQ(rot.zAmpl, 10);
    EXPECT_FLOAT_EQ(rot.zSpeed, 0.5f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(rot.zAmpl, 2);
    EXPECT_FLOAT_EQ(rot.zSpeed, 0.1f);

    // A burst cut off by leaving the section: the next entry restores the scene values.
    acc.Play();
    Seconds(0.5);
    house.SetActive(false);
    EXPECT_FLOAT_EQ(rot.zAmpl, 10);
    house.SetActive(true);
    // Switching off leaves the boosted values in place; the entry call on the rotation itself puts
    // them back.
    rot.Init_AtStart();
    EXPECT_FLOAT_EQ(rot.zAmpl, 2);
    EXPECT_FLOAT_EQ(rot.zSpeed, 0.1f);
}

TEST_F(Oscillators, SinRotatePhaseFromOffsetRangeAndRandomAngle) {
    world.random().Seed(7);
    engine::GameObject& a = Make("leaf");
    a.transform().SetLocalEulerZ(30);
    auto& r = a.AddComponent<SinRotate>();
    r.m_Offset = {10, 20, 0};
    r.zAmpl = 5;
    r.Init();
    EXPECT_GE(r.zAngle, 10);
    EXPECT_LE(r.zAngle, 20);
    EXPECT_EQ(r.zAngle, std::round(r.zAngle));
    EXPECT_NEAR(r.startRot.z, 30, 1e-3);

    engine::GameObject& b = Make("rod");
    auto& q = b.AddComponent<SinRotate>();
    q.b_Random_Angle = true;
    q.zAmpl = 5;
    q.Init();
    EXPECT_EQ(q.zAngle, q.f_rnd_angle);
    q.zAngle = 0;
    q.Init_AtStart();  // back to the same phase, applied at once
    EXPECT_EQ(q.zAngle, q.f_rnd_angle);
    // DeltaAngle turns the 0 to 360 reading into a signed angle; a swing of -3 would otherwise
    // read as 357.
    EXPECT_NEAR(engine::mathf::DeltaAngle(0, b.transform().LocalEulerZ()), std::sin(q.f_rnd_angle) * 5, 1e-3);
    EXPECT_FALSE(q.m_enabled);  // no autostart
}

TEST_F(Oscillators, LocalMoveSwingsAboutItsInitPositionUnlessToldOtherwise) {
    engine::GameObject& bug = Make("bug");
    bug.transform().SetLocalPosition({1, 1, 0.5f});
    auto& m = bug.AddComponent<Local_move>();
    m._Ampl = {0, 2, 0};
    m._Speed = engine::mathf::kPi;
    m.Init();
    bug.transform().SetLocalPosition({5, 5, 0.5f});
    m.Spawn(engine::Vec2{5, 5});  // b_OnlyStartPosition: the centre stays (1, 1)
    // A quarter turn again: y is 1 + 2 = 3 about the centre from Init, although the object was
    // moved to (5, 5) and spawned there.
    Seconds(0.5);
    EXPECT_NEAR(bug.transform().LocalPosition().y, 3, 1e-3);
    EXPECT_NEAR(bug.transform().LocalPosition().x, 1, 1e-3);
    m.Stop();
    m.b_OnlyStartPosition = false;
    // Puts the phase back to 0, so half a second again ends at the peak, now about the spawn
    // point: 0 + 2 = 2.
    m._angle = 0;
    m.Spawn(engine::Vec2{-2, 0});
    Seconds(0.5);
    EXPECT_NEAR(bug.transform().LocalPosition().x, -2, 1e-3);
    EXPECT_NEAR(bug.transform().LocalPosition().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(bug.transform().LocalPosition().z, 0.5f);
}

TEST_F(Oscillators, RotationByDistanceFollowsX) {
    engine::GameObject& bale = Make("bale");
    auto& r = bale.AddComponent<scr_Rotation_by_Distance>();
    r.Init();
    r.m_Offset = {0, 0, -90};
    r.f_Zero_X_pos = 1;
    r.Rotation(true);
    bale.transform().SetPosition({2, 0, 0});
    // One unit past the zero position times -90 gives -90 degrees, which reads as 270.
    Frames(1);
    EXPECT_NEAR(bale.transform().EulerZ(), 270, 1e-3);
}

}  // namespace
