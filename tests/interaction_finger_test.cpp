// Help fingers: how each hand moves, when it answers the child and calls
// back, and when it hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"
#include "input/c_finger.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "input/input_class.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Stands in for the script that asked for a hint. A hand finds its callback by name on this
// component, so Answer has to be registered below. The count goes up before the next hint is
// started, so it is already right when StartFinger runs inside the callback.
class Receiver : public engine::Component {
    ENGINE_CLASS(Receiver, engine::Component)
public:
    int answered = 0;
    CFingerPrms again;  // started from the callback when set
    static void RegisterMethods(engine::MethodBuilder<Receiver>& m) { m.Method("Answer", &Receiver::Answer); }
    void Answer() {
        ++answered;
        if (again._finger != EFinger::none) Fingers_Manager::insta->StartFinger(again);
    }
};

class FingerTest : public HeadlessTest {
protected:
    InputClass* input = nullptr;
    Fingers_Manager* fm = nullptr;
    Receiver* receiver = nullptr;
    std::vector<engine::Transform*> spots;

    // The order matters: the world is made current first, the input class is ready before the
    // manager is built, and Init has run on the objects before the manager's Init_AtStart. Taps
    // and hints in the tests rely on all of it.
    void SetUp() override {
        world.MakeCurrent();
        input = &Make("input").AddComponent<InputClass>();
        input->Init();
        fm = &BuildFingersManager(Make("shared"));
        for (GameObj_Base* g : world.FindComponents<GameObj_Base>(true)) g->Init();
        fm->Init_AtStart();
        receiver = &Make("receiver").AddComponent<Receiver>();
        receiver->strictCalls = true;  // a missing method would be logged
        for (Vec3 p : {Vec3{-4, 1, 0}, Vec3{0, 2, 0}, Vec3{3, -1, 0}}) {
            engine::GameObject& o = Make("spot");
            o.transform().SetPosition(p);
            spots.push_back(&o.transform());
        }
        // The touch reader takes a tap within its double-tap time of the clock's start for a second tap.
        Seconds(0.5);
    }

    // The default z of 0.25 rounds to zero pulses, so a touch hint made with it stays up until it
    // is answered. Tests of the timed hiding pass their own z.
    CFingerPrms Prm(EFinger f, std::vector<engine::Transform*> pts, Vec3 time = {0.15f, 0.6f, 0.25f},
                    std::string fn = "Answer") {
        CFingerPrms p;
        p._finger = f;
        p._points = std::move(pts);
        p._time = time;
        p._senderScript = receiver;
        p._function = std::move(fn);
        return p;
    }
    // Spaced so each tap is a first tap.
    void Tap(Vec2 at) {
        // Waiting a little longer than the double-tap time keeps this tap from pairing with the
        // one before it. Press and release each get a frame of their own so that the reader sees
        // both.
        Seconds(input->doubleTouchTime + 0.05);
        platform.pointer().Down(at);
        Frames(1);
        platform.pointer().Up();
        Frames(1);
    }
    void Swipe(Vec2 from, Vec2 to) {
        platform.pointer().Down(from);
        Frames(1);
        platform.pointer().Move(to);
        Frames(1);
        platform.pointer().Up();
        Frames(1);
    }
    static Vec2 XY(Vec3 v) { return {v.x, v.y}; }
    // Both halves are needed: an active hand that is not registered gets no touches. The result
    // turns false as soon as either half fails.
    bool Shown(const TouchReceiver& f) const {
        return f.gameObject().ActiveInHierarchy() && input->IsRegistered(&f);
    }
};

