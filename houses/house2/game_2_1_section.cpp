// The fishing camp of screen 2-1. One map slides between two views: the camp
// on the snow (a tent, a flag, icebergs on the horizon) with the penguin at
// the edge of the ice, and below it the ice sheet in section with its hole,
// the cold water where fish swim, and the stony bottom.
#include <string>

#include "content/art/beach.h"
#include "content/art/ice.h"
#include "content/art/penguin.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house2/game_2_1_fish.h"
#include "houses/house2/game_2_1_manager.h"
#include "houses/house2/game_2_1_pinguin.h"
#include "input/c_finger_prms.h"
#include "pieces/g_11_progress_bar.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

enum Order : int {
    kSky = -100,
    kSun = -98,
    kFarIce = -96,
    kSnow = -92,
    kCamp = -88,
    kWater = -80,
    kBed = -76,
    kWeed = -74,
    kBubbles = -72,
    kLine = 4,
    kHook = 5,
    kFish = 8,
    kIce = 10,
    kHole = 11,
    kPenguin = 14,
    kRod = 15,
    kFishOnIce = 16,
    kBubble = 40,
    kSnowfall = -84,  // behind the water: flakes end at the ice
};

// The ice's top in the map, and where the map sits for each view.
constexpr float kIceTop = 1.5f;
constexpr float kIceThick = 0.75f;
constexpr float kBottom = -3.95f;

}  // namespace

