// The jungle clearing of screen 1-2: sky, the far sea and the treeline, two
// tall palms whose fronds and banana bunch are cut, four bamboo trunks for
// timber, the monkey watching, the near sea with drifting waves, the helper
// paw at the right edge and its two tools. Everything but the sky and the paw
// lies in the map, which moves and scales to change the view.
#include <cmath>
#include <string>

#include "content/art/beach.h"
#include "content/art/jungle.h"
#include "content/art/monkey.h"
#include "content/art/paw.h"
#include "content/art/tools.h"
#include "content/audio/sound_bank.h"
#include "effects/sin_alpha_color.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house1/beach_layout.h"
#include "houses/house1/drifting_sea.h"
#include "houses/house1/game_1_2_leaf.h"
#include "houses/house1/game_1_2_line.h"
#include "houses/house1/game_1_2_manager.h"
#include "houses/house1/game_1_2_tools.h"
#include "input/scr_target_marker.h"
#include "input/x_correction.h"
#include "pieces/g12_lapa.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Sorting orders, back to front.
enum Order : int {
    kSky = -100,
    kSun = -95,
    kFarSea = -90,
    kTreeline = -85,
    kGround = -80,
    kBushBack = -30,
    kTrunk = -20,
    kFrond = -16,
    kCrown = -14,
    kBanana = -12,
    kBamboo = -8,
    kMonkey = 0,
    kBushFront = 6,
    kFallen = 8,
    kLineGlow = 30,
    kLine = 31,
    kFrontSea = 50,
    kWaves = 52,
    kPaw = 60,
    kTool = 64,
};

constexpr float kPi = 3.14159265f;

// A cut line across a stem or trunk at `at` (in the parent's space), running
// along `dirDeg` for `length`; the tool glides to its start and cuts to its end.
G12_Line& Line(SectionBuild& b, GameObject& parent, const std::string& name, Vec3 at, float dirDeg,
               float length, GameObj_Base& falls) {
    // Forgiving: small fingers are not precise.
    GameObject& o = b.DropTarget(parent, name, at, {ETarget::t1, {length + 0.6f, 1.4f}, dirDeg});
    GameObject& glow = b.Object(o, "glow", {0, 0, 0.01f});
    auto& glowR = DrawArt(glow, jungle_art::CutGlow(length), kLineGlow);
    auto& blink = glow.AddComponent<SinAlphaColor>();
    blink.b_Autoplay = true;
    blink.m_render = &glowR;
    blink.m_Color = Color::White();
    blink.m_AlfaRange = {0.6f, 1.0f, 6};
    b.Art(o, "dashes", jungle_art::CutLine(length), {}, kLine);
    auto& line = o.AddComponent<G12_Line>();
    line.m_TimeScale = &SectionBuild::Pop(
        o, engine::AnimationCurve({{0, 0, 0, 5}, {0.6f, 1.18f, 0, 0}, {1, 1, 0, 0}}), 0.3f);
    line.m_Point_0 = &b.Object(o, "m_Point_0", {length / 2, 0, 0}).transform();
    line.m_Point_2 = &b.Object(o, "m_Point_2", {-length / 2, 0, 0}).transform();
    line.m_CompliteObj = &falls;
    o.SetActive(false);
    return line;
}

struct Frond {
    bool left;
    float rot;  // degrees
    int variant;
};

// Sizes of the view: wide enough for any screen shape up to 20:9, and a map
// that also fills the screen when it slides under the zoom.
struct View {
    float hw, hh, mapW;
};

// The sky and sun stay; the map below them moves and scales to change the view.
GameObject& SkyAndMap(SectionBuild& b, GameObject& root, Game_1_2_manager& m, const View& v) {
    b.Art(root, "sky", beach_art::Sky({v.hw * 2, v.hh * 2}), {0, 0, 20}, kSky);
    b.Art(root, "sun", beach_art::Sun(), {SunX(b, -6.2f), 3.6f, 19}, kSun);
    GameObject& map = b.Object(root, "m_Map_tr");
    m.m_Map_tr = &map.transform();
    m.v_Map_start_pos = {0, 0, 0};
    m.v_Map_start_scale = {1, 1, 1};
    m.v_Map_leaf_pos = {0, -4.2f, 0};
    m.v_Map_leaf_scale = {1.2f, 1.2f, 1.2f};
    m.v_Ortho_timer = {1.0f, 1.2f};
    return map;
}

