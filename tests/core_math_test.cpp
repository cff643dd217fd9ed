/*
 * Checks the engine's transforms, z rotations, animation curves and random numbers against values
 * that can be worked out by hand. The transform tests build small parent and child chains in the
 * fixture's world; the others need no world and use plain tests. Comparisons allow a small
 * tolerance where rotation or scale adds rounding.
 */
#include <cmath>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "tests/headless_fixture.h"

namespace {

using engine::Quat;
using engine::Vec3;

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public HeadlessTest {};

TEST_F(Transforms, WorldFollowsParentPositionRotationScale) {
    auto& p = Make("p");
    auto& c = Make("c", &p);
    p.transform().SetPosition({10, 0, 0});
    p.transform().SetEulerZ(90);
    p.transform().SetLocalScale({2, 2, 1});
    c.transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1,0,0) doubled is (2,0,0), turned by 90 degrees is
    // (0,2,0), and moved by the parent's (10,0,0) is (10,2,0). The inverse below must undo all
    // three.
    ExpectNear(c.transform().Position(), {10, 2, 0});
    EXPECT_NEAR(c.transform().EulerZ(), 90, 1e-3);
    ExpectNear(c.transform().LossyScale(), {2, 2, 1});
    ExpectNear(p.transform().InverseTransformPoint(c.transform().Position()), {1, 0, 0});
}

TEST_F(Transforms, ReparentKeepsWorldOrLocal) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    a.transform().SetPosition({5, 5, 0});
    a.transform().SetEulerZ(45);
    a.transform().SetLocalScale({2, 2, 2});
    c.transform().SetPosition({1, 2, 3});
    // With true the world pose is kept and the local one recalculated. The parent's scale is 2 on
    // each axis, so a world scale of 1 needs a local scale of 0.5.
    c.transform().SetParent(&a.transform(), true);
    ExpectNear(c.transform().Position(), {1, 2, 3});
    ExpectNear(c.transform().LossyScale(), {1, 1, 1});
    // With false the local values are kept, so the object may jump in the world. Parent b is still
    // at its initial pose, so world and local position agree.
    c.transform().SetParent(&b.transform(), false);
    ExpectNear(c.transform().Position(), c.transform().LocalPosition());
    EXPECT_FALSE(a.transform().SetParent(&a.transform()));
    // This makes the chain a, b, c. Hanging a under c would then close a loop, which SetParent
    // refuses by returning false.
    b.transform().SetParent(&a.transform());
    EXPECT_FALSE(a.transform().SetParent(&c.transform()));  // c is a's grandchild: refused
}

TEST_F(Transforms, DeepChainSeesRootMove) {
    engine::GameObject* prev = &Make("n0");
    engine::GameObject* root = prev;
    // Nine children, each one unit along x from its parent, put the last at x = 9.
    for (int i = 1; i < 10; ++i) {
        auto& n = Make("n", prev);
        n.transform().SetLocalPosition({1, 0, 0});
        prev = &n;
    }
    ExpectNear(prev->transform().Position(), {9, 0, 0});
    uint64_t stamp = prev->transform().PoseStamp();
    root->transform().SetPosition({0, 100, 0});
    // The stamp must change for a move nine levels up, so code that remembers a stamp can tell
    // that a pose is out of date.
    EXPECT_NE(prev->transform().PoseStamp(), stamp);
    ExpectNear(prev->transform().Position(), {9, 100, 0});
}

TEST(Quaternion, ZAngleRoundTrips) {
    // Angles come back in the range from 0 to 360. The values above 180 would fail if the result
    // were given as a negative angle, and -90 below must read as 270.
    for (float a : {0.f, 30.f, 90.f, 179.f, 181.f, 270.f, 359.f}) EXPECT_NEAR(Quat::EulerZ(a).ZAngle(), a, 1e-3) << a;
    EXPECT_NEAR(Quat::EulerZ(-90).ZAngle(), 270, 1e-3);
}

TEST(Curves, KeysBetweenAndOutside) {
    auto lin = engine::AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(lin.Evaluate(0.25f), 0.25f);
    // Outside its keys a curve holds the nearest end value instead of continuing the slope.
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(2), 1);
    // Runs from value 0 at time 0 to value 10 at time 2, so a straight line would rise by 5 per
    // unit. At 0.2 that line gives 1, and the eased curve must lie below it.
    auto ease = engine::AnimationCurve::EaseInOut(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(ease.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(ease.Evaluate(2), 10);
    EXPECT_LT(ease.Evaluate(0.2f), 0.2f * 5);  // slow start
    engine::AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(bump.Evaluate(5), 0);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(1), 0);
}

TEST(RandomNumbers, RangesAndReproducibility) {
    // Two generators with the same seed are kept in step: each draw from a is matched by the same
    // kind of draw from b. Leaving one out would shift the sequences apart and break the
    // comparison of Value.
    engine::Random a(42), b(42);
    bool sawLo = false, sawHiMinus1 = false;
    for (int i = 0; i < 20000; ++i) {
        float v = a.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        EXPECT_EQ(v, b.Value());
        int k = a.Range(3, 6);
        b.Range(3, 6);
        // The integer range excludes its upper end, so (3, 6) gives 3, 4 or 5, while the float
        // range may reach its upper end. The two flags make sure that both 3 and 5 really occur.
        ASSERT_GE(k, 3);
        ASSERT_LT(k, 6);
        sawLo |= k == 3;
        sawHiMinus1 |= k == 5;
        float f = a.Range(-2.0f, 2.0f);
        b.Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLo && sawHiMinus1);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
