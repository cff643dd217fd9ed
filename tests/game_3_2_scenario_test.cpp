// Screen 3-2 played through the real pointer: house parts that miss fly back
// to the panel and can be taken again, an idle child is shown each step's
// gesture (the shovel dragged onto the roof and held there), five placed parts bring the snow onto
// the roof layer by layer and then the paw with the shovel; the shovel let
// go beside the roof digs nothing, held over it digs the top layer first and
// keeps digging while held, clears the roof in nine digs and goes home by
// itself; the paw takes it and Next follows; Back at the shovel leaves a
// fresh screen; the bot plays it on every screen shape.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house3/game_3_2_manager.h"
#include "houses/house3/game_3_2_shovel.h"
#include "input/c_finger_figure.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "house3_bot_run.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"
#include "pieces/g31_rabbit.h"
#include "scene/idle_help.h"

namespace {

class Game32Test : public MiniGameTest {
protected:
    Game_3_2_manager* m = nullptr;
    G32_Shovel* shovel = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_3_2_manager>("m_Game_3_2");
        ASSERT_NE(m, nullptr);
        shovel = m->m_Shovel;
        ASSERT_EQ(m->m_Items_HouseParts.size(), 5u);
    }
    G_Following_Item* ReadyPart(double seconds = 6) {
        G_Following_Item* part = nullptr;
        Until(
            [&] {
                part = m->NextPart();
                return part && app::ItemTakeable(*part) && !m->m_Panel->Moving() && !m->m_Panel->Sliding() &&
                       sm->m_itemController->gameObject().ActiveInHierarchy();
            },
            seconds);
        return part;
    }
    static engine::Vec3 PlaceOf(G_Following_Item* part) { return part->m_Help_Obj[0]->transform().Position(); }
    void PlaceAllParts() {
        for (int i = 0; i < 5; ++i) {
            G_Following_Item* part = ReadyPart();
            ASSERT_NE(part, nullptr) << i;
            ItemDrop(*part, PlaceOf(part));
            ASSERT_TRUE(Until([&] { return m->m_JobCounter == i + 1; }, 3)) << i;
        }
    }
    bool ShovelReady(double seconds = 8) {
        return Until([this] { return app::ItemTakeable(*shovel); }, seconds);
    }
    engine::Vec3 RoofMiddle() const { return m->m_SnowRooth->transform().Position() + engine::Vec3{0, 0.9f, 0}; }
    // Takes the shovel and brings its blade to `at`, keeping the finger down.
    void HoldShovelAt(engine::Vec3 at) {
        const engine::Vec2 from = ScreenOf(app::GrabPoint(*shovel));
        const engine::Vec2 to = ScreenOf(app::FingerFor(*shovel, at, shovel->m_Shovel_Point->Position()));
        driver.Down(from);
        for (int i = 1; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20;
            driver.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    float Alpha(int layer) const { return m->m_SnowRooth->m_Renders[static_cast<size_t>(layer)]->color.a; }
    bool LayerShown(int layer) const {
        return m->m_SnowRooth->m_Renders[static_cast<size_t>(layer)]->gameObject().ActiveSelf();
    }
    int Digs() const { return m->m_SnowRooth->i_touch_counter; }
};

TEST_F(Game32Test, APartThatMissesFliesBackAndTheHouseThenBringsSnowAndTheShovel) {
    Enter();
    EXPECT_TRUE(m->m_Snow_PS->IsPlaying());
    G_Following_Item* part = ReadyPart();
    ASSERT_NE(part, nullptr);
    const engine::Vec3 slot = part->transform().Position();
    // Dropped on the snow far from the house it flies back to its slot, and can be taken again.
    ItemDrop(*part, {-2, 3.5f, 0});
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(*part); }, 4));
    EXPECT_NEAR(part->transform().Position().x, slot.x, 1e-3f);
    EXPECT_EQ(m->m_JobCounter, 0);
    // While one part is held the others cannot be taken.
    driver.Down(ScreenOf(app::GrabPoint(*part)));
    Frames(3);
    for (G_Following_Item* other : m->m_Items_HouseParts) {
        if (other != part && other->gameObject().ActiveInHierarchy()) {
            EXPECT_FALSE(other->b_mayTaken);
        }
    }
    driver.Up();
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(*part); }, 4));

    EXPECT_TRUE(m->m_House_Outline->ActiveSelf());
    PlaceAllParts();
    EXPECT_FALSE(m->m_House_Outline->ActiveSelf());  // the house stands: no more places to show
    // The rabbit is pleased, the panel leaves, snow settles on the roof a layer at a time.
    EXPECT_TRUE(Until([this] { return m->m_Rabbit->m_Animator->CurrentStateName() == "idle_happy"; }, 1));
    ASSERT_TRUE(Until([this] { return m->m_SnowRooth->gameObject().ActiveSelf(); }, 2));
    const double snowFrom = world.time().time;
    EXPECT_TRUE(LayerShown(0));
    EXPECT_FALSE(LayerShown(1));
    ASSERT_TRUE(Until([this] { return LayerShown(2); }, 2));
    EXPECT_NEAR(world.time().time - snowFrom, 1.0, 0.05);
    ASSERT_TRUE(Until([this] { return !m->m_Snow_PS->IsEmitting(); }, 2));
    EXPECT_NEAR(world.time().time - snowFrom, 2.0, 0.05);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Alpha(i), 1);
    ASSERT_TRUE(ShovelReady());
}

