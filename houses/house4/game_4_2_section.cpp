// The steppe of screen 4-2: the straw rolls are worked in the middle of the
// field, the paw brings the scissors from the right, and the house of straw
// bales goes up on the same spot once the three bales are on the panel.
#include <cmath>
#include <string>

#include "content/art/building_site.h"
#include "content/art/straw.h"
#include "content/art/tools.h"
#include "effects/move_point_to_point.h"
#include "effects/scr_local_rotation.h"
#include "effects/sin_alpha_color.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/assembly_site.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house4/g42_scissors.h"
#include "houses/house4/g42_soloma_val.h"
#include "houses/house4/game_4_2_manager.h"
#include "houses/house4/house4_scene.h"
#include "houses/house4/jerboa.h"
#include "input/g_helper.h"
#include "input/scr_target_marker.h"
#include "pieces/g12_lapa.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

enum Order : int {
    kGhost = 1,
    kWalls = 4,
    kOpening = 6,
    kRoof = 8,
    kRidge = 10,
    kGlow = 18,
    kLeftovers = 20,
    kRoll = 21,
    kBale = 22,
    kCutLine = 24,
    kJerboa = 30,
};

// Where the rolls are worked and the house stands.
constexpr float kSiteX = -1.0f;
constexpr float kGroundY = -3.3f;
// The roll's size when firm, and its size when it rolls in.
constexpr float kRollD = 2.6f;
constexpr float kRollStart = 0.6f;
// The bale cut out of the roll, from the roll's centre.
constexpr Vec2 kBaleSize{1.7f, 1.1f};
constexpr float kBaleCentreY = -0.1f;

// The cutting line's points round the bale, clockwise from its top left,
// each side split so no snip runs long.
std::vector<Vec2> CutPoints() {
    const float x = kBaleSize.x / 2, y = kBaleSize.y / 2;
    const Vec2 corners[5] = {{-x, y}, {x, y}, {x, -y}, {-x, -y}, {-x, y}};
    std::vector<Vec2> pts{corners[0]};
    for (int s = 0; s < 4; ++s) {
        const Vec2 a = corners[s], d = corners[s + 1] - a;
        const int n = std::max(1, static_cast<int>(std::ceil(d.Magnitude() / 0.45f)));
        for (int i = 1; i <= n; ++i) pts.push_back(a + d * (static_cast<float>(i) / static_cast<float>(n)));
    }
    return pts;
}

