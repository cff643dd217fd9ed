// The frame guarantees the game's code leans on, each pinned by one test: a
// fault planted in any of them must show here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/physics_fixture.h"

namespace {

struct FrameOrder : engine::Component {
    ENGINE_CLASS(FrameOrder, engine::Component)
public:
    std::vector<std::string> log;
    void Update() override { log.push_back("update"); }
    void LateUpdate() override { log.push_back("late"); }
    engine::Routine ITick() {
        for (;;) {
            co_await engine::NextFrame();
            log.push_back("routine");
        }
    }
};

struct StepCounter : engine::System {
    int steps = 0;
    void FixedStep(engine::World&, float) override { ++steps; }
};

class EngineGuarantees : public PhysicsTest {};

// A routine that waits for the next frame sees that frame's updates done and
// runs before its late updates (a manager's LateUpdate sees what its routines did).
TEST_F(EngineGuarantees, RoutinesResumeAfterTheUpdatesAndBeforeTheLateUpdates) {
    auto& f = Make("order").AddComponent<FrameOrder>();
    Frames(1);
    f.StartRoutine(f.ITick(), "tick");
    f.log.clear();
    Frames(2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"update", "routine", "late", "update", "routine", "late"}));
}

// Moved from one zone straight into another within one fixed step, a body
// leaves the first before it enters the second (a banana leaving the play
// area and landing in the sea is one or the other, in that order).
TEST_F(EngineGuarantees, AMoveFromZoneToZoneInOneStepExitsTheFirstBeforeEnteringTheSecond) {
    auto& mover = Box("mover", {0, 0}, Body::Kinematic, true, {0.5f, 0.5f});
    Box("zoneA", {0, 0}, Body::None, true, {2, 2});
    Box("zoneB", {5, 0}, Body::None, true, {2, 2});
    Frames(4);
    ASSERT_EQ(Log(mover).Take(), V{"enter:zoneA"});
    MoveTo(mover, {5, 0});
    Frames(4);
    EXPECT_EQ(Log(mover).Take(), (V{"exit:zoneA", "enter:zoneB"}));
}

// A long hitch (a stall of seconds) runs at most the capped number of fixed
// steps and drops the rest, so the frames after it do not catch up in a burst.
TEST_F(EngineGuarantees, ALongHitchRunsAtMostTheCappedFixedStepsAndTheNextFramesDoNotCatchUp) {
    auto& counter = world.AddSystem<StepCounter>();
    Frames(5);
    counter.steps = 0;
    platform.SetFrameTime(5.0);
    Frames(1);
    EXPECT_EQ(counter.steps, world.time().maxFixedStepsPerFrame);
    platform.SetFrameTime(1.0 / 60.0);
    for (int i = 0; i < 10; ++i) {
        counter.steps = 0;
        Frames(1);
        EXPECT_LE(counter.steps, 2) << "frame " << i << " after the hitch";
    }
}

}  // namespace