engine::GameObject& BuildSection_Game_2_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_2_1");
    auto& m =
        b.AddManager<Game_2_1_manager>(root, &Scene_Manager::m_Game_2_1, &Scene_Manager::m_Game_2_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    const float hw = b.HalfWidth() * 1.25f;
    const float hh = b.HalfHeight();

    // The sky stays behind; everything else rides on the map.
    DrawArt(b.Object(root, "sky", {0, 0, 20}), ice_art::Sky({hw * 2, hh * 2}), kSky);
    engine::GameObject& map = b.Object(root, "m_Map_tr");
    m.m_Map_tr = &map.transform();
    m.v_Map_start_pos = {0, -5, 0};
    m.v_Map_fish_pos = {0, 0, 0};
    m.v_Ortho_timer = {1, 1.2f};

    // The camp: the snow runs from the ice edge up to the icebergs on the horizon.
    const float horizon = kIceTop + 4.6f;
    DrawArt(b.Object(map, "sun", {hw * 0.45f, 8.4f, 19}), ice_art::PaleSun(), kSun);
    DrawArt(b.Object(map, "far_ice", {0, horizon - 0.1f, 18}), ice_art::FarIce({hw * 2, 1.6f}), kFarIce);
    DrawArt(b.Object(map, "snow", {0, horizon, 17}), ice_art::SnowField({hw * 2, horizon - kIceTop + 0.2f}), kSnow);
    DrawArt(b.Object(map, "tent", {-5.4f, kIceTop + 1.3f, 16}), ice_art::Tent(), kCamp);
    DrawArt(b.Object(map, "flag", {-3.6f, kIceTop + 0.9f, 16}), ice_art::Flag(), kCamp + 1);

    // The ice sheet with the hole under the rod's tip.
    const engine::Vec2 rodBase{0.5f, 1.25f};
    const float rodLen = 2.2f, rodAngle = 20;
    const float rodA = rodAngle * engine::mathf::kDeg2Rad;
    const engine::Vec2 tip{rodBase.x + rodLen * std::cos(rodA), rodBase.y + rodLen * std::sin(rodA)};
    const engine::Vec3 penguinPos{-1.5f, kIceTop, 0};
    const float holeX = penguinPos.x + tip.x;
    const float holeHalf = 0.9f;
    const float leftW = holeX - holeHalf + hw, rightW = hw - holeX - holeHalf;
    DrawArt(b.Object(map, "ice_left", {-hw + leftW * 0.5f, kIceTop, 2}), ice_art::IceSheet({leftW, kIceThick}), kIce);
    DrawArt(b.Object(map, "ice_right", {holeX + holeHalf + rightW * 0.5f, kIceTop, 2}),
            ice_art::IceSheet({rightW, kIceThick}), kIce);
    DrawArt(b.Object(map, "hole", {holeX, kIceTop - 0.02f, 1.9f}), ice_art::HoleRim(holeHalf * 2 + 0.2f), kHole);

    // The water under the ice and its stony bottom.
    DrawArt(b.Object(map, "water", {0, kIceTop - 0.25f, 10}), ice_art::Water({hw * 2, kIceTop - kBottom + 1}), kWater);
    DrawArt(b.Object(map, "seabed", {0, kBottom + 0.35f, 9}), ice_art::Seabed({hw * 2, 1.8f}), kBed);
    for (int i = 0; i < 7; ++i) {
        const float x = -hw + 1.3f + static_cast<float>(i) * (hw * 2 - 2.6f) / 6;
        engine::GameObject& weed = b.Object(map, "weed_" + std::to_string(i), {x, kBottom - 0.15f, 8.9f});
        DrawArt(weed, ice_art::Weed(i), kWeed);
        auto& sway = weed.AddComponent<SinRotate>();
        sway.b_Autostart = true;
        sway.zAmpl = 6;
        sway.zSpeed = 0.02f + 0.005f * static_cast<float>(i % 3);
        m.m_all_GameObj.push_back(&sway);
    }
    engine::GameObject& bubblesObj = b.Object(map, "bubbles", {0, kBottom + 0.2f, 8.8f});
    auto& bubbles = bubblesObj.AddComponent<engine::ParticleEmitter>();
    bubbles.box = {hw * 2, 0};
    bubbles.angle = 90;
    bubbles.spread = 10;
    bubbles.startSpeed = {0.35f, 0.6f};
    bubbles.lifetime = {6.5f, 8};
    bubbles.rateOverTime = 2.5f;
    bubbles.startSize = {0.6f, 1.3f};
    bubbles.prewarm = true;
    bubbles.sprite = &ice_art::Bubble();
    bubbles.space = engine::SimulationSpace::Local;
    bubbles.sortingLayer = engine::SortingLayer::Background;
    bubbles.order = kBubbles;

    // The bottom ends an empty cast.
    engine::GameObject& bottom = b.Object(map, "m_Bottom", {0, kBottom - 1.5f, 0});
    bottom.tag = "Finish";
    auto& bottomBox = bottom.AddComponent<engine::BoxCollider2D>();
    bottomBox.isTrigger = true;
    bottomBox.size = {hw * 2 + 6, 3};

    // The fish pool; swimming and landed fish hang under the map.
    auto& fishMan = b.Object(root, "m_Fish_manager").AddComponent<Game_2_1_Fish_manager>();
    m.m_Fish_manager = &fishMan;
    m.m_all_GameObj.push_back(&fishMan);
    fishMan.v_Y_range = {-0.75f, kBottom + 0.65f};
    fishMan.v_Spawn_Time = {1.0f, 2.2f};
    fishMan.i_First_Fishes = 5;
    engine::GameObject& spawn = b.Object(map, "m_Spawn_tr");
    engine::GameObject& pool = b.Object(root, "fishes", {0, 0, 0});
    for (int i = 0; i < 16; ++i) {
        engine::GameObject& o = b.Object(pool, "m_Fishes_" + std::to_string(i), {0, 0, -1});
        o.tag = "Target";
        auto& r = DrawArt(o, ice_art::Fish(i), kFish + i % 4);
        auto& rig = o.AddComponent<engine::Rigidbody2D>();
        rig.SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.isTrigger = true;
        col.size = {ice_art::kFishSize.x * 0.8f, ice_art::kFishSize.y * 0.6f};
        auto& fish = o.AddComponent<G21_Fish>();
        fish.m_Spawn_tr = &spawn.transform();
        fish.m_render = &r;
        fish.v_SpeedRange = {0.9f, 1.7f};
        o.SetActive(false);
        fishMan.m_Fishes.push_back(&fish);
    }

    // The penguin at the edge of the ice, its rod out over the hole.
    engine::GameObject& pengObj = b.Object(map, "m_Pinguin", penguinPos);
    auto& peng = pengObj.AddComponent<G21_Pinguin>();
    m.m_Pinguin = &peng;
    m.m_all_GameObj.push_back(&peng);
    engine::GameObject& body = b.Object(pengObj, "body");
    DrawArt(body, penguin_art::Fishing(), kPenguin);
    auto& anim = pengObj.AddComponent<engine::Animator>();
    anim.SetController(penguin_art::FishingController());
    anim.motionTarget = "body";
    peng.m_Animator = &anim;
    engine::GameObject& rod = b.Object(pengObj, "rod", {rodBase.x, rodBase.y, -0.1f});
    rod.transform().SetLocalEulerZ(rodAngle);
    DrawArt(rod, ice_art::Rod(), kRod);

    // The line hangs from the tip and swings; its length is its x scale.
    peng.f_X_koef = 0.1f;
    // At rest the hook hangs just under the ice; raised, a hooked fish dangles over the hole.
    const float restHookY = kIceTop - kIceThick - 0.55f;
    peng.v_Fishing_Rod_Scale = {1, 12, (kIceTop + tip.y - restHookY) / peng.f_X_koef};
    engine::GameObject& line = b.Object(pengObj, "m_Fishing_Rod", {tip.x, tip.y, -0.05f});
    line.transform().SetLocalEulerZ(-90);
    DrawArt(line, ice_art::Line(peng.f_X_koef, 0.035f), kLine);
    peng.m_Fishing_Rod = &line.transform();
    auto& swing = line.AddComponent<SinRotate>();
    swing.zAmpl = 14;
    swing.zSpeed = 0.035f;
    peng.m_Fishing_Rod_rotator = &swing;
    m.m_all_GameObj.push_back(&swing);
    peng.f_Catch_speed = 50;
    peng.f_Back_speed = 55;
    peng.f_Fish_Rod_rolloff_angle = -66.7f;
    peng.f_FishRod_UpDown_time = 0.3f;
    peng.f_Fish_drop_time = 0.55f;
    peng.Catched_Fish_Zone = {holeX + 1.2f, kIceTop + 0.12f, holeX + 4.4f, kIceTop + 0.45f};
    peng.a_Rod_On = BankClip("rod_cast");
    peng.a_Rod_Off = BankClip("rod_reel");
    peng.a_Fish_On_ice = BankClip("fish_flop");

    // The hook follows the end of the line; a hooked fish hangs below it.
    engine::GameObject& hookObj = b.Object(map, "m_Fishing_Hook", {0, 0, -0.2f});
    DrawArt(b.Object(hookObj, "picture"), ice_art::Hook(), kHook);
    auto& hookRig = hookObj.AddComponent<engine::Rigidbody2D>();
    hookRig.SetGravityScale(0);
    hookRig.SetFreezeRotation(true);
    auto& hookCol = hookObj.AddComponent<engine::CircleCollider2D>();
    hookCol.isTrigger = true;
    hookCol.radius = 0.2f;
    auto& hook = hookObj.AddComponent<G21_FishHookDetector>();
    hook.m_collider = &hookCol;
    hook.m_pinguin = &peng;
    hook.m_Offset = {0, -0.5f, -0.01f};
    peng.m_Fishing_Hook = &hook;

    // The thought bubble opens towards the hole, with an igloo in it.
    engine::GameObject& thinkObj = b.Object(pengObj, "m_Think_Bubble", {0.45f, 2.0f, -0.5f});
    auto& think = thinkObj.AddComponent<TimeScale>();
    think.m_curve = engine::AnimationCurve({{0, 0, 0, 4}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    think.m_TimeScale = 0.5f;
    peng.m_Think_Bubble = &think;
    engine::GameObject& bubble = b.Object(thinkObj, "m_Bubble");
    bubble.transform().SetLocalScale({-1, 1, 1});
    DrawArt(bubble, beach_art::ThoughtBubble(), kBubble);
    DrawArt(b.Object(bubble, "m_House", {-1.66f, 2.1f, -0.1f}), ice_art::IglooThought(), kBubble + 1);

    // A little snow drifts down over everything.
    engine::GameObject& snowObj = b.Object(root, "snowfall", {0, hh + 0.5f, -3});
    auto& snow = snowObj.AddComponent<engine::ParticleEmitter>();
    snow.box = {hw * 2, 0};
    snow.angle = -90;
    snow.spread = 30;
    snow.startSpeed = {0.5f, 0.9f};
    snow.lifetime = {11, 13};
    snow.rateOverTime = 5;
    snow.startSize = {0.6f, 1.2f};
    snow.rotationSpeed = {-40, 40};
    snow.prewarm = true;
    snow.sprite = &ice_art::Snowflake();
    snow.space = engine::SimulationSpace::World;
    snow.sortingLayer = engine::SortingLayer::Background;
    snow.order = kSnowfall;

    m.m_Progress_Bar = &SharedProgressBar(b);
    m.m_Progress_Icon = &ice_art::Fish(0);

    // The help hand taps the water under the swinging line.
    CFingerPrms help;
    help._finger = EFinger::Touch;
    help._points = {&b.Object(map, "help_cast", {holeX + 0.3f, -1.6f, -3}).transform()};
    help._time = {0.15f, 0.6f, 4};
    m.m_Help_Fingers.push_back(help);
    return root;
}
