// Camera conversions between screen pixels (origin bottom-left) and world units.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "headless_fixture.h"

using namespace engine;

namespace {

class CameraTest : public HeadlessTest {
protected:
    Camera& MakeCamera(Vec3 pos = {0, 0, -10}) {
        // The object carries the tag that Camera::Main prefers, so a camera made here wins over an
        // untagged one.
        GameObject& o = Make("Main Camera");
        o.tag = "MainCamera";
        o.transform().SetPosition(pos);
        return o.AddComponent<Camera>();
    }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The z of screen is the distance in front of the camera, not a world z: with the camera at z -10,
// a screen z of 10 gives world z 0 and a screen z of 0 gives -10.
struct Case {
    int w, h;
    Vec3 camPos;
    float size;
    Vec3 screen;
    Vec3 world;
};

TEST_F(CameraTest, ScreenAndWorldPointsAtSeveralAspects) {
    // The size is half the visible height. At size 2.5, 720 pixels cover 5 units, or 144 pixels a
    // unit, so 144 pixels right of and above the centre is one unit from the camera at {3, -1},
    // which is {4, 0}.
    const Case cases[] = {
        // 16:9, default size 5: the screen is 10 units tall and 17.78 wide.
        {1280, 720, {0, 0, -10}, 5, {640, 360, 10}, {0, 0, 0}},
        {1280, 720, {0, 0, -10}, 5, {0, 0, 10}, {-5 * 1280.f / 720.f, -5, 0}},
        {1280, 720, {0, 0, -10}, 5, {1280, 720, 0}, {5 * 1280.f / 720.f, 5, -10}},
        // 4:3 keeps the height, narrows the width.
        {1024, 768, {0, 0, -10}, 5, {0, 768, 10}, {-5 * 4.f / 3.f, 5, 0}},
        {1024, 768, {0, 0, -10}, 5, {512 + 76.8f, 384 - 153.6f, 10}, {1, -2, 0}},
        // A moved, zoomed camera.
        {1280, 720, {3, -1, -10}, 2.5f, {640 + 144, 360 + 144, 10}, {4, 0, 0}},
        // Portrait.
        {720, 1280, {0, 0, -10}, 5, {720, 0, 10}, {5 * 720.f / 1280.f, -5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " size " << c.size);
        platform.SetScreenSize(c.w, c.h);
        Camera& cam = MakeCamera(c.camPos);
        cam.orthographicSize = c.size;
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
        // The same row is run backwards, so the two conversions must be inverses of each other.
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
        world.Destroy(cam.gameObject());
    }
}

TEST_F(CameraTest, FollowsAResizedScreen) {
    Camera& cam = MakeCamera();
    // The screen size is set after the camera exists, and again below, so the camera must read it
    // at each call and not keep the first value.
    platform.SetScreenSize(1280, 720);
    Vec3 rightEdge = cam.ScreenToWorldPoint({1280, 360, 0});
    EXPECT_NEAR(rightEdge.x, 8.889f, 1e-3f);
    platform.SetScreenSize(1024, 768);
    rightEdge = cam.ScreenToWorldPoint({1024, 384, 0});
    EXPECT_NEAR(rightEdge.x, 6.667f, 1e-3f);
    EXPECT_NEAR(cam.Aspect(), 4.f / 3.f, 1e-5f);
    Rect b = cam.WorldBounds();
    EXPECT_NEAR(b.x, -6.667f, 1e-3f);
    EXPECT_NEAR(b.height, 10, 1e-4f);
    // The centre pixel stays on the camera whatever the size.
    ExpectNear(cam.ScreenToWorldPoint({512, 384, 0}), {0, 0, -10});
}

TEST_F(CameraTest, RayStartsAtTheCameraAndLooksAlongZ) {
    Camera& cam = MakeCamera({1, 2, -10});
    // At 72 pixels a unit, 72 right and 144 down from the centre is one unit right and two down
    // from the camera.
    Ray r = cam.ScreenPointToRay({640 + 72, 360 - 144});
    ExpectNear(r.origin, {2, 0, -10});
    ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsSwitchedOffOnes) {
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& other = Make("other");
    Camera& plain = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &plain);
    Camera& main = MakeCamera();
    EXPECT_EQ(Camera::Main(), &main);
    // A switched-off tagged camera gives way to an enabled untagged one, and takes its place back
    // once it is active again.
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &plain);
    plain.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main.gameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), &main);
    world.Destroy(main.gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, MainBelongsToTheCurrentWorld) {
    MakeCamera();
    World other;  // becomes current
    EXPECT_EQ(Camera::Main(), nullptr);
    // Main looks only in the current world, so the fixture's camera is found again once its world
    // is made current.
    world.MakeCurrent();
    EXPECT_NE(Camera::Main(), nullptr);
}

}  // namespace
