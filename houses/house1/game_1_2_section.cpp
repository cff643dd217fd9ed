#include "houses/house1/game_1_2_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_1_2(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_1_2");
    auto& m =
        b.AddManager<Game_1_2_manager>(root, &Scene_Manager::m_Game_1_2, &Scene_Manager::m_Game_1_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0x8FD694),
                              engine::Color::Hex(0x4E8F3A),
                              "🐒",
                              {{"🌴", {2.5f, 0.0f}, 3.2f},
                               {"🪓", {5.5f, -2.5f}, 1.3f},
                               {"🍃", {1.0f, 2.0f}, 1.0f},
                               {"🍃", {3.8f, 2.5f}, 1.0f}}});
    return root;
}
