/*
 * Checks how coroutines run on a component: when they start, how waits count frames, what stops
 * them and how they are reached by name. Runner supplies small routines that write to its own log,
 * and each test starts some of them, advances frames and compares that log or the number still
 * running. The first step of a routine runs inside StartRoutine; later steps run as frames go by.
 * The frame counts rest on a fixture that advances a sixtieth of a second per frame.
 */
#include <string>
#include <vector>

#include "tests/headless_fixture.h"

namespace {

struct Runner : engine::Component {
    ENGINE_CLASS(Runner, engine::Component)
public:
    std::vector<std::string> log;
    engine::RoutineHandle other;

    // Enters the names that the string forms of StartRoutine and CallByName look up. The other
    // routines are not entered, so tests create them directly and pass a name to run them under.
    static void RegisterMethods(engine::MethodBuilder<Runner>& m) {
        m.Routine("ITick", &Runner::ITick);
        m.Method("Ping", &Runner::Ping);
        m.Method("Say", &Runner::Say);
    }
    void Ping() { log.push_back("ping"); }
    void Say(std::string s) { log.push_back("say:" + s); }

    // Has no end of its own, so it runs until it is stopped or its object becomes inactive.
    engine::Routine ITick() {
        for (;;) {
            log.push_back("tick");
            co_await engine::NextFrame();
        }
    }
    // The tag is taken by value so that the coroutine keeps its own copy; a reference to a
    // caller's temporary would dangle after the first wait.
    engine::Routine IWait(double s, std::string tag) {
        log.push_back(tag + ".begin");
        co_await engine::WaitSeconds(s);
        log.push_back(tag + ".end@" + std::to_string(world().time().frameCount));
    }
    engine::Routine IStopsSelf() {
        log.push_back("self.1");
        // Finds this routine by the name it was started under, so the test must start it as
        // "self".
        StopRoutine("self");
        log.push_back("self.2");  // runs on to the next wait, then ends
        co_await engine::NextFrame();
        log.push_back("self.never");
    }
    engine::Routine IStarter() {
        // The child runs to its first wait before StartRoutine returns, so "child.begin" is logged
        // ahead of "starter.after".
        other = StartRoutine(IWait(0, "child"), "child");
        log.push_back("starter.after");
        co_await engine::WaitRoutine(other);
        log.push_back("starter.joined");
    }
};

class Routines : public HeadlessTest {
protected:
    // Declaration order matters: obj is initialised first, and r is then added to it.
    engine::GameObject& obj = Make("r");
    Runner& r = obj.AddComponent<Runner>();
};

TEST_F(Routines, FirstStepRunsBeforeTheCallerContinues) {
    r.StartRoutine(r.IWait(1, "w"), "w");
    EXPECT_EQ(r.log, (std::vector<std::string>{"w.begin"}));
}

TEST_F(Routines, OneSecondWaitResumesOnTheSixtiethFrame) {
    // Starting at frame 3 shows that the wait counts from its own start. 59 more frames are too
    // few, and the sixtieth brings the end at 3 + 60 = 63, the number in the log.
    Frames(3);  // start mid-run: frame 3
    r.StartRoutine(r.IWait(1, "w"), "w");
    Frames(59);
    EXPECT_EQ(r.log.size(), 1u);
    Frames(1);
    ASSERT_EQ(r.log.size(), 2u);
    EXPECT_EQ(r.log[1], "w.end@63");
    EXPECT_FALSE(r.IsRoutineRunning("w"));
}

TEST_F(Routines, ZeroWaitStillWaitsOneFrame) {
    r.StartRoutine(r.IWait(0, "z"), "z");
    EXPECT_EQ(r.log.size(), 1u);
    Frames(1);
    EXPECT_EQ(r.log.size(), 2u);
}

TEST_F(Routines, StopByNameHandleAndAll) {
    auto h = r.StartRoutine(r.IWait(1, "a"), "a");
    r.StartRoutine(r.IWait(1, "b"), "b");
    r.StartRoutine("ITick");
    EXPECT_EQ(r.RoutineCount(), 3);
    r.StopRoutine(h);
    EXPECT_FALSE(r.IsRoutineRunning(h));
    r.StopRoutine("b");
    EXPECT_FALSE(r.IsRoutineRunning("b"));
    EXPECT_TRUE(r.IsRoutineRunning("ITick"));
    r.StopAllRoutines();
    EXPECT_EQ(r.RoutineCount(), 0);
    r.log.clear();
    // 70 frames go past the 60 that either one-second wait would have needed, so a routine that
    // survived its stop would have written to the log.
    Frames(70);
    EXPECT_TRUE(r.log.empty());
}

TEST_F(Routines, EndWhenObjectLeavesHierarchyButNotWhenComponentDisabled) {
    r.StartRoutine("ITick");
    r.SetEnabled(false);
    Frames(2);
    // One tick on starting and one in each of the two frames make three.
    EXPECT_EQ(r.log.size(), 3u);  // disabled component: routine goes on
    r.SetEnabled(true);
    auto& parent = Make("parent");
    obj.transform().SetParent(&parent.transform());
    // The object's own flag stays on; becoming inactive through the parent is enough to end its
    // routines for good.
    parent.SetActive(false);
    EXPECT_EQ(r.RoutineCount(), 0);
    parent.SetActive(true);
    Frames(2);
    EXPECT_EQ(r.log.size(), 3u);  // not restarted
}

TEST_F(Routines, RefusedOnInactiveObject) {
    obj.SetActive(false);
    EXPECT_FALSE(r.StartRoutine(r.IWait(1, "x"), "x"));
    // Refusal comes before the first step, or "x.begin" would be here. The next line reads the
    // fixture's message log, not the runner's.
    EXPECT_TRUE(r.log.empty());
    EXPECT_TRUE(log.Contains("not started"));
}

TEST_F(Routines, StoppingItselfRunsOnToTheNextWaitThenEnds) {
    r.StartRoutine(r.IStopsSelf(), "self");
    Frames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"self.1", "self.2"}));
    EXPECT_EQ(r.RoutineCount(), 0);
}

