// Screen 3-3 played through the real pointer: the snow melts before the
// basket comes; a pulled carrot shows whole with a puff of earth and, let go
// beside the basket, is planted again with a second puff and can be pulled
// again; over the basket (the finger alone is enough) it goes in to a place
// of its own; ten carrots bring the paw for the basket, the rabbit's cheer,
// the celebration and the house choice; Back midway leaves a fresh garden;
// the bot harvests on every screen shape.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g33_basket.h"
#include "houses/house3/game_3_3_carrot.h"
#include "houses/house3/game_3_3_manager.h"
#include "house3_bot_run.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"

namespace {

class Game33Test : public MiniGameTest {
protected:
    Game_3_3_manager* m = nullptr;
    G33_Basket* basket = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_3_3_manager>("m_Game_3_3");
        ASSERT_NE(m, nullptr);
        basket = m->m_Basket;
        ASSERT_EQ(m->m_Carrots.size(), 10u);
    }
    bool BasketDown(double seconds = 6) {
        return Until([this] { return basket->m_col->Enabled() && app::CanTakeNow(*m->m_Carrots[0]); }, seconds);
    }
    engine::Vec3 IntoBasket() const { return basket->transform().Position() + engine::Vec3{0, 0.7f, 0}; }
    // Pulls the carrot and lets it go over the basket; whether it landed.
    bool Harvest(G33_Carrot* c) {
        if (!Until([&] { return app::CanTakeNow(*c); }, 4)) return false;
        const int before = m->m_JobCounter;
        ItemDrop(*c, IntoBasket());
        return Until([&] { return m->m_JobCounter == before + 1; }, 3);
    }
    int Puffs() const { return Sounds("carrot_pull"); }
};

TEST_F(Game33Test, TheSnowMeltsThenTheBasketComesWithTheHelpHand) {
    Enter();
    EXPECT_TRUE(m->m_Snow->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(m->m_Snow->color.a, 1);
    EXPECT_FALSE(basket->gameObject().ActiveSelf());
    Seconds(1);
    EXPECT_GT(m->m_Snow->color.a, 0.05f);
    EXPECT_LT(m->m_Snow->color.a, 0.95f);
    ASSERT_TRUE(Until([this] { return !m->m_Snow->gameObject().ActiveSelf(); }, 1.2));
    EXPECT_EQ(Count("lapa"), 0);
    ASSERT_TRUE(BasketDown());
    EXPECT_FALSE(basket->b_mayTaken);  // the basket stays where it was set down
    ASSERT_EQ(Count("hint"), 1);
    EXPECT_EQ(trace.OfKind("hint")[0].Str("finger"), "Slide");
    // The rabbit waits off screen, wholly beyond the left edge, until the end.
    const engine::Sprite* pic =
        m->m_Rabbit->transform().Find("body")->gameObject().GetComponent<engine::SpriteRenderer>()->sprite;
    const float rightEdge = m->m_Rabbit->transform().Position().x + pic->Size().x * (1 - pic->Pivot().x);
    EXPECT_LE(rightEdge, sm->m_AnchorLeft->Position().x - 0.35f + 1e-3f);
}

TEST_F(Game33Test, ACarrotLetGoBesideTheBasketIsPlantedAgainAndOneOverItGoesIn) {
    Enter();
    ASSERT_TRUE(BasketDown());
    G33_Carrot* c = m->m_Carrots[3];
    const engine::Vec3 home = c->transform().Position();
    // Pulled: whole, with a puff of earth at its place.
    driver.Down(ScreenOf(app::GrabPoint(*c)));
    Frames(3);
    EXPECT_TRUE(c->m_Full->ActiveSelf());
    EXPECT_FALSE(c->m_Half->ActiveSelf());
    EXPECT_TRUE(m->m_Dirt_PS->IsEmitting() || m->m_Dirt_PS->ParticleCount() > 0);
    EXPECT_NEAR(m->m_Dirt_PS->transform().Position().x, home.x + c->m_Offset.x, 1e-3f);
    driver.Move(ScreenOf(home + engine::Vec3{0, 3, 0}));
    Frames(2);
    driver.Up();
    // Back into the ground with another puff; it can be pulled again.
    ASSERT_TRUE(Until([&] { return app::CanTakeNow(*c); }, 3));
    EXPECT_NEAR(c->transform().Position().x, home.x, 1e-3f);
    EXPECT_TRUE(c->m_Half->ActiveSelf());
    EXPECT_FALSE(c->m_Full->ActiveSelf());
    EXPECT_EQ(m->m_JobCounter, 0);
    Seconds(1);
    EXPECT_FALSE(m->m_Dirt_PS->IsEmitting());

    // The finger over the basket is enough: it glides in and stays, its leaves over the rim.
    FingerDrop(*c, IntoBasket());
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 1; }, 3));
    EXPECT_EQ(c->transform().Parent(), &basket->transform());
    EXPECT_TRUE(c->m_Half->ActiveSelf());
    EXPECT_FALSE(c->b_mayTaken);
    EXPECT_EQ(Sounds("basket_drop"), 1);
    EXPECT_EQ(Sounds("s_Magic_1"), 1);
    EXPECT_EQ(Count("hint"), 1);  // the hand was for the first carrot only
    // A child who waits is shown the drag again.
    Seconds(8.5);
    ASSERT_GE(Count("idle_help"), 1);
    EXPECT_EQ(trace.OfKind("idle_help").back().Str("gesture"), "drag");
}

