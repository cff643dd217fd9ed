#include "houses/house6/game_6_3_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_6_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_6_3");
    auto& m =
        b.AddManager<Game_6_3_manager>(root, &Scene_Manager::m_Game_6_3, &Scene_Manager::m_Game_6_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0xA7D9F2),
               engine::Color::Hex(0x6BA846),
               "🐻",
               {{"🏠", {3.0f, -0.6f}, 2.8f}, {"🪟", {5.8f, 1.5f}, 1.0f}, {"🚪", {6.5f, -2.6f}, 1.0f}}});
    return root;
}