TEST_F(FingerTest, ATouchHintHidesAfterItsPulseCountOrNeverWhenItRoundsToZero) {
    C_Finger& hand = *fm->m_Finger_Touch;
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}, {0.15f, 0.6f, 2.6f}));
    // 2.6 rounds to 3 pulses of one second each, so the two checks below sit on either side of the
    // end: 2.9 s is still inside the third pulse, 3.1 s is past it.
    EXPECT_EQ(hand.i_DisableCountTarget, 3);
    Seconds(2.9);
    EXPECT_TRUE(Shown(hand));
    Seconds(0.2);
    EXPECT_FALSE(Shown(hand)) << "gone after three one-second pulses";

    // A several-spot hint keeps that count, already at its target: it is not reached again.
    fm->StartFinger(Prm(EFinger::Touch, {spots[0], spots[1]}, {0.5f, 0, 0}));
    // The count starts from the 3 left by the first hint, and four whole pulses fit into 4.5 s,
    // giving 7. The hand hides on reaching the target, not on being beyond it, which is why it is
    // still shown.
    Seconds(4.5);
    EXPECT_TRUE(Shown(hand));
    EXPECT_EQ(hand.i_DisableCount, 7);

    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}));
    EXPECT_EQ(hand.i_DisableCountTarget, 0);
    Seconds(10);
    EXPECT_TRUE(Shown(hand));
    // Covers the whole test, including the first hint that timed out: hiding after the pulse count
    // is not an answer and makes no callback.
    EXPECT_EQ(receiver->answered, 0);
}

TEST_F(FingerTest, HalvesRoundToEvenPulseCounts) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Adding a half and cutting off
    // would give 3 for the first and 1 for 0.5, and that last one would turn a hint that stays
    // into one that hides after a second.
    for (auto [z, n] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{0.5f, 0}}) {
        fm->StartFinger(Prm(EFinger::Touch, {spots[0]}, {0, 0, z}));
        EXPECT_EQ(fm->m_Finger_Touch->i_DisableCountTarget, n) << z;
    }
}

TEST_F(FingerTest, ATouchHandFollowsAMovingSpotFromPulseToPulseAndPulsesGently) {
    C_Finger& hand = *fm->m_Finger_Touch;
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}));
    EXPECT_EQ(hand.transform().Position(), (Vec3{-4, 1, -3}));
    float lo = 10, hi = 0;
    // Thirty frames are half a second, so the samples cover the first half of a one-second pulse
    // and the spot is moved in the middle of it.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        lo = std::min(lo, hand.transform().LocalScale().x);
        hi = std::max(hi, hand.transform().LocalScale().x);
    }
    EXPECT_LT(lo, 0.97f);
    EXPECT_GT(lo, 0.8f) << "a gentle press, not a blink";
    spots[0]->SetPosition({1, 1, 0});
    Frames(1);
    EXPECT_EQ(XY(hand.transform().Position()), (Vec2{-4, 1})) << "not within a pulse";
    // Half a second, one frame and 0.55 s make about 1.07 s, just past the start of the second
    // pulse, where the hand reads the spot's position again.
    Seconds(0.55);
    EXPECT_EQ(hand.transform().Position(), (Vec3{1, 1, -3})) << "at the next pulse";
}

TEST_F(FingerTest, ATapAnywhereAnswersATapHintOnceButASwipeDoesNot) {
    C_Finger& hand = *fm->m_Finger_Touch;
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}));
    Swipe({100, 100}, {400, 120});
    EXPECT_EQ(receiver->answered, 0);
    EXPECT_FALSE(hand.m_toched);
    Tap({1200, 700});  // far from the hand
    EXPECT_EQ(receiver->answered, 1) << "the tap and its doubleTap count once";
    EXPECT_TRUE(hand.m_toched);
    EXPECT_FALSE(Shown(hand)) << "the scene's touch hand goes away when answered";

    // Without auto-hide the hand stays, and stops pulsing at the end of the pulse.
    hand.m_AutoDisable = false;
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}));
    Frames(10);
    Tap({10, 10});
    EXPECT_EQ(receiver->answered, 2);
    EXPECT_TRUE(Shown(hand));
    // Longer than one pulse, so the pulse that was running at the tap has ended wherever it stood.
    // The hand is then left at the curve's end value, not at a scale frozen halfway.
    Seconds(1.1);
    EXPECT_EQ(hand.RoutineCount(), 0);
    EXPECT_NEAR(hand.transform().LocalScale().x, hand.scaleCurve.Evaluate(1), 1e-5);
}

