// The helper paw on its own, with the paw and the two tools of screen 1-2
// driven directly by a recording manager: delivery with each kind of stay,
// a delivery asked for while the paw is busy, rewinding the list, the
// pre-delay, a collection that waits for its item, and the reset at entry.
#include "pieces/g12_lapa.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/game_link.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "headless_fixture.h"
#include "houses/house1/game_1_2_manager.h"
#include "input/g_following_item.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"

namespace {

// Stands in for a screen manager: counts what the paw and its items tell it,
// and hands a collected item to the paw the way the screens do.
class Lapa_Recorder : public Game_Manager {
    ENGINE_CLASS(Lapa_Recorder, Game_Manager)
public:
    G12_Lapa* lapa = nullptr;
    int onScreen = 0, offScreen = 0, carriedOn = 0, taken = 0;
    void Reset() { onScreen = offScreen = carriedOn = taken = 0; }
    void Lapa_OnScreen() override { ++onScreen; }
    void Event2_Off_Screen() override { ++offScreen; }
    void Event1_On_Screen() override { ++carriedOn; }
    void Taken() override {
        ++taken;
        if (lapa) lapa->TakeItem(true);
    }
};

class LapaTest : public HeadlessTest {
protected:
    TraceRecorder trace;
    G12_Lapa* lapa = nullptr;
    Lapa_Recorder* rec = nullptr;
    G_Following_Item* first = nullptr;
    G_Following_Item* second = nullptr;

    void SetUp() override {
        app::Options o;
        o.start = "m_Game_1_2";
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        while (!ChildHasControl() && world.time().time < 5) Frames(1);
        auto* m = static_cast<Game_1_2_manager*>(Scene_Manager::insta->m_Game_1_2_manager);
        m->StopAllRoutines();  // the screen's own play must not drive the paw here
        lapa = m->m_Lapa;
        rec = &Make("recorder", &m->gameObject()).AddComponent<Lapa_Recorder>();
        rec->lapa = lapa;
        Scene_Manager::insta->m_current_manager = rec;
        lapa->Init_AtStart();
        first = lapa->m_items[0]._item;
        second = lapa->m_items[1]._item;
    }
    float X() const { return lapa->transform().Position().x; }
    bool Shown() const { return lapa->m_render->Enabled(); }
    template <class F>
    bool Until(F f, double seconds) {
        const double t0 = world.time().time;
        while (!f() && world.time().time - t0 < seconds) Frames(1);
        return f();
    }
    bool Arrived(double seconds = 3) {
        return Until([this] { return lapa->m_state == 1; }, seconds);
    }
    bool Gone(double seconds = 3) {
        return Until([this] { return lapa->m_state == 3; }, seconds);
    }
    int Sounds(const char* name) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("sound")) n += e.Str("name") == name;
        return n;
    }
};

