/*
 * Checks how a Rigidbody2D and its object's transform drive each other: stepping writes body poses
 * into transforms, and a pose set by game code is taken over by the body. Tests build objects with
 * Make or Box, advance the world through Seconds or Frames, then compare poses and velocities.
 * Where plain motion is measured gravity is off, so an expected position is just start plus
 * velocity times time. Box turns gravity off itself, while a bare AddComponent leaves it on.
 */
#include <gtest/gtest.h>

#include "tests/physics_fixture.h"

using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

class Bodies : public PhysicsTest {};

TEST_F(Bodies, DynamicBodyFallsWithGravityAndWritesItsPoseBack) {
    auto& a = Make("a");
    a.transform().SetPosition({1, 10, 3});
    auto& rb = a.AddComponent<Rigidbody2D>();
    a.AddComponent<engine::CircleCollider2D>();
    Seconds(1.0);
    // Free fall: y = 10 - g t^2 / 2, semi-implicit Euler a touch ahead.
    EXPECT_NEAR(a.transform().Position().y, 10 - 9.81f * 0.5f, 0.15f);
    EXPECT_EQ(a.transform().Position().x, 1);
    EXPECT_EQ(a.transform().Position().z, 3) << "depth is the game's, not the physics'";
    EXPECT_NEAR(rb.Velocity().y, -9.81f, 0.25f);

    auto& floating = Make("floating");
    floating.transform().SetPosition({5, 10, 0});
    floating.AddComponent<Rigidbody2D>().SetGravityScale(0);
    Seconds(1.0);
    // With no gravity and no velocity nothing may touch y, hence the exact comparison instead of a
    // tolerance.
    EXPECT_EQ(floating.transform().Position().y, 10);
}

TEST_F(Bodies, VelocityAndSpinMoveTheTransformUnderAParent) {
    auto& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    auto& a = Make("a", &parent);
    auto& rb = a.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetVelocity({2, 0});
    // Drag would slow the spin, and 90 degrees per second for one second would no longer end at
    // 90.
    rb.SetAngularDrag(0);
    rb.SetAngularVelocity(90);
    Seconds(1.0);
    // Velocity is in world space: the child starts at the parent's x of 10 and ends at 12, which
    // is 2 in local terms.
    EXPECT_NEAR(a.transform().Position().x, 12, 0.05f);
    EXPECT_NEAR(a.transform().LocalPosition().x, 2, 0.05f);
    EXPECT_NEAR(a.transform().EulerZ(), 90, 2);
}

TEST_F(Bodies, GameCodeMovesATeleportKeepingVelocity) {
    auto& a = Make("a");
    auto& rb = a.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    // Lets the body exist and move first, so the teleport has to replace a pose the body already
    // holds.
    Frames(3);
    MoveTo(a, {-5, 2});
    Seconds(1.0);
    EXPECT_NEAR(a.transform().Position().x, -4, 0.05f);
    EXPECT_EQ(a.transform().Position().y, 2);
    EXPECT_NEAR(rb.Position().x, -4, 0.05f);
}

TEST_F(Bodies, NotSimulatedBodyStaysAndKeepsItsVelocityForLater) {
    auto& a = Make("a");
    auto& rb = a.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetVelocity({3, 0});
    rb.SetSimulated(false);
    Seconds(1.0);
    EXPECT_EQ(a.transform().Position().x, 0);
    MoveTo(a, {1, 1});  // a catch routine moves it meanwhile
    Frames(5);
    EXPECT_EQ(a.transform().Position().x, 1);
    rb.SetSimulated(true);
    Seconds(1.0);
    // From x = 1, where it was put while switched off, the old velocity of 3 carries it to 4.
    EXPECT_NEAR(a.transform().Position().x, 4, 0.1f);
}

