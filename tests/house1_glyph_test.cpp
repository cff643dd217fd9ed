// The monkey's screens on a 1080-row screen, played through by their bots:
// no emoji is ever drawn past its bitmap's 128 rows (pulses and poses
// included), where it would be stretched and blurred.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "mini_game_fixture.h"

namespace {

class House1GlyphTest : public MiniGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(House1GlyphTest, NoEmojiIsDrawnPastItsBitmap) {
    const std::string section = GetParam();
    ScreenSize(2400, 1080);
    ASSERT_NE(Enter<Game_Manager>(section), nullptr);
    const float perUnit = engine::Camera::MainOf(world)->PixelsPerUnit();
    engine::GameObject& root = *sm->SectionByName(section);
    std::string worst;
    float tallest = 0;
    RunBot(section, 200, [&] {
        for (const engine::SpriteRenderer* r : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (!r->sprite || r->sprite->Name().rfind("emoji:", 0) != 0) continue;
            const float rows = r->sprite->Size().y * std::fabs(r->transform().LossyScale().y) * perUnit;
            if (rows > tallest) {
                tallest = rows;
                worst = r->gameObject().name + " " + r->sprite->Name();
            }
        }
        return driver.CurrentSection() != section;
    });
    const float bitmap = static_cast<float>(engine::Art::EmojiGlyph("🏠")->height);
    EXPECT_LE(tallest, bitmap + 0.5f) << worst;
}

INSTANTIATE_TEST_SUITE_P(Screens, House1GlyphTest, ::testing::Values("m_Game_1_1", "m_Game_1_2", "m_Game_1_3"));

}  // namespace
