// The end of a house is not cut short by the back button: a tap on Back
// whose press is still under way when the house is finished (the animal
// reached its door meanwhile) lets the celebration run its full time, and the
// retracting button takes no second tap.
#include <gtest/gtest.h>

#include "effects/move_point_to_point.h"
#include "houses/house2/game_2_3_manager.h"
#include "houses/house2/game_2_3_pinguin.h"
#include "mini_game_fixture.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

namespace {

class CelebrationBackTest : public MiniGameTest {};

TEST_F(CelebrationBackTest, BackTappedAsThePenguinReachesItsDoorLetsTheCelebrationRun) {
    auto* m = Enter<Game_2_3_manager>("m_Game_2_3");
    ASSERT_NE(m, nullptr);
    G23_Pinguin& penguin = *m->m_Pinguin;
    MovePointToPoint& walk = *penguin.m_Mover;
    // A third of a second before the door: the press's call comes after it.
    RunBot("m_Game_2_3", 200, [&] {
        return penguin.i_state == 1 && walk.IsMoving() && (1 - walk.t) * walk.f_move_time <= 0.35f;
    });
    if (driver.world().pointer().held) driver.Up();
    ASSERT_TRUE(walk.IsMoving());
    ASSERT_TRUE(UI_Manager::insta->but_BackToMenu->OnScreen());
    ASSERT_TRUE(driver.Tap("@m_Back_Button"));
    ASSERT_TRUE(Until([&] { return Count("finish") == 1; }, 2));
    const double finished = trace.OfKind("finish").back().t;
    // While it slides away the button takes no tap.
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        EXPECT_FALSE(driver.IsTappable("@m_Back_Button")) << "frame " << i;
    }
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 8));
    double left = 0;
    for (const TraceEvent& e : trace.OfKind("switch"))
        if (e.Str("to") == "m_Choose_Section") left = e.t;
    EXPECT_GE(left - finished, m->time_finish) << "the celebration was cut short";
    EXPECT_EQ(Count("finish"), 1);
}

}  // namespace