TEST_F(FingerTest, SeveralSpotsAreVisitedInTurn) {
    C_Finger& hand = *fm->m_Finger_Touch;
    // The x of the time is the stay at each spot. Four samples half a second apart show three
    // spots and the return to the first; the first sample is taken before any frame, since
    // StartFinger places the hand at once.
    fm->StartFinger(Prm(EFinger::Touch, {spots[0], spots[1], spots[2]}, {0.5f, 0, 0}));
    std::vector<Vec2> seen{XY(hand.transform().Position())};
    for (int i = 0; i < 3; ++i) {
        Seconds(0.5);
        seen.push_back(XY(hand.transform().Position()));
    }
    EXPECT_EQ(seen, (std::vector<Vec2>{{-4, 1}, {0, 2}, {3, -1}, {-4, 1}}));
}

TEST_F(FingerTest, WithATouchTimeAHeldPressAnswersAfterTheDelayOnce) {
    C_Finger& hand = *fm->m_Finger_Touch;
    hand.f_TouchTime = 0.5f;
    // The hand has to stay up here. If it hid on the first answer, the long hold below would reach
    // no hand and could not show that the callback is made once.
    hand.m_AutoDisable = false;
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}));
    platform.pointer().Down({50, 50});
    Seconds(0.45);
    EXPECT_EQ(receiver->answered, 0);
    Seconds(0.1);
    EXPECT_EQ(receiver->answered, 1);
    Seconds(1);
    platform.pointer().Up();
    Frames(2);
    EXPECT_EQ(receiver->answered, 1) << "every poll of the hold must not call back again";
}

TEST_F(FingerTest, AFigureHandTracesItsPathLiftingBetweenPasses) {
    C_FingerFigure& hand = *fm->m_Finger_Figure;
    auto run = [&](bool breakLoop) {
        hand.m_BreakLoop = breakLoop;
        hand.m_BreakType = CGesture::EType::tap;  // not answered by the sampling below
        fm->StartFinger(Prm(EFinger::Figure, {spots[0], spots[1], spots[2]}));
        // Which point the hand heads for, frame by frame, for three seconds.
        std::vector<int> order;
        for (int i = 0; i < 180; ++i) {
            Frames(1);
            // Notes a point when it changes, so the record does not depend on how many frames a
            // leg takes.
            if (order.empty() || order.back() != hand._pointNum) order.push_back(hand._pointNum);
        }
        return order;
    };
    std::vector<int> looped = run(true);
    // Three seconds may hold more legs than are compared. A record that is too short is padded
    // with zeros and fails on its last entry, which is not zero in either expected list.
    looped.resize(5);
    EXPECT_EQ(looped, (std::vector<int>{1, 2, 1, 2, 1})) << "0->1->2, lift, again from 0";
    std::vector<int> round = run(false);
    round.resize(5);
    EXPECT_EQ(round, (std::vector<int>{1, 2, 0, 1, 2})) << "on round without lifting";

    // With the lift: 0.25 s lifted over the first point, then pressing along the path.
    hand.m_BreakLoop = true;
    // The default z of 0.25 is the lift time here. At 0.2 s the hand still waits over the first
    // point; at 0.3 s it is pressed and on its way from x -4 towards the second spot at x 0.
    fm->StartFinger(Prm(EFinger::Figure, {spots[0], spots[1], spots[2]}));
    EXPECT_TRUE(hand._fingerOff->ActiveSelf());
    EXPECT_FALSE(hand._fingerOn->ActiveSelf());
    Seconds(0.2);
    EXPECT_EQ(XY(hand.transform().Position()), (Vec2{-4, 1}));
    Seconds(0.1);
    EXPECT_TRUE(hand._fingerOn->ActiveSelf());
    EXPECT_GT(hand.transform().Position().x, -4);
}

TEST_F(FingerTest, AFigureHandAtItsDefaultEndsAtTheNextPressAnywhere) {
    C_FingerFigure& hand = *fm->m_Finger_Figure;
    fm->StartFinger(Prm(EFinger::Figure, {spots[0], spots[1]}));
    ASSERT_TRUE(Shown(hand));
    // The press alone is enough: the answer is checked before the pointer goes up. The test above
    // sets a tap as the break type to avoid exactly this.
    platform.pointer().Down({900, 30});
    Frames(1);
    EXPECT_EQ(receiver->answered, 1);
    EXPECT_FALSE(Shown(hand));
    EXPECT_TRUE(hand._used);
    platform.pointer().Up();
    Frames(1);
}

