// Screens 5-2 and 5-2-1 played through the real pointer: the intro that
// waits for a tap on the toolbox; the brick panels missed and placed; the
// trowel and the roller that fetch their own load (never takeable on their
// way, refilled after a release, taken from the hand when empty), the wall
// grid (a cell counts once, edges clamp, off the wall nothing), the end of
// each job even when it empties the load, the move on to 5-2-2 without Next,
// Back during the plastering and a fresh wall after it, and the bots.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "engine/anim/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house5/game_5_2_1_manager.h"
#include "houses/house5/game_5_2_1_tools.h"
#include "houses/house5/game_5_2_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "scene/idle_help.h"
#include "pieces/g13_panel_right_side.h"

namespace {

class Game52Test : public MiniGameTest {
protected:
    Game_5_2_1_manager* m = nullptr;

    void EnterWall() {
        m = Enter<Game_5_2_1_manager>("m_Game_5_2_1");
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->m_Items_Puzzles.size(), 4u);
    }
    TouchItemControl& Controller() const { return *sm->m_itemController; }
    int Count(const char* kind, const char* key, const char* value) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind(kind)) n += e.Str(key) == value;
        return n;
    }
    using MiniGameTest::Count;
    bool PanelReady() {
        return Until([&] { return !m->m_Panel->Moving() && Controller().gameObject().ActiveInHierarchy(); }, 5);
    }
    static engine::Vec3 Place(const G_Following_Item& piece) { return piece.m_Help_Obj.front()->transform().Position(); }
    void PlaceAll() {
        ASSERT_TRUE(PanelReady());
        while (m->m_JobCounter < 4) {
            G_Following_Item* piece = m->m_Panel->m_Items.front();
            const int before = m->m_JobCounter;
            ASSERT_TRUE(Until([&] { return app::ItemTakeable(*piece) && !m->m_Panel->Sliding(); }, 4));
            ItemDrop(*piece, Place(*piece));
            ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 4));
        }
    }
    bool ToolReady(const G51_WallTool* tool, double seconds = 10) {
        return Until([&] { return app::ItemTakeable(*tool); }, seconds);
    }
    // The world point of a cell's centre, where the working edge marks it.
    static engine::Vec3 Cell(const G51_WallTool& t, int column, int row) {
        return {t.m_Collider_borders.x + t.cell_x_offset * static_cast<float>(column),
                t.m_Collider_borders.height + t.cell_y_offset * static_cast<float>(row), 0};
    }
    engine::Vec2 FingerOn(const G51_WallTool& t, engine::Vec3 cell) {
        return ScreenOf(app::FingerFor(t, cell, t.m_Brush_point->Position()));
    }
    // Takes the tool and rubs its working edge over the cells from `first` on, row
    // by row, until `count` cells are passed or the tool leaves the hand; the finger stays down.
    int Rub(G51_WallTool& t, int first, int count) {
        driver.Down(ScreenOf(app::GrabPoint(t)));
        Frames(1);
        const int n = t.i_cell_step;
        int i = first;
        for (; i < first + count && i < n * n && Controller()._fol_Item == &t; ++i) {
            driver.Move(FingerOn(t, Cell(t, i % n, n - 1 - i / n)));
            Frames(1);
        }
        return i;
    }
    // Each call plays with a fresh bot.
    void RunBot(const char* section, double seconds, const std::function<bool()>& stop) {
        bot.reset();
        MiniGameTest::RunBot(section, seconds, stop);
    }
    void Shot(const std::string& name) { MiniGameTest::Shot("5_2", name); }
};

TEST_F(Game52Test, TheIntroWaitsForATapThenMovesOnOnce) {
    auto* intro = Enter<Game_5_2_manager>("m_Game_5_2_0");
    ASSERT_NE(intro, nullptr);
    Seconds(0.6);
    EXPECT_EQ(Count("hint"), 1) << "the hand points at the toolbox";
    Seconds(intro->time_finish + 3);
    EXPECT_EQ(driver.CurrentSection(), "m_Game_5_2_0") << "nothing happens without a tap";
    // While the hand shows, a tap anywhere starts, as a tap on the toolbox does.
    const int switches = Count("switch");
    driver.Tap(ScreenOf({3, 3.5f, 0}));
    const double t0 = world.time().time;
    Seconds(0.3);
    driver.Tap("@m_Toolbox");
    EXPECT_EQ(Count("button", "function", "StartGame"), 0) << "once started, the buttons are blocked";
    EXPECT_EQ(Count("sound", "name", "happy"), 1);
    ASSERT_TRUE(Until([&] { return Count("switch") == switches + 1; }, intro->time_finish + 1));
    EXPECT_NEAR(world.time().time - t0, intro->time_finish, 0.05);
    ASSERT_TRUE(driver.WaitSection("m_Game_5_2_1", 2));
}

