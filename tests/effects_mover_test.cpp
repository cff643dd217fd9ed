/*
 * Checks effects that move a transform: travel between two points, a one-time hop, shaking about a
 * rest point and a band of drifting clouds. Points, offsets and anchors are assigned before Init;
 * a test then starts the effect, steps the headless world and compares positions. Where an effect
 * has a definite end the comparison is mostly exact, so the last step must land on the end point
 * and not on a fraction near it. A listener shows whether a move reported its end.
 */
#include <string>
#include <vector>

#include "effects/cloud_mass_mover.h"
#include "effects/local_move.h"
#include "effects/move_point_to_point.h"
#include "effects/obj_shaker.h"
#include "scene/scene_manager.h"
#include "tests/headless_fixture.h"

namespace {

struct Counter : GameObj_Base {
    ENGINE_CLASS(Counter, GameObj_Base)
public:
    int complite = 0, touched = 0;
    std::vector<int> values;
    void Complite() override { ++complite; }
    void Complite(int v) override { values.push_back(v); }
    void Touched() override { ++touched; }
};

class Movers : public HeadlessTest {
protected:
    engine::GameObject& p1 = Make("p1");
    engine::GameObject& p2 = Make("p2");
    engine::GameObject& listenerObj = Make("listener");
    Counter& listener = listenerObj.AddComponent<Counter>();
    engine::GameObject& obj = Make("walker");
    MovePointToPoint& mover = obj.AddComponent<MovePointToPoint>();

    void SetUp() override {
        p1.transform().SetPosition({-4, 0, 0});
        p2.transform().SetPosition({4, 1, -2});
        mover.m_Point1 = &p1.transform();
        mover.m_Point2 = &p2.transform();
        mover.m_script_at_end = &listener;
        mover.Init();
    }
    engine::Vec3 Pos() const { return obj.transform().Position(); }
};

TEST_F(Movers, PointToPointArrivesExactlyOnTimeAndReports) {
    mover.b_AutoDisable = true;
    mover.Play(true, false);
    EXPECT_EQ(Pos(), p1.transform().Position());
    Seconds(0.5);
    // Eight units in one second is 0.133 a frame, so the tolerance allows for being one frame off
    // the middle.
    EXPECT_NEAR(Pos().x, 0, 0.15f);
    EXPECT_EQ(listener.complite, 0);
    Seconds(0.5);
    EXPECT_EQ(Pos(), p2.transform().Position());
    EXPECT_EQ(listener.complite, 1);
    EXPECT_FALSE(obj.ActiveSelf());
}

TEST_F(Movers, PointToPointAtNearestZRunsEntirelyAtThatZ) {
    // The depths are 0 and -2 and the lower one is used, so x ends at point 1 while z does not
    // take that point's 0. Seventy frames run past the one-second move, which checks the landing
    // too.
    mover.b_nearestZ = true;
    mover.Play(false, false);  // from point 2 back to point 1
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        ASSERT_FLOAT_EQ(Pos().z, -2) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(Pos().x, -4);
    EXPECT_EQ(listener.complite, 1);
}

TEST_F(Movers, PointToPointCurvesBendTheMiddleNotTheEnds) {
    // Halfway the curve adds 10 * 0.1 = 1 to the straight line's 0.5. It is 0 at both ends, so the
    // end points are unchanged.
    mover.m_CurveY = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 10, 0, 0}, {1, 0, 0, 0}});
    mover.f_curveY_koef = 0.1f;
    mover.PlayY(true, true);
    Seconds(0.5);
    EXPECT_NEAR(Pos().y, 0.5f + 1, 0.05f);
    Seconds(0.6);
    EXPECT_EQ(Pos(), p2.transform().Position());
}

