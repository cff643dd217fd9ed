// Screen 1-3 played through the real pointer path: parts dragged from the
// side panel onto their outlines, wrong drops flying back, the phases, the
// finishing choices, the monkey moving in, the celebration and the return
// to the house choice; and a fresh screen after Back.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/bots/bot.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "mini_game_fixture.h"
#include "houses/common/house_item.h"
#include "houses/house1/game_1_3_manager.h"
#include "houses/house1/game_1_3_monkey.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/button_base.h"
#include "scene/game_level_end_salut.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "services/zarn_ads.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Game13Test : public MiniGameTest {
protected:
    Game_1_3_manager* m = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_1_3_manager>("m_Game_1_3");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(PanelArrived());
    }
    G13_Panel_RightSide& Panel() const { return *m->m_Panel; }
    bool PanelArrived() {
        return Until(
            [this] {
                return Panel().gameObject().ActiveInHierarchy() && !Panel().Moving() &&
                       Panel().transform().Position().x == Panel().movePoints.x &&
                       sm->m_itemController->gameObject().ActiveInHierarchy();
            },
            5);
    }
    Vec3 TargetOf(const G_Following_Item& item) const { return item.m_Help_Obj[0]->transform().Position(); }
    // Drags the item from its slot and lets go where the carried item lies over `at`.
    void DropAt(G_Following_Item& item, Vec3 at) { ItemDrop(item, at, 0.4); }
    void Place(G_Following_Item& item) {
        DropAt(item, TargetOf(item));
        ASSERT_TRUE(Until(
            [&] { return !Panel().Sliding() && !item.IsRoutineRunning("I_Item_Move_To_Target_Position"); },
            3));
    }
    // Places every part now on the panel, first slot first (the rope lies last).
    void PlacePanel() {
        ASSERT_TRUE(PanelArrived());
        while (!Panel().m_Items.empty()) {
            const size_t left = Panel().m_Items.size();
            ASSERT_NO_FATAL_FAILURE(Place(*Panel().m_Items.front()));
            ASSERT_EQ(Panel().m_Items.size(), left - 1) << "a part did not stay on its outline";
        }
    }
    bool Shows(const std::vector<G_Following_Item*>& list) {
        return Until([&] { return Panel().m_Items == list; }, 6) && PanelArrived();
    }
    void BuildToTheChoices() {
        for (int phase = 0; phase < 3; ++phase) ASSERT_NO_FATAL_FAILURE(PlacePanel());
        ASSERT_EQ(m->m_JobCounter, 23);
        ASSERT_TRUE(Shows(m->m_Items_Colors));
    }
    static const CButton_Prm& Prm(const G_Following_Item& item) {
        return item.gameObject().GetComponent<ButtonBase>()->m_params;
    }
    void Choose(const G_Following_Item& item) { driver.Tap(ScreenOf(item.transform().Position())); }
    void PressNext() { ASSERT_TRUE(MiniGameTest::PressNext(3)); }
    int SoundsNamed(std::string_view name) const { return Sounds(name); }
    bool AnyActive(const std::vector<engine::GameObject*>& objects) const {
        for (const engine::GameObject* o : objects)
            if (o->ActiveSelf()) return true;
        return false;
    }
    void Shot(const char* name) {
        if (const char* dir = std::getenv("LH_SHOTS")) {
            driver.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    }
};

// A second visit matters: the celebration stays on once a house is built, so
// the bot must wait for this visit's own.
TEST_F(Game13Test, TheBotBuildsTheHouseAndTheGameReturnsToTheHouseChoiceOnEveryVisit) {
    Enter();
    app::RegisterBuiltInBots();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        if (visit > 0) {
            sm->SwitchScene(sm->m_Choose_Section, sm->m_Game_1_3);
            ASSERT_TRUE(driver.WaitSection("m_Game_1_3", 5));
            ASSERT_TRUE(driver.WaitControl(10));
            ASSERT_TRUE(PanelArrived());
        }
        std::unique_ptr<app::Bot> bot = app::MakeBot("m_Game_1_3", {});
        ASSERT_NE(bot, nullptr);
        bot->Start(driver);
        const double t0 = world.time().time;
        int shots = visit == 0 ? 0 : 99;
        app::BotStatus s = app::BotStatus::Running;
        while (s == app::BotStatus::Running && world.time().time - t0 < 150) {
            const uint64_t f = world.time().frameCount;
            s = bot->Step(driver);
            if (world.time().frameCount == f) Frames(1);
            const int phase = m->m_JobCounter >= 23   ? 3 + m->b_Color
                              : m->m_JobCounter >= 17 ? 2
                              : m->m_JobCounter >= 8  ? 1
                                                      : 0;
            if (phase >= shots) {
                Shot(("phase" + std::to_string(phase)).c_str());
                shots = phase + 1;
            }
        }
        ASSERT_EQ(s, app::BotStatus::Completed) << bot->failure << " jobs " << m->m_JobCounter << " color "
                                                << m->b_Color << " t " << world.time().time - t0;
        EXPECT_EQ(m->m_JobCounter, 23);
        EXPECT_EQ(m->b_Color, 3);
        if (visit == 0) Shot("salut");
        EXPECT_EQ(trace.OfKind("salut").size(), static_cast<size_t>(visit + 1));
        EXPECT_TRUE(driver.WaitSection("m_Choose_Section", 10));
        EXPECT_TRUE(driver.WaitControl(5));
    }
}

