// The side item panel on its own: slides that always start from their own
// end, the manager told at the end of each slide, the slots, the gap that
// closes behind a placed item and the items given back when the list changes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "headless_fixture.h"
#include "houses/house1/game_1_3_house_item.h"
#include "input/g_following_item.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/game_manager.h"

namespace {

using engine::Vec3;

struct PanelSpy : Game_Manager {
    ENGINE_CLASS(PanelSpy, Game_Manager)
public:
    std::vector<std::pair<std::string, bool>> calls;
    void Complite(std::string _string, bool _value) override { calls.emplace_back(_string, _value); }
};

class SidePanel : public HeadlessTest {
protected:
    engine::GameObject& home = Make("home");
    engine::GameObject& panelObj = Make("panel");
    G13_Panel_RightSide& panel = panelObj.AddComponent<G13_Panel_RightSide>();
    PanelSpy& spy = Make("manager").AddComponent<PanelSpy>();
    std::vector<G_Following_Item*> items;

    void SetUp() override {
        panelObj.transform().SetPosition({0, 1, -0.5f});
        panel.m_Offset = {-1, 2, 0};  // no anchor here: shown at x -1, hidden at x 2
        panel.Init();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& o = Make(("item" + std::to_string(i)).c_str(), &home);
            auto& item = o.AddComponent<G13_HouseItem>();
            item.Init();
            o.SetActive(false);
            items.push_back(&item);
        }
    }
    float X() const { return panel.transform().Position().x; }
    void SlideIn() {
        panel.StartMove(true);
        Seconds(panel.f_MoveTime + 0.05);
    }
};

TEST_F(SidePanel, SlidesStartFromTheirOwnEndAndTellTheManagerOnce) {
    EXPECT_FALSE(panelObj.ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 2);
    panel.m_GameManager = &spy;
    struct Case {
        bool onScreen;
        float placedAt, start, end;
    };
    // Wherever the panel was put, a slide in starts hidden and a slide out starts shown.
    for (const Case c : {Case{true, -1, 2, -1}, Case{false, 2, -1, 2}, Case{true, 0.5f, 2, -1}}) {
        panel.transform().SetPosition({c.placedAt, 1, -0.5f});
        spy.calls.clear();
        panel.StartMove(c.onScreen);
        EXPECT_FLOAT_EQ(X(), c.start);
        EXPECT_TRUE(panelObj.ActiveSelf());
        Seconds(panel.f_MoveTime * 0.5);
        EXPECT_TRUE(spy.calls.empty());
        Seconds(panel.f_MoveTime * 0.5 + 0.05);
        EXPECT_FLOAT_EQ(X(), c.end);
        EXPECT_FLOAT_EQ(panel.transform().Position().y, 1);
        ASSERT_EQ(spy.calls.size(), 1u);
        EXPECT_EQ(spy.calls[0], std::make_pair(std::string("panel_R"), c.onScreen));
    }
    // Without a manager a slide just ends.
    panel.m_GameManager = nullptr;
    spy.calls.clear();
    SlideIn();
    EXPECT_FLOAT_EQ(X(), -1);
    EXPECT_TRUE(spy.calls.empty());
}

TEST_F(SidePanel, ItemsSitInSlotsAndAreTakeableOnlyOnceThePanelHasArrived) {
    panel.SetItems(items);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->transform().Parent(), &panel.transform());
        EXPECT_EQ(items[i]->transform().LocalPosition(), panel.SlotPosition(static_cast<int>(i)));
        EXPECT_TRUE(items[i]->gameObject().ActiveSelf());
    }
    panel.StartMove(true);
    Frames(3);
    for (G_Following_Item* item : items) EXPECT_FALSE(item->b_mayTaken);
    Seconds(panel.f_MoveTime);
    for (G_Following_Item* item : items) EXPECT_TRUE(item->b_mayTaken);

    // A new list (or none) gives the old items back, reset and off.
    panel.SetItems(nullptr);
    EXPECT_TRUE(panel.m_Items.empty());
    for (G_Following_Item* item : items) {
        EXPECT_EQ(item->transform().Parent(), &home.transform());
        EXPECT_FALSE(item->gameObject().ActiveSelf());
        EXPECT_FALSE(item->b_mayTaken);
    }
}

TEST_F(SidePanel, APlacedItemsGapClosesAndTheItemBelowFliesBackToItsNewSlot) {
    panel.SetItems(items);
    SlideIn();
    const Vec3 slot1 = panelObj.transform().TransformPoint(panel.SlotPosition(1));

    // The middle one is placed: the third moves one slot back over the slide time.
    items[1]->transform().SetParent(&home.transform(), true);
    panel.RemoveItem(items[1]);
    panel.UnBlockItems(false);
    ASSERT_EQ(panel.m_Items.size(), 2u);
    EXPECT_EQ(panel.m_Items[1], items[2]);
    Seconds(panel.f_SlideTime * 0.5);
    const float halfway = items[2]->transform().LocalPosition().y;
    EXPECT_LT(halfway, panel.SlotPosition(2).y - 0.01f);
    EXPECT_GT(halfway, panel.SlotPosition(1).y + 0.01f);
    EXPECT_FALSE(items[2]->b_mayTaken);
    Seconds(panel.f_SlideTime * 0.5 + 0.05);
    EXPECT_EQ(items[2]->transform().LocalPosition(), panel.SlotPosition(1));
    EXPECT_EQ(items[0]->transform().LocalPosition(), panel.SlotPosition(0));
    EXPECT_TRUE(items[0]->b_mayTaken);
    EXPECT_TRUE(items[2]->b_mayTaken);
    // Its resting place moved with it: dropped anywhere, it flies back to the second slot.
    EXPECT_EQ(items[2]->m_Resp_Point, slot1);

    // The last item placed: nothing moves, and the rest are free again after the slide time.
    const Vec3 first = items[0]->transform().LocalPosition();
    panel.RemoveItem(items[2]);
    panel.UnBlockItems(false);
    Seconds(panel.f_SlideTime * 0.5);
    EXPECT_FALSE(items[0]->b_mayTaken);
    Seconds(panel.f_SlideTime * 0.5 + 0.05);
    EXPECT_EQ(items[0]->transform().LocalPosition(), first);
    EXPECT_TRUE(items[0]->b_mayTaken);
}

TEST_F(SidePanel, FakeRestingPlacesAreTakenAsIfThePanelWereShown) {
    panel.GetFakeRespPos(items);
    EXPECT_FLOAT_EQ(X(), -1);
    EXPECT_FALSE(panelObj.ActiveSelf());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->m_Resp_Point,
                  panelObj.transform().TransformPoint(panel.SlotPosition(static_cast<int>(i))));
}

}  // namespace