TEST_F(Game52Test, APanelGoesOnlyIntoItsOwnPlaceAndTheWholeWallBringsTheTrowel) {
    EnterWall();
    ASSERT_TRUE(PanelReady());
    EXPECT_EQ(Count("hint"), 1);
    EXPECT_TRUE(m->m_Wall_old->ActiveSelf());
    EXPECT_FALSE(m->m_Wall_new->ActiveSelf());
    G_Following_Item* piece = m->m_Panel->m_Items.front();
    G_Following_Item* other = m->m_Panel->m_Items.back();
    const engine::Vec3 slot = piece->transform().LocalPosition();
    const std::pair<const char*, engine::Vec3> misses[] = {
        {"the grass", {0, -4, 0}},
        {"another panel's place", Place(*other)},
    };
    for (const auto& [what, at] : misses) {
        SCOPED_TRACE(what);
        ItemDrop(*piece, at);
        ASSERT_TRUE(Until([&] { return app::ItemTakeable(*piece); }, 4));
        EXPECT_EQ(piece->transform().Parent(), &m->m_Panel->transform());
        EXPECT_EQ(piece->transform().LocalPosition(), slot);
        EXPECT_EQ(m->m_JobCounter, 0);
    }
    PlaceAll();
    EXPECT_FALSE(m->m_Wall_old->ActiveSelf());
    EXPECT_TRUE(m->m_Wall_new->ActiveSelf());
    for (G_Following_Item* p : m->m_Items_Puzzles) EXPECT_FALSE(p->gameObject().ActiveSelf());
    EXPECT_FALSE(m->m_Puzzle_Outlines->ActiveSelf());
    ASSERT_TRUE(Until([&] { return m->m_Kelma->gameObject().ActiveSelf(); }, 3));
    EXPECT_FALSE(m->m_Brush->gameObject().ActiveSelf());
}

TEST_F(Game52Test, TheTrowelFetchesItsLoadAndIsNeverTakeableOnItsWay) {
    EnterWall();
    PlaceAll();
    G51_Kelma& k = *m->m_Kelma;
    ASSERT_TRUE(Until([&] { return k.b_OnScreen; }, 5));
    EXPECT_EQ(k.m_Bucket->Parent(), k.m_Bucket_parent) << "the bucket stays by the wall";
    const engine::Vec3 bucketAt = k.m_Bucket->Position();
    int pathFrames = 0, takeableOnPath = 0;
    while (!app::ItemTakeable(k) && pathFrames < 600) {
        takeableOnPath += k.b_mayTaken && k.RunningPath();
        ++pathFrames;
        Frames(1);
    }
    EXPECT_GT(pathFrames, 5);
    EXPECT_EQ(takeableOnPath, 0);
    EXPECT_FLOAT_EQ(k.Load(), 1) << "it took plaster at the bucket";
    EXPECT_EQ(Count("sound", "name", "earth_puff"), 1);
    driver.Drag(ScreenOf({-1, 4.2f, 0}), ScreenOf({1, 4.2f, 0}), 0.3);  // a swipe over the sky ends the first hint
    Seconds(Idle_Help::kIdleSeconds + 1);
    EXPECT_EQ(Count("idle_help", "gesture", "rub"), 1) << "a child who waits sees the rub";

    // Held: the bucket steps aside; off the wall nothing is worked.
    driver.Down(ScreenOf(app::GrabPoint(k)));
    Seconds(0.2);
    EXPECT_NEAR(k.m_Bucket->Position().x, bucketAt.x + G51_WallTool::kBucketAside, 1e-4);
    driver.Move(ScreenOf({k.m_Collider_borders.width + 1.5f, 3.5f, 0}));
    Frames(3);
    EXPECT_EQ(k.WorkedCells(), 0);
    // One cell, held on: it counts once and uses one step of load.
    driver.Move(FingerOn(k, Cell(k, 5, 5)));
    Frames(5);
    EXPECT_EQ(k.WorkedCells(), 1);
    EXPECT_NEAR(k.Load(), 1 - k.f_shtuk_downColorSpeed, 1e-5);
    EXPECT_EQ(k.m_Brush_PS->ParticleCount(), 1);
    // Let go early: back along its path to the bucket, and full again.
    driver.Up();
    Frames(2);
    EXPECT_FALSE(k.b_mayTaken);
    EXPECT_TRUE(k.RunningPath());
    ASSERT_TRUE(ToolReady(&k));
    Seconds(0.2);
    EXPECT_NEAR(k.m_Bucket->Position().x, bucketAt.x, 1e-4);
    EXPECT_FLOAT_EQ(k.Load(), 1);
    EXPECT_EQ(k.WorkedCells(), 1);
}

