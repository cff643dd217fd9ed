// A drop counts where the child puts the finger as well as where the item is:
// the finger right on 1-2's glowing line cuts, the finger right on a 1-3
// outline places the part, at every screen shape.
#include <gtest/gtest.h>

#include <utility>

#include "houses/house1/game_1_2_line.h"
#include "houses/house1/game_1_2_manager.h"
#include "houses/house1/game_1_2_tools.h"
#include "houses/house1/game_1_3_manager.h"
#include "input/g_helper.h"
#include "mini_game_fixture.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"

namespace {

class FingerOnTargetTest : public MiniGameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { ScreenSize(GetParam().first, GetParam().second); }
};

TEST_P(FingerOnTargetTest, TheFingerOnTheLineCutsWithEitherTool) {
    auto* m = Enter<Game_1_2_manager>("m_Game_1_2");
    ASSERT_NE(m, nullptr);
    // The first frond with the scissors, and (after the paw swaps them) the first trunk with the axe.
    const size_t leafs = m->m_Lines_Leaf.size();
    for (const int job : {0, static_cast<int>(leafs)}) {
        SCOPED_TRACE(job);
        while (m->m_JobCounter < job) {
            auto* tool = dynamic_cast<G12_Axe*>(m->m_Lapa->GetCurrentItem());
            ASSERT_TRUE(Until(
                [&] {
                    tool = dynamic_cast<G12_Axe*>(m->m_Lapa->GetCurrentItem());
                    return tool && app::CanTakeNow(*tool) && tool->e_State == G12_Axe::EState::none;
                },
                10));
            const int before = m->m_JobCounter;
            ItemDrop(*tool, m->CurrentLine()->transform().Position(), tool->m_Cut_Point->Position(), 0.5);
            ASSERT_TRUE(Until([&] { return m->m_JobCounter == before + 1; }, 4));
        }
        G12_Axe* tool = nullptr;
        ASSERT_TRUE(Until(
            [&] {
                tool = dynamic_cast<G12_Axe*>(m->m_Lapa->GetCurrentItem());
                return tool && app::CanTakeNow(*tool) && tool->e_State == G12_Axe::EState::none;
            },
            10));
        const engine::Vec3 line = m->CurrentLine()->transform().Position();
        // The finger lands on the line, the tool's blade well off it.
        FingerDrop(*tool, line, 0.5);
        EXPECT_TRUE(Until([&] { return m->m_JobCounter == job + 1; }, 4));
    }
}

TEST_P(FingerOnTargetTest, TheFingerOnAnOutlinePlacesThePart) {
    auto* m = Enter<Game_1_3_manager>("m_Game_1_3");
    ASSERT_NE(m, nullptr);
    G13_Panel_RightSide& panel = *m->m_Panel;
    // The first four sticks come first; the floor beam's outline is flat, lower than the carried part rides.
    for (int placed = 0; placed < 4; ++placed) {
        ASSERT_TRUE(Until(
            [&] {
                return !panel.Moving() && !panel.Sliding() && !panel.m_Items.empty() &&
                       app::CanTakeNow(*panel.m_Items[0]);
            },
            5));
        G_Following_Item& part = *panel.m_Items[0];
        FingerDrop(part, part.m_Help_Obj[0]->transform().Position(), 0.4);
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == placed + 1; }, 3)) << part.gameObject().name;
    }
}

// Every line the child must cut lies on the screen when its turn comes, at every screen shape.
TEST_P(FingerOnTargetTest, EveryCutLineIsOnTheScreenWhenItsTurnComes) {
    auto* m = Enter<Game_1_2_manager>("m_Game_1_2");
    ASSERT_NE(m, nullptr);
    const int all = static_cast<int>(m->m_Lines_Leaf.size() + m->m_Lines_Timbers.size());
    for (int job = 0; job < all; ++job) {
        G12_Axe* tool = nullptr;
        ASSERT_TRUE(Until(
            [&] {
                tool = dynamic_cast<G12_Axe*>(m->m_Lapa->GetCurrentItem());
                return tool && app::CanTakeNow(*tool) && tool->e_State == G12_Axe::EState::none;
            },
            12));
        G12_Line& line = *m->CurrentLine();
        for (engine::Transform* end : {line.m_Point_0, line.m_Point_2})
            EXPECT_TRUE(OnScreen(end->Position())) << line.gameObject().name << " at " << GetParam().first;
        ItemDrop(*tool, line.transform().Position(), tool->m_Cut_Point->Position(), 0.5);
        ASSERT_TRUE(Until([&] { return m->m_JobCounter == job + 1; }, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FingerOnTargetTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768},
                                           std::pair{2400, 1080}));

}  // namespace
