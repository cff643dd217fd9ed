// Screen 1-2 played through the real pointer: the paw's delivery and
// collection of both tools, a cut along the line and strokes beside it, the
// order of the lines, Back in the middle and a fresh screen after it, and the
// bot playing the whole screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "mini_game_fixture.h"
#include "houses/house1/game_1_2_leaf.h"
#include "houses/house1/game_1_2_line.h"
#include "houses/house1/game_1_2_manager.h"
#include "houses/house1/game_1_2_tools.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "pieces/g12_lapa.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

namespace {

using State = G12_Axe::EState;

class Game12Test : public MiniGameTest {
protected:
    Game_1_2_manager* m = nullptr;
    G12_Lapa* lapa = nullptr;
    G12_Axe* scissors = nullptr;  // the first tool (fronds)
    G12_Axe* axe = nullptr;       // the second tool (bamboo)

    void Enter() {
        m = MiniGameTest::Enter<Game_1_2_manager>("m_Game_1_2");
        ASSERT_NE(m, nullptr);
        lapa = m->m_Lapa;
        scissors = dynamic_cast<G12_Axe*>(lapa->m_items[0]._item);
        axe = dynamic_cast<G12_Axe*>(lapa->m_items[1]._item);
        ASSERT_TRUE(scissors && axe);
    }
    static bool Ready(const G12_Axe* tool) {
        return tool->gameObject().ActiveInHierarchy() && tool->b_mayTaken && !tool->b_followed &&
               tool->e_State == State::none;
    }
    bool WaitReady(const G12_Axe* tool, double seconds = 8) {
        return Until([tool] { return Ready(tool); }, seconds);
    }
    engine::Vec2 Screen(engine::Vec3 w) { return ScreenOf(w); }
    // Distance on the screen's plane (depths differ between the map and the tools).
    static float Flat(engine::Vec3 a, engine::Vec3 b) {
        return engine::Vec2{a.x - b.x, a.y - b.y}.Magnitude();
    }
    engine::Vec3 Grab(const G12_Axe* tool) const { return app::GrabPoint(*tool); }
    // Drags the tool so that it is let go with its own position at `at`.
    void DragTo(G12_Axe* tool, engine::Vec3 at) { ItemDrop(*tool, at, tool->transform().Position(), 0.5); }
    // Cuts the current line with the tool the paw brought; returns the jobs done after it.
    int CutCurrent() {
        G12_Axe* tool = nullptr;
        EXPECT_TRUE(Until(
            [&] {
                tool = dynamic_cast<G12_Axe*>(lapa->GetCurrentItem());
                return tool && Ready(tool);
            },
            8));
        if (!tool) return m->m_JobCounter;
        const int before = m->m_JobCounter;
        DragTo(tool, m->CurrentLine()->transform().Position());
        EXPECT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 4));
        return m->m_JobCounter;
    }
    // A leaf line still to come, the one farthest from `at` (neighbouring fronds' lines may overlap).
    engine::Vec3 LaterLineFarthestFrom(engine::Vec3 at) const {
        engine::Vec3 best = at;
        for (size_t i = 1; i < m->m_Lines_Leaf.size(); ++i) {
            const engine::Vec3 p = m->m_Lines_Leaf[i]->transform().Position();
            if (Flat(p, at) > Flat(best, at)) best = p;
        }
        return best;
    }
    int Takes(const char* item) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("take")) n += e.Str("item") == item;
        return n;
    }
};

