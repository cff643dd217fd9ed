// The steppe of screen 4-1: six ears of wheat stand in the stubble, each with
// two big golden grains on its head; the jerboa hops in from the left, the
// paw sets a basket down on the right, and at the end a gust of wind sweeps
// across from the left.
#include <algorithm>
#include <string>

#include "content/art/straw.h"
#include "effects/sin_rotate.h"
#include "effects/sprite_obj_animation.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/g41_spica.h"
#include "houses/house4/game_4_1_manager.h"
#include "houses/house4/house4_scene.h"
#include "houses/house4/jerboa.h"
#include "pieces/g12_lapa.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

enum Order : int {
    kEar = 20,
    kJerboa = 30,
    kBasket = 40,  // its rim at kBasket + 20
    kSeed = 50,
    kSpilt = 65,
    kGust = 70,
};

constexpr float kGroundY = -3.3f;
constexpr int kEars = 6;
constexpr float kEarHeight = 3.0f;

void Ears(SectionBuild& b, GameObject& root, Game_4_1_manager& m, G33_Basket& basket) {
    const float x0 = -3.8f, step = 1.2f;
    for (int i = 0; i < kEars; ++i) {
        const std::string n = std::to_string(i);
        const float h = kEarHeight * (0.92f + 0.05f * static_cast<float>(i % 3));
        const Vec3 foot{x0 + step * static_cast<float>(i), kGroundY + 0.15f * static_cast<float>((i + 1) % 2), -0.5f};
        GameObject& o = b.Object(root, "m_Spicas_" + n, foot);
        o.layer = engine::Layers::NameToLayer("Item");
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {1.2f, 1.8f};  // the whole head and a little more: small fingers
        col.offset = {0, h * 0.78f};
        auto& ear = o.AddComponent<G41_Spica>();
        ear.m_Busket = &basket;
        ear.v_seed_drop_times = {0.16f, 0.35f};
        ear.a_Work_Sound = BankClip("hay_on");
        // Three pitches of landing, so ten seeds are not one chime ten times.
        static const char* landings[3] = {"seed_in_1", "seed_in_2", "seed_in_3"};
        ear.a_Work_Sound_2 = BankClip(landings[i % 3]);
        DrawArt(b.Object(o, "picture"), straw_art::Ear(h, i), kEar + i % 2);
        for (int k = 0; k < 2; ++k) {
            const float side = k == 0 ? -1.0f : 1.0f;
            GameObject& seed = b.Object(o, "m_Seeds_" + std::to_string(k), {side * 0.22f, h * (0.76f + 0.08f * static_cast<float>(k)), -0.1f});
            seed.transform().SetLocalEulerZ(-side * 25);
            DrawArt(seed, straw_art::Grain(0.42f), kSeed);
            ear.m_Seeds.push_back(&seed.transform());
        }
        auto& sway = o.AddComponent<SinRotate>();
        sway.b_Autostart = true;
        sway.zAmpl = 3.5f;
        sway.zSpeed = 0.018f + 0.003f * static_cast<float>(i);
        ear.m_SinRot = &sway;
        auto& shake = o.AddComponent<SinRotateAccelerator>();
        shake.m_SinRotate = &sway;
        shake.f_Mult = {4, 6};
        shake.f_time_work = 0.6f;
        ear.m_SinAccel = &shake;
        m.m_Spicas.push_back(&ear);
    }
}

// The gust: curls of wind sweeping across from the left, one frame after another.
void Wind(SectionBuild& b, GameObject& root, Game_4_1_manager& m) {
    GameObject& w = b.Object(root, "m_Wind", {0, 0, -2});
    auto& anim = w.AddComponent<SpriteObjAnimation>();
    C_Animation a;
    a.m_animName = EAnim::anim_Run;
    a.m_FPS = 7;
    a.m_frame_delay = 1.0f / a.m_FPS;
    a.m_Loop = false;
    const float hw = b.HalfWidth();
    const int frames = 8;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / (frames - 1);
        GameObject& f = b.Object(w, "frame_" + std::to_string(i), {-hw - 2 + (2 * hw + 4) * t, -0.4f + 0.3f * static_cast<float>(i % 2), 0});
        DrawArt(f, straw_art::Gust({6.5f, 3.2f}, i % 2), kGust);
        a.m_Frames.push_back(&f);
    }
    anim.m_animations.push_back(a);
    anim.m_autostartAnim = EAnim::anim_Run;
    anim.m_autodisable = true;
    m.m_Wind = &anim;
    w.SetActive(false);
}

}  // namespace

engine::GameObject& BuildSection_Game_4_1(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_4_1");
    auto& m = b.AddManager<Game_4_1_manager>(root, &Scene_Manager::m_Game_4_1, &Scene_Manager::m_Game_4_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    BuildSteppe(b, root);

    // The basket stands right of the ears, near them on any screen shape.
    const float basketX = std::min(b.HalfWidth() - 3.0f, 4.3f);
    BasketSetup s;
    s.size = {1.9f, 1.45f};
    s.kind = ETarget::t2;
    s.order = kBasket;
    const House4Basket hb = BuildHouse4Basket(b, root, basketX, kGroundY, s);
    m.m_Lapa = hb.paw;
    G33_Basket& basket = *hb.basket;
    m.m_Items.push_back(&basket);
    m.m_Basket = &basket;

    Ears(b, root, m, basket);
    Wind(b, root, m);
    m.v_Angle_Z = {-20, 0, 1};
    m.v_Seeds_Y = {kGroundY - 0.05f, kGroundY - 0.3f};
    m.a_Wing_sound = BankClip("wind_gust");
    m.a_Seeds_sound = BankClip("seeds");
    m.i_Seeds_Order = kSpilt;

    m.m_Jerboa = &BuildJerboa(b, root, {std::max(-5.4f, 1.5f - b.HalfWidth()), kGroundY - 0.1f, -1.0f}, kJerboa);
    b.HelpFinger(m, root, EFinger::Touch, {{0, 0, -5}}, {0.15f, 0.6f, 3});
    return root;
}
