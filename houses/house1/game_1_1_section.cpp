// The beach of screen 1-1: sky and sun, the far sea, sand with three palms
// whose crowns sway and drop bananas, the monkey with its basket, the near
// sea with drifting wave crests, storm clouds and rain for the end.
#include <string>

#include "content/art/beach.h"
#include "content/art/monkey.h"
#include "content/audio/sound_bank.h"
#include "effects/obj_disabler_by_time.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house1/beach_layout.h"
#include "houses/house1/drifting_sea.h"
#include "houses/house1/game_1_1_banan.h"
#include "houses/house1/game_1_1_busket.h"
#include "houses/house1/game_1_1_manager.h"
#include "houses/house1/game_1_1_monkey.h"
#include "pieces/g_11_progress_bar.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

// Sorting orders of the beach, back to front.
enum Order : int {
    kSky = -100,
    kSun = -95,
    kClouds = -90,
    kFarSea = -85,
    kSand = -80,
    kTrunk = -20,
    kCrown = -18,
    kShadow = 5,
    kMonkey = 10,
    kBasket = 14,
    kBanana = 20,
    kBubble = 40,
    kFrontSea = 50,
    kWaves = 52,
    kRain = 60,
};

// Wide enough for any screen shape up to 20:9.
struct View {
    float hw, hh;
};

// Sky, sun, the far sea and the sand; all but the sky dim as the storm comes.
void Beach(SectionBuild& b, engine::GameObject& root, Game_1_1_manager& m, const View& v) {
    m.m_Sky_Render = &b.ArtRenderer(root, "m_Sky", beach_art::Sky({v.hw * 2, v.hh * 2}), {0, 0, 20}, kSky);
    m.m_Storm_Dimmed.push_back(&b.ArtRenderer(root, "sun", beach_art::Sun(), {SunX(b, -5.6f), 3.3f, 19}, kSun));
    m.m_Storm_Dimmed.push_back(
        &b.ArtRenderer(root, "far_sea", beach_art::FarSea({v.hw * 2, 1.1f}), {0, -1.05f, 18}, kFarSea));
    m.m_Storm_Dimmed.push_back(
        &b.ArtRenderer(root, "sand", beach_art::Sand({v.hw * 2, 3.0f}), {0, -3.1f, 17}, kSand));
}

// Three palms; a banana drops from each crown, which sways harder as it does.
void Palms(SectionBuild& b, engine::GameObject& root, Game_1_1_manager& m) {
    const float palmX[3] = {-5.8f, 0.0f, 5.8f};
    const float palmLean[3] = {0.5f, -0.3f, -0.6f};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        engine::GameObject& palm = b.Object(root, "palm_" + n, {palmX[i], -2.35f, 10});
        const float height = 5.0f;
        m.m_Storm_Dimmed.push_back(
            &b.ArtRenderer(palm, "trunk", beach_art::PalmTrunk(height, palmLean[i]), {}, kTrunk));
        engine::GameObject& crown = b.Object(palm, "crown_" + n, {palmLean[i], height - 0.05f, -0.1f});
        m.m_Storm_Dimmed.push_back(&DrawArt(crown, beach_art::PalmCrown(), kCrown));
        auto& sway = crown.AddComponent<SinRotate>();
        sway.b_Autostart = true;
        sway.zAmpl = 2.5f;
        sway.zSpeed = 0.02f + 0.004f * static_cast<float>(i);
        auto& acel = crown.AddComponent<SinRotateAccelerator>();
        acel.m_SinRotate = &sway;
        acel.f_Mult = {4, 4};
        acel.f_time_work = 1.5f;
        m.m_Banan_Acels.push_back(&acel);
        engine::GameObject& resp = b.Object(crown, "m_Banan_resp_points_" + n, {0.05f, -0.45f, -0.2f});
        m.m_Banan_resp_points.push_back(&resp.transform());
    }
}

// The play area: a banana that leaves it at the bottom has fallen into the sea.
void PlayArea(SectionBuild& b, engine::GameObject& root, const View& v) {
    engine::GameObject& finish = b.Object(root, "m_Finish", {0, 4.0f, 0});
    finish.tag = "Finish";
    auto& finishBox = finish.AddComponent<engine::BoxCollider2D>();
    finishBox.isTrigger = true;
    finishBox.size = {v.hw * 2 + 4, 16.2f};  // bottom edge at y = -4.1, in the near sea
}

