// The barn wall of screen 5-2-1 on the meadow: the broken brick wall under
// its roof, the four brick panels of its hole on the side panel, and at the
// right the trowel with its bucket of plaster, then the roller with its
// bucket of paint, each coming in from beyond the right edge.
#include <cmath>
#include <limits>
#include <string>

#include "content/art/barn_wall.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/assembly_site.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_2_1_manager.h"
#include "houses/house5/game_5_2_1_tools.h"
#include "houses/house5/house5_scenery.h"
#include "input/g_helper.h"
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
    kCow = -8,
    kRoof = -4,
    kWall = 0,
    kPlaster = 2,
    kPaint = 3,
    kPanelPiece = 6,
    kBucket = 30,
    kToolBase = 40,  // the tools' own orders count from here
};

constexpr Vec2 kWallSize{7.0f, 4.2f};
constexpr Rect kHole{2.0f, 0.95f, 3.0f, 2.1f};
constexpr float kCells = 20;  // the tools' i_cell_step
const Color kPaintColor = Color::Hex(0xF5C33B);

struct Site {
    SectionBuild& b;
    GameObject& root;
    Game_5_2_1_manager& m;
    Vec3 wallAt;
};

void Wall(Site& s) {
    // The roof over the wall, and the wall itself, broken and whole.
    const float top = s.wallAt.y + kWallSize.y * 0.5f;
    DrawArt(s.b.Object(s.root, "roof", {s.wallAt.x, top - 0.1f, 0.2f}),
            engine::Art::Polygon("barn:roof",
                                 {{-kWallSize.x * 0.5f - 0.5f, 0}, {kWallSize.x * 0.5f + 0.5f, 0},
                                  {kWallSize.x * 0.5f - 0.4f, 1.3f}, {-kWallSize.x * 0.5f + 0.4f, 1.3f}},
                                 engine::Paint::VerticalGradient(Color::Hex(0x8A4A35), Color::Hex(0x5E3022))
                                     .WithOutline(Color::Hex(0x3E2016), 0.06f)),
            kRoof);
    GameObject& old = s.b.Object(s.root, "m_Wall_old", s.wallAt);
    DrawArt(old, barn_wall_art::Wall(kWallSize, kHole), kWall);
    s.m.m_Wall_old = &old;
    GameObject& whole = s.b.Object(s.root, "m_Wall_new", s.wallAt);
    DrawArt(whole, barn_wall_art::Wall(kWallSize, {}), kWall);
    // The area the tools work: found by the tools' own wall check, not by drops.
    whole.layer = engine::Layers::NameToLayer("Target2");
    // The tools mark the cells of a grid laid a little inside this box, each
    // at its cell's lower-left corner; the box is grown and shifted by half a
    // cell so the marks cover the wall from edge to edge.
    auto& area = whole.AddComponent<engine::BoxCollider2D>();
    area.isTrigger = true;
    area.size = {kWallSize.x * 1.05f, kWallSize.y * 1.05f};
    area.offset = {kWallSize.x / (2 * kCells), kWallSize.y / (2 * kCells)};
    whole.SetActive(false);
    s.m.m_Wall_new = &whole;
}

void Panels(Site& s) {
    AssemblySiteBuilder site(s.b, s.root, s.m);
    site.placeSound = SectionBuild::Sound("hammer");
    GameObject& outlines = s.b.Object(s.root, "m_Puzzle_Outlines");
    s.m.m_Puzzle_Outlines = &outlines;
    const ETarget kinds[4] = {ETarget::t1, ETarget::t2, ETarget::t3, ETarget::t4};
    const Vec2 cell{kHole.width / 2, kHole.height / 2};
    for (int i = 0; i < 4; ++i) {
        const Rect part{kHole.x + cell.x * static_cast<float>(i % 2), kHole.y + cell.y * static_cast<float>(i / 2),
                        cell.x, cell.y};
        const Vec3 at{s.wallAt.x - kWallSize.x * 0.5f + part.x + part.width * 0.5f,
                      s.wallAt.y - kWallSize.y * 0.5f + part.y + part.height * 0.5f, 0};
        auto& piece = site.Part("m_Items_Puzzles_" + std::to_string(i), barn_wall_art::Panel(part, 1),
                                barn_wall_art::Panel(part, 0.62f), kPanelPiece, {cell}, {at, 0}, kinds[i], outlines);
        piece.b_SetHelpRotation = false;
        s.m.m_Items_Puzzles.push_back(&piece);
        if (!piece.m_Help_Obj.empty()) s.m.m_Puzzle_Helpers.push_back(piece.m_Help_Obj.front());
    }
}

