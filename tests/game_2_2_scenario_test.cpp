// Screen 2-2 played through the real pointer: moulds onto their places, the
// pail dipped and poured, wrong drops that fly back without a job, the cold,
// the bricks broken once each onto the panel from the top slot down, the paw
// that comes only twice, and a fresh screen after Back.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <variant>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "engine/anim/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house2/game_2_2_items.h"
#include "houses/house2/game_2_2_manager.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "scene/idle_help.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"

namespace {

using FormState = G22_Form_For_Brix::EState;
using PailState = G22_Vedro::EState;

class Game22Test : public MiniGameTest {
protected:
    Game_2_2_manager* m = nullptr;
    G22_Vedro* pail = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_2_2_manager>("m_Game_2_2");
        ASSERT_NE(m, nullptr);
        pail = m->m_Vedro;
        // The hand takes items once the opening is over.
        ASSERT_TRUE(Until([this] { return sm->m_itemController->gameObject().ActiveInHierarchy(); }, 4));
        ASSERT_TRUE(Until([this] { return !m->m_Panel->Moving() && PanelItem() && PanelItem()->b_mayTaken; }, 4));
    }
    G22_Form_For_Brix* Form(size_t i) const { return static_cast<G22_Form_For_Brix*>(m->m_Items_Form_brix[i]); }
    G_Following_Item* PanelItem() const { return m->m_Panel->m_Items.empty() ? nullptr : m->m_Panel->m_Items[0]; }
    G_Helper* FreePlace() const {
        for (G_Helper* h : Form(0)->m_Help_Obj)
            if (h->m_enabled) return h;
        return nullptr;
    }
    bool Settled() const {
        TouchItemControl* c = sm->m_itemController;
        return !c->m_follow_Target && !c->m_follow_Item;
    }
    void PlaceForm() {
        const int jobs = m->m_JobCounter;
        ASSERT_TRUE(Until([this] { return PanelItem() && app::ItemTakeable(*PanelItem()) && !m->m_Panel->Sliding(); }, 4));
        FingerDrop(*PanelItem(), FreePlace()->transform().Position());
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == jobs + 1; }, 4));
    }
    void PailReady() {
        ASSERT_TRUE(Until([this] { return app::ItemTakeable(*pail); }, 8));
    }
    void Fill() {
        PailReady();
        const int jobs = m->m_JobCounter;
        FingerDrop(*pail, m->m_Prorub->transform().Position() + engine::Vec3{0, 0.4f, 0});
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == jobs + 1; }, 5));
        EXPECT_EQ(pail->e_State, PailState::watered);
    }
    void Pour(size_t i) {
        PailReady();
        const int jobs = m->m_JobCounter;
        FingerDrop(*pail, Form(i)->transform().Position());
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == jobs + 1; }, 5));
        EXPECT_EQ(Form(i)->e_State, FormState::water);
    }
    int PawTrips() const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("lapa")) {
            const TraceValue* on = e.Get("on");
            n += on && std::get_if<bool>(on) && *std::get_if<bool>(on);
        }
        return n;
    }
};

TEST_F(Game22Test, AMouldDroppedOffItsPlaceFliesBackAndCanBeTakenAgain) {
    Enter();
    G_Following_Item* first = PanelItem();
    const engine::Vec3 slot = first->transform().Position();
    FingerDrop(*first, {-3, 2.5f, 0});  // the sky
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(*first) && Settled(); }, 4));
    EXPECT_NEAR((first->transform().Position() - slot).Magnitude(), 0, 0.01f);
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_EQ(PanelItem(), first);
    // Taken again, onto a place: it snaps there, leaves the panel and counts.
    G_Helper* place = FreePlace();
    FingerDrop(*first, place->transform().Position());
    ASSERT_TRUE(Until([this] { return m->m_JobCounter == 1; }, 4));
    EXPECT_EQ(static_cast<G22_Form_For_Brix*>(first)->e_State, FormState::placed);
    EXPECT_NEAR(first->transform().Position().x, place->transform().Position().x, 1e-3f);
    EXPECT_FALSE(place->m_enabled);
    EXPECT_NE(PanelItem(), first);
    // The taken place takes no second mould.
    G_Following_Item* second = PanelItem();
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(*second) && !m->m_Panel->Sliding(); }, 4));
    FingerDrop(*second, place->transform().Position());
    ASSERT_TRUE(Until([&] { return app::ItemTakeable(*second) && Settled(); }, 4));
    EXPECT_EQ(m->m_JobCounter, 1);
}