TEST_F(FingerTest, ASlideHandPressesSlidesAndLiftsAboutOnceASecond) {
    C_FingerSlide& hand = *fm->m_Finger_Slide;
    fm->StartFinger(Prm(EFinger::Slide, {spots[0], spots[2]}));
    EXPECT_EQ(hand.transform().Position(), (Vec3{-4, 1, -3}));
    // Target minus start: (3, -1, 0) - (-4, 1, 0) = (7, -2, 0).
    EXPECT_EQ(hand.m_Offset, (Vec3{7, -2, 0}));
    EXPECT_TRUE(hand._fingerOff->ActiveSelf());
    // Count the presses over four seconds, and check where each slide ends.
    int presses = 0;
    bool wasOn = false;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const bool on = hand._fingerOn->ActiveSelf();
        // Presses are counted on the change from lifted to pressed, and the end of a slide is
        // checked on the change back. The default times add up to 0.15 + 0.6 + 0.25 = 1 s, so 240
        // frames hold four rounds.
        if (on && !wasOn) ++presses;
        if (!on && wasOn) {
            EXPECT_EQ(hand.transform().Position(), (Vec3{3, -1, -3})) << "ends on the target";
        }
        wasOn = on;
    }
    EXPECT_EQ(presses, 4);

    Swipe({100, 100}, {600, 100});
    EXPECT_EQ(receiver->answered, 1);
    EXPECT_FALSE(Shown(hand));
}

TEST_F(FingerTest, ACallbackThatStartsTheNextHintOnTheSameHandKeepsItShown) {
    receiver->again = Prm(EFinger::Touch, {spots[1]}, {0.15f, 0.6f, 0.25f}, "");
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}));
    // Receiver::Answer calls StartFinger while the tap is still being handled, on the hand that is
    // being answered. The hiding that follows an answer must not take away this new hint, nor may
    // the old touched flag stick to it.
    Tap({10, 10});
    EXPECT_EQ(receiver->answered, 1);
    C_Finger& hand = *fm->m_Finger_Touch;
    EXPECT_TRUE(Shown(hand));
    EXPECT_EQ(XY(hand.transform().Position()), (Vec2{0, 2}));
    EXPECT_FALSE(hand.m_toched);
}

TEST_F(FingerTest, MissingCallbacksAreIgnoredAndBadRecordsShowNothing) {
    // The receiver is strict, so a plain call to an unregistered name would log an error. No error
    // in the log means the hand copes with a missing method without raising one.
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}, {0.15f, 0.6f, 0.25f}, "NoSuchMethod"));
    Tap({10, 10});
    EXPECT_EQ(receiver->answered, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "not even on a strict receiver";

    fm->HideFingers();
    // Four records that cannot be shown: no hand chosen, no spot at all, and a single spot for the
    // slide and figure hands, which need a second one to move to.
    for (const CFingerPrms& p : {Prm(EFinger::none, {spots[0]}), Prm(EFinger::Touch, {}),
                                 Prm(EFinger::Slide, {spots[0]}), Prm(EFinger::Figure, {spots[0]})})
        fm->StartFinger(p);
    EXPECT_FALSE(Shown(*fm->m_Finger_Touch));
    EXPECT_FALSE(Shown(*fm->m_Finger_Slide));
    EXPECT_FALSE(Shown(*fm->m_Finger_Figure));
}

TEST_F(FingerTest, HidingFingersUnregistersThemAndLeavesOthersRunningUntilThen) {
    fm->StartFinger(Prm(EFinger::Touch, {spots[0]}));
    fm->StartFinger(Prm(EFinger::Slide, {spots[0], spots[1]}));
    EXPECT_TRUE(Shown(*fm->m_Finger_Touch)) << "starting one hand leaves the other";
    EXPECT_TRUE(Shown(*fm->m_Finger_Slide));
    fm->HideFingers();
    // The three hands have different types, so the list is spelled out with their common base. The
    // figure hand was not started, which also checks that hiding an idle hand does no harm.
    for (TouchReceiver* f :
         std::initializer_list<TouchReceiver*>{fm->m_Finger_Touch, fm->m_Finger_Slide, fm->m_Finger_Figure}) {
        EXPECT_FALSE(Shown(*f));
        EXPECT_EQ(f->RoutineCount(), 0);
    }
}

}  // namespace
