// The harvest basket on its own: every landing point is given once per
// entry, more calls than points reuse them instead of failing, a new entry
// gives them all again and stands the basket upright, and the paw's
// delivery leaves it as a fixed target that cannot be dragged.
#include "houses/common/g33_basket.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "app/cli.h"
#include "app/game_link.h"
#include "engine/physics/collider_2d.h"
#include "headless_fixture.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"

namespace {

class BasketTest : public HeadlessTest {
protected:
    G33_Basket* basket = nullptr;

    void SetUp() override {
        app::Options o;
        o.start = "m_Game_1_1";
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        SectionBuild b(world, *Scene_Manager::insta);
        engine::GameObject& stage = Make("stage");
        BasketSetup s;
        s.kind = ETarget::t2;
        basket = &BuildBasket(b, stage, s);
        basket->gameObject().SetActive(true);
        basket->Init();
        basket->Init_AtStart();
    }
    static std::tuple<int, int> Key(engine::Vec3 p) {
        return {static_cast<int>(p.x * 1000), static_cast<int>(p.y * 1000)};
    }
};

TEST_F(BasketTest, EachLandingPointIsGivenOnceAndThenAgainRatherThanFailing) {
    const size_t n = basket->m_Point2.size();
    ASSERT_GE(n, 10u);
    std::set<std::tuple<int, int>> seen;
    for (size_t i = 0; i < n; ++i) seen.insert(Key(basket->GetPoint2()));
    EXPECT_EQ(seen.size(), n);
    EXPECT_TRUE(basket->m_Points2list.empty());
    // One more than the basket holds still gets one of its points.
    EXPECT_EQ(seen.count(Key(basket->GetPoint2())), 1u);
    // A new entry hands out every point again and stands the basket upright.
    basket->transform().SetEulerZ(25);
    basket->m_Childs.push_back(&basket->transform());
    basket->Init_AtStart();
    EXPECT_EQ(basket->m_Points2list.size(), n);
    EXPECT_TRUE(basket->m_Childs.empty());
    EXPECT_NEAR(basket->transform().Rotation().w, 1, 1e-6f);
}

TEST_F(BasketTest, DeliveredItIsAFixedTargetNotAThingToDrag) {
    EXPECT_FALSE(basket->m_col->Enabled());
    basket->ItemCarriedOn();
    EXPECT_TRUE(basket->m_col->Enabled());
    EXPECT_FALSE(basket->b_mayTaken);
    EXPECT_FALSE(basket->b_Follow_to_resp);
    EXPECT_EQ(basket->gameObject().tag, "Target");
    // Something needing the basket's kind finds it over its picture.
    EXPECT_TRUE(basket->Verify(basket->transform().Position() + engine::Vec3{0, 0.6f, 0}, basket->m_RayMask,
                               ETarget::t2));
}

}  // namespace
