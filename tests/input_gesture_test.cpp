// The touch reader: polls, phases, tap/swipe/double-tap classification,
// receiver registration and zones.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "headless_fixture.h"
#include "input/c_gesture.h"
#include "input/input_class.h"
#include "input/touch_receiver.h"

namespace {

using EType = CGesture::EType;

// One call of OnGesture, copied out at the moment of the call, so later polls cannot change what a
// check looks at. inZone comes from the receiver, not from the gesture.
struct Seen {
    EType type;
    TouchPhase phase;
    engine::Vec2 start, end, delta;
    float timeTap;
    bool inZone;
};

class Recorder : public TouchReceiver {
public:
    std::vector<Seen> seen;
    std::function<void(Recorder&)> onGesture;
    void OnGesture(const CGesture& g) override {
        // The base handler goes first: m_InZone is read after it, and has to be the answer for
        // this gesture, not for the one before.
        TouchReceiver::OnGesture(g);
        seen.push_back({g.type, g.phase, g.startPoint, g.endPoint, g.deltaPos, g.timeTap, m_InZone});
        if (onGesture) onGesture(*this);
    }
    int Count(EType t) const {
        int n = 0;
        for (auto& s : seen) n += s.type == t;
        return n;
    }
};

class InputTest : public HeadlessTest {
protected:
    InputClass* input = nullptr;
    void SetUp() override {
        input = &Make("Input").AddComponent<InputClass>();
        input->Init();
        Seconds(1);  // past the double-tap window of the clock's start
    }
    // The zone is given in fractions of the screen: x, y, width, height. It goes in before Init,
    // so the pixel rectangle m_Resolution is ready on return. Initilization is the call that puts
    // the receiver on the input's list.
    Recorder& AddRecorder(const char* name, engine::Rect zone = {0, 0, 1, 1}) {
        auto& r = Make(name).AddComponent<Recorder>();
        r.activeZone = zone;
        r.Init();
        r.Initilization();
        return r;
    }
    engine::ScriptedPointer& ptr() { return platform.pointer(); }
};

// Two polls a frame give two entries a frame, which fixes the indexes: 0 and 1 are the press, 2
// and 3 the move, 4 and 5 the release. The move is about 11 pixels, sqrt(100 + 25), so the release
// still counts as a tap.
TEST_F(InputTest, TapReachesReceiversAsTapThenDoubleTapWithPhasesTwicePerFrame) {
    Recorder& r = AddRecorder("r");
    ptr().Down({100, 200});
    Frames(1);
    const float pressTime = static_cast<float>(world.time().time);
    ASSERT_EQ(r.seen.size(), 2u);
    for (auto& s : r.seen) {
        EXPECT_EQ(s.phase, TouchPhase::Began);
        EXPECT_EQ(s.type, EType::none);
        EXPECT_EQ(s.start, engine::Vec2(100, 200));
        EXPECT_EQ(s.end, engine::Vec2(100, 200));
        EXPECT_FLOAT_EQ(s.timeTap, pressTime);
    }
    ptr().Move({110, 205});
    Frames(1);
    ASSERT_EQ(r.seen.size(), 4u);
    EXPECT_EQ(r.seen[2].phase, TouchPhase::Moved);
    EXPECT_EQ(r.seen[2].delta, engine::Vec2(10, 5));
    EXPECT_NEAR(r.seen[2].timeTap, 1.0f / 60.0f, 1e-4f);  // time held, during the updates
    EXPECT_EQ(r.seen[3].delta, engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(r.seen[3].timeTap, pressTime);  // press time again, after them

    ptr().Up();
    Frames(1);
    ASSERT_EQ(r.seen.size(), 6u);
    EXPECT_EQ(r.seen[4].phase, TouchPhase::Ended);
    EXPECT_EQ(r.seen[4].type, EType::tap);
    EXPECT_EQ(r.seen[5].phase, TouchPhase::Ended);
    // The second poll reports the same release again, so one tap comes out as tap and then
    // doubleTap; a receiver that acts on both types would act twice.
    EXPECT_EQ(r.seen[5].type, EType::doubleTap);
    EXPECT_EQ(r.seen[5].delta, engine::Vec2(0, 0));
    EXPECT_NEAR(r.seen[4].timeTap, pressTime, 1e-4f);
    EXPECT_NEAR(r.seen[5].timeTap, pressTime, 1e-4f);
    EXPECT_EQ(input->m_TouchTime, 0);

    Frames(3);  // an idle pointer dispatches nothing
    EXPECT_EQ(r.seen.size(), 6u);
    EXPECT_FALSE(input->MouseCheck());
}

// Down and Up both come before the first poll. Of the six polls in three frames two report Began
// and four report nothing, so a receiver that waits for Ended hears no end of this press.
TEST_F(InputTest, PressAndReleaseInOneFrameIsTwoBegansAndNoTap) {
    Recorder& r = AddRecorder("r");
    ptr().Down({50, 50});
    ptr().Up();
    Frames(3);
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(r.seen[1].phase, TouchPhase::Began);
    EXPECT_EQ(r.Count(EType::tap) + r.Count(EType::doubleTap), 0);
}

TEST_F(InputTest, TwentyFivePixelsIsTheLongestTap) {
    struct Case {
        engine::Vec2 to;
        EType first;
    };
    // The limit is on the straight distance, with 25 itself still inside: (15, 20) gives exactly
    // 25, a tap, while (-18, 18) gives about 25.5, a swipe, though neither axis passes 25 alone.
    const Case cases[] = {
        {{25, 0}, EType::tap},       {{0, -25}, EType::tap},    {{15, 20}, EType::tap},  // exactly 25 apart
        {{25.01f, 0}, EType::swipe}, {{-18, 18}, EType::swipe}, {{0, 0}, EType::tap},
        {{300, 0}, EType::swipe},
    };
    Recorder& r = AddRecorder("r");
    for (const Case& c : cases) {
        // Emptied for each case, so entries 4 and 5 are again the two reports of the release. The
        // case that does not move also has six entries, because a still hold is reported as Moved.
        r.seen.clear();
        const engine::Vec2 from{400, 300};
        ptr().Down(from);
        Frames(1);
        ptr().Move(from + c.to);
        Frames(1);
        ptr().Up();
        Frames(1);
        ASSERT_EQ(r.seen.size(), 6u);
        EXPECT_EQ(r.seen[4].type, c.first) << c.to.x << "," << c.to.y;
        // The second copy of a tap is a double tap; a swipe stays a swipe.
        EXPECT_EQ(r.seen[5].type, c.first == EType::tap ? EType::doubleTap : EType::swipe);
        Seconds(0.5);
    }
}

TEST_F(InputTest, ConstructedGestureClassifiesOnlyEndedPresses) {
    CGesture def;
    EXPECT_EQ(def.type, EType::none);
    EXPECT_EQ(def.tapCount, 0);
    EXPECT_EQ(def.minTouchDistance, 25);
    // From (0, 0) to (3, 4) is 5 pixels, well under minTouchDistance; it is the phase that keeps
    // the type at none until it becomes Ended and SetType runs.
    CGesture g({0, 0}, {3, 4}, 1.5f, 1);
    EXPECT_EQ(g.type, EType::none);  // phase began
    g.phase = TouchPhase::Ended;
    EXPECT_TRUE(g.SetType());
    EXPECT_EQ(g.type, EType::tap);
    g.phase = TouchPhase::Canceled;
    // Canceled makes SetType return false and also wipes the tap found just before, so no old type
    // is left behind.
    EXPECT_FALSE(g.SetType());
    EXPECT_EQ(g.type, EType::none);
}

TEST_F(InputTest, StillHoldIsMovedEveryPollAndItsReleaseIsATap) {
    Recorder& r = AddRecorder("r");
    ptr().Down({640, 360});
    Frames(1);
    // Drops the two Began entries, so only the hold is counted below: 2 s at 60 frames a second
    // and 2 polls a frame make 240.
    r.seen.clear();
    Seconds(2);
    ASSERT_EQ(r.seen.size(), 240u);
    for (auto& s : r.seen) {
        EXPECT_EQ(s.phase, TouchPhase::Moved);
        EXPECT_EQ(s.delta, engine::Vec2(0, 0));
    }
    r.seen.clear();
    ptr().Up();
    Frames(1);
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen[0].type, EType::tap);
    EXPECT_EQ(r.Count(EType::longTap), 0);
}

// One frame down and one frame up, three times, so releases are about 1/30 s apart. The doubleTap
// that closes one pair must not turn the first report of the next release into another doubleTap.
TEST_F(InputTest, QuickTapsArriveAsPairsAndNeverStartWithADoubleTap) {
    Recorder& r = AddRecorder("r");
    for (int i = 0; i < 3; ++i) {
        ptr().Down({10, 10});
        Frames(1);
        ptr().Up();
        Frames(1);
    }
    std::vector<EType> ended;
    for (auto& s : r.seen)
        if (s.phase == TouchPhase::Ended) ended.push_back(s.type);
    EXPECT_EQ(ended, (std::vector<EType>{EType::tap, EType::doubleTap, EType::tap, EType::doubleTap,
                                         EType::tap, EType::doubleTap}));
}

TEST_F(InputTest, RegistrationKeepsOrderAndNoDuplicates) {
    std::vector<const char*> calls;
    Recorder& a = AddRecorder("a");
    Recorder& b = AddRecorder("b");
    a.onGesture = [&](Recorder&) { calls.push_back("a"); };
    b.onGesture = [&](Recorder&) { calls.push_back("b"); };
    // AddRecorder has put a on the list already; adding it again neither doubles nor moves it.
    // Removing null, or a receiver that was not added, changes nothing either.
    input->AddController(&a);
    input->RemoveController(nullptr);
    Recorder& stray = Make("stray").AddComponent<Recorder>();
    input->RemoveController(&stray);
    EXPECT_EQ(input->m_TouchReceivers, (std::vector<TouchReceiver*>{&a, &b}));
    ptr().Down({1, 1});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<const char*>{"a", "b", "a", "b"}));
}

