#include "houses/house3/game_3_1_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_3_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_3_1");
    auto& m =
        b.AddManager<Game_3_1_manager>(root, &Scene_Manager::m_Game_3_1, &Scene_Manager::m_Game_3_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0x9BD7F2),
                              engine::Color::Hex(0x8B5A2B),
                              "🐇",
                              {{"🕳️", {1.0f, -3.0f}, 1.0f},
                               {"🕳️", {3.0f, -3.0f}, 1.0f},
                               {"🌱", {5.0f, -2.8f}, 1.0f},
                               {"🥕", {6.5f, -2.2f}, 1.2f}}});
    return root;
}
