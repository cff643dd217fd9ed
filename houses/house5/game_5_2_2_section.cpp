#include "houses/house5/game_5_2_2_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_5_2_2(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_5_2_2");
    auto& m = b.AddManager<Game_5_2_2_manager>(root, &Scene_Manager::m_Game_5_2_2,
                                               &Scene_Manager::m_Game_5_2_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0xB5E2F8),
                              engine::Color::Hex(0x9ACB66),
                              "🐄",
                              {{"🪚", {1.5f, -2.6f}, 1.2f},
                               {"🔨", {3.5f, -2.6f}, 1.2f},
                               {"🖌️", {5.5f, -2.6f}, 1.2f},
                               {"🪵", {3.5f, 0.5f}, 1.8f}}});
    return root;
}
