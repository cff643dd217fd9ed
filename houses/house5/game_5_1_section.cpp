#include "houses/house5/game_5_1_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_5_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_5_1");
    auto& m =
        b.AddManager<Game_5_1_manager>(root, &Scene_Manager::m_Game_5_1, &Scene_Manager::m_Game_5_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0xA7DBF7),
               engine::Color::Hex(0x8FCB5A),
               "🐄",
               {{"🪣", {1.5f, -3.0f}, 1.2f}, {"🥛", {3.0f, -3.0f}, 1.0f}, {"🌾", {5.5f, -2.2f}, 1.8f}}});
    return root;
}
