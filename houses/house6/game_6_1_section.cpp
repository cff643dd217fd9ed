#include "houses/house6/game_6_1_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_6_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_6_1");
    auto& m =
        b.AddManager<Game_6_1_manager>(root, &Scene_Manager::m_Game_6_1, &Scene_Manager::m_Game_6_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0x9FD3F0),
                              engine::Color::Hex(0x5E9E3A),
                              "🐻",
                              {{"🐝", {2.0f, 2.0f}, 0.8f},
                               {"🐝", {3.0f, 2.6f}, 0.8f},
                               {"🍯", {5.0f, -2.8f}, 1.2f},
                               {"🌲", {6.5f, -0.5f}, 3.0f}}});
    return root;
}