TEST_F(Bodies, SolidDynamicBoxComesToRestOnStaticGround) {
    Box("ground", {0, -1}, Body::None, false, {20, 1});
    auto& crate = Box("crate", {0, 3}, Body::Dynamic, false);
    // Box made the crate weightless, so gravity has to be turned on again.
    crate.GetComponent<Rigidbody2D>()->SetGravityScale(1);
    Seconds(3.0);
    // The ground's top is at -1 + 0.5 = -0.5 and the crate is half a unit from centre to edge, so
    // it rests at 0.
    EXPECT_NEAR(crate.transform().Position().y, 0, 0.05f);
    EXPECT_TRUE(Log(crate).Take().empty()) << "solid pairs collide, they do not trigger";
}

TEST_F(Bodies, KinematicPushesDynamicAndIsNotPushed) {
    auto& wall = Box("wall", {-3, 0}, Body::Kinematic, false, {0.5f, 3});
    auto& ball = Box("ball", {0, 0}, Body::Dynamic, false);
    auto* wallRb = wall.GetComponent<Rigidbody2D>();
    wallRb->SetVelocity({2, 0});
    Seconds(2.0);
    // The wall kept its own motion exactly and carried the ball ahead of it.
    EXPECT_NEAR(wall.transform().Position().x, 1, 0.05f);
    EXPECT_EQ(wall.transform().Position().y, 0);
    // The wall's half width of 0.25 plus the ball's 0.5 keeps the centres 0.75 apart; 0.7 leaves
    // room for slight overlap.
    EXPECT_GT(ball.transform().Position().x, wall.transform().Position().x + 0.7f);
    EXPECT_EQ(wallRb->Velocity(), (Vec2{2, 0}));
}

TEST_F(Bodies, KinematicBodiesPassThroughStaticAndKinematicSolids) {
    Box("post", {0, 0}, Body::None, false);
    Box("parked", {2, 0}, Body::Kinematic, false);
    auto& mover = Box("mover", {-3, 0}, Body::Kinematic, false);
    mover.GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    Seconds(2.0);
    // -3 + 3 * 2 = 3, so it went through both the post at 0 and the parked box at 2 without losing
    // time.
    EXPECT_NEAR(mover.transform().Position().x, 3, 0.05f);
}

TEST_F(Bodies, SwitchingTypeKeepsMotionAndStaticStops) {
    auto& a = Make("a");
    auto& rb = a.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    Seconds(0.5);
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_NEAR(rb.Velocity().x, 1, 1e-4);
    Seconds(0.5);
    // Half a unit as a dynamic body plus half a unit as a kinematic one.
    EXPECT_NEAR(a.transform().Position().x, 1, 0.05f);
    rb.SetBodyType(RigidbodyType2D::Static);
    const float x = a.transform().Position().x;
    Seconds(0.5);
    EXPECT_EQ(a.transform().Position().x, x);
    EXPECT_EQ(rb.Velocity(), (Vec2{}));
}

TEST_F(Bodies, MassSetsTheResponseToAnImpulse) {
    auto& light = Make("light");
    auto& heavy = Make("heavy");
    for (auto* o : {&light, &heavy}) {
        o->AddComponent<engine::BoxCollider2D>().size = {3, 3};  // density would give mass 9
        o->AddComponent<Rigidbody2D>().SetGravityScale(0);
    }
    heavy.GetComponent<Rigidbody2D>()->SetMass(4);
    Frames(2);
    light.GetComponent<Rigidbody2D>()->AddForce({2, 0}, engine::ForceMode2D::Impulse);
    heavy.GetComponent<Rigidbody2D>()->AddForce({2, 0}, engine::ForceMode2D::Impulse);
    // Velocity changes by impulse over mass, 2 / 1 and 2 / 4, and can be read at once, without
    // another step.
    EXPECT_NEAR(light.GetComponent<Rigidbody2D>()->Velocity().x, 2, 1e-4);
    EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->Velocity().x, 0.5f, 1e-4);
}

}  // namespace