TEST_F(LapaTest, DeliveryLetsGoOfTheItemAndLeavesAsItsStayTimeSays) {
    struct Case {
        const char* what;
        float stay;
        double leavesAfter;  // seconds after arriving; < 0: stays
    };
    const Case cases[] = {
        {"stay until sent away", G12_Lapa::kStayUntilSent, -1},
        {"turn back at once", 0, 0},
        {"stay a while", 1.5f, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lapa->Init_AtStart();
        rec->Reset();
        lapa->m_items[0]._moveTimes.y = c.stay;
        lapa->m_items[0].f_preDelay = 0;
        const float hidden = lapa->movePoints.x, shown = lapa->movePoints.y;
        ASSERT_FLOAT_EQ(X(), hidden);
        EXPECT_FALSE(Shown());

        lapa->NextItem();
        EXPECT_EQ(lapa->m_currentItem, 0);
        EXPECT_TRUE(first->gameObject().ActiveSelf());
        EXPECT_TRUE(Shown());
        // The item rides in the hand at its own offset.
        EXPECT_EQ(first->transform().Parent(), lapa->m_Items_Point);
        EXPECT_EQ(first->transform().LocalPosition(), first->m_Offset);
        // (With no stay the paw turns back in the same step, so arrival is what it reports.)
        ASSERT_TRUE(Until([this] { return rec->onScreen == 1; }, 3));
        const double arrived = world.time().time;
        const int stateOnArrival = lapa->m_state;
        EXPECT_FLOAT_EQ(X(), shown);
        // Let go where it is: it no longer moves with the paw, and is told so 0.05 s later.
        EXPECT_EQ(first->transform().Parent(), lapa->transform().Parent());
        const engine::Vec3 restAt = first->transform().Position();
        EXPECT_FALSE(first->b_mayTaken);
        Seconds(0.07);
        EXPECT_TRUE(first->b_mayTaken);
        EXPECT_EQ(rec->carriedOn, 1);

        if (c.leavesAfter < 0) {
            Seconds(5);
            EXPECT_EQ(lapa->m_state, 1);
            EXPECT_EQ(rec->offScreen, 0);
            continue;
        }
        if (c.leavesAfter == 0) {
            EXPECT_EQ(stateOnArrival, 2);
        } else {
            ASSERT_TRUE(Until([this] { return lapa->m_state == 2; }, c.leavesAfter + 1));
            EXPECT_NEAR(world.time().time - arrived, c.leavesAfter, 2.0 / 60);
        }
        ASSERT_TRUE(Gone());
        EXPECT_FLOAT_EQ(X(), hidden);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(rec->offScreen, 1);
        // The item stays where it was let go, for the child.
        EXPECT_EQ(first->transform().Position(), restAt);
        EXPECT_TRUE(first->gameObject().ActiveSelf());
    }
}

TEST_F(LapaTest, TakingTheItemSendsThePawOutOnceEvenWhenAskedAgain) {
    lapa->NextItem();
    ASSERT_TRUE(Arrived());
    trace.Clear();
    lapa->VerifyHandOff();
    Seconds(0.2);
    EXPECT_EQ(lapa->m_state, 1);  // a quarter of a second to let the child's hand clear
    lapa->VerifyHandOff();
    Seconds(0.1);
    EXPECT_EQ(lapa->m_state, 2);
    lapa->VerifyHandOff();  // taken again while it is already leaving
    ASSERT_TRUE(Gone());
    Seconds(1);
    EXPECT_EQ(trace.OfKind("lapa").size(), 1u);
    EXPECT_EQ(Sounds("s_Item_OffScreen"), 1);
    EXPECT_EQ(lapa->m_state, 3);
    EXPECT_EQ(rec->offScreen, 1);
}

TEST_F(LapaTest, NextItemWhileBusyWaitsForTheDepartureAndReplacesItsReport) {
    lapa->NextItem();
    ASSERT_TRUE(Arrived());
    const float shown = X();
    lapa->NextItem();  // on screen: only noted
    Seconds(1);
    EXPECT_EQ(lapa->m_currentItem, 0);
    EXPECT_FLOAT_EQ(X(), shown);
    EXPECT_FALSE(second->gameObject().ActiveSelf());
    EXPECT_TRUE(lapa->delayedNextItem);

    lapa->VerifyHandOff();
    ASSERT_TRUE(Until([this] { return lapa->m_currentItem == 1; }, 3));
    // Straight back in with the next entry; the departure is not reported.
    EXPECT_EQ(lapa->m_state, 0);
    EXPECT_EQ(rec->offScreen, 0);
    EXPECT_TRUE(second->gameObject().ActiveSelf());
    EXPECT_EQ(second->transform().Parent(), lapa->m_Items_Point);
    ASSERT_TRUE(Arrived());
    EXPECT_EQ(rec->onScreen, 2);
}

TEST_F(LapaTest, RewindingTheListDeliversTheFirstEntryAgain) {
    lapa->NextItem();
    ASSERT_TRUE(Arrived());
    lapa->VerifyHandOff();
    ASSERT_TRUE(Gone());
    lapa->SetItemNumber(-1);
    lapa->NextItem();
    EXPECT_EQ(lapa->m_currentItem, 0);
    EXPECT_EQ(lapa->GetCurrentItem(), first);
    EXPECT_EQ(first->transform().Parent(), lapa->m_Items_Point);
}

TEST_F(LapaTest, APreDelayShowsThePawAndSoundsAtOnceButStartsTheSlideLater) {
    lapa->m_items[0].f_preDelay = 0.5f;
    const float hidden = X();
    trace.Clear();
    lapa->NextItem();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Sounds("s_Item_OnScreen"), 1);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(X(), hidden);
    Seconds(0.15);
    EXPECT_LT(X(), hidden);
}

