// Screen 5-2-2 played through the real pointer: the bot's whole run with the
// counts at which the stages change, the boards into the panel (the fourth by
// itself), wrong moves at each kind of step, the hint coming back when the
// child waits, the fence parts' order, and Back with a fresh screen after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "app/bots/bot.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/sprite_mask.h"
#include "houses/common/g52_brush.h"
#include "houses/common/g52_gvozd.h"
#include "houses/common/g52_hammer.h"
#include "houses/common/g52_saw.h"
#include "houses/house5/game_5_2_2_doska.h"
#include "houses/house5/game_5_2_2_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "scene/idle_help.h"
#include "pieces/g13_panel_right_side.h"

namespace {

using engine::Vec3;
using M = Game_5_2_2_manager;

class Game522Test : public MiniGameTest {
protected:
    M* m = nullptr;
    std::unique_ptr<app::Bot> bot;

    void EnterScreen() {
        m = Enter<M>("m_Game_5_2_2");
        ASSERT_NE(m, nullptr);
        app::RegisterBuiltInBots();
        bot = app::MakeBot("m_Game_5_2_2", {});
        ASSERT_NE(bot, nullptr);
    }
    // Lets the bot play until the condition holds (checked every frame); whether it did.
    bool PlayUntil(const std::function<bool()>& done, double seconds = 60,
                   const std::function<void()>& eachFrame = {}) {
        const double t0 = world.time().time;
        while (!done() && world.time().time - t0 < seconds) {
            const double before = world.time().time;
            if (bot->Step(driver) == app::BotStatus::Failed) {
                ADD_FAILURE() << bot->failure;
                return false;
            }
            if (world.time().time == before) Frames(1);
            if (eachFrame) eachFrame();
        }
        return done();
    }
    bool AtCount(int n, double seconds = 60) {
        return PlayUntil([&] { return m->m_JobCounter >= n; }, seconds);
    }
    bool Held() const { return sm->m_itemController && sm->m_itemController->m_follow_Target; }
    bool Ready(const G_Following_Item* item) { return item && app::ItemTakeable(*item); }
    bool WaitReady(const G_Following_Item* item, double seconds = 8) {
        return Until([&] { return Ready(item) && !Held(); }, seconds);
    }
    bool PanelShown() const {
        const G13_Panel_RightSide& p = *m->m_Panel;
        return p.gameObject().ActiveInHierarchy() && !p.Moving() && !p.Sliding() &&
               p.transform().Position().x == p.movePoints.x;
    }
    Vec3 Teeth() const { return m->m_Saw->m_Cut_Point->Position(); }
};

TEST_F(Game522Test, TheBotBuildsTheFenceStageByStageAndNextLeadsToTheCrate) {
    EnterScreen();
    // The timber lies whole on the trestles; the saw comes in and the hand shows the first cut.
    for (G_Following_Item* board : m->m_Items_Doski) EXPECT_TRUE(board->gameObject().ActiveInHierarchy());
    for (G52_WoodPiece* c : m->m_Corner_Cuts) EXPECT_TRUE(c->m_Collider->Enabled());
    for (G52_WoodPiece* c : m->m_Desk_Cuts) EXPECT_FALSE(c->m_Collider->Enabled()) << "boards wait their turn";
    ASSERT_TRUE(WaitReady(m->m_Saw, 4));
    EXPECT_EQ(Count("hint"), 1);
    EXPECT_FALSE(m->m_Panel->gameObject().ActiveInHierarchy());

    ASSERT_TRUE(AtCount(M::kCorners));
    EXPECT_EQ(m->m_Saw->f_cutting_Speed, m->m_Saw_Speed.y);
    EXPECT_TRUE(m->m_Desk_Cuts[0]->m_Collider->Enabled());
    EXPECT_FALSE(m->m_Desk_Cuts[1]->m_Collider->Enabled());
    EXPECT_TRUE(Until([&] { return std::none_of(m->m_Corner_Cuts.begin(), m->m_Corner_Cuts.end(),
                                                [](G52_WoodPiece* c) { return c->gameObject().ActiveSelf(); }); },
                      2))
        << "the bark has fallen away";

    // Each board flies into the panel after its cut, which leaves again; the fourth follows by itself.
    auto* board3 = static_cast<G52_Doska*>(m->m_Items_Doski[2]);
    auto* board4 = static_cast<G52_Doska*>(m->m_Items_Doski[3]);
    bool panelLeftEarly = false;
    double flew3 = -1, flew4 = -1;
    ASSERT_TRUE(PlayUntil([&] { return m->m_JobCounter >= 10; }));
    EXPECT_FALSE(board4->InPanel());
    ASSERT_TRUE(PlayUntil([&] { return m->m_JobCounter >= M::kFenceStart; }, 20, [&] {
        if (m->m_Panel->Moving() && m->m_JobCounter == 11 && !(board3->InPanel() && board4->InPanel()))
            panelLeftEarly = true;
        if (flew3 < 0 && board3->b_followed) flew3 = world.time().time;
        if (flew4 < 0 && board4->b_followed) flew4 = world.time().time;
    }));
    EXPECT_FALSE(panelLeftEarly) << "the panel waits for both boards";
    EXPECT_NEAR(flew4 - flew3, 0.35, 1.5 / 60) << "the fourth board follows the third by itself";
    EXPECT_TRUE(Until([&] { return !m->m_Saw->gameObject().ActiveInHierarchy(); }, 3)) << "the saw has left";

    // A tool on its way out cannot be caught.
    bool leavingTakeable = false;
    auto watchLeaving = [&] {
        for (G_Following_Item* t : {static_cast<G_Following_Item*>(m->m_Saw), static_cast<G_Following_Item*>(m->m_Hammer)})
            if (t->IsRoutineRunning("I_Item_Move_Off_Screen") && t->b_mayTaken) leavingTakeable = true;
    };
    ASSERT_TRUE(PlayUntil([&] { return m->m_JobCounter >= M::kHammerStart; }, 60, watchLeaving));
    // Every pinned nail stands out full until the hammer comes.
    for (G_Following_Item* item : m->m_Items_Gvozdi) {
        auto* nail = static_cast<G52_Gvozd*>(item);
        EXPECT_TRUE(nail->WantsHammer());
        EXPECT_FLOAT_EQ(nail->m_Work->transform().LocalScale().x, 1.5f);
    }
    ASSERT_TRUE(AtCount(M::kHammerDone));
    for (G_Following_Item* item : m->m_Items_Gvozdi)
        EXPECT_FLOAT_EQ(static_cast<G52_Gvozd*>(item)->m_Work->transform().LocalScale().x, 1.0f);
    // Back at rest, the hammer raises the count to 35 and the brush's one job brings 36.
    ASSERT_TRUE(PlayUntil([&] { return m->m_JobCounter == M::kBrushStart; }, 5));
    EXPECT_FALSE(m->m_Brush_TargetCollider->ActiveSelf());
    ASSERT_TRUE(PlayUntil([&] { return m->m_Brush_TargetCollider->ActiveSelf(); }, 3, watchLeaving));
    EXPECT_FALSE(leavingTakeable);
    for (engine::SpriteMask* mask : m->m_Gvozdi_masks) EXPECT_TRUE(mask->Enabled());
    ASSERT_TRUE(AtCount(M::kAllDone));
    EXPECT_EQ(m->m_Brush->m_cells_free, 0) << "the rest is filled in";
    EXPECT_FALSE(Held()) << "the brush is taken out of the hand";

    const int jobs = Jobs();
    ASSERT_TRUE(PlayUntil([&] { return driver.CurrentSection() == "m_Game_5_3"; }, 10));
    EXPECT_EQ(m->m_JobCounter, M::kAllDone);
    EXPECT_EQ(Jobs(), jobs);
    // Counts set directly (11, 35) are not jobs of their own: 34 reported.
    EXPECT_EQ(jobs, 34);
}

// Every screen shape from 4:3 to 21:9: each place the child works lies on the
// screen and clear of the side panel, and the bot plays the whole screen.
class Game522ShapeTest : public Game522Test, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Game522ShapeTest, EveryTargetIsOnScreenAndTheBotPlaysItThrough) {
    ScreenSize(GetParam().first, GetParam().second);
    EnterScreen();
    const float halfW = 5.0f * static_cast<float>(GetParam().first) / static_cast<float>(GetParam().second);
    const float panelLeft = m->m_Panel->movePoints.x - 1.0f;
    auto onScreen = [&](Vec3 p, const std::string& what) {
        EXPECT_GT(p.x, -halfW + 0.3f) << what;
        EXPECT_LT(p.x, std::min(halfW - 0.3f, panelLeft)) << what;
        EXPECT_GT(p.y, -4.7f) << what;
        EXPECT_LT(p.y, 4.7f) << what;
    };
    for (G52_WoodPiece* c : m->m_Corner_Cuts)
        for (engine::Transform* p : c->m_points) onScreen(p->Position(), c->gameObject().name);
    for (G52_WoodPiece* c : m->m_Desk_Cuts)
        for (engine::Transform* p : c->m_points) onScreen(p->Position(), c->gameObject().name);
    for (G_Following_Item* item : m->m_Items_Zabor)
        for (G_Helper* h : item->m_Help_Obj) onScreen(h->transform().Position(), item->gameObject().name);
    for (G_Helper* h : static_cast<G52_Gvozd*>(m->m_Items_Gvozdi[0])->m_Help_Obj)
        onScreen(h->transform().Position(), h->gameObject().name);
    for (G_Following_Item* tool : {static_cast<G_Following_Item*>(m->m_Saw), static_cast<G_Following_Item*>(m->m_Hammer),
                                   static_cast<G_Following_Item*>(m->m_Brush)})
        onScreen(tool->m_Resp_Point, tool->gameObject().name);
    ASSERT_TRUE(PlayUntil([&] { return driver.CurrentSection() == "m_Game_5_3"; }, 150));
    EXPECT_EQ(m->m_JobCounter, M::kAllDone);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Game522ShapeTest,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}));

