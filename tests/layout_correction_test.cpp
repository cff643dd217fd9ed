/*
 * Checks two separate things on a headless world: the x an object gets from xCorrection on screens
 * of different shapes, and the game frame time that Find derives from the engine's clock. The
 * position tests set the screen size and the start position first, then call Init by hand and read
 * the result straight away. The frame time tests step whole frames of 1/60 s and read Find's
 * static values after them. Those statics outlive a test, so the fixture resets them.
 */
#include <ostream>
#include <string>

#include "engine/render/camera.h"
#include "effects/find.h"
#include "input/x_correction.h"
#include "tests/headless_fixture.h"

namespace {

struct CorrectionCase {
    const char* name;
    int w, h;
    // When true, startX is scaled and the anchor has no effect: on 4:3 the factor is (1024/768) /
    // (1423/800) = 0.7496, so 3 becomes 2.2488. Wider screens keep x as it is.
    bool useAspectScale;
    xCorrection::EAnchor anchor;
    // Added for the upper anchors and ignored by the middle ones: on 2:1 upper left gives -10 -
    // 0.25 = -10.25, while middle left stays at -10 despite its 3.
    float offset;
    float startX;
    float expectX;
};

// The fallback main camera shows 5 world units above and below its centre, so
// the right edge lies at 5 x aspect: 6.6667 on 4:3, 10 on 2:1.
const CorrectionCase kCases[] = {
    {"aspect_4x3_pulls_in", 1024, 768, true, xCorrection::UpperLeft, 0, 3, 2.2488f},
    {"aspect_4x3_negative", 1024, 768, true, xCorrection::UpperLeft, 0, -6, -4.4976f},
    {"aspect_2x1_keeps", 1440, 720, true, xCorrection::UpperLeft, 0, 3, 3},
    {"aspect_design_keeps", 1423, 800, true, xCorrection::UpperLeft, 0, 3, 3},
    {"upper_right_4x3_adds_offset", 1024, 768, false, xCorrection::UpperRight, 0.5f, 0, 6.6667f + 0.5f},
    {"middle_right_4x3_ignores_offset", 1024, 768, false, xCorrection::MiddleRight, 0.5f, 0, 6.6667f},
    {"upper_left_2x1", 1440, 720, false, xCorrection::UpperLeft, -0.25f, 4, -10.25f},
    {"middle_left_2x1", 1440, 720, false, xCorrection::MiddleLeft, 3, 4, -10},
    {"upper_center_2x1", 1440, 720, false, xCorrection::UpperCenter, 1, 4, 1},
    {"middle_center_4x3", 1024, 768, false, xCorrection::MiddleCenter, 1, 4, 0},
    {"middle_right_2x1", 1440, 720, false, xCorrection::MiddleRight, 0, 0, 10},
    // An odd width: the centre column is a whole pixel left of the true middle.
    {"center_odd_width", 1441, 720, false, xCorrection::UpperCenter, 0, 4,
     (720.0f / 1441 * 2 - 1) * 5 * 1441 / 720},
    {"lower_left_does_nothing", 1024, 768, false, xCorrection::LowerLeft, 0.5f, 4, 4},
    {"lower_right_does_nothing", 1440, 720, false, xCorrection::LowerRight, 0.5f, -2, -2},
};

// gtest finds this by the argument's type, so it must stay in the namespace of CorrectionCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const CorrectionCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutCorrection : public HeadlessTest, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(LayoutCorrection, MovesOnlyXAndOnlyAsTheAnchorSays) {
    const CorrectionCase& c = GetParam();
    platform.SetScreenSize(c.w, c.h);
    for (bool active : {true, false}) {
        // Objects under an inactive section are corrected too: start-up reaches them.
        engine::GameObject& section = Make("section");
        engine::GameObject& o = Make("anchor", &section);
        // The section goes off before the component is added, so Init has to work on an object
        // that is inactive in the hierarchy.
        section.SetActive(active);
        // y and z are neither zero nor equal, so a correction that touched or swapped them would
        // show.
        o.transform().SetPosition({c.startX, 1.5f, -2});
        auto& x = o.AddComponent<xCorrection>();
        x.useAspectScale = c.useAspectScale;
        x.m_Anchor = c.anchor;
        x.f_offset = c.offset;
        x.Init();
        const engine::Vec3 p = o.transform().Position();
        // The tolerance covers the rounded 2.2488 but is finer than the odd-width shift of 5/720 =
        // 0.0069, which would otherwise pass as 0.
        EXPECT_NEAR(p.x, c.expectX, 1e-3) << (active ? "active" : "inactive");
        EXPECT_FLOAT_EQ(p.y, 1.5f);
        EXPECT_FLOAT_EQ(p.z, -2);
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutCorrection, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LayoutChild : public HeadlessTest {};

// The scale applies to world x: 3 x 0.7496 = 2.2488. Scaling the local 2 instead would give 1 +
// 1.4992 = 2.4992.
TEST_F(LayoutChild, CorrectionOfAChildKeepsItsParentOffset) {
    platform.SetScreenSize(1024, 768);
    engine::GameObject& parent = Make("parent");
    parent.transform().SetPosition({1, 0, 0});
    engine::GameObject& o = Make("child", &parent);
    o.transform().SetLocalPosition({2, 0, 0});  // world x 3
    auto& x = o.AddComponent<xCorrection>();
    x.Init();
    EXPECT_NEAR(o.transform().Position().x, 2.2488f, 1e-3);
    EXPECT_FLOAT_EQ(parent.transform().Position().x, 1);
}

TEST_F(LayoutChild, SnapsThroughTheMainCameraWhenThereIsOne) {
    platform.SetScreenSize(1024, 768);
    engine::GameObject& camObj = Make("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetPosition({1, 0, -10});
    // Half height 3 on 4:3 makes half width 4, so around x = 1 the edges lie at -3 and 5.
    camObj.AddComponent<engine::Camera>().orthographicSize = 3;
    engine::GameObject& o = Make("anchor");
    auto& x = o.AddComponent<xCorrection>();
    x.useAspectScale = false;
    x.m_Anchor = xCorrection::MiddleRight;
    x.Init();
    EXPECT_NEAR(o.transform().Position().x, 1 + 3 * 1024.0f / 768, 1e-4);
    x.m_Anchor = xCorrection::UpperLeft;
    x.f_offset = 0.5f;
    // A second Init starts from the camera again, not from the 5 the first one left: -3 + 0.5 =
    // -2.5.
    x.Init();
    EXPECT_NEAR(o.transform().Position().x, 1 - 4 + 0.5f, 1e-4);
}

// ----------------------------------------------------------------- Find

class GameFrameTime : public HeadlessTest {
protected:
    engine::GameObject& obj = Make("find");
    // Must stay below obj, since members are initialised in order of declaration.
    Find& find = obj.AddComponent<Find>();
    void SetUp() override { find.Init(); }
    void TearDown() override { Find::Reset(); }
};

TEST_F(GameFrameTime, EqualsTheEngineFrameTimeWhileRunning) {
    Frames(5);
    EXPECT_FLOAT_EQ(Find::dt, 1.0f / 60);
    EXPECT_FLOAT_EQ(Find::dts, 1.0f / 60);
    EXPECT_FLOAT_EQ(Find::dtf, world.time().fixedDeltaTime);
    // Engine time scale slows dt but not the real-time dts.
    world.time().timeScale = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(Find::dt, 0.5f / 60);
    EXPECT_FLOAT_EQ(Find::dts, 1.0f / 60);
}

TEST_F(GameFrameTime, SuspensionFadesOverOneRealSecondAndResumptionBringsItBack) {
    Frames(2);
    find.SuspendGame(1);
    const float full = 1.0f / 60;
    float prev = full;
    for (int i = 1; i <= 60; ++i) {
        // Halfway, at i = 30, dt is 1/120.
        Frames(1);
        // Linear: after i frames the multiplier is 1 - i/60.
        EXPECT_NEAR(Find::dt, full * (1 - i / 60.0f), 1e-5) << "frame " << i;
        EXPECT_LE(Find::dt, prev);
        prev = Find::dt;
    }
    Frames(2);  // the timer runs out a hair after one second
    EXPECT_EQ(Find::dt, 0.0f);
    EXPECT_EQ(Find::dtf, 0.0f);
    Frames(30);
    EXPECT_EQ(Find::dt, 0.0f);
    EXPECT_TRUE(Find::isGameSuspended);
    // The engine's own frame time is untouched.
    EXPECT_FLOAT_EQ(world.time().deltaTime, full);

    find.ResumeGame(1);
    Frames(30);
    EXPECT_NEAR(Find::dt, full * 0.5f, 1e-5);
    Frames(32);
    EXPECT_FLOAT_EQ(Find::dt, full);
    EXPECT_FALSE(Find::isGameSuspended);
}

// On scaled time, 30 frames would be 0.125 s and leave the multiplier at 0.875 instead of 0.5.
TEST_F(GameFrameTime, TheFadeRunsOnRealTimeWhateverTheEngineTimeScale) {
    world.time().timeScale = 0.25f;
    Frames(1);
    find.SuspendGame(1);
    Frames(30);
    EXPECT_NEAR(Find::dt, 0.25f / 60 * 0.5f, 1e-6);
    Frames(32);
    EXPECT_EQ(Find::dt, 0.0f);
}

TEST_F(GameFrameTime, ZeroLengthSuspensionStopsAtOnceWithoutNaN) {
    Frames(1);
    find.SuspendGame(0);
    Frames(1);
    // An exact comparison also catches NaN, which equals nothing, so a division by the zero length
    // would fail here.
    EXPECT_EQ(Find::dt, 0.0f);
    find.ResumeGame(0);
    Frames(1);
    EXPECT_FLOAT_EQ(Find::dt, 1.0f / 60);
}

TEST_F(GameFrameTime, InitStartsAFreshRunUnsuspended) {
    find.SuspendGame(0.1f);
    // The 0.1 s fade takes 6 frames, so 10 leave the game fully stopped before Init is called
    // again.
    Frames(10);
    ASSERT_EQ(Find::dt, 0.0f);
    find.Init();
    Frames(1);
    EXPECT_FLOAT_EQ(Find::dt, 1.0f / 60);
    EXPECT_FALSE(Find::isGameSuspended);
}

}  // namespace
