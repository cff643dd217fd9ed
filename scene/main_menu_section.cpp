#include "scene/main_menu_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "sound/sound_tables.h"

engine::GameObject& BuildSection_MainMenu(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_MainMenu");
    auto& m =
        b.AddManager<Main_Menu_manager>(root, &Scene_Manager::m_MainMenu, &Scene_Manager::m_MainMenu_manager);
    // The main menu has no back target and no next button.
    m.b_BackButtonAtStart = false;
    m.a_Birds_sound = NamedClip("birds");
    b.PlaceholderScene(root, {engine::Color::Hex(0x8ED1F5),
                              engine::Color::Hex(0x7CC15A),
                              "🐄",
                              {{"🌳", {-5.5f, -0.8f}, 3.0f},
                               {"🏡", {3.5f, -1.0f}, 2.6f},
                               {"☀️", {5.8f, 3.3f}, 1.4f},
                               {"🐦", {-1.5f, 2.5f}, 0.8f}}});
    return root;
}