TEST_F(Game12Test, ThePawBringsTheToolLeavesOnceItIsTakenAndNotAgain) {
    Enter();
    // The view zooms in on the palms first; the paw follows with the scissors.
    EXPECT_EQ(m->m_Map_tr->LocalScale(), m->v_Map_start_scale);
    ASSERT_TRUE(Until([this] { return lapa->m_state == 1; }, 6));
    EXPECT_EQ(m->m_Map_tr->LocalScale(), m->v_Map_leaf_scale);
    EXPECT_EQ(m->m_Map_tr->LocalPosition(), m->v_Map_leaf_pos);
    EXPECT_EQ(lapa->GetCurrentItem(), scissors);
    EXPECT_FALSE(axe->gameObject().ActiveSelf());
    ASSERT_TRUE(WaitReady(scissors, 0.2));
    // The help hand shows the drag while nothing is cut yet, and the paw waits for the child.
    ASSERT_EQ(trace.OfKind("hint").size(), 1u);
    EXPECT_EQ(trace.OfKind("hint")[0].Str("finger"), "Slide");
    Seconds(3);
    EXPECT_EQ(lapa->m_state, 1);

    G12_Line* line = m->CurrentLine();
    EXPECT_FALSE(line->gameObject().ActiveSelf());
    driver.Down(Screen(Grab(scissors)));
    Frames(2);
    EXPECT_EQ(Takes("m_Scissors"), 1);
    EXPECT_TRUE(line->gameObject().ActiveSelf());  // picking the tool up shows the line to cut
    Seconds(0.2);
    EXPECT_EQ(lapa->m_state, 1);
    Seconds(0.1);
    EXPECT_EQ(lapa->m_state, 2);
    driver.Move(Screen({-6, -3, 0}));  // away over the empty sky
    Frames(3);
    driver.Up();
    Frames(2);
    EXPECT_FALSE(line->gameObject().ActiveSelf());
    ASSERT_TRUE(WaitReady(scissors, 3));
    EXPECT_EQ(scissors->transform().Position().x, scissors->m_Resp_Point.x);
    ASSERT_TRUE(Until([this] { return lapa->m_state == 3; }, 2));

    // Taking the tool again is for the tool alone: the paw stays away.
    trace.Clear();
    EXPECT_EQ(m->CurrentLine(), line);
    EXPECT_EQ(CutCurrent(), 1);
    EXPECT_TRUE(trace.OfKind("lapa").empty());
    EXPECT_EQ(lapa->m_state, 3);
}

// A child whose first try misses gets the hand again once the tool is back at
// rest; after the first cut it stays away.
TEST_F(Game12Test, AMissBeforeTheFirstCutShowsTheHelpHandAgainAndACutDoesNot) {
    Enter();
    ASSERT_TRUE(WaitReady(scissors));
    ASSERT_EQ(trace.OfKind("hint").size(), 1u);
    const C_FingerSlide& hand = *Scene_Manager::insta->m_Fingers_manager->m_Finger_Slide;
    driver.Drag(Screen(Grab(scissors)), Screen({-6, -3, 0}), 0.5);
    EXPECT_FALSE(hand.gameObject().ActiveInHierarchy()) << "dragging the tool answers the hand";
    ASSERT_TRUE(WaitReady(scissors, 4));
    Frames(2);
    ASSERT_EQ(trace.OfKind("hint").size(), 2u);
    EXPECT_TRUE(hand.gameObject().ActiveInHierarchy());
    const engine::Vec3 from = m->m_Help_From->Position();
    EXPECT_LT(Flat(from, Grab(scissors)), 0.01f) << "the hand starts where the tool lies now";

    EXPECT_EQ(CutCurrent(), 1);
    ASSERT_TRUE(WaitReady(scissors, 4));
    Seconds(1);
    EXPECT_EQ(trace.OfKind("hint").size(), 2u);
    EXPECT_FALSE(hand.gameObject().ActiveInHierarchy());
}

