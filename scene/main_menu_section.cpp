// The main menu's scene: a sunny meadow under a wide sky, hills, trees and
// flowers swaying, butterflies, drifting clouds, and the cow in the middle
// who moos now and then. The side buttons belong to UI_Manager and slide in
// over it.
#include <memory>
#include <string>

#include "content/art/cow.h"
#include "content/art/landscape.h"
#include "effects/cloud_mass_mover.h"
#include "effects/sin_move.h"
#include "effects/sin_rotate.h"
#include "engine/anim/animator.h"
#include "engine/render/art.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "scene/cow_start_screen.h"
#include "scene/main_menu_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "sound/sound_tables.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A sprite object with a picture from the art catalogue.
GameObject& Picture(SectionBuild& b, GameObject& parent, std::string name, const engine::Sprite& art,
                    Vec3 pos, int layer, int order) {
    GameObject& o = b.Object(parent, std::move(name), pos);
    auto& r = o.AddComponent<engine::SpriteRenderer>(art);
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return o;
}

void Sway(GameObject& o, float degrees, float speed, float phaseLo, float phaseHi) {
    auto& s = o.AddComponent<SinRotate>();
    s.b_Autostart = true;
    s.zAmpl = degrees;
    s.zSpeed = speed;
    s.m_Offset = {phaseLo, phaseHi, 0};
}

}  // namespace

