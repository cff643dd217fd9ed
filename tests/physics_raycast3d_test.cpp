/*
 * Checks 3D rays against box colliders: which box wins, where it is hit, and how transform, mask
 * and reach affect that. Most tests place boxes through one helper and shoot along z from -10, so
 * the box with the smaller z is met first. Changes are followed by a ray straight away, with no
 * frame in between. The last test goes the whole way from a world point to the screen and back
 * through a camera ray.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "tests/headless_fixture.h"

using engine::BoxCollider3D;
using engine::Physics3D;
using engine::Ray;
using engine::RaycastHit;
using engine::Vec3;

namespace {

class Raycast3D : public HeadlessTest {
protected:
    // The default depth of 0.2 puts the front face 0.1 nearer than the position, and layer 5
    // matches the mask 1 << 5 used by the tests.
    BoxCollider3D& Button(const char* name, Vec3 pos, Vec3 size = {1, 1, 0.2f}, int layer = 5) {
        auto& o = Make(name);
        o.transform().SetPosition(pos);
        o.layer = layer;
        auto& b = o.AddComponent<BoxCollider3D>();
        b.size = size;
        return b;
    }
    const Ray camera{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(Raycast3D, NearestBoxOnTheMaskWithinTheDistance) {
    auto& back = Button("back", {0, 0, 2});
    auto& front = Button("front", {0.2f, 0, 0});
    // In front of both buttons but on layer 0, so it counts only once the mask includes bit 0.
    auto& blocker = Button("blocker", {0, 0, -1}, {20, 20, 0.1f}, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics3D::Raycast(camera, 100, 1 << 5, &hit));
    EXPECT_EQ(hit.collider, &front);
    // From -10 to the front face at -0.1 is 9.9; the reach of 9.5 tried below stops short of that.
    EXPECT_NEAR(hit.distance, 9.9f, 1e-4);
    EXPECT_NEAR(hit.point.z, -0.1f, 1e-4);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5);
    EXPECT_EQ(hit.transform(), &front.transform());

    ASSERT_TRUE(Physics3D::Raycast(camera, 100, (1 << 5) | 1, &hit));
    EXPECT_EQ(hit.collider, &blocker) << "a blocking box in front wins";

    EXPECT_FALSE(Physics3D::Raycast(camera, 9.5f, 1 << 5, &hit)) << "out of reach";
    front.SetEnabled(false);
    ASSERT_TRUE(Physics3D::Raycast(camera, 100, 1 << 5, &hit));
    EXPECT_EQ(hit.collider, &back);
    back.gameObject().SetActive(false);
    // The hit argument may be null when only yes or no matters.
    EXPECT_FALSE(Physics3D::Raycast(camera, 100, 1 << 5, nullptr));
}

TEST_F(Raycast3D, BoxFollowsItsTransformAndCenter) {
    auto& b = Button("b", {3, 0, 0}, {1, 1, 1});
    // The direction has length 2, so rays need not be normalized. At x = 3.9 it misses the box,
    // which ends at 3.5.
    const Ray at{{3.9f, 0, -10}, {0, 0, 2}};
    EXPECT_FALSE(Physics3D::Raycast(at, 100, -1));
    // Twice as wide, the box spans 2 to 4 and takes in 3.9.
    b.gameObject().transform().SetLocalScale({2, 1, 1});
    EXPECT_TRUE(Physics3D::Raycast(at, 100, -1));
    b.gameObject().transform().SetLocalScale({1, 1, 1});
    // The offset moves the box to 3.5 to 4.5 while the object itself stays at 3.
    b.center = {1, 0, 0};
    EXPECT_TRUE(Physics3D::Raycast(at, 100, -1));
    // Turned by 90 degrees the centre offset points up.
    b.gameObject().transform().SetEulerZ(90);
    EXPECT_FALSE(Physics3D::Raycast(at, 100, -1));
    // The turned centre is at (3, 1), so the box covers y from 0.5 to 1.5 and 1.2 hits.
    EXPECT_TRUE(Physics3D::Raycast(Ray{{3, 1.2f, -10}, {0, 0, 1}}, 100, -1));
}

TEST_F(Raycast3D, RayStartingInsideHitsAtZeroAndSideRaysWork) {
    // With a depth of 40 the box spans z from -20 to 20, so the camera ray starts inside it.
    auto& big = Button("big", {0, 0, 0}, {4, 4, 40});
    RaycastHit hit;
    ASSERT_TRUE(Physics3D::Raycast(camera, 100, -1, &hit));
    EXPECT_EQ(hit.collider, &big);
    EXPECT_EQ(hit.distance, 0);
    ASSERT_TRUE(Physics3D::Raycast(Ray{{-10, 0, 0}, {1, 0, 0}}, 100, -1, &hit));
    // From x = -10 to the left face at -2.
    EXPECT_NEAR(hit.distance, 8, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5);
    EXPECT_FALSE(Physics3D::Raycast(Ray{{-10, 0, 0}, {-1, 0, 0}}, 100, -1));
    EXPECT_FALSE(Physics3D::Raycast(Ray{{-10, 0, 0}, {0, 0, 0}}, 100, -1)) << "no direction, no ray";
}

// Both boxes stand on the same spot, so after one is destroyed the ray must find the other and not
// trip over a stale entry.
TEST(Raycast3DLifetime, BoxesOutliveNothingTheyPointAt) {
    auto world = std::make_unique<engine::World>();
    auto& o = world->CreateObject("b");
    o.AddComponent<BoxCollider3D>();
    auto& gone = world->CreateObject("gone");
    gone.AddComponent<BoxCollider3D>();
    world->Destroy(gone);
    EXPECT_EQ(Physics3D::Of(*world).BoxCount(), 1u);
    EXPECT_TRUE(Physics3D::Raycast(Ray{{0, 0, -5}, {0, 0, 1}}, 10, -1));
    world.reset();
}

}  // namespace

#include "engine/render/camera.h"

namespace {

TEST_F(Raycast3D, TapThroughTheCameraPressesTheButtonUnderTheFinger) {
    auto& cam = Make("cam");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    // Hides the fixture's ray of the same name; in this test camera is the component.
    auto& camera = cam.AddComponent<engine::Camera>();
    auto& play = Button("play", {2, 1, 0});
    Button("quit", {-2, 1, 0});
    // Off the centre but still on the button, which covers x from 1.5 to 2.5 and y from 0.5 to
    // 1.5.
    const engine::Vec3 screen = camera.WorldToScreenPoint({2.3f, 0.8f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics3D::Raycast(camera.ScreenPointToRay({screen.x, screen.y}), 100, 1 << 5, &hit));
    EXPECT_EQ(hit.collider, &play);
    EXPECT_NEAR(hit.distance, 9.9f, 1e-3);
    // Midway between the buttons, whose near edges are at -1.5 and 1.5, so the ray passes through
    // the gap.
    const engine::Vec3 beside = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_FALSE(Physics3D::Raycast(camera.ScreenPointToRay({beside.x, beside.y}), 100, 1 << 5, &hit));
}

}  // namespace