TEST_F(Routines, StartingAnotherAndWaitingForIt) {
    r.StartRoutine(r.IStarter(), "starter");
    EXPECT_EQ(r.log, (std::vector<std::string>{"child.begin", "starter.after"}));
    Frames(1);
    EXPECT_EQ(r.log[2], "child.end@1");
    // The waiting routine has resumed by the end of this second frame at the latest, after the
    // child's end in the first.
    Frames(1);
    EXPECT_EQ(r.log.back(), "starter.joined");
}

TEST_F(Routines, RoutineStoppingAnotherThatAlreadyRanThisPass) {
    auto a = r.StartRoutine("ITick");
    r.StartRoutine(r.IWait(0, "w"), "w");
    Frames(1);
    r.StopRoutine(a);
    // The zero wait has already ended in the frame above, so this stops a name that is no longer
    // running and must do no harm to the count.
    r.StopRoutine("w");
    Frames(3);
    EXPECT_EQ(r.RoutineCount(), 0);
}

TEST_F(Routines, TimeScaleStretchesGameWaitsOnly) {
    world.time().timeScale = 0.5f;
    r.StartRoutine(r.IWait(1, "w"), "w");
    // At half speed 60 frames bring 0.5 of game time, so the one-second wait needs 120.
    Frames(60);
    EXPECT_EQ(r.log.size(), 1u);
    Frames(60);
    EXPECT_EQ(r.log.size(), 2u);
}

TEST_F(Routines, CallsByName) {
    EXPECT_TRUE(r.CallByName("Ping"));
    EXPECT_TRUE(r.CallByName("Say", std::string("hi")));
    EXPECT_TRUE(r.CallByName("Say"));  // no record: a default one
    EXPECT_FALSE(r.CallByName("Missing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // By default an unknown name just returns false. In strict mode the return value is the same
    // but an error is logged, hence the count going from 0 to 1.
    r.strictCalls = true;
    EXPECT_FALSE(r.CallByName("Missing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"ping", "say:hi", "say:"}));
    EXPECT_FALSE(r.StartRoutine("Unknown"));
}

}  // namespace