TEST_F(Game522Test, WrongMovesFlyBackAndChangeNothing) {
    EnterScreen();
    ASSERT_TRUE(WaitReady(m->m_Saw, 4));
    // The saw over empty grass, and a tap on a board: nothing is cut.
    ItemDrop(*m->m_Saw, {-1, -3.3f, 0}, Teeth(), 0.4);
    ASSERT_TRUE(WaitReady(m->m_Saw, 4));
    EXPECT_EQ(m->m_Saw->transform().Position().x, m->m_Saw->m_Resp_Point.x);
    EXPECT_TRUE(app::TapWorld(driver, m->m_Items_Doski[0]->transform().Position()));
    Frames(30);
    EXPECT_EQ(m->m_JobCounter, 0);
    for (G52_WoodPiece* c : m->m_Corner_Cuts) EXPECT_FALSE(c->IsCut());
    // The saw can be taken again and cuts.
    ItemDrop(*m->m_Saw, m->m_Corner_Cuts[0]->m_points[0]->Position(), Teeth(), 0.4);
    ASSERT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 6));

    ASSERT_TRUE(AtCount(M::kFenceStart));
    ASSERT_TRUE(Until([&] { return PanelShown(); }, 3));
    // A fence part dropped off its mark goes back to its slot; while it is held the others wait.
    G_Following_Item* part = m->m_Panel->m_Items[0];
    const Vec3 slot = part->transform().Position();
    driver.Down(ScreenOf(app::GrabPoint(*part)));
    Frames(3);
    for (G_Following_Item* other : m->m_Panel->m_Items) {
        if (other == part) continue;
        EXPECT_FALSE(other->b_mayTaken);
    }
    driver.Move(ScreenOf(Vec3{-5, 3, 0}));
    Frames(2);
    driver.Up();
    ASSERT_TRUE(Until([&] { return !part->b_followed && part->b_mayTaken; }, 4));
    EXPECT_LT((part->transform().Position() - slot).Magnitude(), 1e-3f);
    for (G_Following_Item* other : m->m_Panel->m_Items) EXPECT_TRUE(other->b_mayTaken);
    EXPECT_EQ(m->m_JobCounter, M::kFenceStart);

    // A nail beside every hole flies back; the hammer on bare wood does too.
    ASSERT_TRUE(AtCount(M::kNailsStart));
    ASSERT_TRUE(Until([&] { return PanelShown() && Ready(m->m_Panel->m_Items[0]); }, 4));
    G_Following_Item* nail = m->m_Panel->m_Items[0];
    ItemDrop(*nail, {-1.2f, 2.6f, 0});
    ASSERT_TRUE(Until([&] { return Ready(nail); }, 4));
    EXPECT_EQ(m->m_JobCounter, M::kNailsStart);
    ASSERT_TRUE(AtCount(M::kHammerStart));
    ASSERT_TRUE(WaitReady(m->m_Hammer, 5));
    ItemDrop(*m->m_Hammer, {0, 2.8f, 0}, m->m_Hammer->m_Kick_Point->Position(), 0.4);
    ASSERT_TRUE(WaitReady(m->m_Hammer, 5));
    EXPECT_EQ(m->m_JobCounter, M::kHammerStart);
    ASSERT_TRUE(AtCount(M::kHammerStart + 1));
}