TEST_F(Game12Test, ACutAlongTheLineCompletesItAndAStrokeBesideItDoesNot) {
    Enter();
    ASSERT_TRUE(WaitReady(scissors));
    G12_Line* line = m->CurrentLine();
    const engine::Vec3 at = line->transform().Position();
    // Across the line's own direction, in world units.
    engine::Vec3 along = line->m_Point_2->Position() - line->m_Point_0->Position();
    along.z = 0;
    along = along * (1 / along.Magnitude());
    const engine::Vec3 beside{-along.y, along.x, 0};
    // A drop counts where the tool or the finger is: a miss keeps both off the line's box.
    const auto* box = line->gameObject().GetComponent<engine::BoxCollider2D>();
    auto onLine = [&](engine::Vec3 p) {
        const engine::Vec3 d{p.x - at.x, p.y - at.y, 0};
        return std::fabs(engine::Vec3::Dot(d, along)) <= box->size.x / 2 + 0.1f &&
               std::fabs(engine::Vec3::Dot(d, beside)) <= box->size.y / 2 + 0.1f;
    };
    auto offBoth = [&](engine::Vec3 dir, float dist) {
        for (const float side : {1.0f, -1.0f}) {
            const engine::Vec3 drop = at + dir * (side * dist);
            if (!onLine(drop) && !onLine(app::FingerFor(*scissors, drop))) return drop;
        }
        ADD_FAILURE() << "no drop off the line on either side";
        return at;
    };
    struct Case {
        const char* what;
        engine::Vec3 drop;
    };
    const Case misses[] = {
        {"a finger's width beside the line", offBoth(beside, 1.3f)},
        {"past the line's end", offBoth(along, 2.0f)},
        {"on a leaf whose turn has not come", LaterLineFarthestFrom(at)},
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WaitReady(scissors));
        trace.Clear();
        DragTo(scissors, c.drop);
        Frames(2);
        EXPECT_TRUE(trace.OfKind("cut_line").empty());
        EXPECT_FALSE(line->gameObject().ActiveSelf());
        EXPECT_EQ(scissors->e_State, State::none);
        ASSERT_TRUE(WaitReady(scissors, 3));
        EXPECT_EQ(m->m_JobCounter, 0);
    }

    // On the line, a little off its middle: the tool glides to its start and cuts to its end.
    auto* leaf = static_cast<G12_Leaf*>(line->m_CompliteObj);
    const engine::Vec3 leafFrom = leaf->transform().Position();
    trace.Clear();
    DragTo(scissors, at + along * 0.4f + beside * 0.3f);
    Frames(1);
    ASSERT_EQ(trace.OfKind("cut_line").size(), 1u);
    EXPECT_EQ(scissors->m_Line, line);
    EXPECT_EQ(scissors->e_State, State::toPoint0);
    ASSERT_TRUE(Until([this] { return scissors->e_State == State::toPoint2; }, 1));
    EXPECT_NEAR(Flat(scissors->transform().Position(), line->m_Point_0->Position()), 0, 0.1f);
    EXPECT_TRUE(scissors->m_Dust_PS->IsPlaying());
    EXPECT_EQ(Sounds("snips"), 1);
    std::vector<float> blade;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        blade.push_back(scissors->m_Blade->LocalEulerZ());
    }
    const auto [lo, hi] = std::minmax_element(blade.begin(), blade.end());
    EXPECT_GT(*hi - *lo, 10);  // the blade works while it cuts
    EXPECT_GE(*lo, scissors->m_Angles.y - 0.5f);
    EXPECT_LE(*hi, scissors->m_Angles.x + 0.5f);
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 1; }, 3));
    EXPECT_NEAR(Flat(scissors->transform().Position(), line->m_Point_2->Position()), 0, 0.1f);
    EXPECT_FALSE(line->gameObject().ActiveSelf());
    EXPECT_FALSE(scissors->m_Dust_PS->IsPlaying());
    EXPECT_FLOAT_EQ(scissors->m_Blade->LocalEulerZ(), scissors->m_Angles.x);
    EXPECT_EQ(Sounds("s_Magic_1"), 1);
    EXPECT_EQ(Sounds("leaf_fall"), 1);
    // The frond falls by its offset to the grass, and the tool goes back to where the paw left it.
    Seconds(leaf->f_Fall_Time + 0.1);
    const engine::Vec3 fell = leaf->transform().Position() - leafFrom;
    EXPECT_LT(fell.y, -5);
    ASSERT_TRUE(WaitReady(scissors, 3));
    EXPECT_EQ(scissors->transform().Position().x, scissors->m_Resp_Point.x);
    EXPECT_NE(m->CurrentLine(), line);
}

