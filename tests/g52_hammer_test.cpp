// Nails and the hammer on their own: a nail dropped on a free hole is pinned
// there as a target for the hammer, beside a hole or on a filled one it flies
// back; the hammer strikes a pinned nail its number of blows, driving it in
// step by step, reports one job and flies back; a driven nail is no target.
#include <gtest/gtest.h>

#include <vector>

#include "carpentry_fixture.h"
#include "engine/core/game_object.h"
#include "houses/common/g52_gvozd.h"
#include "houses/common/g52_hammer.h"
#include "input/g_helper.h"

namespace {

using engine::Vec3;

// Sets up a hammer at its resting place, with helpers that make holes and nails. The kinds chain
// the pieces together: a nail looks for a t2 hole, and the hammer looks for a t3 nail.
class HammerTest : public CarpentryTest {
protected:
    G52_Hammer* hammer = nullptr;

    void SetUp() override {
        CarpentryTest::SetUp();
        engine::GameObject& o = MakeBody("hammer", {-5, -3, 0}, "Item", 0.6f);
        hammer = &o.AddComponent<G52_Hammer>();
        // The hammer searches only the Target2 layer. A nail moves to that layer when it is
        // pinned, so a loose nail is not found even though it already carries the t3 mark.
        hammer->m_RayMask = engine::Layers::MaskOf(engine::Layers::NameToLayer("Target2"));
        hammer->e_NeedTarget = ETarget::t3;
        hammer->i_Need_Jobs_Counter = 99;
        hammer->m_Kick_Point = &Make("face", &o).transform();
        hammer->m_Icon = &Make("icon", &o);
        hammer->m_Work = &Make("work", &o);
        engine::GameObject& swing = Make("swing", hammer->m_Work);
        // A resting offset other than zero lets the test tell a working picture put back in its
        // place from one reset to the origin.
        swing.transform().SetLocalPosition({0.8f, 0.2f, 0});
        hammer->m_Work_tr = &swing.transform();
        hammer->a_WorkScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1.3f);
        hammer->Init();
        hammer->Init_AtStart();
        hammer->gameObject().SetActive(true);
        hammer->NewRespPoint({-5, -3, 0});
        hammer->transform().SetPosition({-5, -3, 0});
        hammer->Activate();
    }

    G_Helper& MakeHole(Vec3 at) {
        engine::GameObject& o = MakeBody("hole", at, "Target", 0.4f);
        MarkTarget(o, ETarget::t2);
        auto& h = o.AddComponent<G_Helper>();
        h.Init();
        h.Init_AtStart();
        o.SetActive(true);
        return h;
    }
    // The nail plays two parts: an item that needs a t2 hole, and a t3 target for the hammer. It
    // starts with ItemCarriedOn, as if already delivered to its slot, and that slot is where it
    // flies back after a miss.
    G52_Gvozd& MakeNail(Vec3 at) {
        engine::GameObject& o = MakeBody("nail", at, "Item", 0.35f);
        MarkTarget(o, ETarget::t3);
        auto& n = o.AddComponent<G52_Gvozd>();
        n.e_NeedTarget = ETarget::t2;
        n.m_Icon = &Make("icon", &o);
        n.m_Work = &Make("work", &o);
        n.Init();
        n.Init_AtStart();
        n.ItemCarriedOn();
        return n;
    }
    // Picks the item up and lets it go with its own point at `at`.
    static void DropAt(G_Following_Item& item, Vec3 at) {
        // The order matters: ItemFree judges the drop by where the item is at that moment, so the
        // move must come between picking up and letting go.
        item.Taken();
        item.transform().SetPosition(at);
        item.ItemFree();
    }
    // Drops the nail about 0.22 from the hole's centre, inside the hole's 0.4 radius, then waits
    // until it is ready for the hammer. Pinning already reports a job, so callers should read the
    // job counter afterwards.
    G52_Gvozd& PinnedNail(Vec3 at) {
        G52_Gvozd& n = MakeNail({6, 3, 0});
        MakeHole(at);
        DropAt(n, at + Vec3{0.2f, 0.1f, 0});
        SecondsUntil([&] { return n.WantsHammer(); }, 3);
        return n;
    }
    float NailScale(const G52_Gvozd& n) const { return n.m_Work->transform().LocalScale().x; }
};

