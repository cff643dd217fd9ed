// The help hand of the rabbit's and the jerboa's drag screens shows a drag a
// child can copy: pressed where the hand presses and lifted where it lifts,
// the item lands and the job counts, on every screen shape.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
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

}  // namespace
