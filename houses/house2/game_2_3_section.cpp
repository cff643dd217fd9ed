#include "houses/house2/game_2_3_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_2_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_2_3");
    auto& m =
        b.AddManager<Game_2_3_manager>(root, &Scene_Manager::m_Game_2_3, &Scene_Manager::m_Game_2_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0x9CC9F0),
                              engine::Color::Hex(0xF0F8FF),
                              "🐧",
                              {{"🧊", {1.5f, -2.6f}, 1.2f},
                               {"🧊", {3.0f, -2.6f}, 1.2f},
                               {"❄️", {5.5f, 2.8f}, 0.8f},
                               {"🏠", {3.0f, 0.2f}, 2.2f}}});
    return root;
}