TEST_F(Movers, PointToPointOnAnInactiveObjectOnlyPlacesIt) {
    obj.SetActive(false);
    // With the object inactive, Play goes straight to the end point and reports nothing, and
    // switching the object on later does not start the move after all.
    mover.Play(false, false);
    EXPECT_EQ(Pos(), p1.transform().Position());
    obj.SetActive(true);
    Seconds(2);
    EXPECT_EQ(Pos(), p1.transform().Position());
    EXPECT_EQ(listener.complite, 0);
}

TEST_F(Movers, PointToPointNewMoveReplacesTheRunningOne) {
    mover.Play(true, false);
    Seconds(0.5);
    mover.Play(false, false);  // sent back while arriving
    // The second move has its own full second: the first would be over by now, this one is still
    // going. The replaced move never reports, so the count ends at 1.
    Seconds(0.6);
    EXPECT_TRUE(mover.IsMoving());
    Seconds(0.5);
    EXPECT_EQ(Pos(), p1.transform().Position());
    EXPECT_EQ(listener.complite, 1);
}

TEST_F(Movers, PointToPointStopAndSwitchOffLeaveItWhereItWas) {
    mover.Play(true, false);
    Seconds(0.3);
    mover.Stop();
    const engine::Vec3 at = Pos();
    Seconds(1);
    EXPECT_EQ(Pos(), at);
    mover.Play(true, false);
    Seconds(0.3);
    obj.SetActive(false);
    obj.SetActive(true);
    const engine::Vec3 at2 = Pos();
    Seconds(1);
    EXPECT_EQ(Pos(), at2);
    EXPECT_EQ(listener.complite, 0);
}

TEST_F(Movers, OneTimeHopLandsExactlyOnItsRestPoint) {
    engine::GameObject& house = Make("house");
    house.transform().SetLocalPosition({2, -1, 0});
    auto& hop = house.AddComponent<LocalMoveOneTime>();
    hop.m_move_curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    hop.m_Offset = {3, 0.5f, 0};
    hop.Init();
    hop.Play();
    Seconds(0.25);
    // At the middle of the 0.5 s hop: -1 + 1 * 0.5 = -0.5.
    EXPECT_NEAR(house.transform().LocalPosition().y, -0.5f, 0.02f);
    EXPECT_FLOAT_EQ(house.transform().LocalPosition().x, 2);  // x axis off by default
    Seconds(0.3);
    EXPECT_EQ(house.transform().LocalPosition(), engine::Vec3(2, -1, 0));
}

class Shaker : public HeadlessTest {
protected:
    engine::GameObject& house = Make("house");
    Obj_Shaker& shaker = house.AddComponent<Obj_Shaker>();
    void SetUp() override {
        house.transform().SetPosition({1, 2, 0});
        shaker.m_Offset = {0.2f, 0.1f, 0};
        shaker.i_TargetShakeCounter = 3;
        shaker.Init();
    }
    float Off() const { return (house.transform().Position() - engine::Vec3{1, 2, 0}).Magnitude(); }
};

TEST_F(Shaker, ShakesThreeTimesAndEndsExactlyAtRest) {
    shaker.Play();
    float maxOff = 0;
    // Three shakes of 0.25 s: still under way just before 0.75 s.
    for (int i = 0; i < 44; ++i) {
        Frames(1);
        maxOff = std::max(maxOff, Off());
    }
    EXPECT_TRUE(shaker.b_work);
    EXPECT_NEAR(maxOff, engine::Vec3(0.2f, 0.1f, 0).Magnitude(), 1e-4);
    Frames(4);
    EXPECT_FALSE(shaker.b_work);
    EXPECT_EQ(shaker.i_current_counter, 3);
    EXPECT_EQ(house.transform().Position(), engine::Vec3(1, 2, 0));
}

