// The monkey's drifting sea: however long a child lingers, on any screen
// shape, the wave band reaches past both edges of the screen, so neither of
// its ends ever drifts into view.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/house1/drifting_sea.h"
#include "houses/house1/game_1_1_manager.h"
#include "houses/house1/game_1_2_manager.h"
#include "mini_game_fixture.h"

namespace {

class DriftingSeaTest : public MiniGameTest,
                        public ::testing::WithParamInterface<std::tuple<const char*, std::pair<int, int>>> {};

// The stretch of x the active waves cover together, in world units; false when there is a hole.
bool Covers(const std::vector<engine::Transform*>& waves, float deltaX, float from, float to) {
    // Sweep from the left: each wave that starts within what is covered so far extends it.
    float reach = from;
    for (bool grew = true; grew && reach < to;) {
        grew = false;
        for (const engine::Transform* w : waves) {
            if (!w->gameObject().ActiveSelf()) continue;
            const float half = deltaX * kWaveSpan * 0.5f * w->LossyScale().x;
            const float a = w->Position().x - half, b = w->Position().x + half;
            if (a <= reach && b > reach) {
                reach = b;
                grew = true;
            }
        }
    }
    return reach >= to;
}

TEST_P(DriftingSeaTest, TheWaveBandSpansTheScreenForMinutes) {
    const std::string section = std::get<0>(GetParam());
    ScreenSize(std::get<1>(GetParam()).first, std::get<1>(GetParam()).second);
    std::vector<engine::Transform*>* waves = nullptr;
    float deltaX = 0;
    if (section == "m_Game_1_1") {
        auto* m = Enter<Game_1_1_manager>(section);
        ASSERT_NE(m, nullptr);
        waves = &m->m_Waves;
        deltaX = m->f_wave_delta_x;
    } else {
        auto* m = Enter<Game_1_2_manager>(section);
        ASSERT_NE(m, nullptr);
        waves = &m->m_Waves;
        deltaX = m->f_wave_delta_x;
    }
    const float left = sm->m_AnchorLeft->Position().x, right = sm->m_AnchorRight->Position().x;
    for (int s = 0; s < 180; ++s) {
        Frames(60);
        ASSERT_TRUE(Covers(*waves, deltaX, left, right)) << "a hole or an end of the band in view after " << s + 1 << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DriftingSeaTest,
                         ::testing::Combine(::testing::Values("m_Game_1_1", "m_Game_1_2"),
                                            ::testing::Values(std::pair{1024, 768}, std::pair{2400, 1080})));

}  // namespace
