/*
 * Puts pairs of box colliders through the physics step and checks which trigger messages each
 * object hears. A test places objects, changes something (position, velocity, an enabled flag, the
 * object itself), lets Frames or Seconds run the world, and then compares each log with an exact
 * list of strings. Taking a log also empties it, so an expectation covers just what came since the
 * previous take, and a skipped take leaves older messages in the next list. Most changes show up
 * only after a step has run; destroying an object is the exception, as its partner hears of it at
 * once.
 */
#include <gtest/gtest.h>

#include "tests/physics_fixture.h"

using engine::Vec2;

namespace {

// One row of the pair table. In the rows below, reports is true exactly when at least one side is
// a trigger and at least one side has a Dynamic or Kinematic body.
struct PairCase {
    const char* name;
    Body mover, still;
    bool moverTrigger, stillTrigger;
    bool reports;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The mover is moved by its transform into the other collider, kept there, then moved out.
TEST_P(TriggerPairs, EnterOnceOnOverlapAndExitOnceOnLeaving) {
    const PairCase& p = GetParam();
    auto& a = Box("a", {-4, 0}, p.mover, p.moverTrigger);
    auto& b = Box("b", {0, 0}, p.still, p.stillTrigger);
    // No log is taken after these frames, so a false enter while the boxes stand 4 units apart
    // would spoil the first comparison.
    Frames(3);
    MoveTo(a, {0.3f, 0});
    // Six frames of 1/60 s last 0.1 s, about five physics steps. An enter repeated on each step
    // would therefore appear several times and fail the exact match.
    Frames(6);
    const V enterA = p.reports ? V{"enter:b"} : V{};
    const V enterB = p.reports ? V{"enter:a"} : V{};
    EXPECT_EQ(Log(a).Take(), enterA);
    EXPECT_EQ(Log(b).Take(), enterB);
    MoveTo(a, {4, 0});
    Frames(6);
    EXPECT_EQ(Log(a).Take(), p.reports ? V{"exit:b"} : V{});
    EXPECT_EQ(Log(b).Take(), p.reports ? V{"exit:a"} : V{});
}

// The last four rows expect silence for two different reasons: two have triggers but no moving
// body, two have moving bodies but no trigger. The lambda turns the row's name into the test's
// suffix, which gtest needs to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, TriggerPairs,
    ::testing::Values(PairCase{"DynamicVsNone", Body::Dynamic, Body::None, true, false, true},
                      PairCase{"NoneVsDynamic", Body::None, Body::Dynamic, false, true, true},
                      PairCase{"KinematicVsNone", Body::Kinematic, Body::None, true, false, true},
                      PairCase{"NoneVsKinematicTrigger", Body::None, Body::Kinematic, false, true, true},
                      PairCase{"KinematicVsKinematic", Body::Kinematic, Body::Kinematic, false, true, true},
                      PairCase{"KinematicVsStaticBody", Body::Kinematic, Body::Static, true, true, true},
                      PairCase{"DynamicVsDynamic", Body::Dynamic, Body::Dynamic, true, true, true},
                      PairCase{"DynamicVsKinematic", Body::Dynamic, Body::Kinematic, false, true, true},
                      PairCase{"StaticBodyVsNone", Body::Static, Body::None, true, true, false},
                      PairCase{"NoneVsNone", Body::None, Body::None, true, true, false},
                      PairCase{"SolidKinematicVsSolidNone", Body::Kinematic, Body::None, false, false, false},
                      PairCase{"SolidKinematicVsSolidKinematic", Body::Kinematic, Body::Kinematic, false,
                               false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyMovedByVelocityEntersAndLeavesAZone) {
    // The zone outlives both passes of the loop, so its log must be empty again when the second
    // mover is made.
    auto& zone = Box("zone", {0, 0}, Body::None, true, {1, 4});
    for (Body body : {Body::Dynamic, Body::Kinematic}) {
        auto& mover = Box("mover", {-3, 0}, body, false, {0.5f, 0.5f});
        mover.GetComponent<engine::Rigidbody2D>()->SetVelocity({6, 0});
        // From -3 at 6 units a second, half a second brings the mover to about x 0. The boxes are
        // 1 and 0.5 wide, so they first touch near x -0.75, about 0.375 s in.
        Seconds(0.5);
        EXPECT_EQ(Log(zone).Take(), (V{"enter:mover"}));
        // Another second takes it to about x 6, well past 0.75 where the boxes part.
        Seconds(1.0);
        EXPECT_GT(mover.transform().Position().x, 3.0f);
        EXPECT_EQ(Log(zone).Take(), (V{"exit:mover"}));
        EXPECT_EQ(Log(mover).Take(), (V{"enter:zone", "exit:zone"}));
        world.Destroy(mover);
    }
}

// A body that only game code moves must not fall asleep and go blind.
TEST_F(PhysicsTest, TransformMovedBodyKeepsReportingAfterLongRests) {
    for (Body body : {Body::Dynamic, Body::Kinematic}) {
        auto& zone = Box("zone", {0, 0});
        auto& mover = Box("mover", {-5, 0}, body, false);
        // About 75 steps pass without any motion before the body is moved, long enough for an idle
        // body to be put to rest.
        Seconds(1.5);
        MoveTo(mover, {0, 0});
        // Two frames last 33 ms, more than one 20 ms step, so at least one step runs before the
        // logs are read.
        Frames(2);
        EXPECT_EQ(Log(zone).Take(), (V{"enter:mover"}));
        // The second rest happens with the contact open. It must neither repeat the enter nor lose
        // the contact, or the exit after the next move would be missing.
        Seconds(1.5);
        EXPECT_EQ(Log(zone).Take(), V{});
        MoveTo(mover, {5, 0});
        Frames(2);
        EXPECT_EQ(Log(zone).Take(), (V{"exit:mover"}));
        world.Destroy(zone);
        world.Destroy(mover);
    }
}

TEST_F(PhysicsTest, EveryLiveComponentOnBothObjectsIsTold) {
    auto& a = Box("a", {0, 0}, Body::Dynamic);
    auto& b = Box("b", {0, 0});
    // Together with the log that Log(a) reads, the object now carries three listeners, and each
    // live one must get its own copy of the message.
    auto& second = a.AddComponent<TriggerLog>();
    auto& off = a.AddComponent<TriggerLog>();
    // Switched off before the first step, so this log must stay empty although its object and
    // collider are live.
    off.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Log(a).Take(), (V{"enter:b"}));
    EXPECT_EQ(second.Take(), (V{"enter:b"}));
    EXPECT_EQ(off.Take(), V{});
    EXPECT_EQ(Log(b).Take(), (V{"enter:a"}));
}

// The other side hears of it at the next step; the side that switched off does not.
TEST_F(PhysicsTest, DisablingAColliderDuringAContactEndsItOnceAndReenablingStartsItAgain) {
    auto& item = Box("item", {0, 0}, Body::Dynamic);
    auto& zone = Box("zone", {0, 0});
    Frames(2);
    // The first enters are thrown away so that the later lists hold only what the switching
    // causes.
    Log(item).Take();
    Log(zone).Take();

    zone.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Log(item).Take(), V{}) << "nothing before the step";
    Frames(2);
    EXPECT_EQ(Log(item).Take(), (V{"exit:zone"}));
    EXPECT_EQ(Log(zone).Take(), V{}) << "its collider stopped sensing; it did not leave";
    // Five more frames show that the exit is not sent again while the collider stays off.
    Frames(5);
    EXPECT_EQ(Log(item).Take(), V{});

