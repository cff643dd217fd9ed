// Screen 6-4 played through the real pointer path: nine holes sown with the
// packet, nine heaps thrown onto them with the spade, nine flowers watered
// with the hose until they bloom, the bear's cheer, the celebration and the
// return to the house choice; wrong drops, the counts at which the tools
// change, Back at each stage and a fresh garden on the next visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/bots/bot.h"
#include "bear_screen_fixture.h"
#include "effects/sprite_obj_animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/house6/game_6_4_garden.h"
#include "houses/house6/game_6_4_manager.h"
#include "houses/house6/game_6_4_seed_package.h"
#include "input/touch_item_control.h"
#include "pieces/g31_rabbit.h"
#include "scene/idle_help.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "sound/sound_manager.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Game64Test : public BearScreenTest<Game_6_4_manager> {
protected:
    Game64Test() : BearScreenTest("m_Game_6_4", "6_4") {}

    void Enter() {
        ASSERT_NO_FATAL_FAILURE(EnterScreen());
        ASSERT_TRUE(Started());
    }
    // The packet has come and the child may take it.
    bool Started() {
        return Resting(*m->m_Seed_Package) &&
               Until([&] { return sm->m_itemController->gameObject().ActiveInHierarchy(); }, 3);
    }
    bool Resting(const G_Following_Item& item, double seconds = 8) {
        return Until(
            [&] {
                return app::ItemTakeable(item) && !item.IsRoutineRunning("I_FollowToRespPoint") &&
                       !item.IsRoutineRunning("I_Item_Move_To_Target_Position") &&
                       !item.IsRoutineRunning("I_Item_Move_On_Screen");
            },
            seconds);
    }
    G64_Seed_Package& Packet() const { return *m->m_Seed_Package; }
    G64_Shovel& Spade() const { return *m->m_Shovel; }
    G64_Shlang& Hose() const { return *m->m_Shlang; }
    Vec3 PivotOf(const G64_Seed_Package& p) const { return p.m_Pivot_tr->Position(); }
    void Sow(int i) {
        ASSERT_TRUE(Resting(Packet()));
        const int before = m->m_JobCounter;
        ItemDrop(Packet(), m->m_Holes[static_cast<size_t>(i)]->transform().Position(), PivotOf(Packet()),
                 0.4);
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 6)) << "hole " << i;
    }
    void Cover(int i) {
        ASSERT_TRUE(Resting(Spade()));
        const int before = m->m_JobCounter;
        ItemDrop(Spade(), m->m_Pits[static_cast<size_t>(i)]->transform().Position(),
                 Spade().m_Dig_Point->Position(), 0.4);
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 6)) << "pit " << i;
    }
    void SowAll() {
        for (int i = 0; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(Sow(i));
    }
    void CoverAll() {
        ASSERT_TRUE(Resting(Spade()));
        for (int i = 0; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(Cover(i));
    }
    // Takes the hose and holds it with its water over the point; the finger stays down.
    void HoldHoseOver(Vec3 at) {
        ASSERT_TRUE(Resting(Hose()));
        driver.Down(ScreenOf(app::GrabPoint(Hose())));
        Frames(12);  // the lift onto the finger
        MoveHoseOver(at);
    }
    void MoveHoseOver(Vec3 at) {
        driver.Move(ScreenOf(app::FingerFor(Hose(), at, Hose().m_Water_Point->Position())));
        Frames(1);
    }
    Vec3 Over(const G64_Flower& f) const { return f.transform().Position() + Vec3{0, 0.5f, 0}; }
    void WaterAll() {
        HoldHoseOver(Over(*m->m_Flowers[0]));
        for (G64_Flower* f : m->m_Flowers) {
            MoveHoseOver(Over(*f));
            ASSERT_TRUE(Until([&] { return f->InBloom(); }, 3));
        }
        driver.Up();
    }
    // The bear was told to cheer (on this visit: the history is cleared at each walk-in).
    bool Cheered() const {
        for (const engine::TriggerEvent& e : m->m_Bear->m_Animator->TriggerHistory())
            if (e.kind == engine::TriggerEvent::Kind::Set && e.trigger == "_happy") return true;
        return false;
    }
};

// A second visit matters: the first one's sown holes, thrown earth and flowers must not stay.
TEST_F(Game64Test, TheBotPlantsTheGardenTheBearCheersAndTheGameReturnsToTheHouseChoiceOnEveryVisit) {
    Enter();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        if (visit > 0) {
            bot.reset();
            ASSERT_TRUE(SwitchTo("m_Game_6_4"));
            ASSERT_TRUE(Started());
        }
        const int salutes = Count("salut");
        ASSERT_NO_FATAL_FAILURE(RunBot(200, [] { return false; }));
        EXPECT_EQ(m->m_JobCounter, 27);
        ASSERT_TRUE(Until([&] { return Count("salut") > salutes; }, 6));
        EXPECT_TRUE(Cheered());
        EXPECT_TRUE(driver.WaitSection("m_Choose_Section", 12));
        EXPECT_TRUE(driver.WaitControl(5));
    }
}