TEST_F(Game13Test, ShufflesKeepTheFirstFourSticksAndTheRopeInTheirSlots) {
    Enter();
    EXPECT_EQ(Panel().m_Items, m->m_Items_Sticks);
    const std::vector<G_Following_Item*> sticks = m->m_Items_Sticks, puzzles = m->m_Items_Puzzles;
    bool sticksMoved = false, puzzlesMoved = false;
    for (int round = 0; round < 20; ++round) {
        m->RandomizePanelItems();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m->m_Items_Sticks[static_cast<size_t>(i)]->gameObject().name,
                      "m_Items_Sticks_" + std::to_string(i));
        EXPECT_EQ(m->m_Items_Leafs.back(), m->m_Rope);
        sticksMoved |= m->m_Items_Sticks != sticks;
        puzzlesMoved |= m->m_Items_Puzzles != puzzles;
    }
    EXPECT_TRUE(sticksMoved);
    EXPECT_TRUE(puzzlesMoved);
}

TEST_F(Game13Test, AWrongDropFliesBackShowsItsIconAndOnlyThenFreesTheOtherParts) {
    Enter();
    auto* item = static_cast<G13_HouseItem*>(Panel().m_Items[2]);
    G_Following_Item* other = Panel().m_Items[0];
    const Vec3 rest = item->transform().Position();
    struct Case {
        const char* where;
        Vec3 at;
    };
    // The sky beside the hut, and the outline of another stick.
    for (const Case& c : {Case{"sky", {-5, 3.5f, 0}}, Case{"another outline", TargetOf(*other)}}) {
        SCOPED_TRACE(c.where);
        driver.Down(ScreenOf(rest));
        Frames(10);
        EXPECT_TRUE(item->m_Work->ActiveSelf());
        EXPECT_FALSE(item->m_Icon->ActiveSelf());
        EXPECT_TRUE(item->m_Help_Obj[0]->gameObject().ActiveSelf());
        EXPECT_FALSE(other->b_mayTaken);
        driver.Move(ScreenOf(c.at - item->m_ItemOffset));
        Frames(10);
        Shot("carried");
        driver.Up();
        Frames(2);
        EXPECT_NE(item->transform().Position(), rest);
        EXPECT_FALSE(other->b_mayTaken) << "freed before the part was back";
        ASSERT_TRUE(Until([&] { return item->transform().Position() == rest && other->b_mayTaken; }, 3));
        EXPECT_TRUE(item->m_Icon->ActiveSelf());
        EXPECT_FALSE(item->m_Work->ActiveSelf());
        EXPECT_FALSE(item->m_Help_Obj[0]->gameObject().ActiveSelf());
        EXPECT_EQ(item->transform().Parent(), &Panel().transform());
        EXPECT_EQ(Panel().m_Items.size(), 8u);
        EXPECT_EQ(m->m_JobCounter, 0);
    }
    // It still goes where it belongs.
    Place(*item);
    EXPECT_EQ(m->m_JobCounter, 1);
    EXPECT_LT((item->transform().Position() - item->m_Help_Obj[0]->transform().Position()).Magnitude(),
              1e-4f);
}

