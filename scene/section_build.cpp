#include "scene/section_build.h"

#include "scene/scene_manager.h"

float SectionBuild::HalfWidth() const {
    const auto& s = world.services();
    const float h = static_cast<float>(s.ScreenHeight() > 0 ? s.ScreenHeight() : 720);
    const float w = static_cast<float>(s.ScreenWidth() > 0 ? s.ScreenWidth() : 1280);
    return HalfHeight() * w / h;
}

engine::GameObject& SectionBuild::BeginSection(const char* field) {
    engine::GameObject& root = world.CreateObject(field);
    root.SetActive(false);
    return root;
}

engine::GameObject& SectionBuild::Object(engine::GameObject& parent, std::string name, engine::Vec3 pos) {
    engine::GameObject& o = world.CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(pos);
    return o;
}

engine::GameObject& SectionBuild::Sprite(engine::GameObject& parent, std::string name, const ArtRef&,
                                         engine::Vec3 pos, engine::Vec2, int) {
    return Object(parent, std::move(name), pos);
}

void SectionBuild::PlaceholderScene(engine::GameObject& root, const PlaceholderLook& look) {
    const float hw = HalfWidth() * 1.2f, hh = HalfHeight();
    Sprite(root, "sky", ArtRef::Box(look.sky), {0, 0, 20}, {hw * 2, hh * 2}, -100);
    Sprite(root, "ground", ArtRef::Box(look.ground), {0, -hh * 0.7f, 19}, {hw * 2, hh * 0.6f}, -90);
    Sprite(root, "animal", ArtRef::Emoji(look.animal), {-2.5f, -2.2f, 0}, {2.4f, 2.4f}, 10);
    int i = 0;
    for (const PropSpec& p : look.props) {
        Sprite(root, "prop_" + std::to_string(i), ArtRef::Emoji(p.emoji), {p.pos.x, p.pos.y, 1},
               {p.size, p.size}, 5);
        ++i;
    }
}
