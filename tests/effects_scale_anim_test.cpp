/*
 * Drives a scale pulse, a sprite frame animation and a timed switch-off through a set number of
 * frames, then checks scale, active state and the calls that reach recording listeners. ScalePulse
 * connects one TimeScale to two Listener components, one per report, so the two kinds of end are
 * counted apart; a recording manager later captures the variant that carries a string and a flag.
 * FrameAnimation builds four child objects and reads back which one is active. Init comes before
 * the play call in both groups, and Find's static state is reset after each animation test.
 */
#include <string>
#include <vector>

#include "effects/obj_disabler_by_time.h"
#include "effects/sprite_obj_animation.h"
#include "effects/time_scale.h"
#include "engine/render/sprite_renderer.h"
#include "effects/find.h"
#include "tests/headless_fixture.h"

namespace {

// Counts calls arriving by two routes: Complite is a virtual override reached through a pointer,
// while OnLast is found by the name registered in RegisterMethods, so that string must match the
// one given to AddCBFunc.
struct Listener : GameObj_Base {
    ENGINE_CLASS(Listener, GameObj_Base)
public:
    int complite = 0;
    int lastFrameCalls = 0;
    static void RegisterMethods(engine::MethodBuilder<Listener>& m) { m.Method("OnLast", &Listener::OnLast); }
    void Complite() override { ++complite; }
    void OnLast() { ++lastFrameCalls; }
};

class ScalePulse : public HeadlessTest {
protected:
    // Members initialise in declaration order, so each object must stay above the components added
    // to it.
    engine::GameObject& obj = Make("bubble");
    TimeScale& ts = obj.AddComponent<TimeScale>();
    engine::GameObject& other = Make("listener");
    Listener& at_end = other.AddComponent<Listener>();
    Listener& at_start = other.AddComponent<Listener>();