TEST_F(Game13Test, PhasesFollowOneAnotherAndTheRopeWaitsForEveryLeaf) {
    Enter();
    // The monkey ran in from beyond the left edge to its place, and waits happily.
    G13_Monkey& monkey = *m->m_Monkey;
    const auto cheers = [&] {
        int n = 0;
        for (const engine::TriggerEvent& e : monkey.m_Animator->TriggerHistory())
            n += e.kind == engine::TriggerEvent::Kind::Set && e.trigger == "_happy2";
        return n;
    };
    EXPECT_LT(monkey.m_points[0]->Position().x, sm->m_AnchorLeft->Position().x);
    EXPECT_EQ(monkey.transform().Position(), monkey.m_points[1]->Position());
    EXPECT_EQ(monkey.m_Animator->CurrentStateName(), "idle_Happy");
    EXPECT_EQ(cheers(), 0);
    ASSERT_NO_FATAL_FAILURE(PlacePanel());
    EXPECT_EQ(m->m_JobCounter, 8);
    EXPECT_EQ(cheers(), 1);
    ASSERT_TRUE(Shows(m->m_Items_Puzzles));
    for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(Place(*Panel().m_Items.front()));
    Shot("mid_walls");
    ASSERT_NO_FATAL_FAILURE(PlacePanel());
    EXPECT_EQ(m->m_JobCounter, 17);
    EXPECT_EQ(cheers(), 2);
    // The mats give way to the finished wall.
    for (G_Following_Item* piece : m->m_Items_Puzzles) EXPECT_FALSE(piece->gameObject().ActiveSelf());
    for (engine::SpriteRenderer* wall : m->m_Puzzles_Walls) EXPECT_TRUE(wall->gameObject().ActiveSelf());
    ASSERT_TRUE(Shows(m->m_Items_Leafs));

    // The rope lies on the panel but does not come off it yet.
    G_Following_Item& rope = *m->m_Rope;
    EXPECT_EQ(Panel().m_Items.back(), &rope);
    EXPECT_TRUE(rope.gameObject().ActiveInHierarchy());
    trace.Clear();
    DropAt(rope, TargetOf(rope));
    Seconds(1);
    EXPECT_TRUE(trace.OfKind("take").empty());
    EXPECT_EQ(m->m_JobCounter, 17);
    EXPECT_FALSE(m->m_RopeScale->gameObject().ActiveSelf());
    for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(Place(*Panel().m_Items.front()));
    Shot("rope_free");
    EXPECT_EQ(m->m_JobCounter, 22);
    EXPECT_EQ(rope.gameObject().layer, engine::Layers::NameToLayer("Item"));
    EXPECT_TRUE(m->m_RopeScale->gameObject().ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Place(rope));
    EXPECT_EQ(m->m_JobCounter, 23);
    EXPECT_EQ(cheers(), 3);
    EXPECT_FALSE(m->m_RopeScale->gameObject().ActiveSelf());
    // The monkey thinks about its house while the paint pots come.
    ASSERT_TRUE(Until([this] { return m->m_Monkey->m_Think_Bubble->gameObject().ActiveSelf(); }, 2));
    Seconds(0.6);
    Shot("thinking");
    EXPECT_TRUE(Shows(m->m_Items_Colors));
    EXPECT_EQ(SoundsNamed("s_Think_Cloud"), 2);
}