TEST_F(LapaTest, ACollectionWaitsForItsItemWhateverTheStayTimeAndCarriesItAway) {
    lapa->m_items[0]._moveTimes.y = 1.5f;
    lapa->NextItem();
    ASSERT_TRUE(Arrived());
    lapa->VerifyHandOff();
    ASSERT_TRUE(Gone());
    ASSERT_EQ(rec->offScreen, 1);
    // The item lies out of the hand's reach while the empty paw comes for it.
    const engine::Vec3 rest = first->transform().Position();
    first->transform().SetPosition(rest + engine::Vec3{-4, 0, 0});

    lapa->GetHandOn(true);
    ASSERT_TRUE(Arrived());
    EXPECT_TRUE(lapa->m_Hand_Collider->Enabled());
    Seconds(4);
    EXPECT_EQ(lapa->m_state, 1);
    EXPECT_EQ(rec->taken, 0);

    // The item comes to the open hand: it flies in, and the paw leaves with it.
    first->transform().SetPosition(rest);
    ASSERT_TRUE(Until([this] { return rec->taken == 1; }, 1));
    EXPECT_FALSE(lapa->m_Hand_Collider->Enabled());
    EXPECT_EQ(first->transform().Parent(), lapa->m_Items_Point);
    ASSERT_TRUE(Until([this] { return lapa->m_state == 2; }, 0.4));
    const float leaving = X();
    Seconds(0.2);
    EXPECT_GT(X(), leaving);
    EXPECT_EQ(first->transform().Parent(), lapa->m_Items_Point);  // it goes with the hand
    ASSERT_TRUE(Gone());
    // Carried away: back under its own parent and switched off.
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), first->m_parent);
    EXPECT_EQ(rec->offScreen, 2);
    EXPECT_FALSE(lapa->m_need_Item);
}

TEST_F(LapaTest, AnEmptyPawWithStayZeroTurnsBackAtOnce) {
    lapa->m_items[0]._moveTimes.y = 0;
    lapa->NextItem();
    ASSERT_TRUE(Gone());
    first->transform().SetPosition(first->transform().Position() + engine::Vec3{-4, 0, 0});
    lapa->GetHandOn(true);
    ASSERT_TRUE(Until([this] { return lapa->m_state >= 1; }, 3));
    EXPECT_EQ(lapa->m_state, 2);
    ASSERT_TRUE(Gone());
    EXPECT_EQ(rec->taken, 0);
}

TEST_F(LapaTest, EntryPutsThePawAwayStopsItAndReshufflesItsRanges) {
    lapa->NextItem();
    Seconds(0.3);  // half way in, the item in the hand
    ASSERT_EQ(lapa->m_state, 0);
    lapa->Init_AtStart();
    EXPECT_EQ(lapa->m_state, 0);
    EXPECT_EQ(lapa->m_currentItem, -1);
    EXPECT_FALSE(lapa->m_need_Item);
    EXPECT_FLOAT_EQ(X(), lapa->movePoints.x);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(lapa->m_Hand_Collider->Enabled());
    for (const G01Item& e : lapa->m_items) {
        EXPECT_FALSE(e._item->gameObject().ActiveSelf());
        EXPECT_EQ(e._item->transform().Parent(), e._item->m_parent);
    }
    Seconds(2);
    EXPECT_EQ(rec->onScreen, 0);  // the slide cut short never arrives
    EXPECT_FLOAT_EQ(X(), lapa->movePoints.x);

    lapa->m_RandomItems = {{0, 1}};
    std::set<G_Following_Item*> firsts;
    for (int i = 0; i < 20; ++i) {
        lapa->Init_AtStart();
        ASSERT_EQ(lapa->m_items.size(), 2u);
        EXPECT_NE(lapa->m_items[0]._item, lapa->m_items[1]._item);
        firsts.insert(lapa->m_items[0]._item);
    }
    EXPECT_EQ(firsts.size(), 2u);
}

}  // namespace
