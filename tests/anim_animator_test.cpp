/*
 * Drives an Animator in a headless world frame by frame and checks its state machine, the motion
 * it lays over the transform and the sprites it swaps. Tests set triggers, step frames of a
 * sixtieth of a second, then read the state or the pose. Order matters: a trigger acts on the next
 * frame, and the frame that enters a state leaves its clock at 0, so many frame counts are one
 * more than the duration suggests. Pose tests compare with the base that the test or another
 * component last wrote, once the motion is off.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "tests/headless_fixture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::Motion;
using engine::Quat;
using engine::Vec3;
using V = std::vector<std::string>;

// Moves its object to an absolute place every frame, as a mover does.
struct Placer : engine::Component {
    // Where Update puts the object; the test changes it before stepping each frame.
    Vec3 at{};
    // When false the transform is left alone, so what the animator restores can be seen.
    bool on = true;
    void Update() override {
        if (on) transform().SetLocalPosition(at);
    }
};

// Builds the graph that tests use unless they set their own. No entry is named, and the tests find
// idle, the first state added, as the entry. Once in sad, only the any-state transition to happy
// leads out.
std::shared_ptr<AnimatorController> Character() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle").With(Motion::Bob(0.1f, 1.0f));
    c->AddState("walk").With(Motion::Hop(0.2f, 0.4f)).With(Motion::Tilt(5, 0.8f));
    c->AddState("sad").With(Motion::Squash(0.05f, 2.0f));
    // Two cycles of 0.25 s give the state its length, which the exit transition below waits for.
    c->AddState("happy").With(Motion::Hop(0.3f, 0.25f, 2));  // plays 0.5 s
    c->AddTransition("idle", "walk", "_walk");
    c->AddTransition("walk", "idle", "_idleHappy");
    c->AddTransition("idle", "sad", "_idleSad");
    c->AddAnyStateTransition("happy", "_happy");
    // Needs no trigger: happy returns to idle by itself when its hops are done.
    c->AddExitTransition("happy", "idle");
    return c;
}

// Gives each test one object with an animator already running the Character graph. Members are
// initialised in declaration order and anim is built from obj, so obj must stay first.
class AnimatorTest : public HeadlessTest {
protected:
    engine::GameObject& obj = Make("rabbit");
    Animator& anim = obj.AddComponent<Animator>();
    void SetUp() override { anim.SetController(Character()); }
    std::string State() const { return std::string(anim.CurrentStateName()); }
};

TEST_F(AnimatorTest, StartsAtEntryAndATriggerIsConsumedByItsTransition) {
    EXPECT_EQ(State(), "idle");
    anim.SetTrigger("_walk");
    EXPECT_TRUE(anim.IsTriggerSet("_walk"));
    EXPECT_EQ(State(), "idle");  // the step comes with the frame
    Frames(1);
    EXPECT_EQ(State(), "walk");
    EXPECT_FALSE(anim.IsTriggerSet("_walk"));
    // The trigger is used up and _idleHappy is not set, so walk has nothing to leave on.
    Frames(5);
    EXPECT_EQ(State(), "walk");
}

TEST_F(AnimatorTest, ATriggerNoTransitionTakesStaysSetUntilOneCan) {
    anim.SetTrigger("_idleHappy");  // only walk leaves on it
    Frames(10);
    EXPECT_EQ(State(), "idle");
    EXPECT_TRUE(anim.IsTriggerSet("_idleHappy"));
    // Both triggers are now set, yet it takes two frames to use them: the first goes from idle to
    // walk, the second from walk back to idle.
    anim.SetTrigger("_walk");
    Frames(1);
    EXPECT_EQ(State(), "walk");
    Frames(1);  // the waiting trigger now has its transition
    EXPECT_EQ(State(), "idle");
    EXPECT_FALSE(anim.IsTriggerSet("_idleHappy"));
}

TEST_F(AnimatorTest, OneTransitionPerFrameAndAnyStateComesFirst) {
    // Both triggers could move idle on the same frame. _walk is set first, so the result shows
    // that the order of setting does not decide.
    anim.SetTrigger("_walk");
    anim.SetTrigger("_happy");
    Frames(1);
    EXPECT_EQ(State(), "happy");
    EXPECT_TRUE(anim.IsTriggerSet("_walk"));  // not consumed: idle -> walk was not taken
    // happy plays its 0.5 s, then the exit transition returns to idle, then _walk fires.
    Frames(29);
    // The entry frame left the clock at 0, so 29 frames make 29/60, about 0.483 s, just short of
    // 0.5. The thirtieth reaches it.
    EXPECT_EQ(State(), "happy");
    Frames(1);
    EXPECT_EQ(State(), "idle");
    Frames(1);
    EXPECT_EQ(State(), "walk");
}

TEST_F(AnimatorTest, AnyStateRestartsItsOwnStateUnlessToldNotTo) {
    anim.SetTrigger("_happy");
    Frames(20);
    // The first of the 20 frames enters happy at time 0; the other 19 advance its clock.
    EXPECT_NEAR(anim.StateTime(), 19.0 / 60, 1e-6);
    anim.SetTrigger("_happy");
    Frames(1);
    EXPECT_EQ(State(), "happy");
    // The state name is the same before and after a restart, so only the clock falling from 19/60
    // to 0 reveals it.
    EXPECT_DOUBLE_EQ(anim.StateTime(), 0);

    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle");
    c->AddState("happy").Duration(10);
    // The transition is returned by reference, so the flag can be changed after the graph already
    // holds it.
    c->AddAnyStateTransition("happy", "_happy").canTransitionToSelf = false;
    anim.SetController(c);
    anim.SetTrigger("_happy");
    Frames(3);
    anim.SetTrigger("_happy");
    Frames(1);
    // Three frames leave the clock at 2/60, and the frame that refuses the trigger adds one more.
    // A restart would have given 0.
    EXPECT_NEAR(anim.StateTime(), 3.0 / 60, 1e-6);
    EXPECT_TRUE(anim.IsTriggerSet("_happy"));  // nothing could take it
}

TEST_F(AnimatorTest, ExitTimeTransitionWithATriggerWaitsForBoth) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("wind").Duration(0.5f);
    c->AddState("throw");
    auto& t = c->AddTransition("wind", "throw", "_go");
    t.hasExitTime = true;
    // Exit time is a fraction of the state's length: 1 means the whole 0.5 s, not one second.
    t.exitTime = 1;
    anim.SetController(c);
    anim.SetTrigger("_go");
    // SetController enters wind without using a frame, so all 29 frames count: 29/60 is about
    // 0.483 s. The trigger has been set all along and must wait for the thirtieth.
    Frames(29);
    EXPECT_EQ(State(), "wind");
    Frames(1);
    EXPECT_EQ(State(), "throw");
    EXPECT_FALSE(anim.IsTriggerSet("_go"));
}

TEST_F(AnimatorTest, SpeedScalesTheStateClock) {
    anim.speed = 2;
    anim.SetTrigger("_happy");
    // This frame only enters happy. The next 15 each add 2/60 s, which makes exactly 0.5.
    Frames(1);
    Frames(15);  // 0.25 s at double speed is the whole 0.5 s cheer
    EXPECT_EQ(State(), "idle");
    world.time().timeScale = 0;
    anim.SetTrigger("_walk");
    Frames(5);
    EXPECT_EQ(State(), "walk");  // triggers still work with the clock held
    EXPECT_DOUBLE_EQ(anim.StateTime(), 0);
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    anim.SetTrigger("_walk");
    anim.ResetTrigger("_walk");
    anim.ResetTrigger("_never_set");
    // Had the trigger survived the reset, the first of these frames would have gone to walk.
    Frames(3);
    EXPECT_EQ(State(), "idle");
    EXPECT_FALSE(anim.IsTriggerSet("_walk"));
}

TEST_F(AnimatorTest, RebindReturnsToEntryClearsTriggersAndRestoresThePose) {
    // A pose away from the origin, so that restoring it cannot be confused with resetting to zero.
    obj.transform().SetLocalPosition({2, 3, 1});
    anim.SetTrigger("_walk");
    Frames(10);
    ASSERT_EQ(State(), "walk");
    // Without this guard the pose check after Rebind would pass even if the walk had never moved
    // the object.
    ASSERT_NE(obj.transform().LocalPosition(), Vec3(2, 3, 1));
    anim.SetTrigger("_idleHappy");
    // No transition in the graph uses this name, yet it is held like the others and Rebind must
    // clear it too.
    anim.SetTrigger("_nothing");
    // Everything below is checked with no frame in between, so Rebind has to do its work at once.
    anim.Rebind();
    EXPECT_EQ(State(), "idle");
    EXPECT_FALSE(anim.IsTriggerSet("_idleHappy"));
    EXPECT_FALSE(anim.IsTriggerSet("_nothing"));
    EXPECT_EQ(obj.transform().LocalPosition(), Vec3(2, 3, 1));
    EXPECT_EQ(obj.transform().LocalRotation(), Quat());
    EXPECT_TRUE(anim.IsPlaying());
}

TEST_F(AnimatorTest, StopPlaybackTakesTheMotionOffUntilTheNextTransition) {
    obj.transform().SetLocalPosition({1, 1, 0});
    // Even idle moves the object: it bobs by 0.1 with a 1 s period, and ten frames bring it well
    // off the pose.
    Frames(10);
    ASSERT_NE(obj.transform().LocalPosition(), Vec3(1, 1, 0));
    anim.StopPlayback();
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_EQ(obj.transform().LocalPosition(), Vec3(1, 1, 0));
    // Stopping holds the state clock as well as the motion, so ten more frames must leave this
    // value unchanged.
    const double held = anim.StateTime();
    Frames(10);
    EXPECT_EQ(obj.transform().LocalPosition(), Vec3(1, 1, 0));
    EXPECT_DOUBLE_EQ(anim.StateTime(), held);
    // Stop, then a trigger at once: the screen code's "stop playback, set _collect".
    anim.SetTrigger("_walk");
    // The first frame enters walk with its clock at 0; the second gives the hop time to lift the
    // object.
    Frames(2);
    EXPECT_EQ(State(), "walk");
    EXPECT_TRUE(anim.IsPlaying());
    EXPECT_NE(obj.transform().LocalPosition(), Vec3(1, 1, 0));
}

TEST_F(AnimatorTest, HistoryRecordsSetsResetsAndConsumptionsWithTheirStatesAndTimes) {
    Frames(6);
    anim.SetTrigger("_walk");
    // Recorded although _sad was never set: the history logs the call, not a change of state.
    anim.ResetTrigger("_sad");
    Frames(1);
    anim.SetTrigger("_happy");
    Frames(1);
    const auto& h = anim.TriggerHistory();
    // In order: _walk set, _sad reset, _walk consumed, _happy set, _happy consumed.
    ASSERT_EQ(h.size(), 5u);
    using K = engine::TriggerEvent::Kind;
    EXPECT_EQ(h[0].kind, K::Set);
    EXPECT_EQ(h[0].trigger, "_walk");
    EXPECT_EQ(h[0].state, "idle");
    // Six frames of 1/60 s have passed when the trigger is set.
    EXPECT_NEAR(h[0].time, 0.1, 1e-6);
    EXPECT_EQ(h[1].kind, K::Reset);
    EXPECT_EQ(h[2].kind, K::Consumed);
    // A consumption is logged with the state it leads to, while a set carries the state that was
    // current when it was made.
    EXPECT_EQ(h[2].state, "walk");
    EXPECT_EQ(h[4].kind, K::Consumed);
    EXPECT_EQ(h[4].state, "happy");
    EXPECT_EQ(anim.TriggersSet(), (V{"_walk", "_happy"}));

    // The history already holds five events. Lowering the limit makes the next one trim it to the
    // newest two.
    anim.historyLimit = 2;
    anim.SetTrigger("_a");
    EXPECT_EQ(anim.TriggerHistory().size(), 2u);
    EXPECT_EQ(anim.TriggerHistory().back().trigger, "_a");
}

TEST_F(AnimatorTest, SwitchingTheObjectOffRestoresThePoseAndOnAgainStartsFresh) {
    obj.transform().SetLocalPosition({0, 2, 0});
    anim.SetTrigger("_walk");
    Frames(7);
    // Left pending on purpose, to show below that switching off and on drops it.
    anim.SetTrigger("_idleHappy");
    // The hop and tilt come off within this call; no frame runs before the pose is checked.
    obj.SetActive(false);
    EXPECT_EQ(obj.transform().LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(obj.transform().LocalRotation(), Quat());
    obj.SetActive(true);
    EXPECT_EQ(State(), "idle");
    EXPECT_FALSE(anim.IsTriggerSet("_idleHappy"));
}

TEST_F(AnimatorTest, BadControllerEntriesAreReportedAndNeverFire) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("a");
    c->AddTransition("a", "missing", "_x");
    // This one has a valid target but neither a trigger nor an exit time, so nothing could ever
    // set it off.
    c->AddTransition("a", "a", "");
    // An unknown entry is refused by the return value and the entry stays as it was, which the
    // state check further down confirms.
    EXPECT_FALSE(c->SetEntry("missing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("never fires"));
    anim.SetController(c);
    anim.SetTrigger("_x");
    Frames(3);
    EXPECT_EQ(State(), "a");
    EXPECT_FALSE(anim.Play("missing"));
    // Playing the state that is already current still counts as success.
    EXPECT_TRUE(anim.Play("a"));
}

// ---------------------------------------------------------------- pose

struct MotionCase {
    const char* name;
    Motion motion;
    // Google Test finds this through argument-dependent lookup and prints the name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }
};

// Runs its test once per motion in the list below, with the object and animator of AnimatorTest.
class MotionPose : public AnimatorTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(MotionPose, LeavingTheStateReturnsThePoseExactly) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("rest");
    c->AddState("move").With(GetParam().motion);
    c->AddTransition("rest", "move", "_go");
    c->AddTransition("move", "rest", "_stop");
    anim.SetController(c);
    // Position, rotation and scale all differ from their defaults, so whichever part a motion
    // touches has a distinct value to return to. The final checks allow no tolerance of their own,
    // so a small drift counts as a failure.
    const Vec3 pos{1.25f, -0.5f, 2};
    const Quat rot = Quat::EulerZ(30);
    const Vec3 scale{0.8f, 1.2f, 1};
    obj.transform().SetLocalPosition(pos);
    obj.transform().SetLocalRotation(rot);
    obj.transform().SetLocalScale(scale);

    anim.SetTrigger("_go");
    bool moved = false;
    // The clock ends at 22/60, about 0.37 s, so the motions with a 0.5 s period are cut off in
    // mid-cycle, not at rest.
    for (int i = 0; i < 23; ++i) {
        Frames(1);
        const auto& t = obj.transform();
        // Collected over all frames, because a motion can pass through its base and a single
        // sample might catch it there.
        moved |= !(t.LocalPosition() == pos && t.LocalRotation() == rot && t.LocalScale() == scale);
    }
    EXPECT_TRUE(moved) << GetParam().name;
    anim.SetTrigger("_stop");
    Frames(1);
    EXPECT_EQ(obj.transform().LocalPosition(), pos) << GetParam().name;
    EXPECT_EQ(obj.transform().LocalRotation(), rot) << GetParam().name;
    EXPECT_EQ(obj.transform().LocalScale(), scale) << GetParam().name;
}

// The last argument names each instance after its motion, such as bob. Google Test requires these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MotionPose,
                         ::testing::Values(MotionCase{"bob", Motion::Bob(0.1f, 0.5f)},
                                           MotionCase{"squash", Motion::Squash(0.1f, 0.5f)},
                                           MotionCase{"tilt", Motion::Tilt(8, 0.5f)},
                                           MotionCase{"hop", Motion::Hop(0.2f, 0.3f)},
                                           MotionCase{"spin", Motion::Spin(360, 1.0f)},
                                           MotionCase{"pulse", Motion::Pulse(0.2f, 0.5f)},
                                           MotionCase{"shake", Motion::Shake(0.05f, 0.1f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MotionShape, OffsetsFollowTheirKind) {
    // Accumulates one motion into a fresh offset at a given time, so each reading shows that
    // motion alone.
    auto at = [](Motion m, float t) {
        engine::MotionOffset o;
        m.Accumulate(t, o);
        return o;
    };
    // A bob peaks a quarter into its period and is lowest at three quarters: 0.25 s and 0.75 s of
    // 1 s.
    EXPECT_NEAR(at(Motion::Bob(0.1f, 1), 0.25f).position.y, 0.1f, 1e-6);
    EXPECT_NEAR(at(Motion::Bob(0.1f, 1), 0.75f).position.y, -0.1f, 1e-6);
    // A hop peaks half way, because one period is a single arc up and down.
    EXPECT_NEAR(at(Motion::Hop(0.3f, 0.5f), 0.25f).position.y, 0.3f, 1e-6);
    EXPECT_GE(at(Motion::Hop(0.3f, 0.5f), 0.4f).position.y, 0.0f);  // never below the pose
    // A tilt behaves like a bob: 0.5 s is a quarter of its 2 s period, so it is at its full 10
    // degrees.
    EXPECT_NEAR(at(Motion::Tilt(10, 2), 0.5f).angle, 10, 1e-4);
    // A spin turns at a constant rate: a quarter of 2 s gives a quarter of 360 degrees.
    EXPECT_NEAR(at(Motion::Spin(360, 2), 0.5f).angle, 90, 1e-3);
    EXPECT_NEAR(at(Motion::Pulse(0.2f, 1), 0.5f).scale.x, 1.2f, 1e-6);
    EXPECT_NEAR(at(Motion::Pulse(0.2f, 1), 0.0f).scale.y, 1.0f, 1e-6);
    // What a squash adds to the width it takes from the height.
    const auto sq = at(Motion::Squash(0.1f, 1), 0.25f);
    EXPECT_NEAR(sq.scale.x, 1.1f, 1e-6);
    EXPECT_NEAR(sq.scale.y, 0.9f, 1e-6);
    // A motion with cycles settles back; a spin keeps its whole turns.
    EXPECT_EQ(at(Motion::Hop(0.3f, 0.5f, 2), 1.1f).position.y, 0.0f);
    // The three cycles end at 1.5 s, after 3 x 90 = 270 degrees, and the angle is held from then
    // on.
    EXPECT_EQ(at(Motion::Spin(90, 0.5f, 3), 2.0f).angle, 270.0f);
    // A period of 0 has to give no offset, although dividing the time by it would yield infinity.
    EXPECT_EQ(at(Motion::Bob(0.1f, 0), 0.3f).position.y, 0.0f);
}

TEST_F(AnimatorTest, APlacerThatSetsThePositionEveryFrameWinsAndTheOffsetRidesOnTop) {
    auto& placer = obj.AddComponent<Placer>();
    anim.SetTrigger("_walk");
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        placer.at = {0.05f * static_cast<float>(i), 1, 0};
        Frames(1);
        const Vec3 p = obj.transform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, placer.at.x);  // the hop moves only y
        EXPECT_GE(p.y, 1.0f - 1e-6f);
        highest = std::max(highest, p.y);
    }
    // Forty frames outlast one 0.4 s hop, so its peak of about 0.2 above the base of 1 has been
    // seen.
    EXPECT_GT(highest, 1.15f);
    // The placer stops; the animator returns to its last placement, not the first.
    placer.on = false;
    anim.SetTrigger("_idleHappy");
    Frames(1);
    // The idle state entered just now bobs as well, so its motion must come off before the bare
    // placement can be compared.
    anim.StopPlayback();
    EXPECT_EQ(obj.transform().LocalPosition(), placer.at);
}

// Moves and turns its object relatively, and notes the pose it saw.
struct Walker : engine::Component {
    // Positions read before each move; an offset left over from the previous frame would show up
    // here.
    std::vector<Vec3> seen;
    void Update() override {
        seen.push_back(transform().LocalPosition());
        transform().Translate({0.01f, 0, 0});
        transform().Rotate(1.5f);
    }
};

// Sets an absolute turn late in the frame, as an oscillator does.
struct LateTurner : engine::Component {
    float angle = 10;
    void LateUpdate() override { transform().SetLocalEulerZ(angle); }
};

TEST_F(AnimatorTest, RelativeMovesDuringAMotionLandExactlyWhereTheyWouldWithoutIt) {
    // The twin has the same walker and start but no animator, so it shows where the relative moves
    // alone lead.
    auto& twin = Make("twin");
    auto& mover = obj.AddComponent<Walker>();
    twin.AddComponent<Walker>();
    obj.transform().SetLocalPosition({1, 1, 0});
    twin.transform().SetLocalPosition({1, 1, 0});
    anim.SetTrigger("_walk");  // hop and tilt
    // The walk clock reaches 40/60 s, which is one and two thirds hops of 0.4 s, so the object is
    // in the air when compared.
    Frames(41);
    EXPECT_NE(obj.transform().LocalPosition(), twin.transform().LocalPosition());  // the hop shows
    for (size_t i = 0; i < mover.seen.size(); ++i)
        EXPECT_EQ(mover.seen[i].y, 1.0f) << i;  // updates see the base
    anim.SetTrigger("_idleHappy");
    Frames(1);
    anim.StopPlayback();
    EXPECT_EQ(obj.transform().LocalPosition(), twin.transform().LocalPosition());
    EXPECT_EQ(obj.transform().LocalRotation(), twin.transform().LocalRotation());
}

TEST_F(AnimatorTest, TheMotionRidesOnALateAbsoluteTurnWhateverTheOrder) {
    obj.AddComponent<LateTurner>();  // its late update runs after the animator's
    anim.SetTrigger("_walk");
    float lo = 360, hi = 0;
    // The tilt has a period of 0.8 s. Fifty frames bring the clock to 49/60, about 0.82 s, so both
    // extremes are passed.
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        const float a = obj.transform().LocalEulerZ();
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    EXPECT_NEAR(lo, 5, 0.2);  // 10 degrees, tilted 5 either way
    EXPECT_NEAR(hi, 15, 0.2);
    anim.StopPlayback();
    EXPECT_EQ(obj.transform().LocalRotation(), Quat::EulerZ(10));
}

TEST_F(AnimatorTest, GameCodeThatPlacesTheObjectDuringAMotionKeepsItsPlacement) {
    anim.SetTrigger("_walk");
    Frames(9);
    // These writes land while the object is displaced by the hop and tilt. They must become the
    // new base as they are, with none of the old offset mixed in.
    obj.transform().SetLocalPosition({5, 5, 5});
    obj.transform().SetLocalRotation(Quat::EulerZ(45));
    Frames(4);
    anim.SetTrigger("_idleHappy");
    // No frame has run since the trigger was set, so walk is still current and it is walk's motion
    // that comes off.
    anim.StopPlayback();
    EXPECT_EQ(obj.transform().LocalPosition(), Vec3(5, 5, 5));
    EXPECT_EQ(obj.transform().LocalRotation(), Quat::EulerZ(45));
}

TEST_F(AnimatorTest, AMotionOnAChildLeavesTheObjectItselfAlone) {
    auto& visual = Make("visual", &obj);
    visual.transform().SetLocalPosition({0, 0.5f, 0});
    // From here the motion goes to the child of this name, while the triggers and states stay with
    // the parent's animator.
    anim.motionTarget = "visual";
    obj.transform().SetLocalPosition({3, 0, 0});
    anim.SetTrigger("_walk");
    Frames(12);
    EXPECT_EQ(obj.transform().LocalPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(obj.transform().LocalRotation(), Quat());
    EXPECT_NE(visual.transform().LocalPosition(), Vec3(0, 0.5f, 0));
    anim.Rebind();
    EXPECT_EQ(visual.transform().LocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(visual.transform().LocalRotation(), Quat());
}

TEST_F(AnimatorTest, BlendFadesTheOldMotionOutAndEndsOnThePose) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("rest");
    c->AddState("sway").With(Motion::Tilt(20, 0.4f));
    c->AddTransition("rest", "sway", "_go");
    // The fade lasts 0.25 s, or 15 frames, and runs while rest is already the current state.
    c->AddTransition("sway", "rest", "_stop").blendTime = 0.25f;
    anim.SetController(c);
    anim.SetTrigger("_go");
    Frames(7);  // 0.1 s in: a quarter period, near the full tilt
    const float full = obj.transform().LocalEulerZ();
    ASSERT_GT(full, 15.0f);
    anim.SetTrigger("_stop");
    Frames(1);
    EXPECT_EQ(State(), "rest");
    EXPECT_GT(obj.transform().LocalEulerZ(), 1.0f);  // still fading
    // Sixteen frames are about 0.267 s, just past the end of the fade, so nothing of the tilt may
    // remain.
    Frames(16);
    EXPECT_EQ(obj.transform().LocalRotation(), Quat());
}

// ---------------------------------------------------------------- sprites

const engine::Sprite* Pic(int i) {
    // Valid arguments are 0 to 4, the indices of this array. Tests compare sprites by address, so
    // they rely on the same name giving back the same sprite.
    const engine::Color shades[] = {engine::Color::Hex(0xF4A259), engine::Color::Hex(0x5B8E7D),
                                    engine::Color::Hex(0xBC4B51), engine::Color::Hex(0x8CB369),
                                    engine::Color::Hex(0x4D9DE0)};
    return &engine::Art::Rectangle("anim_test_pic_" + std::to_string(i), {1, 1},
                                   engine::Paint::Solid(shades[i]));
}

using AnimatorSprites = AnimatorTest;

TEST_F(AnimatorSprites, AStateSwapsThePictureAndTheNextStatePutsItBack) {
    auto& face = Make("face", &obj);
    auto& pic = face.AddComponent<engine::SpriteRenderer>();
    pic.sprite = Pic(0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle");
    c->AddState("moo").ShowSprite(Pic(1)).SpriteOn("face");
    // Two pictures of 0.1 s each make a loop of 0.2 s.
    c->AddState("chew").ShowFrames({Pic(2), Pic(3)}, 0.1f).SpriteOn("face");
    c->AddTransition("idle", "moo", "_idleOpen");
    c->AddTransition("moo", "idle", "_idleHappy");
    c->AddTransition("moo", "chew", "_eat");
    anim.SetController(c);

    anim.SetTrigger("_idleOpen");
    Frames(1);
    EXPECT_EQ(pic.sprite, Pic(1));
    anim.SetTrigger("_eat");
    Frames(1);
    EXPECT_EQ(pic.sprite, Pic(2));
    Frames(7);  // 0.1 s later: the second frame
    EXPECT_EQ(pic.sprite, Pic(3));
    // Now 13/60, about 0.217 s, into the state, which is past the 0.2 s loop, so the first picture
    // is back.
    Frames(6);
    EXPECT_EQ(pic.sprite, Pic(2));  // loops
    // Two swaps ran one after the other, moo then chew. The picture restored must be the one from
    // before the first, not Pic(1).
    anim.Rebind();
    EXPECT_EQ(pic.sprite, Pic(0));

    anim.SetTrigger("_idleOpen");
    Frames(1);
    anim.SetTrigger("_idleHappy");
    Frames(1);
    EXPECT_EQ(pic.sprite, Pic(0));
    // No swap is active in idle, so switching off has to leave the picture as it is.
    obj.SetActive(false);
    EXPECT_EQ(pic.sprite, Pic(0));
}

TEST_F(AnimatorSprites, ASwapWithNoPictureToChangeIsSkipped) {
    auto c = std::make_shared<AnimatorController>();
    // The object has no sprite renderer and the other state names a child that does not exist, so
    // neither picture has anywhere to go. The state machine must carry on regardless.
    c->AddState("idle").ShowSprite(Pic(1));
    c->AddState("far").ShowSprite(Pic(2)).SpriteOn("no/such/child");
    anim.SetController(c);
    Frames(2);
    EXPECT_TRUE(anim.Play("far"));
    Frames(2);
    EXPECT_EQ(State(), "far");
}

TEST_F(AnimatorSprites, APictureTheGameChangesDuringASwapIsTheOneRestored) {
    auto& pic = obj.AddComponent<engine::SpriteRenderer>();
    pic.sprite = Pic(0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle");
    c->AddState("blink").ShowSprite(Pic(1));
    c->AddTransition("idle", "blink", "_blink");
    c->AddTransition("blink", "idle", "_open");
    anim.SetController(c);
    anim.SetTrigger("_blink");
    Frames(1);
    // This write replaces what will be restored, not what is shown: the next frame covers it with
    // Pic(1), and leaving blink brings back Pic(4) instead of Pic(0).
    pic.sprite = Pic(4);  // the game gives the animal a new look
    Frames(1);
    EXPECT_EQ(pic.sprite, Pic(1));  // the swap state still shows its frame
    anim.SetTrigger("_open");
    Frames(1);
    EXPECT_EQ(pic.sprite, Pic(4));
}

}  // namespace