TEST_F(Game22Test, ThePailFillsOnlyInTheHoleAndPoursOnlyIntoAnEmptyMould) {
    Enter();
    for (int i = 0; i < 4; ++i) PlaceForm();
    // The panel goes and the paw brings the pail; touching it sends the paw away.
    PailReady();
    EXPECT_EQ(PawTrips(), 1);
    const engine::Vec3 rest = pail->transform().Position();
    struct Drop {
        const char* what;
        bool full;
        engine::Vec3 at;
    };
    // Empty: beside the hole and onto a mould. Full: onto the hole.
    for (const Drop& d : {Drop{"empty beside the hole", false, {-3.1f, 1.5f, 0}},
                          Drop{"empty onto a mould", false, Form(0)->transform().Position()}}) {
        SCOPED_TRACE(d.what);
        FingerDrop(*pail, d.at);
        ASSERT_TRUE(Until([this] { return app::ItemTakeable(*pail); }, 5));
        EXPECT_EQ(m->m_JobCounter, 4);
        EXPECT_EQ(pail->e_State, PailState::none);
        EXPECT_NEAR((pail->transform().Position() - rest).Magnitude(), 0, 0.01f);
    }
    Fill();
    FingerDrop(*pail, m->m_Prorub->transform().Position() + engine::Vec3{0, 0.4f, 0});
    ASSERT_TRUE(Until([this] { return app::ItemTakeable(*pail) && Settled(); }, 5));
    EXPECT_EQ(m->m_JobCounter, 5);
    EXPECT_EQ(pail->e_State, PailState::watered);
    Pour(0);
    EXPECT_TRUE(Form(0)->m_enabled);
    // Full again, onto the mould that is full already: back, no job, still full.
    Fill();
    FingerDrop(*pail, Form(0)->transform().Position());
    ASSERT_TRUE(Until([this] { return app::ItemTakeable(*pail) && Settled(); }, 5));
    EXPECT_EQ(m->m_JobCounter, 7);
    EXPECT_EQ(pail->e_State, PailState::watered);
    // A touch on a mould that is not frozen does nothing.
    app::TapWorld(driver, Form(0)->transform().Position());
    Frames(30);
    EXPECT_EQ(Form(0)->e_State, FormState::water);
    EXPECT_EQ(m->m_JobCounter, 7);
}

TEST_F(Game22Test, TheColdFreezesTheMouldsAndEachBreaksOnceIntoTheHighestFreeSlot) {
    Enter();
    for (int i = 0; i < 4; ++i) PlaceForm();
    Fill();
    Pour(0);
    for (size_t i = 1; i < 4; ++i) {
        Fill();
        Pour(i);
    }
    ASSERT_EQ(m->m_JobCounter, Game_2_2_manager::kPoursDone);
    // The paw comes back for the pail and takes it where they meet; it came twice in all.
    ASSERT_TRUE(Until([this] { return !pail->gameObject().ActiveSelf(); }, 6));
    EXPECT_EQ(PawTrips(), 2);
    // The thermometer drops, the snow falls, the water freezes.
    ASSERT_TRUE(Until([this] { return m->m_PS_Snow->IsPlaying(); }, 8));
    ASSERT_TRUE(Until([this] { return Form(3)->e_State == FormState::ice; }, 6));
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Form(i)->m_Sprite_Ice->color.a, 1);
    ASSERT_TRUE(Until([this] { return Form(0)->b_OnGesture; }, 6));
    ASSERT_EQ(m->m_Form_brix_resps.size(), 4u);
    float top = -100;
    for (const engine::Vec3& p : m->m_Form_brix_resps) top = std::max(top, p.y);

    // Broken in the order 2, 0: the first brick lands on the top slot, the next just below.
    float lastY = 100;
    for (size_t i : {size_t{2}, size_t{0}, size_t{3}, size_t{1}}) {
        const int jobs = m->m_JobCounter;
        ASSERT_TRUE(Until([this] { return Settled(); }, 3));
        app::TapWorld(driver, Form(i)->transform().Position());
        Frames(2);
        EXPECT_FALSE(Form(i)->b_OnGesture);
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == jobs + 1; }, 4));
        const float y = Form(i)->transform().Position().y;
        if (i == 2) {
            EXPECT_NEAR(y, top, 1e-3f);
        }
        EXPECT_LT(y, lastY);
        lastY = y;
        EXPECT_TRUE(Form(i)->m_IceBrix->ActiveSelf());
        // A second touch on a broken one does nothing.
        app::TapWorld(driver, Form(i)->transform().Position());
        Frames(10);
        EXPECT_EQ(m->m_JobCounter, jobs + 1);
    }
    EXPECT_EQ(Sounds("ice_crack"), 4);
    EXPECT_TRUE(PressNext(6));
    EXPECT_TRUE(driver.WaitSection("m_Game_2_3", 5));
}

