// The help hand of the rabbit's and the jerboa's drag screens shows a drag a
// child can copy: pressed where the hand presses and lifted where it lifts,
// the item lands and the job counts, on every screen shape. A seed let go
// with the finger on the basket, the seed itself hanging beside it, goes in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/game_4_3_manager.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "input/scr_target_marker.h"
#include "mini_game_fixture.h"

namespace {

struct HandCase {
    const char* section;
    int w, h;
};

class HelpHandTest : public MiniGameTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HelpHandTest, CopyingTheHandsDragDoesTheStep) {
    const HandCase c = GetParam();
    ScreenSize(c.w, c.h);
    auto* m = Enter<Game_Manager>(c.section);
    ASSERT_NE(m, nullptr);
    // The screen's own hand, or the idle help's after a pause.
    const C_FingerSlide& hand = *Fingers_Manager::insta->m_Finger_Slide;
    ASSERT_TRUE(Until([&] { return hand.gameObject().ActiveSelf() && hand.m_First_Pos && hand.m_Second_Pos; }, 20));
    Seconds(0.5);  // a child takes a moment to follow it
    const engine::Vec3 from = hand.m_First_Pos->Position(), to = hand.m_Second_Pos->Position();
    driver.Drag(ScreenOf(from), ScreenOf(to), 0.6);
    EXPECT_TRUE(Until([&] { return m->m_JobCounter == 1; }, 8)) << "count " << m->m_JobCounter;
}

std::vector<HandCase> Cases() {
    std::vector<HandCase> out;
    for (const char* section : {"m_Game_3_1", "m_Game_3_2", "m_Game_3_3", "m_Game_4_3"})
        for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}})
            out.push_back({section, w, h});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpHandTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(info.param.section).substr(2) + "_" + std::to_string(info.param.w) + "x" +
           std::to_string(info.param.h);
});

// The child aims with the finger: let go with the finger on the place and the
// item itself hanging off it, the drop still lands.
class FingerOnPlaceTest : public MiniGameTest {
protected:
    // The place's drop target under `at`, for the item's kind.
    engine::Collider2D* TargetAt(const G_Following_Item& item, engine::Vec3 at) {
        for (engine::Collider2D* c : engine::Physics2D::Of(world).QueryCircle({at.x, at.y}, 0.05f, item.m_RayMask)) {
            const auto* marker = c->gameObject().GetComponent<scr_Target_Marker>();
            if (c->CompareTag("Target") && marker && marker->e_Target == item.e_NeedTarget) return c;
        }
        return nullptr;
    }
    // Waits for the item, then lifts the finger inside the place's target at a
    // point from where the carried item hangs outside it; whether the count went up by one.
    bool DropWithTheFinger(Game_Manager& m, const std::function<G_Following_Item*()>& item,
                           const std::function<engine::Vec3()>& at) {
        G_Following_Item* it = nullptr;
        if (!Until([&] { return (it = item()) && app::CanTakeNow(*it); }, 10)) return false;
        const engine::Vec3 place = at();
        engine::Collider2D* target = TargetAt(*it, place);
        if (!target) return ADD_FAILURE() << "no target there", false;
        // Where the item's point is carried, seen from the finger.
        const engine::Vec3 hang = place - app::FingerFor(*it, place);
        const engine::Vec2 dir = engine::Vec2{hang.x, hang.y}.Normalized();
        engine::Vec3 finger = place;
        for (float k = 0; k < 6; k += 0.02f) {
            const engine::Vec3 f = place + engine::Vec3{dir.x * k, dir.y * k, 0};
            if (!target->OverlapPoint({f.x, f.y})) break;
            finger = f;
        }
        const engine::Vec3 carried = finger + hang;
        if (target->OverlapPoint({carried.x, carried.y})) return ADD_FAILURE() << "the item hangs on the place", false;
        const int before = m.m_JobCounter;
        FingerDrop(*it, finger);
        return Until([&] { return m.m_JobCounter == before + 1; }, 5);
    }
};

TEST_F(FingerOnPlaceTest, ASeedLetGoWithTheFingerOnTheBasketIsGathered) {
    auto* m = Enter<Game_4_3_manager>("m_Game_4_3");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(DropWithTheFinger(
        *m,
        [m]() -> G_Following_Item* {
            const auto left = m->SeedsLeft();
            return left.empty() ? nullptr : left.front()->gameObject().GetComponent<G_Following_Item>();
        },
        [m] { return m->m_Basket->transform().Position(); }));
}

}  // namespace