TEST_F(Game522Test, TheHintComesBackAfterAMissAndAWaitAndShowsTheDrag) {
    EnterScreen();
    ASSERT_TRUE(WaitReady(m->m_Saw, 4));
    ASSERT_EQ(Count("hint"), 1);
    // A miss answers the hand; after a wait it shows the drag again.
    ItemDrop(*m->m_Saw, {-1, -3.3f, 0}, Teeth(), 0.4);
    ASSERT_TRUE(WaitReady(m->m_Saw, 4));
    Seconds(Idle_Help::kIdleSeconds + 0.5);
    ASSERT_EQ(Count("hint"), 2);
    EXPECT_EQ(trace.OfKind("hint")[1].Str("finger"), "Slide");
    // The hand starts at the saw and ends where the saw's teeth meet the first cut.
    IdleGesture g;
    ASSERT_TRUE(m->StepHint(g));
    EXPECT_EQ(g.kind, IdleGesture::Kind::Drag);
    EXPECT_LT((g.a - app::GrabPoint(*m->m_Saw)).Magnitude(), 1e-4f);
    const Vec3 finger = g.b;
    const Vec3 teeth = finger + (Teeth() - app::GrabPoint(*m->m_Saw)) + m->m_Saw->m_ItemOffset;
    const Vec3 cut = m->m_Corner_Cuts[0]->m_points[0]->Position();
    EXPECT_LT(engine::Vec2(teeth.x - cut.x, teeth.y - cut.y).Magnitude(), 0.01f);
    // Working keeps it away.
    ASSERT_TRUE(AtCount(2));
    const int hints = Count("hint");
    ASSERT_TRUE(AtCount(4));
    EXPECT_EQ(Count("hint"), hints);
}