TEST_F(Game22Test, BackWhileThePailIsOutLeavesAFreshYardForTheNextVisit) {
    Enter();
    for (int i = 0; i < 4; ++i) PlaceForm();
    Fill();
    Pour(0);
    Fill();
    ASSERT_TRUE(PressBack());
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    ASSERT_TRUE(SwitchTo("m_Game_2_2"));
    EXPECT_EQ(m->m_JobCounter, 0);
    EXPECT_FALSE(pail->gameObject().ActiveSelf());
    EXPECT_EQ(pail->e_State, PailState::none);
    EXPECT_FALSE(m->m_PS_Snow->IsPlaying());
    for (engine::GameObject* o : m->m_Outlines) EXPECT_TRUE(o->ActiveSelf());
    ASSERT_EQ(m->m_Panel->m_Items.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Form(i)->e_State, FormState::none);
        EXPECT_FALSE(Form(i)->m_enabled);
        EXPECT_FALSE(Form(i)->m_Sprite_Water->gameObject().ActiveSelf());
        EXPECT_TRUE(Form(i)->m_Icon->ActiveSelf());
    }
    EXPECT_FALSE(UI_Manager::insta->but_Next->OnScreen());
    // And it plays again from the first mould.
    ASSERT_TRUE(Until([this] { return sm->m_itemController->gameObject().ActiveInHierarchy(); }, 4));
    PlaceForm();
}

// The hint comes back when the child waits, and it shows the step now due:
// dragging a mould to a free place, later the pail to the hole.
TEST_F(Game22Test, TheDragHintReturnsForTheStepNowDue) {
    Enter();
    C_FingerSlide& slide = *Fingers_Manager::insta->m_Finger_Slide;
    auto shown = [&] { return slide.gameObject().ActiveInHierarchy(); };
    PlaceForm();
    ASSERT_TRUE(Until([&] { return !shown(); }, 4));
    Seconds(Idle_Help::kIdleSeconds - 1.5);
    EXPECT_FALSE(shown());
    ASSERT_TRUE(Until(shown, 3));
    EXPECT_TRUE(m->m_IdleHelp->Showing());
    // A miss is no progress: after the next wait it shows again.
    FingerDrop(*PanelItem(), {-3, 2.5f, 0});
    ASSERT_TRUE(Until([this] { return app::ItemTakeable(*PanelItem()) && Settled(); }, 4));
    EXPECT_TRUE(Until(shown, Idle_Help::kIdleSeconds + 2));
    for (int i = 0; i < 3; ++i) PlaceForm();
    // The paw leaves the pail: the hint shows it going to the hole.
    PailReady();
    ASSERT_TRUE(Until(shown, 2));
    EXPECT_NEAR(m->m_Help_Fingers[1]._points[1]->Position().x, m->m_Prorub->transform().Position().x, 1e-3f);
}

TEST_F(Game22Test, TheBotMakesTheBricksThroughThePointerAndPressesNext) {
    app::RegisterBuiltInBots();
    ASSERT_TRUE(BuildOn("m_Game_2_2"));
    app::AutoplayOptions ao;
    ao.house = 2;
    ao.stopAfter = "m_Game_2_2";
    std::ostringstream out;
    const app::AutoplayResult r = app::RunAutoplay(driver, ao, out);
    ASSERT_TRUE(r.ok) << r.message << "\n" << out.str();
    EXPECT_EQ(Jobs(), Game_2_2_manager::kBricksDone);
    EXPECT_EQ(PawTrips(), 2);
    EXPECT_TRUE(driver.WaitSection("m_Game_2_3", 5));
}

}  // namespace