void Backdrop(SectionBuild& b, GameObject& map, const View& v) {
    b.Art(map, "far_sea", beach_art::FarSea({v.mapW, 1.3f}), {0, -0.35f, 18}, kFarSea);
    b.Art(map, "treeline", jungle_art::Treeline({v.mapW - 4, 3.4f}), {5.5f, -0.95f, 17}, kTreeline);
    b.Art(map, "ground", jungle_art::Ground({v.mapW, 4.0f}), {0, -2.6f, 16}, kGround);
    const Vec3 bushes[] = {{-7.6f, -1.2f, 5}, {-0.9f, -1.0f, 5}, {5.6f, -1.1f, 5}, {8.6f, -1.3f, 5}};
    for (int i = 0; i < 4; ++i)
        b.Art(map, "bush_" + std::to_string(i), jungle_art::Bush(i), bushes[i], kBushBack);
}

// A frond hangs in the crown, sways, and falls to the grass when its line is cut.
void FrondWithLine(SectionBuild& b, GameObject& crown, Game_1_2_manager& m, const Frond& f, float height,
                   int leafIndex) {
    const std::string ln = std::to_string(leafIndex);
    GameObject& leafObj =
        b.Art(crown, "m_Leaf_" + ln, jungle_art::Frond(f.left, f.variant), {0, 0.05f, 0}, kFrond);
    leafObj.transform().SetLocalEulerZ(f.rot);
    auto& sway = leafObj.AddComponent<SinRotate>();
    sway.b_Autostart = true;
    sway.zAmpl = 2.5f;
    sway.zSpeed = 0.025f + 0.004f * static_cast<float>(leafIndex);
    auto& leaf = leafObj.AddComponent<G12_Leaf>();
    leaf.m_SinRotate = &sway;
    const float side = f.left ? -1.0f : 1.0f;
    // Down to the grass in front of the trunk, drifting outwards and turning.
    leaf.m_Offset = {side * (1.3f + 0.3f * static_cast<float>(leafIndex % 2)), -(height + 0.15f), -0.2f};
    leaf.f_Fall_Time = 1.1f;
    leaf.v_Fall_Z_Angle = f.left ? Vec2{-35, -10} : Vec2{10, 35};
    leaf.a_Fall_sound = SectionBuild::Sound("leaf_fall");
    // The cut goes across the stem, a little out from the crown.
    const float a = f.rot * kPi / 180;
    const Vec2 dir{side * std::cos(a), side * std::sin(a)};
    const Vec3 at{dir.x * 0.75f, 0.05f + dir.y * 0.75f, -0.3f};
    const float across = std::atan2(dir.y, dir.x) * 180 / kPi + 90;
    m.m_Lines_Leaf.push_back(&Line(b, crown, "m_Lines_Leaf_" + ln, at, across, 1.6f, leaf));
}

// Two tall palms. Their fronds and the bunch hang in the crown and fall when cut.
void Palms(SectionBuild& b, GameObject& map, Game_1_2_manager& m) {
    struct Palm {
        float x, foot, height, lean;
        std::vector<Frond> fronds;
        bool bananas;
    };
    const Palm palms[2] = {
        {-3.3f, -2.5f, 8.0f, 0.45f, {{false, -14, 0}, {true, 12, 1}, {true, -32, 2}}, false},
        {2.6f, -2.9f, 7.7f, -0.5f, {{false, -8, 1}, {true, 16, 0}}, true},
    };
    int leafIndex = 0;
    for (int p = 0; p < 2; ++p) {
        const Palm& ps = palms[p];
        const std::string n = std::to_string(p);
        GameObject& palm = b.Object(map, "palm_" + n, {ps.x, ps.foot, 10});
        b.Art(palm, "trunk", beach_art::PalmTrunk(ps.height, ps.lean), {}, kTrunk);
        GameObject& crown = b.Object(palm, "crown_" + n, {ps.lean, ps.height - 0.1f, -0.1f});
        b.Art(crown, "heart", jungle_art::CrownHeart(), {0, 0, -0.05f}, kCrown);
        for (const Frond& f : ps.fronds) FrondWithLine(b, crown, m, f, ps.height, leafIndex++);
        if (ps.bananas) {
            GameObject& bunch =
                b.Art(crown, "m_Bananas", jungle_art::BananaBunch(), {-0.05f, -0.25f, -0.15f}, kBanana);
            auto& leaf = bunch.AddComponent<G12_Leaf>();
            leaf.m_Offset = {0.4f, -(ps.height - 0.5f + 0.2f), -0.2f};
            leaf.f_Fall_Time = 0.9f;
            leaf.v_Fall_Z_Angle = {-25, 25};
            leaf.a_Fall_sound = SectionBuild::Sound("banana_drop");
            m.m_Bananas = &leaf;
        }
    }
}

