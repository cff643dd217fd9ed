#include "houses/house3/game_3_3_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_3_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_3_3");
    auto& m =
        b.AddManager<Game_3_3_manager>(root, &Scene_Manager::m_Game_3_3, &Scene_Manager::m_Game_3_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0xA8E0F8),
               engine::Color::Hex(0x8BC34A),
               "🐇",
               {{"🧺", {1.5f, -3.0f}, 1.4f}, {"🥕", {3.5f, -2.8f}, 1.0f}, {"🏡", {4.5f, 0.0f}, 2.6f}}});
    return root;
}