TEST_F(Game33Test, TenCarrotsBringThePawTheRabbitAndTheCelebration) {
    Enter();
    ASSERT_TRUE(BasketDown());
    std::set<std::pair<int, int>> places;
    for (G33_Carrot* c : m->m_Carrots) {
        ASSERT_TRUE(Harvest(c)) << c->gameObject().name;
        const engine::Vec3 p = c->transform().LocalPosition();
        places.insert({static_cast<int>(p.x * 1000), static_cast<int>(p.y * 1000)});
    }
    EXPECT_EQ(places.size(), 10u);  // each carrot has a place of its own
    // The paw takes the basket, carrots and all.
    ASSERT_TRUE(Until([this] { return m->m_Lapa->m_state == 3; }, 4));
    EXPECT_FALSE(basket->gameObject().ActiveSelf());
    EXPECT_FALSE(m->m_Carrots[0]->gameObject().ActiveInHierarchy());
    // The rabbit walks in and cheers; the house is celebrated and the game goes back.
    ASSERT_TRUE(Until([this] { return m->m_Rabbit->m_Animator->CurrentStateName() == "happy"; }, 5));
    ASSERT_TRUE(Until([this] { return Count("salut") == 1; }, 3));
    EXPECT_EQ(Count("finish"), 1);
    EXPECT_TRUE(driver.WaitSection("m_Choose_Section", 8));
}

TEST_F(Game33Test, BackMidwayLeavesAFreshGardenForTheNextVisit) {
    Enter();
    ASSERT_TRUE(BasketDown());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Harvest(m->m_Carrots[static_cast<size_t>(i)]));
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    ASSERT_TRUE(SwitchTo("m_Game_3_3"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_TRUE(m->m_Snow->gameObject().ActiveSelf());
    EXPECT_FALSE(basket->gameObject().ActiveSelf());
    for (G33_Carrot* c : m->m_Carrots) {
        EXPECT_EQ(c->transform().Parent(), c->m_parent);
        EXPECT_TRUE(c->gameObject().ActiveInHierarchy());
        EXPECT_TRUE(c->m_Half->ActiveSelf());
        EXPECT_FALSE(c->m_Full->ActiveSelf());
        EXPECT_NEAR(c->transform().Position().x, c->m_Resp_Point.x, 1e-4f);
    }
    ASSERT_TRUE(BasketDown());
    EXPECT_EQ(basket->m_Points2list.size(), basket->m_Point2.size());
    EXPECT_TRUE(Harvest(m->m_Carrots[0]));
}

TEST_F(Game33Test, TheBotHarvestsOnEveryScreenShape) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const House3BotRun run = PlayHouse3Screen(w, h, "m_Game_3_3", "carrot_in", true);
        EXPECT_EQ(run.events, 10);
        EXPECT_EQ(run.after, "m_Choose_Section");
    }
}

}  // namespace