G42_SolomaVal& Roll(SectionBuild& b, GameObject& root, Game_4_2_manager& m, int index, GameObject& points) {
    const std::string n = std::to_string(index);
    const float rStart = kRollD * kRollStart / 2, rEnd = kRollD / 2;
    const Vec3 ready{kSiteX, kGroundY + rStart, -0.6f - 0.01f * static_cast<float>(index)};
    GameObject& o = b.Object(root, "m_Items_SolomaBalls_" + n, ready);
    o.layer = engine::Layers::NameToLayer("Item");
    auto& col = o.AddComponent<engine::CircleCollider2D>();
    col.radius = rEnd;
    auto& roll = o.AddComponent<G42_SolomaVal>();
    roll.v_ScaleStart = {kRollStart, kRollStart, 1};
    roll.v_ScaleEnd = {1, 1, 1};
    // Growing, the roll keeps its foot on the ground.
    roll.f_Y_Down_Point = kGroundY + rEnd;
    roll.f_Spawn_Outside = rStart;
    roll.m_Offset = {0, 0.2f, 0};  // the hop with which the bale leaves for the panel
    roll.f_follow_ToResp_speed = 0.11f;
    roll.a_ToResp = ESound::s_None;  // the hop plays its own
    roll.a_Work_Sound = BankClip("straw_roll");
    roll.a_Work_Sound_2 = BankClip("straw_roll_back");
    roll.a_Roll_In = BankClip("hay_on");
    roll.f_Icon_Scale = 0.42f;

    // The picture that turns and grows while rubbed.
    GameObject& ball = b.Object(o, "m_Ball_tr");
    DrawArt(ball, straw_art::Roll(kRollD), kRoll);
    roll.m_Ball_tr = &ball.transform();
    roll.m_Work = &ball;
    auto& rot = ball.AddComponent<scr_Rotation_by_Distance>();
    rot.f_Zero_X_pos = kSiteX;
    rot.m_Offset = {0, 0, -57.29578f / ((rStart + rEnd) / 2)};  // rolling, not sliding
    roll.m_Rotator = &rot;

    auto& p1 = b.Object(points, "m_Point1_" + n, ready + Vec3{10, 0, 0}).transform();
    auto& p2 = b.Object(points, "m_Point2_" + n, ready).transform();
    auto& mover = o.AddComponent<MovePointToPoint>();
    mover.m_Point1 = &p1;
    mover.m_Point2 = &p2;
    mover.f_move_time = 1.4f;
    mover.m_script_at_end = &roll;
    roll.m_Mover = &mover;

    // Wisps of straw flying up from under the roll while it is rolled.
    auto& wisps = b.Object(o, "m_Rub_PS", {0, -rStart, -0.1f}).AddComponent<engine::ParticleEmitter>();
    wisps.playOnEnable = false;
    wisps.looping = true;
    wisps.rateOverTime = 36;
    wisps.lifetime = {0.4f, 0.8f};
    wisps.startSpeed = {1.6f, 3.0f};
    wisps.angle = 90;
    wisps.spread = 110;
    wisps.startRotation = {0, 360};
    wisps.rotationSpeed = {-300, 300};
    wisps.gravity = {0, -5};
    wisps.colorOverLife = engine::ColorGradient::FadeOut();
    wisps.space = engine::SimulationSpace::World;
    wisps.order = kCutLine;
    wisps.sprite = &engine::Art::RoundRect("straw:wisp", {0.42f, 0.08f}, 0.04f,
                                           engine::Paint::Solid(Color::Hex(0xFFF1B8)).WithOutline(Color::Hex(0xC9962E), 0.015f));
    roll.m_Rub_PS = &wisps;

    // After the cut: the loose straw that falls away, and the bale that settles on the ground.
    const Rect baleRect{-kBaleSize.x / 2, kBaleCentreY - kBaleSize.y / 2, kBaleSize.x, kBaleSize.y};
    GameObject& left = b.Object(o, "m_Hided_Item", {0, 0, -0.01f});
    roll.m_Hided_item_render = &DrawArt(left, straw_art::Leftovers(kRollD, baleRect), kLeftovers);
    roll.m_Hided_Item = &left;
    left.SetActive(false);
    const float settle = -rEnd + kBaleSize.y / 2;
    GameObject& anchor = b.Object(o, "bale_place", {0, settle, -0.02f});
    GameObject& bale = b.Object(anchor, "m_Cutted_Item", {0, kBaleCentreY - settle, 0});
    DrawArt(bale, straw_art::Bale(kBaleSize), kBale);
    roll.m_Cutted_Item = &bale;
    bale.SetActive(false);
    GameObject& icon = b.Object(o, "m_Icon", {0, 0, -0.03f});
    DrawArt(icon, straw_art::Bale({kBaleSize.x * roll.f_Icon_Scale, kBaleSize.y * roll.f_Icon_Scale}), 2,
            engine::SortingLayer::Front);
    roll.m_Icon = &icon;
    icon.SetActive(false);

    // The cutting line: shown while the scissors are held, the target they are dropped on.
    GameObject& k = b.Object(o, "m_Kontur", {0, kBaleCentreY, -0.05f});
    k.tag = "Target";
    k.layer = engine::Layers::NameToLayer("Target");
    auto& box = k.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {kBaleSize.x + 1.2f, kBaleSize.y + 1.2f};  // small fingers are not precise
    k.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;
    GameObject& dashes = b.Object(k, "dashes");
    auto& dashR = DrawArt(dashes, straw_art::CutLine(kBaleSize), kCutLine);
    auto& blink = dashes.AddComponent<SinAlphaColor>();
    blink.b_Autoplay = true;
    blink.m_render = &dashR;
    blink.m_Color = Color::White();
    blink.m_AlfaRange = {0.5f, 0.5f, 6};
    auto& kontur = k.AddComponent<G42_Kontur>();
    int pi = 0;
    for (Vec2 p : CutPoints())
        kontur.m_points.push_back(
            &b.Object(k, "m_points_" + std::to_string(pi++), {p.x, p.y, 0}).transform());
    auto& helper = k.AddComponent<G_Helper>();
    auto& pop = k.AddComponent<TimeScale>();
    pop.m_curve = engine::AnimationCurve({{0, 0, 0, 5}, {0.6f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    pop.m_TimeScale = 0.3f;
    helper.m_TimeScale = &pop;
    roll.m_Help_Obj.push_back(&helper);
    roll.m_Kontur = &k;
    k.SetActive(false);

    o.SetActive(false);
    m.m_Items_SolomaBalls.push_back(&roll);
    return roll;
}

}  // namespace

engine::GameObject& BuildSection_Game_4_2(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_4_2");
    auto& m = b.AddManager<Game_4_2_manager>(root, &Scene_Manager::m_Game_4_2, &Scene_Manager::m_Game_4_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    m.m_Panel = b.sm.m_SidePanel;
    // Next sits just left of the panel, low on the screen.
    m.v_NextOffset = {1.5f, -2.75f, 0};

    BuildSteppe(b, root);

    GameObject& points = b.Object(root, "m_points");
    for (int i = 0; i < 3; ++i) Roll(b, root, m, i, points);

    // The paw and the scissors it brings, laid on the stubble right of the roll.
    const float pawY = -1.7f;
    G12_Lapa& paw = BuildHouse4Paw(b, root, pawY, 1.7f);
    m.m_Lapa = &paw;
    GameObject& so = b.Object(root, "m_Scissors", {b.HalfWidth() + 4, pawY, -3.4f});
    so.layer = engine::Layers::NameToLayer("Item");
    auto& rig = so.AddComponent<engine::Rigidbody2D>();
    rig.SetGravityScale(0);
    rig.SetFreezeRotation(true);
    auto& scissors = so.AddComponent<G42_Scissors>();
    // The screw sits right of the tips, which are the scissors' own point.
    const float screw = 1.15f;
    DrawArt(b.Object(so, "fixed", {screw, 0, 0}), tools_art::ScissorsFixed(), house4_order::kTool);
    GameObject& blade = b.Object(so, "m_Blade", {screw, 0, -0.01f});
    DrawArt(blade, tools_art::ScissorsMoving(), house4_order::kTool + 1);
    scissors.m_Blade = &blade.transform();
    scissors.m_Angles = {38, 4};
    scissors.f_CutSpeed = 220;
    scissors.m_Cut_Point = &b.Object(so, "m_Cut_Point", {-0.05f, 0, 0}).transform();
    auto& scol = so.AddComponent<engine::CircleCollider2D>();
    scol.isTrigger = true;
    scol.radius = 0.85f;
    scol.offset = {screw * 0.7f, 0};
    scissors.m_Offset = {-1.45f, 0.05f, -0.4f};
    scissors.m_ItemOffset = {-0.6f, 0.45f, 0};
    scissors.e_NeedTarget = ETarget::t1;
    scissors.f_follow_ToResp_speed = 0.12f;
    scissors.a_Take = ESound::s_Item_Taken;
    scissors.a_Work_Sound = BankClip("snips_loop");
    // Chaff flying off the bale as they snip.
    CutDustSetup chaff;
    chaff.rate = 30;
    chaff.lifetime = {0.4f, 0.7f};
    chaff.speed = {0.8f, 2.0f};
    chaff.spread = 80;
    chaff.spin = {-240, 240};
    chaff.gravity = -5;
    chaff.order = house4_order::kTool + 2;
    chaff.bit = &engine::Art::RoundRect("straw:chaff", {0.22f, 0.05f}, 0.025f,
                                        engine::Paint::Solid(Color::Hex(0xF2C94C)));
    scissors.m_Dust_PS = &BuildCutDust(b, so, chaff);
    G01Item entry;
    entry._name = "scissors";
    entry._item = &scissors;
    entry.f_preDelay = 0.2f;
    entry._moveTimes = {0.7f, 0.4f, 0.6f};
    paw.m_items.push_back(entry);
    m.m_Items.push_back(&scissors);
    so.SetActive(false);

    // The house of straw bales, in three parts, and its finishing choices.
    AssemblySiteBuilder site(b, root, m);
    site.placeSound = BankClip("hay_on");
    site.choiceSound = BankClip("swipe");
    site.glowOrder = kGlow;
    site.ghostOrder = kGhost;
    GameObject& ghosts = b.Object(root, "m_Outlines", {0, 0, 0.5f});
    GameObject& group = b.Object(ghosts, "m_Outlines_0");
    group.SetActive(false);
    m.m_Outlines.push_back(&group);
    const Vec2 walls{4.2f, 2.6f}, roof{5.6f, 2.5f}, ridge{1.5f, 1.3f};
    const float wallsY = kGroundY + walls.y / 2;
    const float roofY = kGroundY + walls.y - 0.2f + roof.y / 2;
    const float ridgeY = roofY + roof.y / 2 - 0.2f;
    struct PartLay {
        const char* name;
        const engine::Sprite* work;
        const engine::Sprite* icon;
        int order;
        Vec2 size;
        Vec3 pos;
        ETarget kind;
    };
    const PartLay parts[3] = {
        {"walls", &straw_art::HouseWalls(walls), &straw_art::HouseWalls({1.5f, 0.93f}), kWalls, walls,
         {kSiteX, wallsY, 0}, ETarget::t2},
        {"roof", &straw_art::HouseRoof(roof), &straw_art::HouseRoof({1.6f, 0.72f}), kRoof, roof,
         {kSiteX, roofY, 0}, ETarget::t3},
        {"ridge", &straw_art::HouseRidge(ridge), &straw_art::HouseRidge({0.95f, 0.82f}), kRidge, ridge,
         {kSiteX, ridgeY, 0}, ETarget::t4},
    };
    for (int i = 0; i < 3; ++i) {
        const PartLay& p = parts[i];
        auto& part = site.Part("m_Items_HouseParts_" + std::to_string(i), *p.work, *p.icon, p.order, {p.size},
                               {p.pos, 0}, p.kind, group);
        m.m_Items_HouseParts.push_back(&part);
    }
    const Vec3 windowPos{kSiteX - 1.1f, kGroundY + 1.45f, -0.05f};
    const Vec3 doorPos{kSiteX + 0.85f, kGroundY + 0.05f, -0.05f};
    for (int k = 1; k <= 4; ++k) {
        GameObject& w = b.Object(root, "m_Windows_" + std::to_string(k - 1), windowPos);
        DrawArt(w, straw_art::Window(k, 1.15f), kOpening);
        w.SetActive(false);
        m.m_Windows.push_back(&w);
        GameObject& d = b.Object(root, "m_Doors_" + std::to_string(k - 1), doorPos);
        DrawArt(d, straw_art::Door(k, {1.0f, 1.55f}), kOpening);
        d.SetActive(false);
        m.m_Doors.push_back(&d);
        CButton_Prm prm;
        prm._int = k;
        m.m_Items_Windows.push_back(&site.Choice("m_Items_Windows_" + std::to_string(k - 1),
                                                 straw_art::Window(k, 0.8f), "SetWindow", prm));
        m.m_Items_Doors.push_back(&site.Choice("m_Items_Doors_" + std::to_string(k - 1),
                                               straw_art::Door(k, {0.5f, 0.72f}), "SetDoor", prm));
    }

    // The jerboa hops in to look at its house once it stands, left of it.
    m.m_Jerboa = &BuildJerboa(b, root, {kSiteX - 4.0f, kGroundY - 0.1f, -1.0f}, kJerboa);

    // The hints: rub the roll, bring the scissors to the line, place a part, touch a choice or Next.
    GameObject& help = b.Object(root, "help", {0, 0, -5});
    CFingerPrms rub;
    rub._finger = EFinger::Figure;
    const float rubY = kGroundY + kRollD * kRollStart / 2;
    for (int i = 0; i < 4; ++i)
        rub._points.push_back(
            &b.Object(help, "help_rub_" + std::to_string(i), {kSiteX + (i % 2 ? 0.9f : -0.9f), rubY, 0})
                 .transform());
    m.m_Help_Fingers.push_back(rub);
    CFingerPrms bring;
    bring._finger = EFinger::Slide;
    bring._points = {&b.Object(help, "help_from").transform(), &b.Object(help, "help_to").transform()};
    bring._time = {0.4f, 1.1f, 0.5f};
    m.m_Help_Fingers.push_back(bring);
    CFingerPrms place = bring;
    place._points = {&b.Object(help, "help_part_from").transform(), &b.Object(help, "help_part_to").transform()};
    m.m_Help_Fingers.push_back(place);
    CFingerPrms touch;
    touch._finger = EFinger::Touch;
    touch._points = {&b.Object(help, "help_touch").transform()};
    touch._time = {0.15f, 0.6f, 3};
    m.m_Help_Fingers.push_back(touch);
    return root;
}