    zone.GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Log(item).Take(), (V{"enter:zone"}));
    // The zone hears a second enter without an exit in between. A component that counts enters
    // against exits will drift when its own collider is switched off during a contact.
    EXPECT_EQ(Log(zone).Take(), (V{"enter:item"}));
}

TEST_F(PhysicsTest, SwitchingAnObjectOffDuringAContactTellsOnlyTheOtherSide) {
    auto& item = Box("item", {0, 0}, Body::Dynamic);
    auto& zone = Box("zone", {0, 0});
    Frames(2);
    Log(item).Take();
    Log(zone).Take();

    // Switching off the whole object follows the same rule as switching off a collider: the side
    // that went away hears nothing, its partner gets the exit.
    item.SetActive(false);
    Frames(2);
    EXPECT_EQ(Log(zone).Take(), (V{"exit:item"}));
    EXPECT_EQ(Log(item).Take(), V{});

    item.SetActive(true);
    Frames(2);
    EXPECT_EQ(Log(zone).Take(), (V{"enter:item"}));
    EXPECT_EQ(Log(item).Take(), (V{"enter:zone"}));

    // The parent's switch takes the child's collider along.
    auto& parent = Make("parent");
    zone.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    Frames(2);
    EXPECT_EQ(Log(item).Take(), (V{"exit:zone"}));
    EXPECT_EQ(Log(zone).Take(), V{});
}

TEST_F(PhysicsTest, OffAndOnBetweenStepsChangesNothing) {
    auto& item = Box("item", {0, 0}, Body::Dynamic);
    auto& zone = Box("zone", {0, 0});
    Frames(2);
    Log(item).Take();
    // Both switches happen before any step runs. Item must see neither an exit nor a second enter,
    // because contacts are compared at the step and not at the SetEnabled call.
    auto* col = zone.GetComponent<engine::BoxCollider2D>();
    col->SetEnabled(false);
    col->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(Log(item).Take(), V{});
}

