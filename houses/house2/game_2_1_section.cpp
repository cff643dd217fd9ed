#include "houses/house2/game_2_1_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

engine::GameObject& BuildSection_Game_2_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_2_1");
    auto& m =
        b.AddManager<Game_2_1_manager>(root, &Scene_Manager::m_Game_2_1, &Scene_Manager::m_Game_2_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    b.PlaceholderScene(root, {engine::Color::Hex(0xBFE6FF),
                              engine::Color::Hex(0xEAF6FF),
                              "🐧",
                              {{"🕳️", {2.5f, -3.0f}, 1.6f},
                               {"🐟", {2.5f, -3.9f}, 0.8f},
                               {"🎣", {0.8f, -1.5f}, 1.4f},
                               {"🧊", {5.5f, -2.6f}, 1.2f}}});
    return root;
}
