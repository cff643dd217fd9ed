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
#include "houses/house1/game_1_2_leaf.h"
#include "houses/house1/game_1_2_line.h"
#include "houses/house1/game_1_2_manager.h"
#include "houses/house1/game_1_2_tools.h"
#include "input/scr_target_marker.h"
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
    GameObject& o = b.Object(parent, name, at);
    o.transform().SetLocalEulerZ(dirDeg);
    o.tag = "Target";
    o.layer = engine::Layers::NameToLayer("Target");
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {length + 0.6f, 1.4f};  // forgiving: small fingers are not precise
    o.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;
    GameObject& glow = b.Object(o, "glow", {0, 0, 0.01f});
    auto& glowR = DrawArt(glow, jungle_art::CutGlow(length), kLineGlow);
    auto& blink = glow.AddComponent<SinAlphaColor>();
    blink.b_Autoplay = true;
    blink.m_render = &glowR;
    blink.m_Color = Color::White();
    blink.m_AlfaRange = {0.35f, 0.65f, 6};
    DrawArt(b.Object(o, "dashes"), jungle_art::CutLine(length), kLine);
    auto& line = o.AddComponent<G12_Line>();
    auto& pop = o.AddComponent<TimeScale>();
    pop.m_curve = engine::AnimationCurve({{0, 0, 0, 5}, {0.6f, 1.18f, 0, 0}, {1, 1, 0, 0}});
    pop.m_TimeScale = 0.3f;
    line.m_TimeScale = &pop;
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

}  // namespace