TEST_F(Game522Test, EachLaterStepsHintComesBackWithItsGesture) {
    EnterScreen();
    struct Step {
        int count;
        const char* finger;
        std::function<bool()> ready;
    };
    auto panelReady = [&] { return PanelShown() && !m->m_Panel->m_Items.empty() && Ready(m->m_Panel->m_Items[0]); };
    const Step steps[] = {
        {5, "Slide", [&] { return Ready(m->m_Saw); }},
        {M::kFenceStart, "Slide", panelReady},
        {M::kNailsStart, "Slide", panelReady},
        {M::kHammerStart, "Slide", [&] { return Ready(m->m_Hammer); }},
        // Paint goes on only while the brush is rubbed over the fence: the hand rubs, it does not just drop it there.
        {M::kBrushStart, "Figure", [&] { return Ready(m->m_Brush); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        ASSERT_TRUE(AtCount(s.count, 90));
        ASSERT_TRUE(Until(s.ready, 8));
        ASSERT_TRUE(Until([&] { return !Held(); }, 2));
        // A stroke over the sky answers a hand still showing from the step's start.
        driver.Drag(ScreenOf(Vec3{-2, 4.2f, 0}), ScreenOf(Vec3{0.5f, 4.2f, 0}), 0.25);
        const int before = Count("hint");
        Seconds(Idle_Help::kIdleSeconds + Idle_Help::kAfterRelease + 0.5);
        ASSERT_GT(Count("hint"), before) << "the waiting child is shown the step again";
        EXPECT_EQ(trace.OfKind("hint").back().Str("finger"), s.finger);
    }
}

TEST_F(Game522Test, ThePostsKeepTheFirstSlotsAndTheRailsAreShuffled) {
    EnterScreen();
    const std::vector<G_Following_Item*> first = m->m_Items_Zabor;
    std::set<std::vector<G_Following_Item*>> orders;
    for (int i = 0; i < 12; ++i) {
        m->RandomizePanelItems();
        EXPECT_EQ(m->m_Items_Zabor[0], first[0]);
        EXPECT_EQ(m->m_Items_Zabor[1], first[1]);
        EXPECT_TRUE(std::is_permutation(m->m_Items_Zabor.begin(), m->m_Items_Zabor.end(), first.begin()));
        orders.insert(m->m_Items_Zabor);
    }
    EXPECT_GT(orders.size(), 3u);
}

TEST_F(Game522Test, BackAtEachStageLeavesNothingBehindAndTheScreenIsFreshOnReentry) {
    EnterScreen();
    // Back at a board's flight, among the fence parts, the nails, the hammer and the paint.
    for (int stage : {6, 14, 20, 28, M::kBrushStart}) {
        SCOPED_TRACE(stage);
        bot = app::MakeBot("m_Game_5_2_2", {});
        ASSERT_TRUE(AtCount(stage, 90));
        ASSERT_TRUE(PressBack());
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        ASSERT_TRUE(driver.WaitControl(5));
        EXPECT_FALSE(m->m_Panel->gameObject().ActiveInHierarchy());
        EXPECT_FALSE(m->m_Saw->gameObject().ActiveSelf());
        EXPECT_FALSE(m->m_Hammer->gameObject().ActiveSelf());
        for (const auto* list : {&m->m_Items_Doski, &m->m_Items_Zabor, &m->m_Items_Gvozdi})
            for (G_Following_Item* item : *list) EXPECT_FALSE(item->gameObject().ActiveInHierarchy());
        ASSERT_TRUE(SwitchTo("m_Game_5_2_2"));
        EXPECT_EQ(m->m_JobCounter, 0);
        for (G_Following_Item* item : m->m_Items_Gvozdi) EXPECT_FALSE(static_cast<G52_Gvozd*>(item)->WantsHammer());
    }
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(m->m_Panel->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(SwitchTo("m_Game_5_2_2"));
    EXPECT_EQ(m->m_JobCounter, 0);
    for (G52_WoodPiece* c : m->m_Corner_Cuts) {
        EXPECT_TRUE(c->gameObject().ActiveSelf());
        EXPECT_TRUE(c->m_Collider->Enabled());
    }
    for (G_Following_Item* board : m->m_Items_Doski) {
        EXPECT_TRUE(board->gameObject().ActiveSelf());
        EXPECT_FALSE(static_cast<G52_Doska*>(board)->InPanel());
        EXPECT_EQ(board->transform().Position(), board->m_Spawn_Point);
    }
    EXPECT_FALSE(m->m_Hammer->gameObject().ActiveSelf());
    EXPECT_FALSE(m->m_Brush->gameObject().ActiveSelf());
    EXPECT_EQ(m->m_Brush->m_Brush_PS->ParticleCount(), 0);
    EXPECT_EQ(m->m_Saw->f_cutting_Speed, m->m_Saw_Speed.x);
    // And it plays through again from the start.
    bot = app::MakeBot("m_Game_5_2_2", {});
    ASSERT_TRUE(AtCount(M::kFenceStart, 80));
}

TEST_F(Game522Test, BackOnceTheFenceIsPaintedLeavesTheNextButtonOff) {
    EnterScreen();
    struct Moment {
        const char* name;
        std::function<bool()> reached;
    };
    // The child goes back before the Next button would come: while the brush
    // still flies home (it reports at rest, after the Back), or during the moo.
    const Moment moments[] = {
        {"brush flying home", [&] { return m->m_JobCounter == M::kAllDone && !m->IsRoutineRunning("IBrushComplite"); }},
        {"the moo", [&] { return m->IsRoutineRunning("IBrushComplite"); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        bot = app::MakeBot("m_Game_5_2_2", {});
        ASSERT_TRUE(PlayUntil(moment.reached, 150));
        ASSERT_TRUE(PressBack(1));
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        ASSERT_TRUE(driver.WaitControl(5));
        Frames(120);
        EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen()) << "the house choice shows 5-2-2's Next";
        ASSERT_TRUE(SwitchTo("m_Game_5_2_2"));
        Frames(120);
        EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen()) << "a fresh fence could be skipped";
    }
}

// Pictures of every phase for a person to look at: LH_SHOTS=dir writes them
// there, at the screen size LH_SHOTS_SIZE (WxH, 1280x720 when not set).
TEST_F(Game522Test, Screenshots) {
    const char* dir = std::getenv("LH_SHOTS");
    if (!dir) GTEST_SKIP() << "set LH_SHOTS to a folder to write the pictures";
    int w = 1280, h = 720;
    if (const char* size = std::getenv("LH_SHOTS_SIZE")) std::sscanf(size, "%dx%d", &w, &h);
    ScreenSize(w, h);
    EnterScreen();
    const std::string base = std::string(dir) + "/5_2_2_" + std::to_string(w) + "x" + std::to_string(h);
    auto shot = [&](const std::string& name) {
        EXPECT_TRUE(engine::SaveScreenshot(world, base + "_" + name + ".png"));
    };
    Seconds(2.5);
    shot("0");
    ASSERT_TRUE(PlayUntil([&] { return m->m_Saw->e_State == G52_Saw::EState::toPoint2; }, 10));
    Seconds(0.5);
    shot("0_sawing");
    for (int n : {2, 5, 6, 8, 10, 12, 15, 18, 22, 26}) {
        ASSERT_TRUE(AtCount(n, 90));
        // A moment into the stage: the panel in, a board on its way.
        Seconds(n == 8 ? 1.6 : 1.2);
        shot(std::to_string(n));
    }
    ASSERT_TRUE(PlayUntil([&] { return m->m_Hammer->m_enabled; }, 10));
    Seconds(0.2);
    shot("26_hammer_up");
    // Painting with the brush held, a few rows in.
    ASSERT_TRUE(AtCount(M::kBrushStart, 90));
    ASSERT_TRUE(WaitReady(m->m_Brush, 5));
    Seconds(0.9);
    shot("35_hint");
    G52_Brush& brush = *m->m_Brush;
    const Vec3 tip = brush.m_Brush_point->Position();
    const Vec3 off = app::FingerFor(brush, tip, tip) - tip;
    driver.Down(ScreenOf(app::GrabPoint(brush)));
    Frames(8);
    const engine::Rect& g = brush.m_Collider_borders;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c <= 24; ++c) {
            const float t = static_cast<float>(r % 2 == 0 ? c : 24 - c) / 24;
            driver.Move(ScreenOf(Vec3{g.x + (g.width - g.x) * t, g.y - 0.35f * static_cast<float>(r), 0} + off));
        }
    shot("35_painting");
    driver.Up();
    ASSERT_TRUE(AtCount(M::kAllDone, 60));
    ASSERT_TRUE(driver.WaitTappable("@m_Next_Button", 6));
    shot("36");
}

}  // namespace