// The basket is held out in front, its mouth up; a banana falling into it from above is caught.
void Basket(SectionBuild& b, engine::GameObject& body, g_11_Monkey& monkey) {
    engine::GameObject& basketObj = b.Object(body, "m_Busket", {-0.35f, 0.8f, -0.2f});
    basketObj.tag = "Target";
    auto& basket = basketObj.AddComponent<g_11_Busket>();
    auto& basketBox = basketObj.AddComponent<engine::BoxCollider2D>();
    basketBox.isTrigger = true;
    basketBox.size = {1.15f, 0.3f};
    basketBox.offset = {0, -0.05f};
    // Within the glyph's bitmap on a 1080-row screen, also as the monkey stretches to catch.
    b.Art(basketObj, "picture", engine::Art::Emoji("🧺", 1.1f), {0, -0.2f, 0}, kBasket);
    basket.m_Monkey = &monkey;
    basket.m_Point_0 = &b.Object(basketObj, "m_Point_0", {0, 0.35f, -0.1f}).transform();
    basket.m_Point_In = &b.Object(basketObj, "m_Point_In", {0, -0.15f, -0.1f}).transform();
    monkey.m_Busket = &basket;
}

// The thought bubble over the monkey's head, opening towards the middle of the screen.
// The house in it keeps within its glyph's bitmap on a 1080-row screen, also at the pop.
void ThoughtBubble(SectionBuild& b, engine::GameObject& monkeyObj, g_11_Monkey& monkey) {
    engine::GameObject& thinkObj = b.Object(monkeyObj, "m_Think_Bubble", {0.1f, 2.35f, -0.5f});
    monkey.m_Think_Bubble = &SectionBuild::Pop(thinkObj, SectionBuild::PopCurve(1.12f), 0.5f);
    engine::GameObject& bubble = b.Art(thinkObj, "m_Bubble", beach_art::ThoughtBubble(), {}, kBubble);
    monkey.m_Bubble = &bubble.transform();
    monkey.m_House =
        &b.Art(bubble, "m_House", engine::Art::Emoji("🏠", 1.05f), {-1.66f, 2.1f, -0.1f}, kBubble + 1)
             .transform();
}

// The monkey runs where the finger is held, carrying its basket.
void Monkey(SectionBuild& b, engine::GameObject& root, Game_1_1_manager& m) {
    engine::GameObject& monkeyObj = b.Object(root, "m_Monkey", {0, -3.35f, 0});
    auto& monkey = monkeyObj.AddComponent<g_11_Monkey>();
    m.m_Monkey = &monkey;
    monkey.m_Camera = engine::Camera::MainOf(b.world);
    monkey.activeZone = {0, 0, 1, 0.86f};  // below the bar and the back button
    monkey.m_Move_Speed = {6.5f, 0, 0};
    monkey.v_Move_Limits = {-b.HalfWidth() + 1.1f, b.HalfWidth() - 1.1f};
    monkey.a_Move_Sound = SectionBuild::Sound("steps");
    b.Art(monkeyObj, "shadow", beach_art::Shadow(), {0, 0.05f, 0.1f}, kShadow);
    engine::GameObject& bodyRoot = b.Object(monkeyObj, "m_Monkey_Body");
    monkey.m_Monkey_Body = &bodyRoot.transform();
    b.Art(bodyRoot, "body", monkey_art::Idle(), {}, kMonkey);
    auto& anim = monkeyObj.AddComponent<engine::Animator>();
    anim.SetController(monkey_art::Controller());
    anim.motionTarget = "m_Monkey_Body";
    monkey.m_Animator = &anim;
    Basket(b, bodyRoot, monkey);
    ThoughtBubble(b, monkeyObj, monkey);
}

// The bananas: a small pool, each a trigger on a falling body, with its splash.
void Bananas(SectionBuild& b, engine::GameObject& root, Game_1_1_manager& m) {
    engine::GameObject& pool = b.Object(root, "bananas");
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& o = b.Art(pool, "m_Bananas_" + std::to_string(i), engine::Art::Emoji("🍌", 0.85f),
                                      {0, 8, -0.3f}, kBanana);
        auto& rig = o.AddComponent<engine::Rigidbody2D>();
        rig.SetGravityScale(0.45f);
        rig.SetFreezeRotation(true);
        auto& col = o.AddComponent<engine::CircleCollider2D>();
        col.isTrigger = true;
        col.radius = 0.3f;
        auto& banana = o.AddComponent<g_11_Banan>();
        banana.m_rig = &rig;
        banana.m_col = &col;
        banana.a_Banan_in_Sea = SectionBuild::Sound("splash");
        engine::GameObject& splash = b.Art(root, "splash_" + std::to_string(i), engine::Art::Emoji("💦", 0.9f),
                                           {0, -4.25f, -1.5f}, kWaves + 1);
        splash.AddComponent<Obj_Disabler_by_Time>().f_Time_Off = 0.6f;
        splash.SetActive(false);
        banana.m_Splash = &splash;
        o.SetActive(false);
        m.m_Bananas.push_back(&banana);
    }
}

