#include <string>

#include "scene/button_base.h"
#include "scene/choose_house_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "sound/sound_tables.h"

engine::GameObject& BuildSection_Choose(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Choose_Section");
    auto& m = b.AddManager<Choose_House_manager>(root, &Scene_Manager::m_Choose_Section,
                                                 &Scene_Manager::m_ChooseSelect_manager);
    m.m_BackButton_Scene = b.sm.m_MainMenu;
    b.Sprite(root, "sky", ArtRef::Box(engine::Color::Hex(0x9FDBF7)), {0, 0, 20}, {b.HalfWidth() * 2.4f, 10},
             -100);
    b.Sprite(root, "ground", ArtRef::Box(engine::Color::Hex(0x84C760)), {0, -3.5f, 19},
             {b.HalfWidth() * 2.4f, 3}, -90);
    static const char* const animals[6] = {"🐒", "🐧", "🐇", "🐹", "🐄", "🐻"};
    static const unsigned roofs[6] = {0xE57373, 0x64B5F6, 0xFFB74D, 0xFFD54F, 0xA1887F, 0x81C784};
    for (int k = 0; k < 6; ++k) {
        const float x = -6.5f + 2.6f * static_cast<float>(k);
        const float y = (k % 2 == 0) ? -0.6f : 0.6f;
        engine::GameObject& house = b.Object(root, "m_Minigames_" + std::to_string(k), {x, y, 0});
        b.Sprite(house, "house", ArtRef::Round(engine::Color::Hex(roofs[k])), {0, 0, 0.1f}, {2.2f, 2.2f}, 0);
        b.Sprite(house, "animal", ArtRef::Emoji(animals[k]), {0, 0, 0}, {1.6f, 1.6f}, 1);
        SectionBuild::ButtonBox(house, {2.2f, 2.2f});
        auto& button = house.AddComponent<ButtonBase>();
        button.m_receiver = &m;
        button.a_Sound = NamedClip("pop");
        button.m_function = "StartGame";
        button.m_send_params = true;
        button.m_params._int = k + 1;
    }
    return root;
}