TEST_F(Game32Test, AnIdleChildIsShownThePartsDragAndTheShovelHeldOnTheRoof) {
    Enter();
    ASSERT_NE(ReadyPart(), nullptr);
    EXPECT_EQ(Count("idle_help"), 0);
    Seconds(8);
    ASSERT_EQ(Count("idle_help"), 1);
    EXPECT_EQ(trace.OfKind("idle_help")[0].Str("gesture"), "drag");
    PlaceAllParts();
    // The shovel comes with its own hand: pressed on the shovel, along to the roof, and it stays
    // down there, as the shovel only digs while held; it keeps showing until the child acts.
    ASSERT_TRUE(ShovelReady());
    ASSERT_EQ(trace.OfKind("hint").back().Str("finger"), "Figure");
    const C_FingerFigure& hand = *Fingers_Manager::insta->m_Finger_Figure;
    const std::vector<engine::Vec3> path = DragHoldPath(app::GrabPoint(*shovel), {});
    ASSERT_EQ(hand.m_points.size(), path.size());
    EXPECT_NEAR(hand.m_points.front()->Position().x, app::GrabPoint(*shovel).x, 1e-3f);
    const engine::Vec3 held = app::FingerFor(*shovel, RoofMiddle(), shovel->m_Shovel_Point->Position());
    EXPECT_NEAR(hand.m_points.back()->Position().x, held.x, 1e-3f);
    EXPECT_NEAR(hand.m_points.back()->Position().y, held.y, 1e-3f);
    const int done = Count("hint_done");
    Seconds(8);
    EXPECT_EQ(Count("hint_done"), done);
    EXPECT_TRUE(hand.gameObject().ActiveSelf());
    // Taken and let go beside the roof: after a pause the help shows the same hold again.
    HoldShovelAt({shovel->transform().Position().x - 0.8f, -4.4f, 0});
    driver.Up();
    ASSERT_TRUE(ShovelReady(4));
    Seconds(Idle_Help::kIdleSeconds + Idle_Help::kAfterRelease + 1);
    ASSERT_GE(Count("idle_help"), 2);
    EXPECT_EQ(trace.OfKind("idle_help").back().Str("gesture"), "drag_hold");
    EXPECT_TRUE(hand.gameObject().ActiveSelf());
}

TEST_F(Game32Test, TheShovelDigsOnlyOverTheRoofTopLayerFirstAndGoesHomeWhenItIsClear) {
    Enter();
    PlaceAllParts();
    ASSERT_TRUE(ShovelReady());
    // Let go on the snow below where it lay, away from the house: it flies back, nothing is dug.
    const engine::Vec3 rest = shovel->transform().Position();
    HoldShovelAt({rest.x - 0.8f, -4.4f, 0});
    Seconds(0.5);
    driver.Up();
    ASSERT_TRUE(ShovelReady(4));
    EXPECT_EQ(Digs(), 0);

    HoldShovelAt(RoofMiddle());
    ASSERT_TRUE(Until([this] { return Digs() == 1; }, 1.5));
    EXPECT_NEAR(Alpha(2), 0.66f, 1e-4f);
    ASSERT_TRUE(Until([this] { return Digs() == 3; }, 1.5));
    EXPECT_FALSE(LayerShown(2));
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    // Once digging, it keeps digging while held, even away from the roof.
    driver.Move(ScreenOf({-6, 3.5f, 0}));
    ASSERT_TRUE(Until([this] { return Digs() == 5; }, 1.5));
    EXPECT_NEAR(Alpha(1), 0.33f, 1e-4f);
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 6; }, 3));
    EXPECT_EQ(Digs(), 9);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(LayerShown(i));
    EXPECT_TRUE(Until([this] { return m->m_Rabbit->m_Animator->CurrentStateName() == "happy"; }, 0.5));
    // Home by itself though the finger is still down; it takes no more digging there.
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 7; }, 3));
    EXPECT_EQ(shovel->transform().Parent(), shovel->m_parent);
    EXPECT_FALSE(shovel->b_mayTaken);
    Seconds(0.5);
    driver.Up();
    EXPECT_EQ(Digs(), 9);
    // The paw comes for it, leaves with it, and Next slides in.
    ASSERT_TRUE(Until([this] { return m->m_Lapa->m_state == 3; }, 4));
    EXPECT_FALSE(shovel->gameObject().ActiveSelf());
    ASSERT_TRUE(PressNext(3));
    EXPECT_TRUE(driver.WaitSection("m_Game_3_3", 5));
}

TEST_F(Game32Test, BackWithTheShovelOutLeavesAFreshScreen) {
    Enter();
    PlaceAllParts();
    ASSERT_TRUE(ShovelReady());
    HoldShovelAt(RoofMiddle());
    ASSERT_TRUE(Until([this] { return Digs() == 2; }, 2));
    driver.Up();
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    ASSERT_TRUE(SwitchTo("m_Game_3_2"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_FALSE(m->m_SnowRooth->gameObject().ActiveSelf());
    EXPECT_TRUE(m->m_House_Outline->ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(LayerShown(i));
    EXPECT_TRUE(m->m_Snow_PS->IsPlaying());
    EXPECT_FALSE(shovel->gameObject().ActiveSelf());
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    EXPECT_EQ(m->m_Rabbit->m_Animator->CurrentStateName(), "walk");
    // The parts are back on the panel, none placed.
    G_Following_Item* part = ReadyPart();
    ASSERT_NE(part, nullptr);
    ItemDrop(*part, PlaceOf(part));
    EXPECT_TRUE(Until([this] { return m->m_JobCounter == 1; }, 3));
}

TEST_F(Game32Test, TheBotBuildsAndClearsTheHouseOnEveryScreenShape) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const House3BotRun run = PlayHouse3Screen(w, h, "m_Game_3_2", "dig");
        EXPECT_EQ(run.events, 9);
        EXPECT_EQ(run.after, "m_Game_3_3");
    }
}

}  // namespace
