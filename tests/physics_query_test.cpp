/*
 * Checks layer names and the point, circle and ray queries of Physics2D. The fixture tests place
 * objects and query them without stepping the world, so a right answer depends on the query itself
 * taking in changed transforms, layers, shapes and enabled states. Results are compared by
 * collider address, because some objects share a spot and only layer, depth or creation order
 * decides between them.
 */
#include <gtest/gtest.h>

#include "engine/physics/layers.h"
#include "tests/physics_fixture.h"

using engine::Collider2D;
using engine::Layers;
using engine::Physics2D;
using engine::Vec2;

namespace {

TEST(Layers, NamesAndNumbers) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    const int item = Layers::NameToLayer("Item");
    const int target = Layers::NameToLayer("Target");
    const int target2 = Layers::NameToLayer("Target2");
    const int ui = Layers::NameToLayer("UI");
    for (int l : {item, target, target2, ui}) {
        EXPECT_GE(l, 0);
        EXPECT_LT(l, Layers::kCount);
        EXPECT_NE(l, 2) << "layer 2 is where items wait, apart from the named ones";
    }
    EXPECT_NE(item, target);
    EXPECT_NE(target, target2);
    EXPECT_EQ(Layers::LayerToName(item), "Item");
    // An unknown name must not give 0, since that is the Default layer.
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::LayerToName(40), "");
    // A mask has one bit per layer, set at the layer's number, so masks combine with a plain or.
    EXPECT_EQ(Layers::GetMask({"Item", "Target"}), (1 << item) | (1 << target));
    EXPECT_TRUE(Layers::Define(20, "Bees"));
    EXPECT_EQ(Layers::NameToLayer("Bees"), 20);
    EXPECT_FALSE(Layers::Define(21, "Item")) << "a name stays with its layer";
}

class Queries : public PhysicsTest {};

// Every change here is followed directly by a query, with no step that could bring the physics up
// to date in between.
TEST_F(Queries, SeeCollidersRightAfterTheyAreMadeMovedOrSwitched) {
    auto& a = Box("a", {0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), a.GetComponent<Collider2D>()) << "no step yet";
    MoveTo(a, {5, 5});
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({5.2f, 5.2f}), nullptr);
    a.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 5.2f}), nullptr);
    a.GetComponent<Collider2D>()->SetEnabled(true);
    a.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 5.2f}), nullptr);
    a.SetActive(true);
    // The half size drops from 0.5 to 0.1, so the box now ends at 5.1: 5.2 falls outside and 5.05
    // stays inside.
    a.GetComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 5.2f}), nullptr) << "shape fields are taken in";
    EXPECT_NE(Physics2D::OverlapPoint({5.05f, 5.05f}), nullptr);
}

TEST_F(Queries, LayerMaskPicksTheLayersAndLayerChangesCountAtOnce) {
    const int item = Layers::NameToLayer("Item");
    const int target = Layers::NameToLayer("Target");
    auto& it = Box("item", {0, 0});
    auto& tg = Box("target", {0, 0});
    it.layer = item;
    tg.layer = target;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << item), it.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << target), tg.GetComponent<Collider2D>());
    // Both boxes have left the default layer, so nothing may still be found under their old bit.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 0), nullptr);
    it.layer = 2;  // not to be picked up yet
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << item), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 2), it.GetComponent<Collider2D>());
    // The default mask leaves out layer 2, so only the target is found although the item lies on
    // the same spot.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1, Physics2D::kDefaultRaycastLayers),
              std::vector<Collider2D*>{tg.GetComponent<Collider2D>()});
}

TEST_F(Queries, PointPrefersTheColliderNearestTheCameraThenTheOlder) {
    // The box in the back is made first on purpose: creation order alone would pick it, so depth
    // has to count before age.
    auto& back = Box("back", {0, 0});
    auto& front = Box("front", {0, 0});
    auto& older = Box("older", {3, 0});
    Box("newer", {3, 0});
    back.transform().SetPosition({0, 0, 1});
    // A smaller z is nearer the camera, so -1 wins over 1.
    front.transform().SetPosition({0, 0, -1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), front.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), older.GetComponent<Collider2D>());
}

TEST_F(Queries, ShapesFollowRotationScaleAndOffset) {
    // A 4 x 0.5 bar turned by 90 degrees stands upright.
    auto& bar = Box("bar", {0, 0}, Body::None, true, {4, 0.5f});
    bar.transform().SetEulerZ(90);
    // Upright, the bar reaches 2 units up and only 0.25 to each side.
    EXPECT_NE(Physics2D::OverlapPoint({0, 1.8f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.8f, 0}), nullptr);

    // Scale comes from the parent too (lossy scale).
    auto& parent = Make("parent");
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetPosition({10, 0, 0});
    auto& ball = Make("ball", &parent);
    auto& circle = ball.AddComponent<engine::CircleCollider2D>();
    // Under the parent's scale of 2 the radius becomes 1 and the centre 10 + 1 * 2 = 12, so the
    // circle covers x from 11 to 13.
    circle.radius = 0.5f;
    circle.offset = {1, 0};  // two units right of the parent once scaled
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({12.9f, 0}), &circle);
    EXPECT_EQ(Physics2D::OverlapPoint({13.1f, 0}), nullptr);
    // Without the scale the centre is at 11 and the radius 0.5, covering 10.5 to 11.5. Only the
    // parent changed, and the child's collider must notice.
    parent.transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({12.9f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 0}), &circle);
}

