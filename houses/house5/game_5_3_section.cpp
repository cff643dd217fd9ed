#include "houses/house5/game_5_3_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_5_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_5_3");
    auto& m =
        b.AddManager<Game_5_3_manager>(root, &Scene_Manager::m_Game_5_3, &Scene_Manager::m_Game_5_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0xB8E4F8),
               engine::Color::Hex(0x9ECD6A),
               "🐄",
               {{"🏡", {3.5f, -0.5f}, 3.0f}, {"🥛", {0.8f, -3.0f}, 0.9f}, {"🌼", {6.0f, -3.0f}, 0.9f}}});
    return root;
}
