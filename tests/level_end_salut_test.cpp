// The level-end celebration on the house choice screen: balloons and
// fireworks from their pools, busy pools, pops by tap with and without a free
// burst, and a second celebration that starts from an empty sky.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/driver.h"
#include "app/game_link.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "headless_fixture.h"
#include "scene/game_level_end_salut.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "services/zarn_ads.h"

namespace {

class SalutTest : public HeadlessTest {
protected:
    TraceRecorder trace;
    app::Driver driver{platform};
    Scene_Manager* sm = nullptr;
    Game_LevelEndSalut* salut = nullptr;

    void SetUp() override {
        ZarnAds::Reset();
        sm = &BuildGameScene(world, GameSceneOptions{"m_Choose_Section"});
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(10));
        salut = sm->m_FinalSalut;
        ASSERT_NE(salut, nullptr);
        EXPECT_FALSE(salut->gameObject().ActiveSelf());
    }
    int Balloons() const {
        int n = 0;
        for (Baloon_Final* b : salut->m_Baloons) n += b->gameObject().ActiveSelf();
        return n;
    }
    int Fireworks() const {
        int n = 0;
        for (engine::GameObject* f : salut->m_ParticlesGo) n += f->ActiveSelf();
        return n;
    }
    int Sounds(std::string_view prefix) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("sound")) n += e.Str("name").rfind(prefix, 0) == 0;
        return n;
    }
    Baloon_Final* HighestBalloon() const {
        Baloon_Final* best = nullptr;
        for (Baloon_Final* b : salut->m_Baloons)
            if (b->gameObject().ActiveSelf() &&
                (!best || b->transform().Position().y > best->transform().Position().y))
                best = b;
        return best;
    }
    engine::Vec2 ScreenOf(engine::Vec3 w) { return *driver.hooks().worldToScreen(w); }
    void Shot(const char* name) {
        if (const char* dir = std::getenv("LH_SHOTS"))
            driver.Screenshot(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(SalutTest, BalloonsRiseOneByOneAndFireworksBurstAndEndThemselves) {
    sm->FinalSalut();
    EXPECT_EQ(trace.OfKind("salut").size(), 1u);
    EXPECT_EQ(Sounds("balloon_spawn"), 1);
    EXPECT_EQ(Balloons(), 1);
    EXPECT_EQ(Fireworks(), 1);
    Baloon_Final& first = *HighestBalloon();
    const engine::Vec3 start = first.transform().Position();
    Seconds(1.0);
    Shot("salut_1s");
    EXPECT_EQ(Balloons(), 5);
    EXPECT_EQ(Fireworks(), 2);
    EXPECT_EQ(Sounds("firework") + Sounds("celebrate"), 2);
    // A flight goes straight up and ends at its end point, where the balloon switches off.
    EXPECT_GT(first.transform().Position().y, start.y + 1);
    Seconds(1.0);
    Shot("salut_2s");
    Seconds(first.f_time_move - 2.0 + 0.05);
    EXPECT_FALSE(first.gameObject().ActiveSelf());
    EXPECT_EQ(first.transform().Position(), first.end_Pos);
    EXPECT_FLOAT_EQ(first.end_Pos.y, start.y + salut->f_Rise);
    // Everything ends by itself.
    Seconds(8);
    EXPECT_EQ(Balloons(), 0);
    EXPECT_EQ(Fireworks(), 0);
    EXPECT_EQ(Sounds("firework") + Sounds("celebrate"), 5);
}

TEST_F(SalutTest, TurnsThatFindTheBalloonPoolBusyPassWithoutWaiting) {
    salut->m_Baloons.resize(10);
    for (Baloon_Final* b : salut->m_Baloons) b->f_time_move = 30;
    sm->FinalSalut();
    Seconds(10 * 0.25 - 0.2);
    EXPECT_TRUE(salut->IsRoutineRunning("IBaloonsMove"));
    // Ten turns waited; the last five found no balloon and took no time.
    Seconds(0.3);
    EXPECT_FALSE(salut->IsRoutineRunning("IBaloonsMove"));
    EXPECT_EQ(Balloons(), 10);
}

TEST_F(SalutTest, ATapPopsABalloonEvenWhenEveryBurstIsBusy) {
    sm->FinalSalut();
    Seconds(1.8);
    Game5_ExplosionManager& bursts = *salut->m_ExplosionManager;
    for (engine::GameObject* e : bursts.m_Explosion) e->SetActive(true);
    Baloon_Final* b = HighestBalloon();
    ASSERT_NE(b, nullptr);
    const engine::Vec3 at0 = bursts.m_Explosion[0]->transform().Position();
    driver.Tap(ScreenOf(b->transform().Position()));
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    EXPECT_EQ(Sounds("balloon_pop"), 1);
    EXPECT_EQ(bursts.m_Explosion[0]->transform().Position(), at0);

    // With the bursts free again, the next pop shows one in the balloon's colour where it was.
    bursts.Init_AtStart();
    b = HighestBalloon();
    ASSERT_NE(b, nullptr);
    driver.Tap(ScreenOf(b->transform().Position()));
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    ASSERT_TRUE(bursts.m_Explosion[0]->ActiveSelf());
    EXPECT_LT((bursts.m_Explosion[0]->transform().Position() - b->transform().Position()).Magnitude(), 0.2f);
    for (engine::SpriteRenderer* r : bursts.m_sprites[0]) EXPECT_EQ(r->color, b->c_Color);
    // The burst plays once and frees itself.
    Seconds(1.5);
    EXPECT_FALSE(bursts.m_Explosion[0]->ActiveSelf());
}

TEST_F(SalutTest, ASecondCelebrationStartsFromAnEmptySky) {
    sm->FinalSalut();
    Seconds(2);
    ASSERT_GT(Balloons(), 4);
    sm->FinalSalut();
    EXPECT_EQ(Balloons(), 1);
    EXPECT_EQ(Fireworks(), 1);
    // And a switch clears it for the next screen.
    Seconds(1);
    sm->SwitchScene(sm->m_Choose_Section, sm->m_Game_1_1);
    ASSERT_TRUE(driver.WaitSection("m_Game_1_1", 3));
    EXPECT_EQ(Balloons(), 0);
    EXPECT_EQ(Fireworks(), 0);
    EXPECT_FALSE(salut->IsRoutineRunning("IBaloonsMove"));
}

}  // namespace