TEST_F(Game13Test, ChoicesApplyAtOnceAndBackThenReEnteringStartsFresh) {
    Enter();
    struct Rest {
        G13_HouseItem* part;
        engine::Transform* parent;
    };
    std::vector<Rest> parts;
    for (const auto* list : {&m->m_Items_Sticks, &m->m_Items_Puzzles, &m->m_Items_Leafs})
        for (G_Following_Item* p : *list) parts.push_back({static_cast<G13_HouseItem*>(p), nullptr});
    ASSERT_NO_FATAL_FAILURE(BuildToTheChoices());
    const auto& walls = m->m_Puzzles_Walls;
    const auto nextOn = [this] { return SoundsNamed("s_SideButton_On"); };

    // Colours: the walls take each one at once; Next slides in only the first time.
    Choose(*m->m_Items_Colors[1]);
    Frames(2);
    EXPECT_EQ(walls[0]->color, Prm(*m->m_Items_Colors[1])._color);
    EXPECT_EQ(m->b_Color, 1);
    ASSERT_TRUE(Until([this] { return app::ButtonOnScreen(driver, "m_Next_Button"); }, 3));
    const int slides = nextOn();
    Shot("colour_next");
    Choose(*m->m_Items_Colors[3]);
    Seconds(1.5);
    EXPECT_EQ(walls[0]->color, Prm(*m->m_Items_Colors[3])._color);
    EXPECT_EQ(m->b_Color, 1);
    EXPECT_EQ(nextOn(), slides);

    // Next leads to the windows; a window shows at once with a star.
    ASSERT_NO_FATAL_FAILURE(PressNext());
    ASSERT_TRUE(Shows(m->m_Items_Windows));
    for (G_Following_Item* c : m->m_Items_Colors) EXPECT_FALSE(c->gameObject().ActiveSelf());
    EXPECT_FALSE(AnyActive(m->m_Windows_1) || AnyActive(m->m_Windows_2) || AnyActive(m->m_Windows_3) ||
                 AnyActive(m->m_Windows_4));
    const int magic = SoundsNamed("s_Magic_1");
    Choose(*m->m_Items_Windows[2]);
    Frames(2);
    EXPECT_TRUE(AnyActive(m->m_Windows_3));
    EXPECT_FALSE(AnyActive(m->m_Windows_1) || AnyActive(m->m_Windows_2) || AnyActive(m->m_Windows_4));
    EXPECT_EQ(SoundsNamed("s_Magic_1"), magic + 1);
    EXPECT_EQ(m->b_Color, 2);

    // Back in the middle of the window step.
    ASSERT_TRUE(Until([this] { return app::ButtonOnScreen(driver, "m_Next_Button"); }, 3));
    ASSERT_TRUE(driver.Tap("@m_Back_Button"));
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    EXPECT_NE(UI_Manager::insta->but_Next->m_Offset, m->v_NextOffset)
        << "the Next button keeps this screen's place";
    EXPECT_FALSE(Panel().gameObject().ActiveSelf());

    trace.Clear();
    sm->SwitchScene(sm->m_Choose_Section, sm->m_Game_1_3);
    ASSERT_TRUE(Until([this] { return !trace.OfKind("enter").empty(); }, 2));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(m->b_Color, 0);
    EXPECT_EQ(Panel().m_Items, m->m_Items_Sticks);
    for (engine::SpriteRenderer* w : walls) {
        EXPECT_FALSE(w->gameObject().ActiveSelf());
        EXPECT_EQ(w->color, engine::Color::White());
    }
    for (const auto* set : {&m->m_Windows_1, &m->m_Windows_2, &m->m_Windows_3, &m->m_Windows_4, &m->m_Doors})
        EXPECT_FALSE(AnyActive(*set));
    for (const Rest& r : parts) {
        SCOPED_TRACE(r.part->gameObject().name);
        const bool onPanel = r.part->transform().Parent() == &Panel().transform();
        EXPECT_EQ(onPanel, r.part->gameObject().ActiveSelf());
        EXPECT_TRUE(r.part->m_Icon->ActiveSelf());
        EXPECT_FALSE(r.part->m_Work->ActiveSelf());
        EXPECT_FALSE(r.part->b_mayTaken);
        for (G_Helper* h : r.part->m_Help_Obj) {
            EXPECT_TRUE(h->m_enabled);
            EXPECT_FALSE(h->gameObject().ActiveSelf());
        }
    }
    EXPECT_NE(m->m_Rope->gameObject().layer, engine::Layers::NameToLayer("Item"));
    EXPECT_FALSE(m->m_RopeScale->gameObject().ActiveSelf());
    EXPECT_FALSE(m->m_Monkey->m_Think_Bubble->gameObject().ActiveSelf());
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    // And the house goes up again from its first stick.
    ASSERT_TRUE(PanelArrived());
    Place(*Panel().m_Items.front());
    EXPECT_EQ(m->m_JobCounter, 1);
}