TEST_F(Shaker, StopMidShakeThenPlayStillReturnsToTheFirstRestPoint) {
    shaker.Play();
    Frames(4);
    shaker.Stop();
    EXPECT_GT(Off(), 0.01f);
    // Stop left the house displaced. Play must go back to the remembered rest point; taking the
    // present position as rest would shift the house a little on every restart.
    shaker.Play();
    shaker.Play();  // repeated touches do not walk it away
    Seconds(1);
    EXPECT_EQ(house.transform().Position(), engine::Vec3(1, 2, 0));
}

TEST_F(Shaker, LocalShakeUsesLocalCoordinates) {
    engine::GameObject& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    house.transform().SetParent(&parent.transform(), false);
    // Same numbers as the world position SetUp gave, so the rest point reads (1, 2, 0) either way,
    // though the world position is now (11, 2, 0).
    house.transform().SetLocalPosition({1, 2, 0});
    shaker.b_Local = true;
    shaker.Play();
    Seconds(1);
    EXPECT_EQ(house.transform().LocalPosition(), engine::Vec3(1, 2, 0));
}

class Clouds : public HeadlessTest {
protected:
    engine::GameObject& smObj = Make("scene_manager");
    Scene_Manager& sm = smObj.AddComponent<Scene_Manager>();
    engine::GameObject& left = Make("m_AnchorLeft");
    engine::GameObject& right = Make("m_AnchorRight");
    engine::GameObject& sky = Make("sky");
    Cloud_Mass_Mover& mover = sky.AddComponent<Cloud_Mass_Mover>();
    std::vector<engine::GameObject*> clouds;

    void SetUp() override {
        left.transform().SetPosition({-10, 0, 0});
        right.transform().SetPosition({10, 0, 0});
        sm.m_AnchorLeft = &left.transform();
        sm.m_AnchorRight = &right.transform();
        for (int i = 0; i < 3; ++i) {
            clouds.push_back(&Make(("cloud" + std::to_string(i)).c_str(), &sky));
            clouds.back()->transform().SetPosition({0, 3.0f + i, 1});
            mover.m_Clouds.push_back(&clouds.back()->transform());
        }
        mover.b_Autostart = true;
    }
    float X(int i) const { return clouds[static_cast<size_t>(i)]->transform().Position().x; }
};

TEST_F(Clouds, SpreadEvenlyAndWrapAtTheLines) {
    // The anchors were given to the scene manager and not to the mover, so this shared pointer
    // must lead to it before Init works out the lines.
    ASSERT_EQ(Scene_Manager::insta, &sm);
    mover.Init();
    EXPECT_FLOAT_EQ(mover.f_X_left, -11.5f);
    EXPECT_FLOAT_EQ(mover.f_X_right, 11.5f);
    mover.Init_AtStart();
    // The width of 23 is shared by three clouds, 7.667 apart: -11.5 + 7.667 = -3.833, then 3.833,
    // and the last on the right line itself, so its next step wraps to the left.
    EXPECT_NEAR(X(0), -3.8333f, 1e-3);
    EXPECT_NEAR(X(1), 3.8333f, 1e-3);
    EXPECT_NEAR(X(2), 11.5f, 1e-3);
    EXPECT_FLOAT_EQ(clouds[1]->transform().Position().y, 4);
    Frames(1);
    EXPECT_FLOAT_EQ(X(2), -11.5f);
    EXPECT_NEAR(X(0), -3.8333f + 1.0f / 60, 1e-3);

    mover.f_move_speed = {-2, 0, 0};
    mover.Init();
    mover.Init_AtStart();
    // At -2 a second one frame moves 0.033, from -11.49 to -11.523, just past the left line.
    clouds[0]->transform().SetPosition({-11.49f, 3, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(X(0), 11.5f);
    EXPECT_FLOAT_EQ(clouds[0]->transform().Position().z, 1);
}

TEST_F(Clouds, WithoutAutostartTheyWait) {
    mover.b_Autostart = false;
    mover.Init();
    mover.Init_AtStart();
    const float x = X(0);
    Seconds(1);
    EXPECT_EQ(X(0), x);
}

}  // namespace
