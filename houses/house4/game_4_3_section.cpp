#include "houses/house4/game_4_3_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_4_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_4_3");
    auto& m =
        b.AddManager<Game_4_3_manager>(root, &Scene_Manager::m_Game_4_3, &Scene_Manager::m_Game_4_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0xFFE2B0),
               engine::Color::Hex(0xDDAA60),
               "🐹",
               {{"🏠", {3.0f, -0.8f}, 2.8f}, {"☀️", {6.2f, 3.3f}, 1.2f}, {"🌵", {0.8f, -1.8f}, 1.6f}}});
    return root;
}