TEST_F(Game13Test, AfterTheDoorTheMonkeyMovesInBalloonsPopOnTapAndTheGameReturnsToTheHouseChoice) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(BuildToTheChoices());
    Choose(*m->m_Items_Colors[0]);
    ASSERT_NO_FATAL_FAILURE(PressNext());
    ASSERT_TRUE(Shows(m->m_Items_Windows));
    Choose(*m->m_Items_Windows[0]);
    ASSERT_NO_FATAL_FAILURE(PressNext());
    ASSERT_TRUE(Shows(m->m_Items_Doors));
    Choose(*m->m_Items_Doors[3]);
    Frames(2);
    EXPECT_TRUE(m->m_Doors[3]->ActiveSelf());
    EXPECT_FALSE(m->m_Doors[0]->ActiveSelf());
    EXPECT_EQ(m->b_Color, 3);
    ASSERT_NO_FATAL_FAILURE(PressNext());

    // The monkey runs to its door and goes in; then the celebration.
    G13_Monkey& monkey = *m->m_Monkey;
    ASSERT_TRUE(Until([&] { return monkey.i_state == 1; }, 3));
    Seconds(0.8);
    Shot("going_home");
    ASSERT_TRUE(Until([this] { return !trace.OfKind("salut").empty(); }, 6));
    EXPECT_FALSE(monkey.gameObject().ActiveSelf());
    EXPECT_EQ(trace.OfKind("finish").size(), 1u);
    Game_LevelEndSalut& salut = *sm->m_FinalSalut;

    // A balloon well up on the screen.
    Baloon_Final* balloon = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            for (Baloon_Final* b : salut.m_Baloons)
                if (b->gameObject().ActiveSelf() && b->transform().Position().y > -1) balloon = b;
            return balloon != nullptr;
        },
        3));
    const auto activeBalloons = [&] {
        int n = 0;
        for (Baloon_Final* b : salut.m_Baloons) n += b->gameObject().ActiveSelf();
        return n;
    };
    // A tap in the sky far above every balloon pops nothing.
    const int before = activeBalloons();
    driver.Tap(ScreenOf({balloon->transform().Position().x, 4.5f, 0}));
    const auto pops = [this] {
        return SoundsNamed("balloon_pop_1") + SoundsNamed("balloon_pop_2") + SoundsNamed("balloon_pop_3");
    };
    EXPECT_EQ(pops(), 0);
    EXPECT_GE(activeBalloons(), before - 1);  // one may have ended its flight meanwhile
    EXPECT_TRUE(balloon->gameObject().ActiveSelf());

    driver.Tap(ScreenOf(balloon->transform().Position()));
    EXPECT_FALSE(balloon->gameObject().ActiveSelf());
    EXPECT_EQ(pops(), 1);
    Game5_ExplosionManager& bursts = *salut.m_ExplosionManager;
    ASSERT_TRUE(bursts.m_Explosion[0]->ActiveSelf());
    for (engine::SpriteRenderer* r : bursts.m_sprites[0]) EXPECT_EQ(r->color, balloon->c_Color);

    // Back at the house choice, the sky empty again.
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 6));
    ASSERT_TRUE(driver.WaitControl(5));
    for (Baloon_Final* b : salut.m_Baloons) EXPECT_FALSE(b->gameObject().ActiveSelf());
    for (engine::GameObject* f : salut.m_ParticlesGo) EXPECT_FALSE(f->ActiveSelf());
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
}

}  // namespace

namespace {

// Back while the monkey runs to its door: behind the fader it must not reach
// the door and finish the house on the way out (sparkles and the celebration
// over the house choice); the next visit starts afresh.
TEST_F(Game13Test, BackWhileTheMonkeyRunsHomeFinishesNothing) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(BuildToTheChoices());
    for (const auto* list : {&m->m_Items_Colors, &m->m_Items_Windows, &m->m_Items_Doors}) {
        ASSERT_TRUE(Shows(*list));
        Choose(*list->front());
        ASSERT_NO_FATAL_FAILURE(PressNext());
    }
    ASSERT_TRUE(Until([&] { return m->m_Monkey->i_state == 1; }, 3));
    Seconds(0.3);
    ASSERT_TRUE(PressBack(1));
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    Seconds(3);
    EXPECT_EQ(Count("finish"), 0);
    EXPECT_EQ(Count("salut"), 0);
    ASSERT_TRUE(SwitchTo("m_Game_1_3"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(m->m_Monkey->i_state, 0);
}

// Back right after the frame's last stick: the screen stands still as it
// fades out, and the panel does not come back in with the wall pieces.
TEST_F(Game13Test, BackRightAfterAPhaseBringsThePanelNotBackIn) {
    Enter();
    ASSERT_NO_FATAL_FAILURE(PlacePanel());
    ASSERT_EQ(m->m_JobCounter, 8);
    m->BackButton();  // what the back button's press ends in
    // The panel may finish going out (its way out ends in a little bounce back,
    // well short of coming in); it does not come in again.
    float out = Panel().transform().Position().x;
    bool comesIn = false;
    while (driver.CurrentSection() == "m_Game_1_3") {
        Frames(1);
        out = std::max(out, Panel().transform().Position().x);
        comesIn = comesIn || (Panel().gameObject().ActiveInHierarchy() && Panel().transform().Position().x < out - 0.5f);
    }
    EXPECT_FALSE(comesIn) << "the panel came in again while the screen went back";
}

}  // namespace
