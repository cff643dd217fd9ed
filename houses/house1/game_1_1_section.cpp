#include "houses/house1/game_1_1_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_1_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_1_1");
    auto& m =
        b.AddManager<Game_1_1_manager>(root, &Scene_Manager::m_Game_1_1, &Scene_Manager::m_Game_1_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0x7EC8F0),
                              engine::Color::Hex(0xF2D98B),
                              "🐒",
                              {{"🌴", {3.5f, -0.5f}, 3.0f},
                               {"🍌", {1.0f, 1.5f}, 1.0f},
                               {"🌊", {6.0f, -2.8f}, 1.6f},
                               {"🧺", {0.5f, -3.2f}, 1.4f}}});
    return root;
}