TEST_F(Game64Test, EachHoleTakesThreeSeedsOnceAndDropsBesideOrOnASownHoleFlyBack) {
    Enter();
    const Vec3 rest = Packet().transform().Position();
    // On the grass beside the bed.
    ItemDrop(Packet(), {-5, -4.5f, 0}, PivotOf(Packet()), 0.4);
    ASSERT_TRUE(Resting(Packet()));
    EXPECT_EQ(Packet().transform().Position(), rest);
    EXPECT_EQ(m->m_JobCounter, 0);
    const int seeds = Sounds("seeds");
    ASSERT_NO_FATAL_FAILURE(Sow(4));
    EXPECT_EQ(Sounds("seeds"), seeds + 3);
    std::vector<double> at;
    for (const TraceEvent& e : trace.OfKind("sound"))
        if (e.Str("name") == "seeds") at.push_back(e.t);
    ASSERT_GE(at.size(), 3u);
    const float fall = Packet().m_Seed_manager->f_SeedFallTime;
    EXPECT_NEAR(at[at.size() - 1] - at[at.size() - 2], fall, 0.02);
    EXPECT_NEAR(at[at.size() - 2] - at[at.size() - 3], fall, 0.02);
    EXPECT_TRUE(m->m_Holes[4]->m_enabled);
    // The sown hole refuses the packet: it flies back and nothing counts.
    ASSERT_TRUE(Resting(Packet()));
    ItemDrop(Packet(), m->m_Holes[4]->transform().Position(), PivotOf(Packet()), 0.4);
    ASSERT_TRUE(Resting(Packet()));
    Seconds(1);
    EXPECT_EQ(m->m_JobCounter, 1);
    EXPECT_EQ(Sounds("seeds"), seeds + 3);
}

