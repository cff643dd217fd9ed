// Screen 3-1 played through the real pointer: a drop on a free hole sows
// it (three seeds, the hole closed to a second sowing), drops beside the
// holes or on a sown one fly back and can be taken again, the finger alone
// over a hole counts, the help hand comes back when the child idles, nine
// holes bring the paw, the snow, the sad rabbit and Next, Back leaves a
// fresh garden for the next visit, and the bot plays it on every screen shape.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/common/game_3_1_seeds_manager.h"
#include "houses/house3/game_3_1_manager.h"
#include "house3_bot_run.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"

namespace {

class Game31Test : public MiniGameTest {
protected:
    Game_3_1_manager* m = nullptr;
    G31_SeedsPackage* packet = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_3_1_manager>("m_Game_3_1");
        ASSERT_NE(m, nullptr);
        packet = m->m_Package;
        ASSERT_NE(packet, nullptr);
        ASSERT_EQ(m->m_Holes.size(), 9u);
    }
    bool Ready() const { return app::ItemTakeable(*packet) && !packet->Sowing(); }
    bool WaitReady(double seconds = 8) {
        return Until([this] { return Ready(); }, seconds);
    }
    engine::Vec3 Foot() const { return packet->m_Pivot_tr->Position(); }
    // Drops the packet with its foot on the point.
    void DropAt(engine::Vec3 at) { ItemDrop(*packet, at, Foot(), 0.45); }
    int ActiveSeeds() const {
        int n = 0;
        for (G31_Seed* s : packet->m_Seed_manager->m_Seeds) n += s->gameObject().ActiveSelf();
        return n;
    }
    // Sows the hole through the pointer; whether the job count went up by one.
    bool Sow(G31_EarthHole* hole) {
        if (!WaitReady()) return false;
        const int before = m->m_JobCounter;
        DropAt(hole->transform().Position());
        return Until([&] { return m->m_JobCounter == before + 1; }, 5) && WaitReady(4);
    }
    bool LoopOn() const {
        auto loops = trace.OfKind("loop");
        if (loops.empty()) return false;
        const TraceValue* on = loops.back().Get("on");
        return on && std::get<bool>(*on);
    }
};

TEST_F(Game31Test, ADropOnAFreeHoleSowsItWithThreeSeedsAndOnlyOnce) {
    Enter();
    ASSERT_TRUE(WaitReady(6));
    // The rabbit walks in and stands happily; the hand shows the drag.
    EXPECT_TRUE(Until([this] { return m->m_Rabbit->m_Animator->CurrentStateName() == "idle_happy"; }, 2));
    EXPECT_FALSE(LoopOn());
    ASSERT_EQ(Count("hint"), 1);
    EXPECT_EQ(trace.OfKind("hint")[0].Str("finger"), "Slide");
    // Taking the packet sends the paw away.
    G31_EarthHole* hole = m->m_Holes[4];
    DropAt(hole->transform().Position());
    ASSERT_TRUE(Until([this] { return packet->Sowing(); }, 1));
    EXPECT_TRUE(Until([this] { return m->m_Lapa->m_state == 3; }, 2));
    // The packet stands at the hole's place and tips.
    ASSERT_TRUE(Until([this] { return packet->m_Pivot_tr->Rotation().z > 0.4f; }, 1));
    const engine::Vec3 stand = hole->m_SeedPackage_Point->Position();
    EXPECT_NEAR(packet->transform().Position().x, stand.x, 1e-3f);
    EXPECT_NEAR(packet->transform().Position().y, stand.y, 1e-3f);
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 1; }, 4));
    EXPECT_EQ(ActiveSeeds(), 3);
    EXPECT_TRUE(hole->m_enabled);
    EXPECT_FALSE(hole->m_Collider->Enabled());
    EXPECT_TRUE(hole->m_Sown->gameObject().ActiveSelf());
    EXPECT_EQ(Sounds("seeds"), 3);
    EXPECT_EQ(Sounds("s_Magic_1"), 1);
    // Back upright and home, takeable again.
    ASSERT_TRUE(WaitReady(3));
    EXPECT_NEAR(packet->m_Pivot_tr->Rotation().z, 0, 1e-4f);
    EXPECT_EQ(packet->transform().Position().x, packet->m_Resp_Point.x);

    // The sown hole takes nothing more: the packet flies back, no seed falls.
    DropAt(hole->transform().Position());
    Seconds(2);
    EXPECT_EQ(m->m_JobCounter, 1);
    EXPECT_EQ(ActiveSeeds(), 3);
    ASSERT_TRUE(WaitReady(2));
}