TEST_F(InputTest, DisablingUnregistersAndOnlyInitilizationRegistersAgain) {
    Recorder& r = AddRecorder("r");
    r.gameObject().SetActive(false);
    EXPECT_FALSE(input->IsRegistered(&r));
    // Making the object active again does not bring the receiver back. Code that hides one has to
    // call Initilization before it hears gestures again, and that call also activates the object.
    r.gameObject().SetActive(true);
    EXPECT_FALSE(input->IsRegistered(&r));
    r.gameObject().SetActive(false);
    r.Initilization();
    EXPECT_TRUE(r.gameObject().ActiveSelf());
    EXPECT_TRUE(input->IsRegistered(&r));
    r.SetEnabled(false);
    EXPECT_FALSE(input->IsRegistered(&r));
}

TEST_F(InputTest, DestroyedReceiverLeavesNoEntry) {
    Recorder& r = AddRecorder("r");
    world.Destroy(r.gameObject());
    // Checked with no frame in between: the list holds plain pointers, so an entry that outlived
    // its receiver would dangle at the next poll.
    EXPECT_TRUE(input->m_TouchReceivers.empty());
}

// Handlers change the list mid-walk: a receiver leaving (itself or an earlier
// one) must not make the walk skip the receiver after it; one added is called
// in the same walk.
TEST_F(InputTest, HandlersMayRegisterAndUnregisterDuringADispatch) {
    std::vector<const char*> calls;
    Recorder& a = AddRecorder("a");
    Recorder& b = AddRecorder("b");
    Recorder& c = AddRecorder("c");
    Recorder& late = Make("late").AddComponent<Recorder>();
    late.Init();
    a.onGesture = [&](Recorder&) { calls.push_back("a"); };
    c.onGesture = [&](Recorder&) { calls.push_back("c"); };
    late.onGesture = [&](Recorder&) { calls.push_back("late"); };
    // When this handler returns, the list has gone from a, b, c to c, late. c has moved from index
    // 2 to index 0, so a walk that simply went on to index 2 would miss both c and late.
    b.onGesture = [&](Recorder& self) {
        calls.push_back("b");
        self.gameObject().SetActive(false);  // leaves
        input->RemoveController(&a);         // and takes an earlier one along
        input->AddController(&late);
    };
    ptr().Down({1, 1});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<const char*>{"a", "b", "c", "late", "c", "late"}));
    EXPECT_EQ(input->m_TouchReceivers, (std::vector<TouchReceiver*>{&c, &late}));
}