// The near sea: a deep band, and wave crests drifting along it.
void NearSea(SectionBuild& b, engine::GameObject& root, Game_1_1_manager& m, const View& v) {
    m.m_Storm_Dimmed.push_back(
        &b.ArtRenderer(root, "front_sea", beach_art::FrontSea({v.hw * 2, 1.2f}), {0, -4.0f, -1}, kFrontSea));
    engine::GameObject& seaRoot = b.Object(root, "sea_line", {0, -3.0f, -1.1f});
    engine::GameObject& sea = b.Object(seaRoot, "m_Sea", {0, -1, 0});
    m.m_Sea = &sea.transform();
    m.v_Sea_move_speed = {0.3f, 0, 0};
    const float waveWidth = m.f_wave_delta_x * kWaveSpan;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& w = b.Object(sea, "m_Waves_" + std::to_string(i));
        m.m_Storm_Dimmed.push_back(
            &DrawArt(w, beach_art::WaveStrip(waveWidth, m.f_wave_delta_x / 3), kWaves));
        w.SetActive(false);
        m.m_Waves.push_back(&w.transform());
    }
}

// The end: storm clouds drift in from above the screen, and rain falls.
void Storm(SectionBuild& b, engine::GameObject& root, Game_1_1_manager& m, const View& v) {
    const engine::Vec3 cloudEnd[4] = {{-5.5f, 3.9f, 5}, {-1.5f, 4.3f, 5}, {2.6f, 3.8f, 5}, {6.4f, 4.2f, 5}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& c =
            b.Art(root, "m_Clouds_" + std::to_string(i), beach_art::StormCloud(i), cloudEnd[i], kClouds);
        c.SetActive(false);
        m.m_Clouds.push_back(&c.transform());
        const float side = i < 2 ? -1.0f : 1.0f;
        m.m_Clouds_start_pos.push_back({cloudEnd[i].x + side * 6, cloudEnd[i].y + 3.2f, cloudEnd[i].z});
        m.m_Clouds_end_pos.push_back(cloudEnd[i]);
    }
    m.m_Sky_Color_grey = engine::Color::Hex(0x7A8594);

    engine::GameObject& rainObj = b.Object(root, "m_Rain_ps", {0, v.hh + 0.8f, -2});
    auto& rain = rainObj.AddComponent<engine::ParticleEmitter>();
    rain.playOnEnable = false;
    rain.looping = true;
    rain.box = {v.hw * 2, 0};
    rain.angle = -100;
    rain.startSpeed = {11, 14};
    rain.lifetime = {1.0f, 1.2f};
    rain.rateOverTime = 160;
    rain.startRotation = {-10, -10};
    rain.sprite = &beach_art::RainDrop();
    rain.space = engine::SimulationSpace::World;
    rain.sortingLayer = engine::SortingLayer::Default;
    rain.order = kRain;
    m.m_Rain_ps = &rain;
}

}  // namespace

engine::GameObject& BuildSection_Game_1_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_1_1");
    auto& m =
        b.AddManager<Game_1_1_manager>(root, &Scene_Manager::m_Game_1_1, &Scene_Manager::m_Game_1_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    const View view{b.HalfWidth() * 1.25f, b.HalfHeight()};

    Beach(b, root, m, view);
    Palms(b, root, m);
    PlayArea(b, root, view);
    Monkey(b, root, m);
    Bananas(b, root, m);
    NearSea(b, root, m, view);
    Storm(b, root, m, view);
    m.a_Banan_resp_sound = SectionBuild::Sound("banana_drop");
    m.a_Rain_and_Thunder_sound = SectionBuild::Sound("rain_thunder");
    m.m_Progress_Bar = &SharedProgressBar(b);
    // The help hand holds a finger beside the monkey and slides it away and back: the
    // monkey runs after a held finger, so a tapping hand would teach the wrong thing.
    const float y = Game_1_1_manager::kHintY;
    b.HelpFinger(m, root, EFinger::Figure, {{-0.8f, y, -3}, {-3.5f, y, -3}, {-0.8f, y, -3}}, {});
    return root;
}