TEST_F(HammerTest, ANailGoesIntoAFreeHoleOnlyAndWaitsThereForTheHammer) {
    G_Helper& hole = MakeHole({1, 1, 0});
    G52_Gvozd& first = MakeNail({6, 3, 0});
    G52_Gvozd& second = MakeNail({6, 2, 0});

    // The drop is 1.5 from the hole's centre, far outside its 0.4 radius.
    DropAt(first, {2.5f, 1, 0});  // beside the hole
    SecondsUntil([&] { return !first.b_followed; }, 4);
    EXPECT_EQ(Flat(first.transform().Position(), {6, 3, 0}), 0);
    EXPECT_EQ(manager->Count("ItemFree"), 1) << "back in its slot after a miss";
    EXPECT_FALSE(first.WantsHammer());

    DropAt(first, {1.2f, 0.9f, 0});
    SecondsUntil([&] { return first.WantsHammer(); }, 3);
    // Dropped about 0.22 off, the nail still ends on the hole's centre rather than where it was
    // let go.
    EXPECT_LT(Flat(first.transform().Position(), {1, 1, 0}), 1e-5f);
    EXPECT_EQ(first.gameObject().layer, engine::Layers::NameToLayer("Target2"));
    EXPECT_FALSE(first.m_Icon->ActiveSelf());
    EXPECT_TRUE(first.m_Work->ActiveSelf());
    EXPECT_FLOAT_EQ(NailScale(first), 1.5f);
    // Disabling the hole's helper marks the hole as filled, which is why the second nail is
    // refused below.
    EXPECT_FALSE(hole.m_enabled);
    EXPECT_EQ(manager->Count("JobComplite"), 1);

    // The filled hole takes no second nail.
    DropAt(second, {1, 1, 0});
    SecondsUntil([&] { return !second.b_followed; }, 4);
    EXPECT_EQ(Flat(second.transform().Position(), {6, 2, 0}), 0);
    EXPECT_FALSE(second.WantsHammer());
    EXPECT_EQ(manager->Count("JobComplite"), 1);
}

TEST_F(HammerTest, TheHammerStrikesAPinnedNailItsBlowsDrivesItInStepByStepAndReportsOnce) {
    G52_Gvozd& nail = PinnedNail({2, 0, 0});
    // Read after the nail was pinned, so that job is not mistaken for the hammer's.
    const int jobsBefore = manager->m_JobCounter;
    DropAt(*hammer, {2.15f, 0.15f, 0});
    SecondsUntil([&] { return hammer->m_enabled; }, 3);
    EXPECT_LT(Flat(hammer->transform().Position(), {2, 0, 0}), 1e-5f);
    EXPECT_TRUE(hammer->m_Work->ActiveSelf());
    EXPECT_FALSE(hammer->m_Icon->ActiveSelf());

    // Three equal steps from the pinned scale of 1.5 down to 1: about 1.333, 1.167 and 1.
    const float expected[] = {1.5f - 0.5f / 3, 1.5f - 1.0f / 3, 1.0f};
    for (int blow = 0; blow < 3; ++blow) {
        SCOPED_TRACE(blow);
        // Half way up, the working picture is raised and larger.
        Seconds(0.5);
        EXPECT_GT(hammer->m_Work_tr->LocalScale().x, 1.2f);
        EXPECT_GT(hammer->m_Work_tr->LocalPosition().y, hammer->v_Work_def_pos.y + 0.05f);
        const float before = NailScale(nail);
        const double strike = SecondsUntil([&] { return NailScale(nail) != before; }, 2);
        // The check above falls 0.5 seconds into the blow and the strike comes 0.5 later, so a
        // full blow takes about a second. Two frames of slack cover the stepping.
        EXPECT_NEAR(strike, 0.5, 2 * kFrame);
        EXPECT_NEAR(NailScale(nail), expected[blow], 1e-4);
        // Only the third blow, index 2, raises the counter; the first two move the nail without
        // reporting.
        EXPECT_EQ(manager->m_JobCounter, jobsBefore + (blow == 2 ? 1 : 0));
    }
    EXPECT_TRUE(nail.IsDriven());
    EXPECT_FALSE(nail.WantsHammer());
    SecondsUntil([&] { return !hammer->b_followed && hammer->m_Icon->ActiveSelf(); }, 1);
    SecondsUntil([&] { return !hammer->b_followed; }, 5);
    EXPECT_EQ(Flat(hammer->transform().Position(), {-5, -3, 0}), 0);
    EXPECT_TRUE(hammer->m_Icon->ActiveSelf());
    EXPECT_EQ(hammer->m_Work_tr->LocalPosition(), hammer->v_Work_def_pos);

    // A driven nail and bare wood are both misses.
    for (Vec3 at : {Vec3{2, 0, 0}, Vec3{0, 2, 0}}) {
        const int frees = manager->Count("ItemFree");
        DropAt(*hammer, at);
        // The miss is reported within the drop itself, before any frame runs, and no nail is kept
        // as the hammer's target.
        EXPECT_EQ(manager->Count("ItemFree"), frees + 1);
        EXPECT_EQ(hammer->m_Gvozd, nullptr);
        // The hammer must finish its flight home before the next case picks it up again.
        SecondsUntil([&] { return !hammer->b_followed; }, 5);
    }
    EXPECT_EQ(manager->m_JobCounter, jobsBefore + 1);
}

}  // namespace
