#include "houses/house1/game_1_3_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_1_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_1_3");
    auto& m =
        b.AddManager<Game_1_3_manager>(root, &Scene_Manager::m_Game_1_3, &Scene_Manager::m_Game_1_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(
        root, {engine::Color::Hex(0x9ED8F5),
               engine::Color::Hex(0x6FB34E),
               "🐒",
               {{"🛖", {2.0f, -1.0f}, 3.0f}, {"🪵", {5.5f, -2.8f}, 1.2f}, {"🍃", {6.5f, 1.0f}, 1.0f}}});
    return root;
}