TEST_F(Game31Test, DropsBesideTheHolesFlyBackAndTheFingerAloneOverAHoleCounts) {
    Enter();
    ASSERT_TRUE(WaitReady(6));
    struct Miss {
        const char* where;
        engine::Vec3 at;
    };
    const engine::Vec3 h0 = m->m_Holes[0]->transform().Position();
    const engine::Vec3 h1 = m->m_Holes[1]->transform().Position();
    for (const Miss& miss : {Miss{"on the meadow", {h0.x, h0.y + 2.5f, 0}},
                             Miss{"between two holes", {(h0.x + h1.x) / 2, h0.y, 0}}}) {
        SCOPED_TRACE(miss.where);
        const int drops = Count("drop");
        DropAt(miss.at);
        ASSERT_TRUE(Until([&] { return Count("drop") == drops + 1; }, 2));
        EXPECT_FALSE(packet->Sowing());
        ASSERT_TRUE(WaitReady(3));
        EXPECT_EQ(m->m_JobCounter, 0);
    }
    EXPECT_EQ(Count("sow"), 0);
    // A child aims with the finger: lifted over a hole, the packet's foot elsewhere, it still sows.
    FingerDrop(*packet, m->m_Holes[2]->transform().Position());
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 1; }, 5));
    EXPECT_TRUE(m->m_Holes[2]->m_enabled);
}

TEST_F(Game31Test, TheHelpHandComesBackWhenTheChildIdles) {
    Enter();
    ASSERT_TRUE(WaitReady(6));
    ASSERT_EQ(Count("hint"), 1);
    ASSERT_TRUE(Sow(m->m_Holes[0]));
    const int before = Count("hint");
    // No hand while the child is busy; one comes after some seconds of nothing.
    Seconds(3);
    EXPECT_EQ(Count("hint"), before);
    Seconds(6);
    EXPECT_GT(Count("hint"), before);
}

TEST_F(Game31Test, NineHolesBringThePawThenSnowASadRabbitAndNext) {
    Enter();
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Sow(m->m_Holes[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(Count("lapa"), 2);  // in with the packet, out once it was taken
    ASSERT_TRUE(WaitReady());
    DropAt(m->m_Holes[8]->transform().Position());
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 9; }, 5));
    // The packet goes home and stays there, untouchable; the open hand comes for it.
    ASSERT_TRUE(Until([this] { return !packet->b_followed && !packet->Sowing(); }, 3));
    EXPECT_FALSE(packet->b_mayTaken);
    ASSERT_TRUE(Until([this] { return m->m_Lapa->m_state == 3; }, 5));
    EXPECT_FALSE(packet->gameObject().ActiveSelf());
    const double gone = world.time().time;
    EXPECT_TRUE(m->m_Snow_PS->IsPlaying());
    // The rabbit turns sad, thinks of its house, and Next slides in.
    ASSERT_TRUE(Until([this] { return m->m_Rabbit->m_Animator->CurrentStateName() == "idle_sad"; }, 2));
    ASSERT_TRUE(Until([this] { return m->m_Rabbit->m_Think_Bubble->gameObject().ActiveSelf(); }, 2));
    EXPECT_NEAR(world.time().time - gone, 2.25, 0.05);
    UI_Button_Move* next = UI_Manager::insta->but_Next;
    auto coming = [next] { return next->IsRoutineRunning("IGetOn") || next->OnScreen(); };
    Seconds(gone + 2.45 - world.time().time);
    EXPECT_FALSE(coming());
    Seconds(0.1);
    EXPECT_TRUE(coming());
    ASSERT_TRUE(PressNext(3));
    const app::Check c = driver.WaitSection("m_Game_3_2", 4);
    EXPECT_TRUE(c) << c.message;
}

TEST_F(Game31Test, BackMidwayLeavesAFreshGardenForTheNextVisit) {
    Enter();
    ASSERT_TRUE(Sow(m->m_Holes[0]));
    ASSERT_TRUE(WaitReady());
    DropAt(m->m_Holes[1]->transform().Position());
    ASSERT_TRUE(Until([this] { return packet->Sowing(); }, 1));
    Seconds(0.5);  // seeds falling
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(LoopOn());
    ASSERT_TRUE(SwitchTo("m_Game_3_1"));
    EXPECT_EQ(m->m_JobCounter, 0);
    for (G31_EarthHole* h : m->m_Holes) {
        EXPECT_FALSE(h->m_enabled);
        EXPECT_TRUE(h->m_Collider->Enabled());
        EXPECT_FALSE(h->m_Sown->gameObject().ActiveSelf());
    }
    EXPECT_EQ(ActiveSeeds(), 0);
    EXPECT_FALSE(m->m_Snow_PS->IsPlaying());
    EXPECT_FALSE(m->m_Rabbit->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    // And the sowing starts over with the packet from the paw.
    ASSERT_TRUE(Sow(m->m_Holes[1]));
    EXPECT_EQ(m->m_JobCounter, 1);
}

TEST_F(Game31Test, TheBotSowsTheGardenOnEveryScreenShape) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const House3BotRun run = PlayHouse3Screen(w, h, "m_Game_3_1", "sow");
        EXPECT_EQ(run.events, 9);
        EXPECT_EQ(run.after, "m_Game_3_2");
    }
}

}  // namespace