    void SetUp() override {
        // The z base differs from x and y, so a factor applied to one shared base would show up in
        // the checks.
        obj.transform().SetLocalScale({2, 2, 1});
        // m_curve rises from 0 to 1 and serves the opening pass; m_curve2 falls from 1 to 0 and
        // serves StartScale(false). The scale is the base times the curve value.
        ts.m_curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        ts.m_curve2 = engine::AnimationCurve::Linear(0, 1, 1, 0);
        ts.m_GameObj_at_end = &at_end;
        ts.m_GameObj_at_start = &at_start;
        ts.Init();
    }
    // 0.25 s at 60 fps: the pass ends on the 15th frame.
    void OnePass() { Frames(15); }
};

TEST_F(ScalePulse, ClosingPassReportsItsEndAndSwitchesTheObjectOff) {
    ts.m_AutoDisable = true;
    ts.StartScale(false);
    EXPECT_FLOAT_EQ(obj.transform().LocalScale().x, 2);  // curve2(0) = 1 at once
    // 7 of 15 frames leave a factor of about 1 - 7/15 = 0.53, so x is near 2 * 0.53 = 1.07. The
    // wide bounds tolerate a frame of difference.
    Frames(7);
    EXPECT_TRUE(obj.ActiveSelf());
    const engine::Vec3 mid = obj.transform().LocalScale();
    EXPECT_GT(mid.x, 0.5f);
    EXPECT_LT(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.z, 1 * (mid.x / 2));  // z follows from its own base of 1
    // Frame 14 is still active and frame 15 is not, which pins the switch-off to the frame where
    // the pass ends.
    Frames(7);
    EXPECT_TRUE(obj.ActiveSelf());
    Frames(1);
    EXPECT_FALSE(obj.ActiveSelf());
    EXPECT_EQ(obj.transform().LocalScale(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(at_end.complite, 1);
    EXPECT_TRUE(ts.b_send);
    EXPECT_EQ(at_start.complite, 0);
}

TEST_F(ScalePulse, OpeningPassIsSilentUnlessAskedAndTellsTheStartListener) {
    ts.StartScale();
    OnePass();
    EXPECT_EQ(obj.transform().LocalScale(), engine::Vec3(2, 2, 1));
    EXPECT_EQ(at_end.complite, 0);    // only closing passes report by default
    EXPECT_EQ(at_start.complite, 1);  // ended at factor exactly 1

    // With this flag cleared, an opening pass reports to the end listener too, yet the object
    // stays on because m_AutoDisable was not set.
    ts.b_use_only_at_Close = false;
    ts.StartScale();
    OnePass();
    EXPECT_EQ(at_end.complite, 1);
    EXPECT_TRUE(obj.ActiveSelf());
}

// Each looped pass ends at factor 1 and so reports to the start listener. The object must survive
// passes one and two and go off only with the third.
TEST_F(ScalePulse, LoopCountStopsAfterThreePasses) {
    ts.m_Loop = true;
    ts.i_LoopCount_Stop = 3;
    ts.b_DisableAfterLoop = true;
    ts.Play();
    OnePass();
    OnePass();
    EXPECT_EQ(at_start.complite, 2);
    EXPECT_TRUE(obj.ActiveSelf());
    OnePass();
    EXPECT_EQ(at_start.complite, 3);
    EXPECT_EQ(ts.i_Loop_count, 3);
    EXPECT_FALSE(obj.ActiveSelf());
}

TEST_F(ScalePulse, AutoDisableKeepsTheObjectWhenTheCurveEndsAboveZero) {
    ts.m_AutoDisable = true;
    // The closing curve stops at 0.5, giving x = 2 * 0.5 = 1. Switching off depends on the scale
    // reaching zero, not merely on the pass being over.
    ts.m_curve2 = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    ts.StartScale(false);
    OnePass();
    // Extra frames past the end would expose a switch-off that came late.
    Frames(5);
    EXPECT_TRUE(obj.ActiveSelf());
    EXPECT_FLOAT_EQ(obj.transform().LocalScale().x, 1);
    EXPECT_EQ(at_end.complite, 0);  // neither closed nor a plain end
}

TEST_F(ScalePulse, StartSwitchesTheObjectOnButNotUnderAnInactiveParent) {
    // StartScale reactivates its own object and leaves one routine running. It cannot make the
    // child below active in the hierarchy, since the parent is off, so there no routine starts and
    // only the first curve value is applied.
    obj.SetActive(false);
    ts.StartScale();
    EXPECT_TRUE(obj.ActiveSelf());
    EXPECT_EQ(ts.RoutineCount(), 1);

    engine::GameObject& parent = Make("hidden");
    parent.SetActive(false);
    engine::GameObject& child = Make("c", &parent);
    auto& t2 = child.AddComponent<TimeScale>();
    t2.m_curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    t2.Init();
    t2.StartScale();
    EXPECT_EQ(t2.RoutineCount(), 0);
    EXPECT_EQ(child.transform().LocalScale(), engine::Vec3(0, 0, 0));  // set at once to c(0)
}

TEST_F(ScalePulse, StopImmediatelyLeavesTheScaleWhereItWas) {
    ts.StartScale();
    Frames(6);
    const engine::Vec3 s = obj.transform().LocalScale();
    ts.Stop_Immediately();
    // Only 9 frames of the pass were left, so 20 is enough for a routine that survived the stop to
    // change the scale or report its end.
    Frames(20);
    EXPECT_EQ(obj.transform().LocalScale(), s);
    EXPECT_EQ(at_start.complite, 0);
}

// ------------------------------------------------------ frame animation

class FrameAnimation : public HeadlessTest {
protected:
    engine::GameObject& findObj = Make("find");
    Find& find = findObj.AddComponent<Find>();
    engine::GameObject& obj = Make("bee");
    SpriteObjAnimation& anim = obj.AddComponent<SpriteObjAnimation>();
    engine::GameObject& other = Make("receiver");
    Listener& receiver = other.AddComponent<Listener>();
    std::vector<engine::GameObject*> frames;

    void SetUp() override {
        find.Init();
        C_Animation a;
        a.m_animName = EAnim::anim_Idle;
        a.m_FPS = 10;  // one frame per 6 engine frames
        for (int i = 0; i < 4; ++i) frames.push_back(&Make(("f" + std::to_string(i)).c_str(), &obj));
        // The animation is stored by push_back as a copy, so tests change it through A(), not
        // through the local a.
        a.m_Frames = frames;
        anim.m_animations.push_back(a);
        anim.m_autostartAnim = EAnim::anim_Idle;
        anim.AddCBFunc(&receiver, "OnLast");
    }
    // Find keeps static state, which would otherwise carry over into the next test.
    void TearDown() override { Find::Reset(); }
    C_Animation& A() { return anim.m_animations[0]; }
    // Returns the index of the active frame only when exactly one is active. Otherwise the result
    // is negative and tells the count: none gives -100, two give -102.
    int Shown() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i]->ActiveSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? shown : -100 - count;
    }
};

TEST_F(FrameAnimation, LoopingAnimationShowsExactlyOneFrameAndWraps) {
    A().m_Loop = true;
    anim.Init();
    EXPECT_EQ(Shown(), -100);  // Init switches every frame off
    anim.Init_AtStart();
    EXPECT_EQ(Shown(), 0);
    anim.PlayAnimation();
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        Frames(7);  // a little more than a frame delay each time: one step each
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
    // Frame 3 is reached at i = 2 and i = 6, hence two calls in ten steps.
    EXPECT_EQ(receiver.lastFrameCalls, 2);
    EXPECT_TRUE(anim.t_Delay.active);
}

TEST_F(FrameAnimation, NonLoopingAnimationHoldsItsLastFrame) {
    anim.Init();
    anim.PlayAnimation();
    // 120 frames are 2 s, far more than the 0.4 s four frames take, so a wrap or a second callback
    // would show.
    Frames(120);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(anim.t_Delay.active);
    EXPECT_TRUE(obj.ActiveSelf());
    EXPECT_EQ(receiver.lastFrameCalls, 1);
}

TEST_F(FrameAnimation, AutodisableSwitchesOffWhenItRunsOut) {
    anim.m_autodisable = true;
    anim.Init();
    anim.PlayAnimation();
    Frames(120);
    EXPECT_FALSE(obj.ActiveSelf());
}

TEST_F(FrameAnimation, LastFrameStopHaltsALoopOnItsLastFrame) {
    A().m_Loop = true;
    anim.Init();
    anim.PlayAnimation();
    // The request does not stop playback at once: the loop runs on from frame 0 and halts when it
    // reaches frame 3.
    anim.StopAnimationLastFrame();
    Frames(120);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(anim.t_Delay.active);
}

TEST_F(FrameAnimation, BackwardPlayStartsAtTheEndAndNeverCallsTheLastFrame) {
    A().m_Loop = true;
    anim.m_forward = false;
    anim.Init();
    anim.PlayAnimation();
    // Playing backward, the stop request has no effect and the callback stays silent, even though
    // the wrap from 0 passes through frame 3.
    anim.StopAnimationLastFrame();
    EXPECT_EQ(Shown(), 3);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        Frames(7);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 3, 2}));
    EXPECT_EQ(receiver.lastFrameCalls, 0);
    EXPECT_TRUE(anim.t_Delay.active);
}

