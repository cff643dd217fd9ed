#include "houses/house2/game_2_2_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_2_2(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_2_2");
    auto& m =
        b.AddManager<Game_2_2_manager>(root, &Scene_Manager::m_Game_2_2, &Scene_Manager::m_Game_2_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0xA9D4F5),
                              engine::Color::Hex(0xF4FAFF),
                              "🐧",
                              {{"⛄", {3.0f, -1.8f}, 2.0f},
                               {"❄️", {1.0f, 2.5f}, 0.8f},
                               {"❄️", {5.0f, 3.0f}, 0.7f},
                               {"⚪", {5.8f, -3.0f}, 1.0f}}});
    return root;
}
