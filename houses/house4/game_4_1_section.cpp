#include "houses/house4/game_4_1_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_4_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_4_1");
    auto& m =
        b.AddManager<Game_4_1_manager>(root, &Scene_Manager::m_Game_4_1, &Scene_Manager::m_Game_4_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0xFFD79A),
               engine::Color::Hex(0xE8B46A),
               "🐹",
               {{"🌵", {1.5f, -1.5f}, 2.2f}, {"🧺", {3.5f, -3.0f}, 1.4f}, {"☀️", {6.0f, 3.3f}, 1.4f}}});
    return root;
}