engine::GameObject& BuildSection_Game_1_2(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_1_2");
    auto& m =
        b.AddManager<Game_1_2_manager>(root, &Scene_Manager::m_Game_1_2, &Scene_Manager::m_Game_1_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    const float hw = b.HalfWidth() * 1.25f;  // wide enough for any screen shape up to 20:9
    const float hh = b.HalfHeight();
    const float mapW = hw * 2 + 6;  // the map also fills the screen when it slides under the zoom

    // The sky stays; everything else lies in the map.
    DrawArt(b.Object(root, "sky", {0, 0, 20}), beach_art::Sky({hw * 2, hh * 2}), kSky);
    DrawArt(b.Object(root, "sun", {-6.2f, 3.6f, 19}), beach_art::Sun(), kSun);
    GameObject& map = b.Object(root, "m_Map_tr");
    m.m_Map_tr = &map.transform();
    m.v_Map_start_pos = {0, 0, 0};
    m.v_Map_start_scale = {1, 1, 1};
    m.v_Map_leaf_pos = {0, -4.2f, 0};
    m.v_Map_leaf_scale = {1.2f, 1.2f, 1.2f};
    m.v_Ortho_timer = {1.0f, 1.2f};

    DrawArt(b.Object(map, "far_sea", {0, -0.35f, 18}), beach_art::FarSea({mapW, 1.3f}), kFarSea);
    DrawArt(b.Object(map, "treeline", {5.5f, -0.95f, 17}), jungle_art::Treeline({mapW - 4, 3.4f}), kTreeline);
    DrawArt(b.Object(map, "ground", {0, -2.6f, 16}), jungle_art::Ground({mapW, 4.0f}), kGround);
    const Vec3 bushes[] = {{-7.6f, -1.2f, 5}, {-0.9f, -1.0f, 5}, {5.6f, -1.1f, 5}, {8.6f, -1.3f, 5}};
    for (int i = 0; i < 4; ++i)
        DrawArt(b.Object(map, "bush_" + std::to_string(i), bushes[i]), jungle_art::Bush(i), kBushBack);

    // Two tall palms. Their fronds and the bunch hang in the crown and fall when cut.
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
        DrawArt(b.Object(palm, "trunk"), beach_art::PalmTrunk(ps.height, ps.lean), kTrunk);
        GameObject& crown = b.Object(palm, "crown_" + n, {ps.lean, ps.height - 0.1f, -0.1f});
        DrawArt(b.Object(crown, "heart", {0, 0, -0.05f}), jungle_art::CrownHeart(), kCrown);
        for (const Frond& f : ps.fronds) {
            const std::string ln = std::to_string(leafIndex);
            GameObject& leafObj = b.Object(crown, "m_Leaf_" + ln, {0, 0.05f, 0});
            leafObj.transform().SetLocalEulerZ(f.rot);
            DrawArt(leafObj, jungle_art::Frond(f.left, f.variant), kFrond);
            auto& sway = leafObj.AddComponent<SinRotate>();
            sway.b_Autostart = true;
            sway.zAmpl = 2.5f;
            sway.zSpeed = 0.025f + 0.004f * static_cast<float>(leafIndex);
            auto& leaf = leafObj.AddComponent<G12_Leaf>();
            leaf.m_SinRotate = &sway;
            const float side = f.left ? -1.0f : 1.0f;
            // Down to the grass in front of the trunk, drifting outwards and turning.
            leaf.m_Offset = {side * (1.3f + 0.3f * static_cast<float>(leafIndex % 2)), -(ps.height + 0.15f),
                             -0.2f};
            leaf.f_Fall_Time = 1.1f;
            leaf.v_Fall_Z_Angle = f.left ? Vec2{-35, -10} : Vec2{10, 35};
            leaf.a_Fall_sound = BankClip("leaf_fall");
            // The cut goes across the stem, a little out from the crown.
            const float a = f.rot * kPi / 180;
            const Vec2 dir{side * std::cos(a), side * std::sin(a)};
            const Vec3 at{dir.x * 0.75f, 0.05f + dir.y * 0.75f, -0.3f};
            const float across = std::atan2(dir.y, dir.x) * 180 / kPi + 90;
            m.m_Lines_Leaf.push_back(&Line(b, crown, "m_Lines_Leaf_" + ln, at, across, 1.6f, leaf));
            ++leafIndex;
        }
        if (ps.bananas) {
            GameObject& bunch = b.Object(crown, "m_Bananas", {-0.05f, -0.25f, -0.15f});
            DrawArt(bunch, jungle_art::BananaBunch(), kBanana);
            auto& leaf = bunch.AddComponent<G12_Leaf>();
            leaf.m_Offset = {0.4f, -(ps.height - 0.5f + 0.2f), -0.2f};
            leaf.f_Fall_Time = 0.9f;
            leaf.v_Fall_Z_Angle = {-25, 25};
            leaf.a_Fall_sound = BankClip("banana_drop");
            m.m_Bananas = &leaf;
        }
    }

    // Four bamboo trunks for timber; each top tips over onto the grass when cut.
    struct BambooStand {
        float x, foot;
        bool fallsLeft;
    };
    const BambooStand bamboo[4] = {
        {-6.4f, -3.2f, true}, {-5.2f, -3.45f, false}, {-0.5f, -3.3f, false}, {3.5f, -3.55f, false}};
    const float stumpH = 0.55f;
    for (int i = 0; i < 4; ++i) {
        const BambooStand& s = bamboo[i];
        const std::string n = std::to_string(i);
        GameObject& stand = b.Object(map, "bamboo_" + n, {s.x, s.foot, 8 - 0.1f * static_cast<float>(i)});
        DrawArt(b.Object(stand, "stump"), jungle_art::BambooStump(stumpH), kBamboo + i);
        GameObject& topObj = b.Object(stand, "m_Timber_" + n, {0, stumpH, -0.01f});
        DrawArt(topObj, jungle_art::Bamboo(2.6f + 0.2f * static_cast<float>(i % 2)), kBamboo + i);
        auto& top = topObj.AddComponent<G12_Leaf>();
        const float side = s.fallsLeft ? -1.0f : 1.0f;
        top.m_Offset = {side * 0.25f, -0.3f, -0.05f};
        top.f_Fall_Time = 0.9f;
        top.v_Fall_Z_Angle = s.fallsLeft ? Vec2{84, 88} : Vec2{-88, -84};
        top.a_Fall_sound = BankClip("timber_fall");
        m.m_Lines_Timbers.push_back(
            &Line(b, stand, "m_Lines_Timbers_" + n, {0, stumpH, -0.3f}, 180, 1.3f, top));
    }

    // The monkey watches, and the front bushes frame the clearing.
    GameObject& monkey = b.Object(map, "m_Monkey", {-2.0f, -3.75f, 2});
    DrawArt(b.Object(monkey, "shadow", {0, 0.05f, 0.1f}), beach_art::Shadow(), kMonkey - 1);
    DrawArt(b.Object(monkey, "body"), monkey_art::Happy(), kMonkey);
    DrawArt(b.Object(map, "bush_front_0", {-8.2f, -4.3f, 1}), jungle_art::Bush(1), kBushFront);
    DrawArt(b.Object(map, "bush_front_1", {7.9f, -4.35f, 1}), jungle_art::Bush(2), kBushFront);

    // The near sea with drifting wave crests, as on the beach.
    DrawArt(b.Object(map, "front_sea", {0, -5.0f, -1}), beach_art::FrontSea({mapW, 1.3f}), kFrontSea);
    GameObject& seaRoot = b.Object(map, "sea_line", {0, -3.45f, -1.1f});
    GameObject& sea = b.Object(seaRoot, "m_Sea", {0, -1, 0});
    m.m_Sea = &sea.transform();
    m.v_Sea_move_speed = {0.3f, 0, 0};
    const float waveWidth = m.f_wave_delta_x * 5;
    for (int i = 0; i < 5; ++i) {
        GameObject& w = b.Object(sea, "m_Waves_" + std::to_string(i));
        DrawArt(w, beach_art::WaveStrip(waveWidth, m.f_wave_delta_x / 3), kWaves);
        w.SetActive(false);
        m.m_Waves.push_back(&w.transform());
    }

    // The helper paw reaches in from the right, a little below the middle.
    const float pawY = -1.5f;
    GameObject& pawObj = b.Object(root, "m_Lapa", {b.HalfWidth() + 4, pawY, -3});
    auto& paw = pawObj.AddComponent<G12_Lapa>();
    m.m_Lapa = &paw;
    const Color fur = Color::Hex(0x9C6B3E), palmSkin = Color::Hex(0xE8C39A);
    auto& pawPic = DrawArt(b.Object(pawObj, "picture"), paw_art::Paw(7.5f, fur, palmSkin), kPaw);
    paw.m_render = &pawPic;
    GameObject& hand = b.Object(pawObj, "m_Hand_Collider");
    hand.tag = "GameController";
    auto& handCol = hand.AddComponent<engine::CircleCollider2D>();
    handCol.isTrigger = true;
    handCol.radius = 0.6f;
    paw.m_Hand_Collider = &handCol;
    paw.moveXoffset = 2.6f;  // hidden: the hand and what it holds are past the edge
    paw.b_CustomXto = true;
    paw.moveXto = b.HalfWidth() - 1.7f;

    // The two tools: scissors for the fronds, the axe for the bamboo.
    const int itemLayer = engine::Layers::NameToLayer("Item");
    auto addTool = [&](G12_Axe& tool, const char* name, GameObject& o) {
        o.layer = itemLayer;
        auto& rig = o.AddComponent<engine::Rigidbody2D>();
        rig.SetGravityScale(0);
        rig.SetFreezeRotation(true);
        tool.e_NeedTarget = ETarget::t1;
        tool.f_follow_ToResp_speed = 0.12f;  // back to the paw's place in about a second
        tool.m_Cut_Point = &b.Object(o, "m_Cut_Point").transform();
        auto& dust = b.Object(o, "m_Dust_PS", {0, 0, -0.2f}).AddComponent<engine::ParticleEmitter>();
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
        tool.m_Dust_PS = &dust;
        G01Item entry;
        entry._name = name;
        entry._item = &tool;
        entry.f_preDelay = 0.2f;
        entry._moveTimes = {0.7f, G12_Lapa::kStayUntilSent, 0.6f};
        paw.m_items.push_back(entry);
        m.m_Items.push_back(&tool);
        o.SetActive(false);
        return &dust;
    };

    GameObject& scissorsObj = b.Object(root, "m_Scissors", {b.HalfWidth() + 4, pawY, -3.4f});
    auto& scissors = scissorsObj.AddComponent<G12_Scissors>();
    DrawArt(b.Object(scissorsObj, "fixed", {0.55f, 0, 0}), tools_art::ScissorsFixed(), kTool);
    GameObject& blade = b.Object(scissorsObj, "m_Blade", {0.55f, 0, -0.01f});
    DrawArt(blade, tools_art::ScissorsMoving(), kTool + 1);
    scissors.m_Blade = &blade.transform();
    scissors.m_Angles = {30, 3};
    scissors.f_CutSpeed = 190;
    auto& scissorsCol = scissorsObj.AddComponent<engine::CircleCollider2D>();
    scissorsCol.isTrigger = true;
    scissorsCol.radius = 0.85f;
    scissorsCol.offset = {0.4f, 0};
    scissors.m_Offset = {-1.15f, 0.05f, -0.4f};
    scissors.m_ItemOffset = {-1.0f, -0.15f, 0};
    scissors.i_Need_Jobs_Counter = static_cast<int>(m.m_Lines_Leaf.size());
    scissors.f_Activated_speed = 1.1f;
    scissors.a_Cutting_Sound = BankClip("snips");
    auto* scissorsDust = addTool(scissors, "scissors", scissorsObj);
    scissorsDust->sprite = &engine::Art::Emoji("🍃", 0.22f);

    GameObject& axeObj = b.Object(root, "m_Axe", {b.HalfWidth() + 4, pawY, -3.4f});
    auto& axe = axeObj.AddComponent<G12_Axe>();
    // The grip sits up and right of the edge, so the head swings down onto the line.
    GameObject& axeBlade = b.Object(axeObj, "m_Blade", {0.43f, 1.29f, 0});
    DrawArt(b.Object(axeBlade, "picture"), tools_art::Axe(), kTool);
    axe.m_Blade = &axeBlade.transform();
    auto& axeCol = axeObj.AddComponent<engine::CircleCollider2D>();
    axeCol.isTrigger = true;
    axeCol.radius = 0.85f;
    axeCol.offset = {0.2f, 0.65f};
    axe.m_Offset = {-0.43f, -1.29f, -0.4f};
    axe.m_ItemOffset = {-0.3f, -0.9f, 0};
    axe.i_Need_Jobs_Counter = static_cast<int>(m.m_Lines_Leaf.size() + m.m_Lines_Timbers.size());
    axe.f_Activated_speed = 1.1f;
    axe.a_Cutting_Sound = BankClip("axe_chops");
    auto* axeDust = addTool(axe, "axe", axeObj);
    axeDust->sprite =
        &engine::Art::Circle("jungle:wood_chip", 0.14f, engine::Paint::Solid(Color::Hex(0xE8D28A)));

    // The help hand drags from the tool to the first line.
    CFingerPrms help;
    help._finger = EFinger::Slide;
    help._points = {&b.Object(root, "help_from", {0, 0, -5}).transform(),
                    &b.Object(root, "help_to", {0, 0, -5}).transform()};
    help._time = {0.4f, 1.1f, 0.5f};
    m.m_Help_From = help._points[0];
    m.m_Help_Target = help._points[1];
    m.m_Help_Fingers.push_back(help);
    return root;
}