TEST_F(FrameAnimation, PauseAndSuspensionHoldTheFrame) {
    A().m_Loop = true;
    anim.Init();
    anim.PlayAnimation();
    Frames(7);
    ASSERT_EQ(Shown(), 1);
    anim.Pause(true);
    Frames(60);
    EXPECT_EQ(Shown(), 1);
    anim.Pause(false);
    Frames(6);
    EXPECT_EQ(Shown(), 2);

    // Suspending the game holds the frame without a Pause call; 60 running frames would be several
    // steps.
    find.SuspendGame(0);
    Frames(60);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(FrameAnimation, SwitchingOffStopsTheTimerAndEntryResetsToTheFirstFrame) {
    A().m_Loop = true;
    anim.Init();
    anim.PlayAnimation();
    // Two steps in, the animation is away from frame 0, so the reset below is visible.
    Frames(14);
    obj.SetActive(false);
    EXPECT_FALSE(anim.t_Delay.active);
    obj.SetActive(true);
    anim.Init_AtStart();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(anim.m_state, SpriteObjAnimation::stop);
    Frames(30);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(FrameAnimation, ColourReachesEveryFrameSprite) {
    for (engine::GameObject* f : frames) f->AddComponent<engine::SpriteRenderer>();
    anim.Init();
    A().SetColor(engine::Color(1, 0, 0, 0.5f));
    for (engine::GameObject* f : frames)
        EXPECT_EQ(f->GetComponent<engine::SpriteRenderer>()->color, engine::Color(1, 0, 0, 0.5f));
    // The offset adds to the base rate: 10 + 10 = 20 frames per second, a delay of 1/20 = 0.05 s.
    A().ChangeFpsOffset(10);
    EXPECT_FLOAT_EQ(A().m_frame_delay, 0.05f);
}

TEST_F(FrameAnimation, UnknownAnimationDoesNothing) {
    anim.Init();
    // Only anim_Idle was added, so this lookup finds nothing and playback stays stopped.
    anim.PlayAnimation(EAnim::anim_Jump);
    EXPECT_EQ(anim.m_state, SpriteObjAnimation::stop);
    EXPECT_FALSE(anim.t_Delay.active);
}

// ------------------------------------------------------- timed switch-off

class TimedSwitchOff : public HeadlessTest {};

TEST_F(TimedSwitchOff, RestartsOnEachSwitchOnAndReturnsToItsParent) {
    engine::GameObject& pool = Make("pool");
    engine::GameObject& burst = Make("burst", &pool);
    // Switched off before the component is added, so the duration and parent are in place by the
    // first switch-on.
    burst.SetActive(false);
    auto& d = burst.AddComponent<Obj_Disabler_by_Time>();
    d.f_Time_Off = 1;
    d.m_parent = &pool.transform();
    engine::GameObject& elsewhere = Make("item");
    burst.transform().SetParent(&elsewhere.transform());
    burst.SetActive(true);
    Seconds(0.5);
    burst.SetActive(false);
    burst.SetActive(true);  // full countdown again
    // Without a restart, 0.5 + 0.9 = 1.4 s would already have passed the 1 s limit. Counted
    // afresh, 0.9 s is still short of it and 1.05 s is past it.
    Seconds(0.9);
    EXPECT_TRUE(burst.ActiveSelf());
    Seconds(0.15);
    EXPECT_FALSE(burst.ActiveSelf());
    EXPECT_EQ(burst.transform().Parent(), &pool.transform());
}

}  // namespace

#include "scene/game_manager.h"

namespace {

// Keeps each report in arrival order, so a test can check the count, the string and the flag.
struct ReportingManager : Game_Manager {
    ENGINE_CLASS(ReportingManager, Game_Manager)
public:
    std::vector<std::pair<std::string, bool>> reports;
    void Complite(std::string _string, bool _value) override { reports.emplace_back(_string, _value); }
};

TEST_F(ScalePulse, ManagerHearsTimeScaleWithWhetherThePassClosedTheObject) {
    engine::GameObject& mgrObj = Make("manager");
    auto& mgr = mgrObj.AddComponent<ReportingManager>();
    ts.m_GameManager_at_end = &mgr;
    ts.m_AutoDisable = true;
    ts.StartScale(false);
    OnePass();
    ASSERT_EQ(mgr.reports.size(), 1u);
    EXPECT_EQ(mgr.reports[0], (std::pair<std::string, bool>{"time_scale", true}));
    EXPECT_FALSE(obj.ActiveSelf());

    // A plain pulse with reports on every pass ends with closed = false.
    ts.m_AutoDisable = false;
    ts.b_use_only_at_Close = false;
    // Starting again also switches the object back on after the closing pass turned it off.
    ts.StartScale();
    OnePass();
    ASSERT_EQ(mgr.reports.size(), 2u);
    EXPECT_EQ(mgr.reports[1], (std::pair<std::string, bool>{"time_scale", false}));
    // The end listener is told alongside the manager, once for each of the two passes.
    EXPECT_EQ(at_end.complite, 2);
}

}  // namespace