TEST_F(InputTest, ZoneEdgesLeftAndBottomInRightAndTopOut) {
    // Screen 1280x720; the zone is the upper right quarter: [640,1280) x [360,720).
    Recorder& r = AddRecorder("r", {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(r.m_Resolution, (engine::Rect{640, 360, 640, 360}));
    Recorder& whole = AddRecorder("whole", {0, 0, 1, 1});
    // A zone without size holds no point, not even its own corner: 0.3 of 1280x720 is (384, 216),
    // the last case below.
    Recorder& empty = AddRecorder("empty", {0.3f, 0.3f, 0, 0});
    struct Case {
        engine::Vec2 p;
        bool in;
    };
    const Case cases[] = {{{640, 360}, true},   {{639.9f, 500}, false}, {{1279.9f, 719.9f}, true},
                          {{1280, 500}, false}, {{800, 720}, false},    {{800, 359.9f}, false},
                          {{384, 216}, false}};
    for (const Case& c : cases) {
        ptr().Down(c.p);
        Frames(1);
        EXPECT_EQ(r.m_InZone, c.in) << c.p.x << "," << c.p.y;
        EXPECT_FALSE(empty.m_InZone);
        ptr().Up();
        Frames(1);
    }
    // The whole screen, corner to corner.
    for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{1279.5f, 719.5f}}) {
        ptr().Down(p);
        Frames(1);
        EXPECT_TRUE(whole.m_InZone);
        ptr().Up();
        Frames(1);
    }
}

TEST_F(InputTest, ZoneFollowsTheLatestPositionAndAResizedScreen) {
    // The size changes before the receiver is made, so its rectangle comes from 800x600: half the
    // width is 400, and x = 500 will lie outside it.
    platform.SetScreenSize(800, 600);
    Recorder& r = AddRecorder("r", {0, 0, 0.5f, 1});
    EXPECT_EQ(r.m_Resolution, (engine::Rect{0, 0, 400, 600}));
    ptr().Down({100, 100});
    Frames(1);
    EXPECT_TRUE(r.m_InZone);
    ptr().Move({500, 100});
    Frames(1);
    EXPECT_FALSE(r.m_InZone);
    // A desktop window made larger: the zone is the left half of the new screen.
    platform.SetScreenSize(1280, 720);
    Frames(1);
    EXPECT_EQ(r.m_Resolution, (engine::Rect{0, 0, 640, 720}));
    // The pointer is still held at x = 500 and has not moved. That was outside 400 but is inside
    // 640, so a resize counts from the next poll, without a new press.
    EXPECT_TRUE(r.m_InZone);
}

}  // namespace