// Four bamboo trunks for timber; each top tips over onto the grass when cut.
void Bamboo(SectionBuild& b, GameObject& map, Game_1_2_manager& m) {
    struct BambooStand {
        float x, foot;
        bool fallsLeft;
    };
    const BambooStand bamboo[4] = {
        {-6.1f, -3.2f, true}, {-4.9f, -3.45f, false}, {-0.5f, -3.3f, false}, {3.5f, -3.55f, false}};
    const float stumpH = 0.55f;
    for (int i = 0; i < 4; ++i) {
        const BambooStand& s = bamboo[i];
        const std::string n = std::to_string(i);
        GameObject& stand = b.Object(map, "bamboo_" + n, {s.x, s.foot, 8 - 0.1f * static_cast<float>(i)});
        // On a narrower screen the stands close in, so the outer ones stay in view under the zoom.
        stand.AddComponent<xCorrection>();
        b.Art(stand, "stump", jungle_art::BambooStump(stumpH), {}, kBamboo + i);
        GameObject& topObj =
            b.Art(stand, "m_Timber_" + n, jungle_art::Bamboo(2.6f + 0.2f * static_cast<float>(i % 2)),
                  {0, stumpH, -0.01f}, kBamboo + i);
        auto& top = topObj.AddComponent<G12_Leaf>();
        const float side = s.fallsLeft ? -1.0f : 1.0f;
        top.m_Offset = {side * 0.25f, -0.3f, -0.05f};
        top.f_Fall_Time = 0.9f;
        top.v_Fall_Z_Angle = s.fallsLeft ? Vec2{84, 88} : Vec2{-88, -84};
        top.a_Fall_sound = SectionBuild::Sound("timber_fall");
        m.m_Lines_Timbers.push_back(
            &Line(b, stand, "m_Lines_Timbers_" + n, {0, stumpH, -0.3f}, 180, 1.3f, top));
    }
}

// The monkey watches, and the front bushes frame the clearing.
void MonkeyAndBushes(SectionBuild& b, GameObject& map) {
    GameObject& monkey = b.Object(map, "m_Monkey", {-2.0f, -3.75f, 2});
    b.Art(monkey, "shadow", beach_art::Shadow(), {0, 0.05f, 0.1f}, kMonkey - 1);
    b.Art(monkey, "body", monkey_art::Happy(), {}, kMonkey);
    b.Art(map, "bush_front_0", jungle_art::Bush(1), {-8.2f, -4.3f, 1}, kBushFront);
    b.Art(map, "bush_front_1", jungle_art::Bush(2), {7.9f, -4.35f, 1}, kBushFront);
}

// The near sea with drifting wave crests, as on the beach.
void NearSea(SectionBuild& b, GameObject& map, Game_1_2_manager& m, const View& v) {
    // Its top tucks under the wave band, so no sky shows between them in any view.
    b.Art(map, "front_sea", beach_art::FrontSea({v.mapW, 1.6f}), {0, -4.7f, -1}, kFrontSea);
    GameObject& seaRoot = b.Object(map, "sea_line", {0, -3.45f, -1.1f});
    GameObject& sea = b.Object(seaRoot, "m_Sea", {0, -1, 0});
    m.m_Sea = &sea.transform();
    m.v_Sea_move_speed = {0.3f, 0, 0};
    const float waveWidth = m.f_wave_delta_x * kWaveSpan;
    for (int i = 0; i < 5; ++i) {
        GameObject& w = b.Art(sea, "m_Waves_" + std::to_string(i),
                              beach_art::WaveStrip(waveWidth, m.f_wave_delta_x / 3), {}, kWaves);
        w.SetActive(false);
        m.m_Waves.push_back(&w.transform());
    }
}

constexpr float kPawY = -1.5f;  // the paw reaches in a little below the middle

// The helper paw reaches in from the right.
G12_Lapa& Paw(SectionBuild& b, GameObject& root, Game_1_2_manager& m) {
    G12_Lapa& paw = BuildPaw(b, root, Color::Hex(0x9C6B3E), Color::Hex(0xE8C39A), kPaw, kPawY, 1.7f);
    m.m_Lapa = &paw;
    return paw;
}

// Dust or chips thrown up while a tool cuts.
engine::ParticleEmitter& CutDust(SectionBuild& b, GameObject& tool) {
    auto& dust = b.Object(tool, "m_Dust_PS", {0, 0, -0.2f}).AddComponent<engine::ParticleEmitter>();
    dust.playOnEnable = false;
    dust.looping = true;
    dust.rateOverTime = 28;
    dust.lifetime = {0.35f, 0.6f};
    dust.startSpeed = {1.0f, 2.2f};
    dust.angle = 90;
    dust.spread = 70;
    dust.startRotation = {0, 360};
    dust.gravity = {0, -6};
    dust.rotationSpeed = {-200, 200};
    dust.colorOverLife = engine::ColorGradient::FadeOut();
    dust.space = engine::SimulationSpace::World;
    dust.sortingLayer = engine::SortingLayer::Default;
    dust.order = kTool + 2;
    return dust;
}