// What the two tools share: the path points by their bucket, the marks
// emitter, the collider, and coming in from beyond the right edge.
struct ToolLook {
    const char* name;
    const engine::Sprite& picture;
    const engine::Sprite& load;
    Color loadColor;
    const engine::Sprite& bucket;
    const engine::Sprite& blob;
    Color blobColor;
    int blobOrder;
    const char* loadSound;
    const char* workLoop;
    int jobs;
};

template <class T>
T& Tool(Site& s, const ToolLook& look, engine::Transform*& loadPoint, engine::SpriteRenderer*& loadRender) {
    SectionBuild& b = s.b;
    const float hw = b.HalfWidth();
    const float restX = -1.9f, restY = -2.55f;
    GameObject& o = b.Object(s.root, look.name, {hw + 2.4f, restY, -2});
    o.layer = engine::Layers::NameToLayer("Item");
    auto& tool = o.AddComponent<T>();
    auto& pic = DrawArt(b.Object(o, "picture"), look.picture, kToolBase + 2);
    tool.m_BrushRender = &pic;
    loadRender = &DrawArt(b.Object(o, "load", {0, 0, -0.01f}), look.load, kToolBase + 3);
    loadRender->color = look.loadColor;
    tool.i_Order_Base = kToolBase;
    tool.m_Brush_point = &b.Object(o, "m_Brush_point", {0, 0.02f, 0}).transform();

    const std::string name = look.name;
    auto& marks = b.Object(*s.m.m_Wall_new, "m_Brush_PS" + name.substr(1), {0, 0, -0.1f})
                      .AddComponent<engine::ParticleEmitter>();
    marks.playOnEnable = false;
    marks.looping = false;
    marks.rateOverTime = 0;
    marks.lifetime = {std::numeric_limits<float>::infinity()};
    marks.startSpeed = {0};
    marks.startSize = {0.95f, 1.15f};
    marks.startRotation = {0, 360};
    marks.startColor = look.blobColor;
    marks.startColorAlt = look.blobColor;
    marks.space = engine::SimulationSpace::World;
    marks.maxParticles = 500;
    marks.sprite = &look.blob;
    marks.order = look.blobOrder;
    tool.m_Brush_PS = &marks;

    auto& col = o.AddComponent<engine::BoxCollider2D>();
    col.isTrigger = true;
    col.size = {1.5f, 1.3f};
    col.offset = {0.05f, 0.55f};
    tool.m_Target_collider = s.m.m_Wall_new->GetComponent<engine::BoxCollider2D>();
    tool.m_WallMask = 1 << engine::Layers::NameToLayer("Target2");
    tool.m_Offset = {2.4f, restX, 0};
    tool.m_ItemOffset = {0, 0.3f, -0.5f};
    tool.b_Follow_to_resp = false;
    tool.f_Activated_speed = 0.12f;
    tool.a_MoveOn = ESound::s_Item_OnScreen;
    tool.f_preDelayMoveOn = 0.1f;
    tool.a_MoveOff = ESound::s_Item_OffScreen;
    tool.a_Take = ESound::s_Item_Taken;
    tool.a_Work_Sound = BankClip(look.loadSound);
    tool.a_Work_Sound_2 = BankClip(look.workLoop);
    tool.i_Need_Jobs_Counter = look.jobs;
    tool.t_TimeMove = 0.15f;

    // The bucket hangs under the tool on the way in and stays by the wall.
    GameObject& bucket = b.Object(o, "m_Bucket", {0, -1.3f, 0.2f});
    DrawArt(bucket, look.bucket, kBucket);
    tool.m_Bucket = &bucket.transform();
    tool.m_Bucket_parent = &b.Object(s.root, "m_Bucket_parent" + name.substr(1)).transform();

    // Its paths: from wherever it is down into the bucket and up to its rest; at the end only to its rest.
    engine::Transform& here = b.Object(o, "m_Path_Start").transform();
    GameObject& stand = b.Object(s.root, name.substr(2) + "_stand", {hw + restX, restY, -2});
    loadPoint = &b.Object(stand, "load_point", {0, -0.55f, 0}).transform();
    engine::Transform& rest = b.Object(stand, "rest_point").transform();
    tool.m_points1 = {&here, loadPoint, &rest};
    tool.m_points2 = {&here, &rest};
    o.SetActive(false);
    s.m.m_Items.push_back(&tool);
    return tool;
}