TEST_F(Game64Test, EachToolLeavesAfterItsNinthJobAndBringsTheNext) {
    Enter();
    // Before the spade comes the heaps are no targets.
    for (G64_Pit* pit : m->m_Pits) EXPECT_FALSE(pit->m_Collider->Enabled());
    ASSERT_NO_FATAL_FAILURE(SowAll());
    EXPECT_EQ(m->m_JobCounter, 9);
    ASSERT_TRUE(Until([&] { return m->b_Seed_Package; }, 5));
    EXPECT_FALSE(Packet().b_mayTaken);
    ASSERT_TRUE(Resting(Spade()));
    for (G64_Pit* pit : m->m_Pits) EXPECT_TRUE(pit->m_Collider->Enabled());
    for (G64_Flower* f : m->m_Flowers) EXPECT_FALSE(f->gameObject().ActiveSelf());
    // The spade beside the bed flies back; a covered pit is no target any more.
    ItemDrop(Spade(), {-5, -4.5f, 0}, Spade().m_Dig_Point->Position(), 0.4);
    ASSERT_TRUE(Resting(Spade()));
    EXPECT_EQ(m->m_JobCounter, 9);
    ASSERT_NO_FATAL_FAILURE(Cover(0));
    EXPECT_FALSE(m->m_Pits[0]->m_Collider->Enabled());
    ASSERT_TRUE(Resting(Spade()));
    ItemDrop(Spade(), m->m_Pits[0]->transform().Position(), Spade().m_Dig_Point->Position(), 0.4);
    ASSERT_TRUE(Resting(Spade()));
    Seconds(1);
    EXPECT_EQ(m->m_JobCounter, 10);
    for (int i = 1; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(Cover(i));
    ASSERT_TRUE(Until([&] { return m->b_Shovel; }, 5));
    ASSERT_TRUE(Resting(Hose()));
    for (G64_Flower* f : m->m_Flowers) EXPECT_TRUE(f->gameObject().ActiveSelf());
    EXPECT_TRUE(m->m_Reel->ActiveSelf());
}

// Watering counts only the frames the water falls on a flower, and the stream stops the frame it leaves.
TEST_F(Game64Test, WateringCountsOnlyFramesOverAFlowerAndGrowsItStageByStage) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(SowAll());
    ASSERT_NO_FATAL_FAILURE(CoverAll());
    G64_Flower& f = *m->m_Flowers[4];
    // Over the grass first: nothing grows, no water shows.
    HoldHoseOver({-5.5f, -4.6f, 0});
    Frames(10);
    EXPECT_FALSE(Hose().b_has_flower);
    EXPECT_EQ(f.i_WaterCounter, 0);
    MoveHoseOver(Over(f));
    Frames(19);
    EXPECT_TRUE(Hose().b_has_flower);
    EXPECT_TRUE(Hose().m_Animator->gameObject().ActiveSelf());
    EXPECT_TRUE(SoundManager::insta->m_Sound_Loop_2->IsPlaying());
    const int watered = f.i_WaterCounter;
    EXPECT_GE(watered, 17);
    EXPECT_TRUE(f.m_Flowers[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(f.m_Flowers[0]->gameObject().ActiveSelf());
    MoveHoseOver({-5.5f, -4.6f, 0});
    EXPECT_FALSE(Hose().b_has_flower);
    EXPECT_FALSE(Hose().m_Animator->gameObject().ActiveSelf());
    EXPECT_FALSE(SoundManager::insta->m_Sound_Loop_2->IsPlaying());
    Frames(20);
    EXPECT_EQ(f.i_WaterCounter, watered);
    MoveHoseOver(Over(f));
    ASSERT_TRUE(Until([&] { return f.InBloom(); }, 2));
    EXPECT_EQ(f.i_WaterCounter, f.i_WaterCounterNeed);
    EXPECT_TRUE(f.m_Flowers[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(f.m_Flowers[1]->gameObject().ActiveSelf());
    EXPECT_EQ(m->m_JobCounter, 19);
    // Held on over the flower in bloom, it counts no second job.
    Frames(30);
    EXPECT_EQ(m->m_JobCounter, 19);
    f.Touched();
    EXPECT_EQ(m->m_JobCounter, 19);
    driver.Up();
}

TEST_F(Game64Test, AHoseStillHeldAfterTheLastBloomIsTakenAwayAndTheBearCheersTwoSecondsLater) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(SowAll());
    ASSERT_NO_FATAL_FAILURE(CoverAll());
    HoldHoseOver(Over(*m->m_Flowers[0]));
    for (G64_Flower* f : m->m_Flowers) {
        MoveHoseOver(Over(*f));
        ASSERT_TRUE(Until([&] { return f->InBloom(); }, 3));
    }
    const double bloom = world.time().time;
    EXPECT_EQ(m->m_JobCounter, 27);
    EXPECT_TRUE(m->m_Bear->gameObject().ActiveSelf());
    // The water stops and the bear's steps are heard while it walks in.
    Seconds(0.3);
    const engine::AudioSource* loop = SoundManager::insta->m_Sound_Loop;
    ASSERT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Clip()->Name(), "steps");
    // The finger stays down: after a second the hose leaves the hand and flies home.
    ASSERT_TRUE(Until([&] { return sm->m_itemController->_fol_Item != &Hose(); }, 1.5));
    EXPECT_NEAR(world.time().time - bloom, 1.0, 0.05);
    ASSERT_TRUE(Until([&] { return Cheered(); }, 3));
    EXPECT_NEAR(world.time().time - bloom, 2.0, 0.05);
    EXPECT_EQ(Sounds("happy"), 1);
    driver.Up();
    EXPECT_TRUE(Until([&] { return Count("salut") > 0; }, 2));
    EXPECT_TRUE(Until([&] { return !Hose().gameObject().ActiveInHierarchy() || !Hose().b_OnScreen; }, 4));
}

TEST_F(Game64Test, BackAtEachStageLeavesAFreshGardenForTheNextVisit) {
    Enter();
    struct Stage {
        const char* name;
        std::function<void()> reach;
    };
    const Stage stages[] = {
        {"sowing", [&] { ASSERT_NO_FATAL_FAILURE(Sow(0)); }},
        {"covering",
         [&] {
             ASSERT_NO_FATAL_FAILURE(SowAll());
             ASSERT_NO_FATAL_FAILURE(Cover(3));
         }},
        {"watering",
         [&] {
             ASSERT_NO_FATAL_FAILURE(SowAll());
             ASSERT_NO_FATAL_FAILURE(CoverAll());
             HoldHoseOver(Over(*m->m_Flowers[2]));
             ASSERT_TRUE(Until([&] { return m->m_Flowers[2]->InBloom(); }, 3));
             driver.Up();
         }},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        ASSERT_NO_FATAL_FAILURE(stage.reach());
        ASSERT_TRUE(PressBack());
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        ASSERT_TRUE(driver.WaitControl(5));
        ASSERT_TRUE(SwitchTo("m_Game_6_4"));
        ASSERT_TRUE(Started());
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_FALSE(m->b_Seed_Package || m->b_Shovel || m->b_Shlang);
        for (G31_EarthHole* hole : m->m_Holes) {
            EXPECT_FALSE(hole->m_enabled);
        }
        for (G64_Pit* pit : m->m_Pits) {
            EXPECT_FALSE(pit->Covered());
            EXPECT_EQ(pit->m_Dirt->Position(), pit->m_Dirt_Resp_Point);
        }
        for (G64_Flower* f : m->m_Flowers) {
            EXPECT_FALSE(f->gameObject().ActiveSelf());
            EXPECT_EQ(f->i_WaterCounter, 0);
        }
        EXPECT_FALSE(Spade().gameObject().ActiveSelf());
        EXPECT_FALSE(Hose().gameObject().ActiveSelf());
        EXPECT_FALSE(m->m_Reel->ActiveSelf());
        EXPECT_FALSE(m->m_Bear->gameObject().ActiveSelf());
    }
}

// A child who stops after a job gets the stage's gesture shown again: the
// tool's drag, and for the hose a held finger sliding to the flower.
TEST_F(Game64Test, IdleHelpShowsTheStagesGestureAgain) {
    Enter();
    struct Stage {
        const char* name;
        std::function<void()> act;
    };
    const Stage stages[] = {
        {"sowing", [&] { ASSERT_NO_FATAL_FAILURE(Sow(0)); }},
        {"covering",
         [&] {
             for (int i = 1; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(Sow(i));
             ASSERT_NO_FATAL_FAILURE(Cover(0));
         }},
        {"watering",
         [&] {
             for (int i = 1; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(Cover(i));
             HoldHoseOver(Over(*m->m_Flowers[0]));
             ASSERT_TRUE(Until([&] { return m->m_Flowers[0]->InBloom(); }, 3));
             driver.Up();
         }},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        ASSERT_NO_FATAL_FAILURE(stage.act());
        G_Following_Item* tool = m->CurrentTool();
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(Resting(*tool));
        const int before = Count("hint");
        Seconds(Idle_Help::kIdleSeconds + 1.5);
        EXPECT_GT(Count("hint"), before);
    }
    // The hose's hint holds the finger down: a figure, not a drag that lets go.
    EXPECT_GT(Hints("Figure"), 0);
}

// The hand that greets the hose slides it onto the first flower and stays there:
// a child who copies it (pressed where it presses, kept down where it stays)
// waters that flower; a drag that lets go there would send the hose back dry.
TEST_F(Game64Test, CopyingTheHosesFirstHandWatersTheFirstFlower) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(SowAll());
    ASSERT_NO_FATAL_FAILURE(CoverAll());
    ASSERT_TRUE(Resting(Hose()));
    const C_FingerFigure& hand = *Fingers_Manager::insta->m_Finger_Figure;
    ASSERT_TRUE(Until([&] { return hand.gameObject().ActiveSelf(); }, 4)) << "the hose's hand keeps the finger down";
    EXPECT_FALSE(Fingers_Manager::insta->m_Finger_Slide->gameObject().ActiveSelf());
    ASSERT_GE(hand.m_points.size(), 2u);
    const Vec3 from = hand.m_points.front()->Position(), to = hand.m_points[1]->Position();
    driver.Down(ScreenOf(from));
    for (int i = 1; i <= 36; ++i) driver.Move(ScreenOf(from + (to - from) * (static_cast<float>(i) / 36)));
    EXPECT_TRUE(Until([&] { return m->m_Flowers[0]->InBloom(); }, 4));
    driver.Up();
}

// Pictures of every phase for a person to look at: LH_SHOTS=dir (and LH_SHOTS_SIZE=WxH).
TEST_F(Game64Test, PicturesOfEveryPhase) {
    if (!std::getenv("LH_SHOTS")) GTEST_SKIP() << "LH_SHOTS not set";
    Enter();
    Shot("0_start");
    ASSERT_NO_FATAL_FAILURE(
        RunBot(60, [&] { return m->m_Seed_Package->Sowing() && m->m_Seed_Package->m_Hole; }));
    Seconds(0.9);
    Shot("1_sowing");
    ASSERT_NO_FATAL_FAILURE(RunBot(90, [&] { return m->m_JobCounter >= 9 && Resting(*m->m_Shovel, 0); }));
    Shot("2_spade");
    ASSERT_NO_FATAL_FAILURE(RunBot(
        90, [&] { return m->m_JobCounter >= 10 && m->m_Shovel->e_State != G64_Shovel::EState::none; }));
    Shot("3_digging");
    ASSERT_NO_FATAL_FAILURE(RunBot(90, [&] { return m->m_JobCounter >= 18 && Resting(*m->m_Shlang, 0); }));
    Shot("4_hose");
    ASSERT_NO_FATAL_FAILURE(RunBot(90, [&] { return m->m_JobCounter >= 22 && m->m_Shlang->b_has_flower; }));
    Shot("5_watering");
    ASSERT_NO_FATAL_FAILURE(RunBot(90, [&] { return m->m_JobCounter >= 27; }));
    Seconds(2.5);
    Shot("6_bear");
    Seconds(1.5);
    Shot("7_salut");
}

}  // namespace