// A tool the paw brings: taken by a circle around its head, carried with its
// cutting point ahead of the finger, and back to the paw in about a second.
G12_Axe& Tool(SectionBuild& b, G12_Axe& tool, G12_Lapa& paw, Game_1_2_manager& m, const char* name,
              engine::Vec2 grab, engine::Vec3 carry) {
    ItemSetup setup;
    setup.target = ETarget::t1;
    setup.radius = 0.85f;
    setup.colliderOffset = grab;
    setup.carryOffset = carry;
    setup.backSpeed = 0.12f;
    setup.kinematic = false;
    SectionBuild::MakeDraggable(tool, setup);
    tool.f_Activated_speed = 1.1f;
    tool.m_Cut_Point = &b.Object(tool.gameObject(), "m_Cut_Point").transform();
    tool.m_Dust_PS = &CutDust(b, tool.gameObject());
    G01Item entry;
    entry._name = name;
    entry._item = &tool;
    entry.f_preDelay = 0.2f;
    entry._moveTimes = {0.7f, G12_Lapa::kStayUntilSent, 0.6f};
    paw.m_items.push_back(entry);
    m.m_Items.push_back(&tool);
    return tool;
}

// The scissors cut the fronds.
void Scissors(SectionBuild& b, GameObject& root, G12_Lapa& paw, Game_1_2_manager& m) {
    GameObject& o = b.Object(root, "m_Scissors", {b.HalfWidth() + 4, kPawY, -3.4f});
    auto& scissors = o.AddComponent<G12_Scissors>();
    b.Art(o, "fixed", tools_art::ScissorsFixed(), {0.55f, 0, 0}, kTool);
    scissors.m_Blade =
        &b.Art(o, "m_Blade", tools_art::ScissorsMoving(), {0.55f, 0, -0.01f}, kTool + 1).transform();
    scissors.m_Angles = {30, 3};
    scissors.f_CutSpeed = 190;
    scissors.m_Offset = {-1.15f, 0.05f, -0.4f};
    scissors.i_Need_Jobs_Counter = static_cast<int>(m.m_Lines_Leaf.size());
    scissors.a_Cutting_Sound = SectionBuild::Sound("snips");
    Tool(b, scissors, paw, m, "scissors", {0.4f, 0}, {-1.0f, -0.15f, 0});
    scissors.m_Dust_PS->sprite = &engine::Art::Emoji("🍃", 0.22f);
}

// The axe chops the bamboo. Its grip sits up and right of the edge, so the head swings down onto the line.
void Axe(SectionBuild& b, GameObject& root, G12_Lapa& paw, Game_1_2_manager& m) {
    GameObject& o = b.Object(root, "m_Axe", {b.HalfWidth() + 4, kPawY, -3.4f});
    auto& axe = o.AddComponent<G12_Axe>();
    GameObject& blade = b.Object(o, "m_Blade", {0.43f, 1.29f, 0});
    b.Art(blade, "picture", tools_art::Axe(), {}, kTool);
    axe.m_Blade = &blade.transform();
    axe.m_Offset = {-0.43f, -1.29f, -0.4f};
    axe.i_Need_Jobs_Counter = static_cast<int>(m.m_Lines_Leaf.size() + m.m_Lines_Timbers.size());
    axe.a_Cutting_Sound = SectionBuild::Sound("axe_chops");
    Tool(b, axe, paw, m, "axe", {0.2f, 0.65f}, {-0.3f, -0.9f, 0});
    axe.m_Dust_PS->sprite =
        &engine::Art::Circle("jungle:wood_chip", 0.14f, engine::Paint::Solid(Color::Hex(0xE8D28A)));
}

// The help hand drags from the tool to the first line; the manager moves both
// points onto them before it shows.
void HelpHand(SectionBuild& b, GameObject& root, Game_1_2_manager& m) {
    const size_t i = b.HelpFinger(m, root, EFinger::Slide, {{0, 0, -5}, {0, 0, -5}}, {0.4f, 1.1f, 0.5f});
    m.m_Help_From = m.m_Help_Fingers[i]._points[0];
    m.m_Help_Target = m.m_Help_Fingers[i]._points[1];
}

}  // namespace

engine::GameObject& BuildSection_Game_1_2(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_1_2");
    auto& m =
        b.AddManager<Game_1_2_manager>(root, &Scene_Manager::m_Game_1_2, &Scene_Manager::m_Game_1_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    const float hw = b.HalfWidth() * 1.25f;
    const View view{hw, b.HalfHeight(), hw * 2 + 6};

    GameObject& map = SkyAndMap(b, root, m, view);
    Backdrop(b, map, view);
    Palms(b, map, m);
    Bamboo(b, map, m);
    MonkeyAndBushes(b, map);
    NearSea(b, map, m, view);
    G12_Lapa& paw = Paw(b, root, m);
    Scissors(b, root, paw, m);
    Axe(b, root, paw, m);
    HelpHand(b, root, m);
    return root;
}
