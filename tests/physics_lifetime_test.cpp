// Teardown orders: these matter under the address sanitizer.
#include <gtest/gtest.h>

#include <memory>

#include "tests/physics_fixture.h"

namespace {

// Leaves a live contact between a child collider, carried by its parent's body, and a zone without
// a body, plus a disabled collider, and then tears the world down.
TEST(PhysicsLifetime, WorldTearsDownWithContactsBodiesAndChildColliders) {
    auto world = std::make_unique<engine::World>();
    auto platform = std::make_unique<engine::HeadlessPlatform>(*world);
    auto& carrier = world->CreateObject("carrier");
    carrier.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    auto& child = world->CreateObject("child", carrier);
    child.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    child.AddComponent<TriggerLog>();
    auto& zone = world->CreateObject("zone");
    zone.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    zone.AddComponent<TriggerLog>();
    auto& off = world->CreateObject("off");
    off.AddComponent<engine::CircleCollider2D>().SetEnabled(false);
    platform->StepFrames(3);
    // Three frames of lasting overlap give a single enter call. It is named after the child, which
    // owns the collider, not after the carrier, which owns the body.
    EXPECT_EQ(zone.GetComponent<TriggerLog>()->calls, (std::vector<std::string>{"enter:child"}));
    // The platform was built on a reference to the world, so it goes first.
    platform.reset();
    world.reset();  // the parent's body goes before the child's collider
}

// Follows which body a child's collider belongs to while the parent's body is switched off and on
// and the child is moved out and back.
TEST(PhysicsLifetime, DestroyingTheBodyObjectFirstThenItsChildIsSafe) {
    engine::World world;
    engine::HeadlessPlatform platform{world};
    auto& parent = world.CreateObject("parent");
    auto& rb = parent.AddComponent<engine::Rigidbody2D>();
    auto& child = world.CreateObject("child", parent);
    child.AddComponent<engine::CircleCollider2D>();
    platform.StepFrames(2);
    rb.SetEnabled(false);  // the child's collider falls back to a static body of its own
    EXPECT_EQ(child.GetComponent<engine::Collider2D>()->AttachedRigidbody(), nullptr);
    rb.SetEnabled(true);
    EXPECT_EQ(child.GetComponent<engine::Collider2D>()->AttachedRigidbody(), &rb);
    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.GetComponent<engine::Collider2D>()->AttachedRigidbody(), nullptr)
        << "re-parenting is seen";
    // Back under the parent, so that destroying the parent takes the child along; a body count of
    // 0 then shows that no fallback body stayed behind.
    child.transform().SetParent(&parent.transform());
    world.Destroy(parent);
    platform.StepFrames(2);
    EXPECT_EQ(engine::Physics2D::Of(world).BodyCount(), 0);
}

// All three objects sit at the origin and destroy whatever they touch, so objects vanish while the
// step is still making its trigger calls.
TEST(PhysicsLifetime, HandlerDestroyingItsPartnerOutsideAFrame) {
    engine::World world;
    struct Killer : engine::Component {
        void OnTriggerEnter2D(engine::Collider2D& other) override { world().Destroy(other.gameObject()); }
    };
    auto& a = world.CreateObject("a");
    a.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    a.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    a.AddComponent<Killer>();
    // These two are solid and have no Rigidbody2D, so the contacts that count are those with the
    // trigger a.
    for (const char* n : {"b", "c"}) {
        auto& o = world.CreateObject(n);
        o.AddComponent<engine::BoxCollider2D>();
        o.AddComponent<Killer>();
    }
    auto& physics = engine::Physics2D::Of(world);
    physics.FixedStep(world, 0.02f);  // outside a frame destruction is at once
    // Two of the three objects went within this one step, and the body count shows that their
    // bodies went with them.
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_EQ(physics.BodyCount(), 1);
}

}  // namespace