TEST_F(Game12Test, AfterTheFrondsThePawTakesTheScissorsAwayBeforeTheAxeComes) {
    Enter();
    for (int i = 0; i < 4; ++i) CutCurrent();
    auto* bunch = m->m_Bananas;
    const engine::Vec3 bunchAt = bunch->transform().Position();
    EXPECT_EQ(CutCurrent(), 5);
    Seconds(1.2);
    EXPECT_LT(bunch->transform().Position().y, bunchAt.y - 3);  // the bunch drops after the last frond
    EXPECT_TRUE(lapa->m_need_Item);
    // Done with its work, the scissors lie still and cannot be picked up any more.
    ASSERT_TRUE(Until([this] { return !scissors->b_followed; }, 3));
    EXPECT_FALSE(scissors->b_mayTaken);
    trace.Clear();
    driver.Tap(Screen(Grab(scissors)));
    EXPECT_EQ(Takes("m_Scissors"), 0);

    // The empty paw comes for them, and they fly into its hand.
    ASSERT_TRUE(Until([this] { return scissors->transform().Parent() == lapa->m_Items_Point; }, 4));
    EXPECT_FALSE(axe->gameObject().ActiveSelf());
    ASSERT_TRUE(Until([this] { return !scissors->gameObject().ActiveSelf(); }, 4));
    EXPECT_EQ(scissors->transform().Parent(), scissors->m_parent);
    // The axe only follows once the paw is gone and the view is back at the shore (zoom kept).
    ASSERT_TRUE(Until([this] { return axe->gameObject().ActiveSelf(); }, 5));
    EXPECT_FALSE(scissors->gameObject().ActiveSelf());
    EXPECT_EQ(lapa->GetCurrentItem(), axe);
    EXPECT_EQ(m->m_Map_tr->LocalPosition(), m->v_Map_start_pos);
    EXPECT_EQ(m->m_Map_tr->LocalScale(), m->v_Map_leaf_scale);
    ASSERT_TRUE(WaitReady(axe, 3));
    EXPECT_EQ(trace.OfKind("hint").size(), 0u);  // the help hand was for the first cut only

    // The timber is cut in its own order, with the axe's sounds.
    for (size_t i = 0; i < m->m_Lines_Timbers.size(); ++i) {
        EXPECT_EQ(m->CurrentLine(), m->m_Lines_Timbers[i]);
        CutCurrent();
    }
    EXPECT_EQ(Sounds("axe_chops"), 4);
    EXPECT_EQ(Sounds("timber_fall"), 4);
    ASSERT_TRUE(Until([this] { return !axe->gameObject().ActiveSelf(); }, 6));
    ASSERT_TRUE(Until([] { return UI_Manager::insta->but_Next->OnScreen(); }, 5));
    EXPECT_EQ(m->m_Map_tr->LocalScale(), m->v_Map_start_scale);
}

TEST_F(Game12Test, FrondsAreCutInANewOrderEachTimeTheTimberAlwaysInItsOwn) {
    Enter();
    const std::vector<G12_Line*> timbers = m->m_Lines_Timbers;
    std::vector<G12_Line*> sorted = m->m_Lines_Leaf;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::vector<G12_Line*>> orders;
    for (int i = 0; i < 12; ++i) {
        for (G12_Line* l : m->m_Lines_Leaf) l->gameObject().SetActive(true);
        m->RandomizeLeafsLine();
        std::vector<G12_Line*> now = m->m_Lines_Leaf;
        for (G12_Line* l : now) EXPECT_FALSE(l->gameObject().ActiveSelf());
        for (G12_Line* l : timbers) EXPECT_FALSE(l->gameObject().ActiveSelf());
        std::vector<G12_Line*> same = now;
        std::sort(same.begin(), same.end());
        EXPECT_EQ(same, sorted);  // every frond, once
        if (std::find(orders.begin(), orders.end(), now) == orders.end()) orders.push_back(now);
    }
    EXPECT_GT(orders.size(), 3u);
    EXPECT_EQ(m->m_Lines_Timbers, timbers);
}