TEST_F(PhysicsTest, StoppingSimulationEndsContactsAndRestartingFindsThemAgain) {
    auto& item = Box("item", {0, 0}, Body::Dynamic);
    auto& zone = Box("zone", {0, 0});
    Frames(2);
    Log(item).Take();
    auto* rb = item.GetComponent<engine::Rigidbody2D>();
    rb->SetSimulated(false);
    Frames(2);
    EXPECT_EQ(Log(item).Take(), V{});
    // The zone's log was not taken after the first frames, so it still holds the enter next to the
    // exit.
    EXPECT_EQ(Log(zone).Take(), (V{"enter:item", "exit:item"}));
    MoveTo(item, {0.2f, 0});  // moved while not simulated: no contact
    Frames(2);
    EXPECT_EQ(Log(item).Take(), V{});
    // The item now stands at x 0.2, still over the zone, so simulation finds the overlap afresh
    // and reports a new enter.
    rb->SetSimulated(true);
    Frames(2);
    EXPECT_EQ(Log(item).Take(), (V{"enter:zone"}));
}

TEST_F(PhysicsTest, DestroyingAnObjectInAContactTellsTheOtherSideWhileItIsDestroyed) {
    auto& item = Box("item", {0, 0}, Body::Dynamic);
    auto& zone = Box("zone", {0, 0});
    Frames(2);
    Log(zone).Take();
    world.Destroy(item);
    // No frame runs between Destroy and this check: the exit is sent from within the call. The
    // frames that follow must not send it a second time.
    EXPECT_EQ(Log(zone).Take(), (V{"exit:item"}));
    Frames(3);
    EXPECT_EQ(Log(zone).Take(), V{});
    // The destroyed item's collider must be gone from queries too, which leaves the zone as the
    // one hit at the origin.
    EXPECT_EQ(physics().QueryPoint({0, 0}), zone.GetComponent<engine::Collider2D>());
}

// A handler that switches the other collider off (the paw's hand taking a tool).
struct DisableOther : engine::Component {
    // Counts the calls, so a contact found again after the switch-off would show as 2.
    int enters = 0;
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        ++enters;
        other.SetEnabled(false);
        // The component's own collider goes off as well, so the contact loses both sides while its
        // enter is still being delivered.
        GetComponentOnSelf()->SetEnabled(false);
    }
    engine::Collider2D* GetComponentOnSelf() { return gameObject().GetComponent<engine::Collider2D>(); }
};

TEST_F(PhysicsTest, HandlerDisablingBothCollidersGetsOneEnterAndNoExit) {
    auto& tool = Box("tool", {-3, 0}, Body::Kinematic);
    auto& taker = tool.AddComponent<DisableOther>();
    auto& hand = Box("hand", {0, 0});
    Frames(2);
    MoveTo(tool, {0, 0});
    Frames(4);
    EXPECT_EQ(taker.enters, 1);
    // Both logs still get the enter although a handler switched the colliders off meanwhile.
    // Neither gets an exit, since each side counts as the one that switched itself off.
    EXPECT_EQ(Log(hand).Take(), (V{"enter:tool"}));
    EXPECT_EQ(Log(tool).Take(), (V{"enter:hand"}));
}

// A falling item inside a zone whose far edge ends its fall: caught, it turns
// its collider and simulation off and must not hear that it left the zone.
TEST_F(PhysicsTest, ItemSwitchingItselfOffInsideAZoneIsNotToldItLeft) {
    // The zone's edges lie at 5 and -5, so the item starting at y 3 is inside it from the first
    // step.
    auto& air = Box("air", {0, 0}, Body::None, true, {10, 10});
    auto& item = Box("item", {0, 3}, Body::Dynamic, true, {0.5f, 0.5f});
    auto* rb = item.GetComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(1);
    Frames(3);
    EXPECT_EQ(Log(item).Take(), (V{"enter:air"}));
    // Collider and simulation both go off before the next step, yet the air must report a single
    // exit and the item none.
    item.GetComponent<engine::Collider2D>()->SetEnabled(false);
    rb->SetSimulated(false);
    Frames(3);
    EXPECT_EQ(Log(item).Take(), V{});
    EXPECT_EQ(Log(air).Take(), (V{"enter:item", "exit:item"}));
    // Shaken loose with its collider still off: it falls out unseen.
    rb->SetSimulated(true);
    Seconds(3);
    // Below -6 the item is clear of the zone's bottom edge at -5, so an exit would have been due
    // had its collider been on.
    EXPECT_LT(item.transform().Position().y, -6);
    EXPECT_EQ(Log(item).Take(), V{});
    // Spawned again inside, collider on: a fresh contact that ends at the edge.
    rb->SetVelocity({});
    MoveTo(item, {0, 3});
    item.GetComponent<engine::Collider2D>()->SetEnabled(true);
    Seconds(2);
    EXPECT_EQ(Log(item).Take(), (V{"enter:air", "exit:air"}));
}