TEST_F(Game52Test, WallCellsClampAtTheEdgesAndAnEmptyLoadLeavesTheHandAtOnce) {
    EnterWall();
    PlaceAll();
    G51_Kelma& k = *m->m_Kelma;
    ASSERT_TRUE(ToolReady(&k));
    const engine::Rect& g = k.m_Collider_borders;
    const int last = k.i_cell_step - 1;
    struct Case {
        const char* what;
        engine::Vec3 at;
        int column, row;
    };
    const Case cases[] = {
        {"the bottom-left corner", {g.x, g.height, 0}, 0, 0},
        {"beyond the left and bottom bounds", {g.x - 0.2f, g.height - 0.1f, 0}, 0, 0},
        {"the top-right corner", {g.width, g.y, 0}, last, last},
        {"beyond the right and top bounds", {g.width + 0.15f, g.y + 0.08f, 0}, last, last},
        {"under half a cell in from the left", {g.x + k.cell_x_offset * 0.45f, g.height, 0}, 0, 0},
        {"over half a cell in from the left", {g.x + k.cell_x_offset * 0.55f, g.height, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int col = -1, row = -1;
        k.CellOf(c.at, col, row);
        EXPECT_EQ(col, c.column);
        EXPECT_EQ(row, c.row);
    }
    // Twenty new cells use the whole load: the tool leaves the finger at the twentieth.
    const int per = static_cast<int>(1 / k.f_shtuk_downColorSpeed + 0.5f);
    const int reached = Rub(k, 0, per + 5);
    EXPECT_EQ(k.WorkedCells(), per);
    EXPECT_EQ(reached, per);
    EXPECT_EQ(Controller()._fol_Item, nullptr);
    EXPECT_TRUE(k.RunningPath()) << "it goes to reload by itself";
    driver.Up();
    ASSERT_TRUE(ToolReady(&k));
    EXPECT_FLOAT_EQ(k.Load(), 1);
}

TEST_F(Game52Test, EachToolLeavesWhenItsJobIsDoneEvenOnItsLastDropOfLoad) {
    EnterWall();
    PlaceAll();
    G51_Kelma& k = *m->m_Kelma;
    // 160 cells is eight whole loads: the last cell empties the load and ends the job at once.
    const int job = k.i_cell_step * k.i_cell_step - k.i_target_cells;
    ASSERT_EQ(job % static_cast<int>(1 / k.f_shtuk_downColorSpeed + 0.5f), 0);
    int next = 0;
    while (m->m_JobCounter < 5) {
        ASSERT_TRUE(ToolReady(&k));
        next = Rub(k, next, 400);
        driver.Up();
        Frames(1);
    }
    EXPECT_EQ(k.WorkedCells(), k.i_cell_step * k.i_cell_step) << "the rest of the wall is plastered for the child";
    EXPECT_EQ(k.m_Brush_PS->ParticleCount(), k.i_cell_step * k.i_cell_step);
    EXPECT_TRUE(k.m_end);
    ASSERT_TRUE(Until([&] { return !k.gameObject().ActiveSelf(); }, 8)) << "the trowel goes, with its bucket";
    EXPECT_EQ(k.m_Bucket->Parent(), &k.transform());
    G51_Brush& r = *m->m_Brush;
    ASSERT_TRUE(ToolReady(&r));
    EXPECT_FLOAT_EQ(r.Load(), 1);
    const double t0 = world.time().time;
    Rub(r, 0, 3);
    EXPECT_LT(r.m_kraska->color.g, 1) << "the roller's cover shows its paint";
    driver.Up();
    next = 3;
    while (m->m_JobCounter < 6) {
        ASSERT_TRUE(ToolReady(&r));
        next = Rub(r, next, 400);
        driver.Up();
        Frames(1);
    }
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    ASSERT_TRUE(driver.WaitSection("m_Game_5_2_2", 10));
    EXPECT_LT(world.time().time - t0, 60);
}

// Back at each stage: two panels in, the trowel in the hand, the roller at work.
class Game52BackTest : public Game52Test, public ::testing::WithParamInterface<int> {};

TEST_P(Game52BackTest, BackThenReEnteringStartsAFreshWall) {
    EnterWall();
    if (GetParam() == 0) {
        ASSERT_TRUE(PanelReady());
        for (int i = 0; i < 2; ++i) {
            G_Following_Item* piece = m->m_Panel->m_Items.front();
            ASSERT_TRUE(Until([&] { return app::ItemTakeable(*piece) && !m->m_Panel->Sliding(); }, 4));
            ItemDrop(*piece, Place(*piece));
            ASSERT_TRUE(Until([&] { return m->m_JobCounter == i + 1; }, 4));
        }
    } else {
        PlaceAll();
        G51_WallTool* tool = m->m_Kelma;
        if (GetParam() == 2) {
            ASSERT_NO_FATAL_FAILURE(RunBot("m_Game_5_2_1", 60, [&] { return m->m_JobCounter >= 5; }));
            tool = m->m_Brush;
        }
        ASSERT_TRUE(ToolReady(tool));
        Rub(*tool, 0, 8);
        EXPECT_EQ(Controller()._fol_Item, tool);
    }
    // One finger: it lets go of the tool (which starts back to its bucket) to press Back.
    driver.Up();
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(m->m_Panel->gameObject().ActiveSelf());
    trace.Clear();
    ASSERT_TRUE(SwitchTo("m_Game_5_2_1"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_TRUE(m->m_Wall_old->ActiveSelf());
    EXPECT_FALSE(m->m_Wall_new->ActiveSelf());
    EXPECT_TRUE(m->m_Puzzle_Outlines->ActiveSelf());
    for (G51_WallTool* t : {static_cast<G51_WallTool*>(m->m_Kelma), static_cast<G51_WallTool*>(m->m_Brush)}) {
        EXPECT_FALSE(t->gameObject().ActiveSelf());
        EXPECT_EQ(t->WorkedCells(), 0);
        EXPECT_EQ(t->m_Brush_PS->ParticleCount(), 0);
        EXPECT_EQ(t->m_Bucket->Parent(), &t->transform());
        EXPECT_FALSE(t->m_end);
    }
    EXPECT_EQ(m->m_Panel->m_Items.size(), 4u);
    PlaceAll();
    EXPECT_EQ(m->m_JobCounter, 4);
}

INSTANTIATE_TEST_SUITE_P(Stages, Game52BackTest, ::testing::Values(0, 1, 2));

TEST_F(Game52Test, TheBotsStartTheWorkAndMendThePlasterAndPaintTheWall) {
    auto* intro = Enter<Game_5_2_manager>("m_Game_5_2_0");
    ASSERT_NE(intro, nullptr);
    Shot("0_intro");
    app::RegisterBuiltInBots();
    app::AutoplayOptions ao;
    ao.house = 5;
    ao.stopAfter = "m_Game_5_2_1";
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    EXPECT_EQ(Jobs(), 6);
    ASSERT_TRUE(driver.WaitSection("m_Game_5_2_2", 5));
}

TEST_F(Game52Test, PicturesOfEveryPhase) {
    if (!std::getenv("LH_SHOTS")) GTEST_SKIP() << "LH_SHOTS not set";
    if (const char* size = std::getenv("LH_SHOTS_SIZE")) {
        int w = 0, h = 0;
        if (std::sscanf(size, "%dx%d", &w, &h) == 2) ScreenSize(w, h);
    }
    EnterWall();
    ASSERT_TRUE(PanelReady());
    Shot("1_panels");
    ASSERT_NO_FATAL_FAILURE(RunBot("m_Game_5_2_1", 30, [&] { return m->m_JobCounter >= 2; }));
    Seconds(0.8);
    Shot("2_half");
    ASSERT_NO_FATAL_FAILURE(RunBot("m_Game_5_2_1", 30, [&] { return m->m_JobCounter >= 4; }));
    ASSERT_TRUE(ToolReady(m->m_Kelma));
    Seconds(1.2);
    Shot("3_trowel");
    Rub(*m->m_Kelma, 0, 14);
    Shot("4_plastering");
    driver.Up();
    ASSERT_NO_FATAL_FAILURE(RunBot("m_Game_5_2_1", 60, [&] { return m->m_JobCounter >= 5; }));
    ASSERT_TRUE(ToolReady(m->m_Brush));
    Shot("5_roller");
    Rub(*m->m_Brush, 0, 14);
    Shot("6_painting");
    driver.Up();
    ASSERT_NO_FATAL_FAILURE(RunBot("m_Game_5_2_1", 60, [&] { return m->m_JobCounter >= 6; }));
    Seconds(0.3);
    Shot("7_painted");
}

}  // namespace
