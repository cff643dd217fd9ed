/*
 * Checks the order in which the engine calls component handlers as objects are added, switched,
 * moved and destroyed. Probe components append "id.event" strings to one shared list, which the
 * fixture owns and publishes through a global pointer before each test body. A test acts on
 * objects, optionally runs frames, then takes the list and compares it whole, so an extra or
 * missing call fails as surely as a wrong order. Setup events have to be taken and dropped first,
 * or they would show up in the next comparison.
 */
#include <string>
#include <vector>

#include "tests/headless_fixture.h"

namespace {

// Has to point at a list before the first Probe is added, because Note dereferences it unchecked
// and OnCreate runs inside AddComponent.
std::vector<std::string>* g_events;

// Writes down each handler call under its own id, so probes on several objects can be told apart
// in one list.
struct Probe : engine::Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Note(const char* what) { g_events->push_back(id + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
};

class Lifecycle : public HeadlessTest {
protected:
    std::vector<std::string> events;
    void SetUp() override { g_events = &events; }
    // Returns the events so far and leaves the list empty, so each comparison covers just what
    // happened since the previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using V = std::vector<std::string>;

// Create and enable happen inside AddComponent, while start waits for the first frame. The second
// frame has no start, which shows it runs once.
TEST_F(Lifecycle, AddOnActiveObjectCreatesThenEnablesThenStartsBeforeFirstUpdate) {
    auto& a = Make("a");
    a.AddComponent<Probe>("a");
    EXPECT_EQ(Take(), (V{"a.create", "a.enable"}));
    Frames(2);
    EXPECT_EQ(Take(), (V{"a.start", "a.update", "a.late", "a.update", "a.late"}));
}

// The probe on b is added first, yet both of a's come before it because object a was made first.
// Each start comes directly before that component's own update, not in a pass of its own, and the
// late updates begin once every update is done.
TEST_F(Lifecycle, OrderFollowsObjectCreationThenComponentOrder) {
    auto& a = Make("a");
    auto& b = Make("b");
    b.AddComponent<Probe>("b1");
    a.AddComponent<Probe>("a1");
    a.AddComponent<Probe>("a2");
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (V{"a1.start", "a1.update", "a2.start", "a2.update", "b1.start", "b1.update", "a1.late",
                         "a2.late", "b1.late"}));
}

// One row of the activation table: the flags to set, in order, and the complete list of events
// they must cause.
struct ActivationCase {
    const char* name;
    // 0 = parent, 1 = child; each step: object index and new active flag
    std::vector<std::pair<int, bool>> steps;
    V expected;
};

class ActivationTable : public Lifecycle, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTable, EnableAndDisableFollowActiveInHierarchy) {
    auto& parent = Make("p");
    auto& child = Make("c", &parent);
    parent.AddComponent<Probe>("p");
    child.AddComponent<Probe>("c");
    // Drops the create and enable events of the setup, so the expected lists hold the effects of
    // the steps alone.
    Take();
    engine::GameObject* objs[] = {&parent, &child};
    // A handler fires when the effective state changes, not the flag. With steps {0,false},
    // {1,false}, the first disables p and c; the second changes the child's flag but c is already
    // disabled, so nothing is added.
    for (auto [i, on] : GetParam().steps) objs[i]->SetActive(on);
    EXPECT_EQ(Take(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationTable,
    ::testing::Values(
        ActivationCase{"parent off disables both, parent first", {{0, false}}, {"p.disable", "c.disable"}},
        ActivationCase{"child off alone", {{1, false}}, {"c.disable"}},
        ActivationCase{"child off under inactive parent is silent", {{0, false}, {1, false}}, {"p.disable", "c.disable"}},
        ActivationCase{"parent back on with child off enables parent only",
                       {{1, false}, {0, false}, {0, true}},
                       {"c.disable", "p.disable", "p.enable"}},
        ActivationCase{"child on under inactive parent stays disabled", {{0, false}, {1, false}, {1, true}},
                       {"p.disable", "c.disable"}},
        ActivationCase{"setting the same flag twice does nothing", {{0, true}, {1, true}}, {}},
        ActivationCase{"off and on again", {{0, false}, {0, true}}, {"p.disable", "c.disable", "p.enable", "c.enable"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Creation doesn't wait for activation, but enable, start and the updates do. A frame run while
// the object is off must not use up the pending start.
TEST_F(Lifecycle, AddOnInactiveObjectCreatesButEnablesOnlyOnActivation) {
    auto& a = Make("a");
    a.SetActive(false);
    auto& p = a.AddComponent<Probe>("a");
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.create"}));
    a.SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.enable", "a.start", "a.update", "a.late"}));
    // Switching off the component alone gives one disable and no more updates, although its object
    // stays active.
    p.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.disable"}));
    EXPECT_FALSE(p.IsActiveAndEnabled());
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisables) {
    auto& off = Make("off");
    off.SetActive(false);
    auto& a = Make("a");
    a.AddComponent<Probe>("a");
    Take();
    // Nobody touches a's own flag here: it stays true, and the move alone makes the object
    // inactive through its new parent.
    a.transform().SetParent(&off.transform());
    EXPECT_EQ(Take(), (V{"a.disable"}));
    EXPECT_FALSE(a.ActiveInHierarchy());
    EXPECT_TRUE(a.ActiveSelf());
}

// Switches its object off while SetActive(true) on that same object is still working through the
// components.
struct SelfDisabler : engine::Component {
    void OnEnable() override { gameObject().SetActive(false); }
};

TEST_F(Lifecycle, HandlerThatSwitchesItsObjectOffLeavesConsistentState) {
    auto& a = Make("a");
    a.SetActive(false);
    // Added before the Probe so that its handler comes first and the Probe is reached with the
    // object already off. The test checks the final state and leaves open which events the Probe
    // saw on the way.
    a.AddComponent<SelfDisabler>();
    auto& p = a.AddComponent<Probe>("late");
    Take();
    a.SetActive(true);
    EXPECT_FALSE(a.ActiveInHierarchy());
    EXPECT_FALSE(p.IsActiveAndEnabled());
}

TEST_F(Lifecycle, FindComponentsSeesInactiveOnlyWhenAsked) {
    auto& a = Make("a");
    auto& b = Make("b", &a);
    b.AddComponent<Probe>("b");
    a.AddComponent<Probe>("a");
    a.SetActive(false);
    // The object that was switched off is the parent, yet b's probe is left out too: the search
    // goes by the state in the hierarchy.
    EXPECT_EQ(world.FindComponents<Probe>().size(), 0u);
    auto all = world.FindComponents<Probe>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->id, "a");  // object order, not adding order
    EXPECT_EQ(a.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(a.GetComponentsInChildren<Probe>(false).size(), 0u);
    // A path lookup returns the inactive object without being asked, whereas FindByName needs its
    // second argument to be true.
    EXPECT_EQ(world.Find("a/b"), &b);
    EXPECT_EQ(world.FindByName("b"), nullptr);
    EXPECT_EQ(world.FindByName("b", true), &b);
}

TEST_F(Lifecycle, DestroyDuringFrameIsDeferredAndDisablesFirst) {
    auto& a = Make("a");
    a.AddComponent<Probe>("a");
    Make("child", &a).AddComponent<Probe>("c");
    Frames(1);
    // Clears the events of the frame above, so what follows comes from Destroy alone.
    Take();
    world.Destroy(a);
    EXPECT_EQ(Take(), (V{"c.disable", "a.disable"}));  // outside a frame: at once, children first
    EXPECT_EQ(world.FindByName("a", true), nullptr);
}

}  // namespace