TEST_F(Game12Test, BackInTheMiddleThenReEnteringStartsAFreshClearing) {
    Enter();
    struct Rest {
        GameObj_Base* piece;
        engine::Transform* parent;
        engine::Vec3 pos;
        float rot;
    };
    std::vector<Rest> rests;
    auto remember = [&](G12_Line* l) {
        auto* p = l->m_CompliteObj;
        rests.push_back(
            {p, p->transform().Parent(), p->transform().LocalPosition(), p->transform().LocalEulerZ()});
    };
    for (G12_Line* l : m->m_Lines_Leaf) remember(l);
    for (G12_Line* l : m->m_Lines_Timbers) remember(l);
    const engine::Vec3 bunchAt = m->m_Bananas->transform().LocalPosition();
    engine::Transform* bunchParent = m->m_Bananas->transform().Parent();
    for (int i = 0; i < 6; ++i) CutCurrent();
    // Back while the axe is cutting the second trunk.
    ASSERT_TRUE(WaitReady(axe));
    DragTo(axe, m->CurrentLine()->transform().Position());
    ASSERT_TRUE(Until([this] { return axe->e_State == State::toPoint2; }, 1));
    ASSERT_TRUE(driver.Tap("@m_Back_Button"));
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());

    trace.Clear();
    Scene_Manager::insta->SwitchScene(Scene_Manager::insta->m_Choose_Section,
                                      Scene_Manager::insta->m_Game_1_2);
    ASSERT_TRUE(Until([this] { return !trace.OfKind("enter").empty(); }, 2));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(m->m_Map_tr->LocalPosition(), m->v_Map_start_pos);
    EXPECT_EQ(m->m_Map_tr->LocalScale(), m->v_Map_start_scale);
    for (const Rest& r : rests) {
        EXPECT_EQ(r.piece->transform().Parent(), r.parent);
        EXPECT_EQ(r.piece->transform().LocalPosition(), r.pos);
        // Within the fronds' sway; a fallen piece lies turned by far more.
        EXPECT_NEAR(engine::mathf::DeltaAngle(r.piece->transform().LocalEulerZ(), r.rot), 0, 3);
    }
    EXPECT_EQ(m->m_Bananas->transform().Parent(), bunchParent);
    EXPECT_EQ(m->m_Bananas->transform().LocalPosition(), bunchAt);
    for (G12_Line* l : m->m_Lines_Leaf) EXPECT_FALSE(l->gameObject().ActiveSelf());
    for (G12_Line* l : m->m_Lines_Timbers) EXPECT_FALSE(l->gameObject().ActiveSelf());
    EXPECT_EQ(lapa->m_state, 0);
    EXPECT_EQ(lapa->m_currentItem, -1);
    EXPECT_FLOAT_EQ(lapa->transform().Position().x, lapa->movePoints.x);
    EXPECT_FALSE(lapa->m_render->Enabled());
    for (G12_Axe* tool : {scissors, axe}) {
        EXPECT_FALSE(tool->gameObject().ActiveSelf());
        EXPECT_EQ(tool->transform().Parent(), tool->m_parent);
        EXPECT_EQ(tool->e_State, State::none);
        EXPECT_FALSE(tool->m_enabled);
    }

    // And it plays again from the first frond, with the scissors.
    ASSERT_TRUE(driver.WaitControl(3));
    ASSERT_TRUE(WaitReady(scissors, 6));
    EXPECT_FALSE(axe->gameObject().ActiveSelf());
    EXPECT_EQ(CutCurrent(), 1);
}

TEST_F(Game12Test, TheBotCutsEveryLineThroughThePointerAndMovesOn) {
    app::Options o;
    o.start = "m_Game_1_2";
    std::string why;
    ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
    driver.hooks() = app::GameDriverHooks(world);
    app::RegisterBuiltInBots();
    app::AutoplayOptions ao;
    ao.house = 1;
    ao.stopAfter = "m_Game_1_2";
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    int scissorCuts = 0, axeCuts = 0;
    for (const TraceEvent& e : trace.OfKind("cut_line")) {
        scissorCuts += e.Str("item") == "m_Scissors";
        axeCuts += e.Str("item") == "m_Axe";
    }
    EXPECT_EQ(scissorCuts, 5);
    EXPECT_EQ(axeCuts, 4);
    EXPECT_EQ(trace.OfKind("job").size(), 9u);
    ASSERT_TRUE(driver.WaitSection("m_Game_1_3", 5));
    bool pressed = false;
    for (const TraceEvent& e : trace.OfKind("button")) pressed |= e.Str("function") == "NextButton";
    EXPECT_TRUE(pressed);
}

}  // namespace
