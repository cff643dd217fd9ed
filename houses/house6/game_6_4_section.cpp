#include "houses/house6/game_6_4_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_6_4(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_6_4");
    auto& m =
        b.AddManager<Game_6_4_manager>(root, &Scene_Manager::m_Game_6_4, &Scene_Manager::m_Game_6_4_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0xABDCF3),
                              engine::Color::Hex(0x70AC4A),
                              "🐻",
                              {{"🌸", {1.0f, -3.0f}, 1.0f},
                               {"🌷", {2.5f, -3.0f}, 1.0f},
                               {"🌻", {4.0f, -2.8f}, 1.2f},
                               {"🏡", {5.8f, -0.4f}, 2.4f}}});
    return root;
}