engine::GameObject& BuildSection_MainMenu(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_MainMenu");
    auto& m =
        b.AddManager<Main_Menu_manager>(root, &Scene_Manager::m_MainMenu, &Scene_Manager::m_MainMenu_manager);
    // The main menu has no back target and no next button.
    m.b_BackButtonAtStart = false;
    m.a_Birds_sound = NamedClip("birds");

    using L = engine::SortingLayer;
    const float hw = b.HalfWidth() + 0.6f;  // a little beyond the screen's sides
    const float W = hw * 2;

    Picture(b, root, "sky", landscape::Sky({W, 10.4f}, Color::Hex(0x5DB9F2), Color::Hex(0xD4F1FF)),
            {0, 0, 20}, L::Background, -100);
    GameObject& sun =
        Picture(b, root, "sun", landscape::Sun(2.8f), {hw * 0.5f, 3.2f, 19}, L::Background, -95);
    Sway(sun, 8, 0.004f, 0, 0);

    // Clouds drift slowly to the right and come round again.
    GameObject& clouds = b.Object(root, "m_Clouds");
    auto& mover = clouds.AddComponent<Cloud_Mass_Mover>();
    mover.b_Autostart = true;
    mover.f_move_speed = {0.25f, 0, 0};
    const Vec3 cloudSpots[] = {{0, 3.9f, 18.5f}, {0, 2.7f, 18.4f}, {0, 4.2f, 18.3f}, {0, 3.0f, 18.2f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& c =
            Picture(b, clouds, "cloud_" + std::to_string(i), landscape::Cloud(i % 2 ? 2.2f : 2.8f, i),
                    cloudSpots[i], L::Background, -92 + i);
        mover.m_Clouds.push_back(&c.transform());
    }

    // Far hills, near hills and the meadow.
    Picture(b, root, "hill_far_0", landscape::Hill({13, 4.2f}, Color::Hex(0xB5DFA0), Color::Hex(0x8CC77A)),
            {-hw * 0.55f, -2.5f, 17}, L::Background, -80);
    Picture(b, root, "hill_far_1", landscape::Hill({15, 4.8f}, Color::Hex(0xA9D993), Color::Hex(0x82C06E)),
            {hw * 0.5f, -2.5f, 16.9f}, L::Background, -79);
    Picture(b, root, "tree_far_0", landscape::Tree(1.6f, 1), {-hw * 0.25f, -0.2f, 16.5f}, L::Background, -76);
    Picture(b, root, "tree_far_1", landscape::Tree(1.3f, 1), {-hw * 0.17f, 0.0f, 16.5f}, L::Background, -77);
    Picture(b, root, "house_far", engine::Art::Emoji("🏡", 1.2f), {hw * 0.1f, 0.45f, 16.4f}, L::Background,
            -76);
    Picture(b, root, "hill_near",
            landscape::Hill({W * 0.9f, 2.6f}, Color::Hex(0x9CCC65), Color::Hex(0x7CB342)),
            {-hw * 0.2f, -2.9f, 16}, L::Background, -70);
    Picture(b, root, "meadow", landscape::Ground({W, 3.0f}, Color::Hex(0x8BC34A), Color::Hex(0x689F38)),
            {0, -2.1f, 15}, L::Background, -60);

    // Trees and bushes, swaying gently.
    GameObject& tree0 =
        Picture(b, root, "tree_0", landscape::Tree(4.2f, 0), {-hw * 0.62f, -2.6f, 5}, L::Default, 0);
    Sway(tree0, 1.2f, 0.006f, 0, 3);
    GameObject& tree1 =
        Picture(b, root, "tree_1", landscape::Tree(3.4f, 2), {hw * 0.28f, -2.3f, 5.5f}, L::Default, -2);
    Sway(tree1, 1.5f, 0.007f, 1, 4);
    Picture(b, root, "bush_0", landscape::Bush(1.8f, Color::Hex(0x66BB6A)), {-hw * 0.4f, -2.55f, 4},
            L::Default, 2);
    Picture(b, root, "bush_1", landscape::Bush(1.4f, Color::Hex(0x7CB342)), {hw * 0.4f, -2.3f, 4.5f},
            L::Default, 1);

    // Flowers scattered over the meadow, out of the buttons' way.
    struct Flower {
        const char* emoji;
        float x, y, size;
    };
    const Flower flowers[] = {
        {"🌼", -0.55f, -4.3f, 0.6f}, {"🌷", -0.35f, -3.6f, 0.7f}, {"🌸", -0.12f, -4.5f, 0.55f},
        {"🌻", 0.1f, -3.4f, 0.8f},   {"🌼", 0.3f, -4.2f, 0.55f},  {"🌷", 0.5f, -3.7f, 0.65f},
        {"🌸", 0.72f, -4.45f, 0.6f}, {"🌼", -0.72f, -3.3f, 0.5f}, {"🌷", 0.86f, -3.35f, 0.6f},
    };
    int fi = 0;
    for (const Flower& f : flowers) {
        GameObject& o = Picture(b, root, "flower_" + std::to_string(fi), engine::Art::Emoji(f.emoji, f.size),
                                {f.x * hw, f.y, 3}, L::Default, 4);
        Sway(o, 7, 0.02f, static_cast<float>(fi), static_cast<float>(fi + 3));
        ++fi;
    }

    // Butterflies and a bird bob in the air.
    const Vec3 flyers[] = {{-hw * 0.3f, -0.8f, 2}, {hw * 0.08f, 0.9f, 2}, {-hw * 0.55f, 1.6f, 2}};
    const char* flyerEmoji[] = {"🦋", "🦋", "🐦"};
    for (int i = 0; i < 3; ++i) {
        GameObject& o = Picture(b, root, "flyer_" + std::to_string(i),
                                engine::Art::Emoji(flyerEmoji[i], 0.7f), flyers[i], L::Default, 6);
        auto& bob = o.AddComponent<SinMove>();
        bob.yAmpl = 0.25f;
        bob.ySpeed = 2.0f + 0.6f * static_cast<float>(i);
    }

    // The cow, drawn from shapes so she stays sharp on any screen: the
    // animator swaps her faces (a blink now and then, the mouth open to moo)
    // and the component makes her moo. Her picture starts at her muzzle, so
    // the figure is shifted left by half her width to stand centred.
    constexpr float kCowScale = 0.86f;
    GameObject& cow = b.Object(root, "m_Cow", {-0.6f, -2.75f, 1});
    GameObject& figure = b.Object(cow, "figure", {-cow_art::kSize.x * kCowScale * 0.5f, -0.3f, 0});
    figure.transform().SetLocalScale({kCowScale, kCowScale, 1});
    Picture(b, figure, "m_Body", cow_art::Happy(), {0, 0, 0}, L::Default, 8);
    auto& anim = figure.AddComponent<engine::Animator>();
    anim.SetController(cow_art::Controller());
    anim.motionTarget = "m_Body";
    Picture(
        b, cow, "shadow",
        engine::Art::Ellipse("menu:cow_shadow", {3.8f, 0.45f}, engine::Paint::Solid(Color(0, 0, 0, 0.16f))),
        {0, -0.25f, 0.1f}, L::Default, 7);
    auto& moo = cow.AddComponent<Cow_start_screen>();
    moo.m_Animator = &anim;
    moo.m_Muu_sound = NamedClip("moo");
    return root;
}