void Tools(Site& s) {
    engine::Transform* load = nullptr;
    engine::SpriteRenderer* render = nullptr;
    const ToolLook trowel{"m_Kelma", barn_wall_art::Trowel(), barn_wall_art::TrowelLoad(), Color::White(),
                          barn_wall_art::PlasterBucket(), barn_wall_art::PlasterBlob(), Color::White(), kPlaster,
                          "earth_puff", "brush", 5};
    auto& kelma = Tool<G51_Kelma>(s, trowel, load, render);
    kelma.m_Cement_point = load;
    kelma.m_shtukaturka = render;
    s.m.m_Kelma = &kelma;

    const ToolLook roller{"m_Brush", barn_wall_art::RollerFrame(), barn_wall_art::RollerCover(), kPaintColor,
                          barn_wall_art::PaintBucket(kPaintColor), barn_wall_art::PaintBlob(), kPaintColor, kPaint,
                          "splash", "roll", 6};
    auto& brush = Tool<G51_Brush>(s, roller, load, render);
    brush.m_Kraska_point = load;
    brush.m_kraska = render;
    s.m.m_Brush = &brush;
}

void Help(Site& s) {
    s.m.m_Help_From = &s.b.Object(s.root, "help_from", {0, 0, -5}).transform();
    s.m.m_Help_To = &s.b.Object(s.root, "help_to", {0, 0, -5}).transform();
    CFingerPrms drag;
    drag._finger = EFinger::Slide;
    drag._points = {s.m.m_Help_From, s.m.m_Help_To};
    drag._time = {0.4f, 1.2f, 0.5f};
    s.m.m_Help_Fingers.push_back(drag);
    // The rub: from the tool over the wall, to and fro.
    CFingerPrms rub;
    rub._finger = EFinger::Figure;
    rub._points = {s.m.m_Help_From};
    const Vec2 zig[5] = {{-2.2f, 1.0f}, {-0.8f, -0.9f}, {0.6f, 1.0f}, {2.0f, -0.9f}, {2.6f, 0.6f}};
    for (int i = 0; i < 5; ++i) {
        engine::Transform& p =
            s.b.Object(s.root, "help_rub_" + std::to_string(i), s.wallAt + Vec3{zig[i].x, zig[i].y, -5}).transform();
        rub._points.push_back(&p);
        s.m.m_Help_Rub.push_back(&p);
    }
    rub._time = {0.5f, 0.5f, 0.5f};
    s.m.m_Help_Fingers.push_back(rub);
}

}  // namespace

engine::GameObject& BuildSection_Game_5_2_1(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_5_2_1");
    auto& m = b.AddManager<Game_5_2_1_manager>(root, &Scene_Manager::m_Game_5_2_1,
                                               &Scene_Manager::m_Game_5_2_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.m_Panel = b.sm.m_SidePanel;
    BuildMeadow(b, root, {false, false});
    Site s{b, root, m, {-1.7f, -0.35f, 5}};
    Wall(s);
    // The cow watches from the grass in front, happy to see her barn mended.
    G51_Cow& cow = BuildCow(b, root, {-b.HalfWidth() + 0.4f, -4.75f, 1}, kCow, kCow - 1);
    cow.transform().SetLocalScale({0.55f, 0.55f, 1});
    cow.b_StartPossOffScreen = false;
    m.m_all_GameObj.push_back(&cow);
    Panels(s);
    Tools(s);
    Help(s);
    return root;
}