TEST_F(PhysicsTest, ChildColliderOfABodyMovesWithItAndReports) {
    auto& zone = Box("zone", {3, 0});
    auto& carrier = Make("carrier");
    auto* rb = AddBody(carrier, Body::Dynamic);
    // The hook has a collider but no body of its own; it takes part in physics through the body on
    // its parent.
    auto& child = Make("hook", &carrier);
    child.transform().SetLocalPosition({1, 0, 0});
    child.AddComponent<engine::CircleCollider2D>().radius = 0.25f;
    child.AddComponent<TriggerLog>();
    Frames(1);
    EXPECT_EQ(child.GetComponent<engine::Collider2D>()->AttachedRigidbody(), rb);
    rb->SetVelocity({4, 0});
    // In half a second the carrier goes from 0 to about x 2, which puts the hook, 1 unit ahead, on
    // the zone's centre at 3.
    Seconds(0.5);
    // The message names the object that holds the collider, not the carrier that holds the body.
    EXPECT_EQ(Log(zone).Take(), (V{"enter:hook"}));
    EXPECT_EQ(Log(child).Take(), (V{"enter:zone"}));
    EXPECT_NEAR(child.transform().Position().x, carrier.transform().Position().x + 1, 1e-4);
}

TEST_F(PhysicsTest, RemovingTheBodyLeavesTheColliderStatic) {
    auto& a = Box("a", {0, 0}, Body::Kinematic);
    auto& zone = Box("zone", {0, 0});
    Frames(2);
    EXPECT_EQ(Log(zone).Take(), (V{"enter:a"}));
    // With its body off the collider stays in the world as a static one, so the contact ends for
    // the same reason as the NoneVsNone row reports nothing.
    a.GetComponent<engine::Rigidbody2D>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Log(zone).Take(), (V{"exit:a"})) << "two static colliders have no contact";
    EXPECT_EQ(a.GetComponent<engine::Collider2D>()->AttachedRigidbody(), nullptr);
    // The collider must still be found by a query, which shows that it was kept and not removed
    // along with the body.
    EXPECT_EQ(physics().QueryPoint({0, 0}, engine::Physics2D::kAllLayers),
              a.GetComponent<engine::Collider2D>());
}

}  // namespace

namespace {

// Writes contacts and updates into one list, so their order relative to each other can be checked.
// The list is not owned and must outlive the frames that are run.
struct OrderProbe : engine::Component {
    std::vector<std::string>* out;
    explicit OrderProbe(std::vector<std::string>* o) : out(o) {}
    void OnTriggerEnter2D(engine::Collider2D&) override { out->push_back("enter"); }
    void OnTriggerExit2D(engine::Collider2D&) override { out->push_back("exit"); }
    void Update() override { out->push_back("update"); }
};

TEST_F(PhysicsTest, ContactsArriveAfterTheStepAndBeforeTheFramesUpdates) {
    std::vector<std::string> order;
    Box("zone", {0, 0});
    auto& item = Box("item", {-5, 0}, Body::Kinematic);
    item.AddComponent<OrderProbe>(&order);
    Frames(2);
    // Drops the updates of the settling frames.
    order.clear();
    MoveTo(item, {0, 0});
    // 1/60 s frames against 1/50 s steps: some frames have no step; the enter
    // comes in the first frame that has one, ahead of that frame's updates.
    while (std::find(order.begin(), order.end(), "enter") == order.end()) Frames(1);
    // A run may read update, enter, update: a frame without a step adds only its update, and in
    // the frame with the step the enter comes first.
    EXPECT_EQ(order.back(), "update");
    EXPECT_EQ(order[order.size() - 2], "enter");
}

TEST_F(PhysicsTest, LongFrameRunsSeveralStepsAndReportsAPassThroughInOrder) {
    auto& zone = Box("zone", {0, 0}, Body::None, true, {0.5f, 4});
    auto& item = Box("item", {-1, 0}, Body::Kinematic, true, {0.2f, 0.2f});
    item.GetComponent<engine::Rigidbody2D>()->SetVelocity({10, 0});
    platform.SetFrameTime(0.16);  // 8 steps of 0.2 units; contacts trail the last by one step
    // The steps place the item at -0.8, -0.6 and so on up to 0.6. Half widths of 0.25 and 0.1 make
    // the boxes overlap while x is within 0.35 of 0, which is at -0.2, 0 and 0.2. The seventh
    // step, at 0.4, is already clear, leaving one step for the exit to be reported in the same
    // frame.
    Frames(1);
    EXPECT_GT(item.transform().Position().x, 0.3f);
    EXPECT_EQ(Log(zone).Take(), (V{"enter:item", "exit:item"}));
}

}  // namespace
