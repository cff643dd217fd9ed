#include "houses/house5/game_5_2_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_5_2_0(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_5_2_0");
    auto& m = b.AddManager<Game_5_2_manager>(root, &Scene_Manager::m_Game_5_2_0,
                                             &Scene_Manager::m_Game_5_2_0_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0xAEDFF8),
                              engine::Color::Hex(0x93C95E),
                              "🐄",
                              {{"🏚️", {3.0f, -0.8f}, 3.0f}, {"🪚", {6.0f, -2.8f}, 1.2f}}});
    return root;
}