TEST_F(Queries, ConcavePolygonLeavesItsNotchOpen) {
    // A U shape: the notch between the arms is outside.
    auto& u = Make("u");
    auto& poly = u.AddComponent<engine::PolygonCollider2D>();
    // The notch spans x from 1 to 2 above y = 1. A convex hull around these points would wrongly
    // fill it.
    poly.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 2}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), &poly);
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 2.5f}), &poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), &poly);
    // Clockwise and with ten points it still works.
    std::vector<Vec2> ring;
    for (int i = 0; i < 10; ++i) {
        // The negative angle makes the ring run clockwise, 36 degrees a step, around (20, 0) with
        // radius 2.
        const float a = -static_cast<float>(i) * 36.0f * engine::mathf::kDeg2Rad;
        ring.push_back({20 + 2 * std::cos(a), 2 * std::sin(a)});
    }
    poly.points = ring;
    // This point was in the base of the U, so a hit would mean the old shape is still there after
    // the points were replaced.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({21.5f, 0.3f}), &poly);
    EXPECT_EQ(Physics2D::OverlapPoint({18.5f, -0.3f}), &poly);
}

// A box without height, a circle without radius and a polygon with all its points on one line
// cover no area, so they must yield no hit, even for a point exactly on them.
TEST_F(Queries, DegenerateShapesAreEmptyNotWrong) {
    auto& flat = Box("flat", {0, 0}, Body::None, true, {2, 0});
    auto& dot = Make("dot");
    dot.AddComponent<engine::CircleCollider2D>().radius = 0;
    auto& line = Make("line").AddComponent<engine::PolygonCollider2D>();
    line.points = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::kAllLayers), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}, Physics2D::kAllLayers), nullptr);
    // An empty shape is not given up for good: once it has a height the same collider is found
    // again.
    flat.GetComponent<engine::BoxCollider2D>()->size = {2, 1};
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), flat.GetComponent<Collider2D>());
}

TEST_F(Queries, CircleFindsEveryOverlapInCreationOrder) {
    // Made first but spanning 4.5 to 5.5, so it must be missing from the circle around the origin.
    auto& far = Box("far", {5, 0});
    auto& b = Box("b", {0.9f, 0});
    auto& a = Box("a", {-0.9f, 0});
    auto& ball = Make("ball");
    ball.transform().SetPosition({0, 1.2f, 0});
    // Its lowest point is 1.2 - 0.3 = 0.9, just inside the query radius of 1, although its centre
    // is outside.
    ball.AddComponent<engine::CircleCollider2D>().radius = 0.3f;
    const auto hits = Physics2D::OverlapCircleAll({0, 0}, 1.0f);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{b.GetComponent<Collider2D>(), a.GetComponent<Collider2D>(),
                                              ball.GetComponent<Collider2D>()}));
    // The single query gives the first entry of the full list, so b wins over a, which is equally
    // far away.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f), b.GetComponent<Collider2D>());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 3}, 0.5f).empty());
    // The circle reaches left to 5.45 and the box ends at 5.5, so a thin overlap is enough.
    EXPECT_EQ(Physics2D::OverlapCircleAll({5.6f, 0}, 0.15f),
              std::vector<Collider2D*>{far.GetComponent<Collider2D>()});
}

TEST_F(Queries, ZeroLengthRayIsAPointQueryAndARayFindsTheFirstInItsPath) {
    auto& near = Box("near", {2, 0});
    auto& farther = Box("farther", {4, 0});
    farther.layer = 9;
    // The point lies inside the box, which spans 1.5 to 2.5. With no direction and no length there
    // is nothing to travel, hence distance 0.
    auto hit = Physics2D::Raycast({2.1f, 0.1f}, {0, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near.GetComponent<Collider2D>());
    EXPECT_EQ(hit.distance, 0);
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near.GetComponent<Collider2D>());
    // The ray enters through the left face at 2 - 0.5 = 1.5, and the normal points back towards
    // its start.
    EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3);
    // The mask lets the ray pass through the nearer box, which is not on layer 9.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 9);
    EXPECT_EQ(hit.collider, farther.GetComponent<Collider2D>());
    // One unit ends short of the face at 1.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 10));
}

TEST_F(Queries, CollidersOfABodyThatIsNotSimulatedAreNotFound) {
    auto& a = Box("a", {0, 0}, Body::Dynamic);
    auto* col = a.GetComponent<Collider2D>();
    auto* rb = a.GetComponent<engine::Rigidbody2D>();
    EXPECT_TRUE(col->OverlapPoint({0.1f, 0.1f}));
    rb->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
    // The collider's own test has to agree with the world query, so both are asked while the body
    // is switched off.
    EXPECT_FALSE(col->OverlapPoint({0.1f, 0.1f}));
    rb->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), col);
}

}  // namespace
