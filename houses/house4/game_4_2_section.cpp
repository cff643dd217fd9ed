#include "houses/house4/game_4_2_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_4_2(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_4_2");
    auto& m =
        b.AddManager<Game_4_2_manager>(root, &Scene_Manager::m_Game_4_2, &Scene_Manager::m_Game_4_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0xFFDDA6),
               engine::Color::Hex(0xD9A35B),
               "🐹",
               {{"🧱", {2.0f, -2.8f}, 1.2f}, {"🧱", {3.2f, -2.8f}, 1.2f}, {"🌵", {6.0f, -1.6f}, 2.0f}}});
    return root;
}
