#include "houses/house6/game_6_2_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_6_2(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_6_2");
    auto& m =
        b.AddManager<Game_6_2_manager>(root, &Scene_Manager::m_Game_6_2, &Scene_Manager::m_Game_6_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0xA3D6F0),
                              engine::Color::Hex(0x66A442),
                              "🐻",
                              {{"🪵", {2.5f, -2.6f}, 2.4f}, {"🌲", {6.0f, -0.4f}, 3.0f}}});
    return root;
}
