#include "houses/house3/game_3_2_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_3_2(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_3_2");
    auto& m =
        b.AddManager<Game_3_2_manager>(root, &Scene_Manager::m_Game_3_2, &Scene_Manager::m_Game_3_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0xA4DCF5),
                              engine::Color::Hex(0x7CB342),
                              "🐇",
                              {{"🌾", {1.5f, -2.2f}, 1.6f},
                               {"🌾", {3.0f, -2.2f}, 1.6f},
                               {"🪣", {5.5f, -2.8f}, 1.2f},
                               {"💧", {4.5f, 1.5f}, 0.8f}}});
    return root;
}
