// The bear's building site of screen 6-3: a clearing in a pine forest where
// a log cabin goes up on a stone footing. Each part has a glowing outline
// where it belongs (its drop target, shown while it is carried) and a faint
// outline while its place is empty; the roof and the chimney wait on the
// panel in a soft glow until their turn. The saw cuts the door and the
// window out of the finished wall along dashed lines, and the panel then
// offers windows and doors.
#include <cmath>
#include <string>
#include <vector>

#include "content/art/bear_house.h"
#include "content/art/building_site.h"
#include "content/audio/sound_bank.h"
#include "effects/sin_color_blinker.h"
#include "effects/sin_move.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/assembly_site.h"
#include "houses/common/g52_saw.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house6/bear_cabin.h"
#include "houses/house6/bear_scenery.h"
#include "houses/house6/game_6_3_manager.h"
#include "houses/house6/house6_hints.h"
#include "input/g_helper.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace art = bear_house_art;

using namespace bear_scenery;

// Sorting orders on the site, back to front.
enum Order : int {
    kHive = -80,
    kGhost = 1,
    kFooting = bear_cabin::kFootingOrder,
    kWall = bear_cabin::kWallOrder,
    kOpening = bear_cabin::kOpeningOrder,
    kCutPiece = 7,
    kVariant = bear_cabin::kVariantOrder,
    kRoof = bear_cabin::kRoofOrder,
    kChimney = bear_cabin::kChimneyOrder,
    kSaw = 30,
    kGlow = 18,
};

using bear_cabin::Box;
using bear_cabin::kDoor;
using bear_cabin::kWindow;

}  // namespace

engine::GameObject& BuildSection_Game_6_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_6_3");
    auto& m =
        b.AddManager<Game_6_3_manager>(root, &Scene_Manager::m_Game_6_3, &Scene_Manager::m_Game_6_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    m.m_Panel = b.sm.m_SidePanel;
    // Next sits just left of the panel, low on the screen, clear of the cabin.
    m.v_NextOffset = {1.5f, -2.75f, 0};
    const float hw = b.HalfWidth() * 1.25f;

    // The clearing. The sky's sun lies 0.32 of its width right of its middle:
    // the sky is laid so that the sun, glow and all, stays left of the side
    // panel (the right 2 units) on every screen shape.
    const float skyWidth = b.HalfWidth() * 3.4f;
    const float sunX = b.HalfWidth() - 3.3f;
    DrawArt(b.Object(root, "sky", {sunX - 0.32f * skyWidth, 0, 20}), art::ForestSky({skyWidth, 10}), kSky);
    DrawArt(b.Object(root, "far_forest", {0, -1.6f, 19}), art::FarForest({hw * 2, 3.6f}), kFarForest);
    DrawArt(b.Object(root, "pines", {0, -3.0f, 18.5f}), art::PineRow({hw * 2, 4.6f}), kPines);
    DrawArt(b.Object(root, "meadow", {0, -3.0f, 18}), art::Meadow({hw * 2, 2.1f}), kMeadow);
    DrawArt(b.Object(root, "hive", {-5.8f, -4.5f, 17}), art::Hive(), kHive);

    AssemblySiteBuilder site(b, root, m);
    site.choiceSound = BankClip("swipe");
    site.glowOrder = kGlow;
    site.ghostOrder = kGhost;
    engine::GameObject& ghosts = b.Object(root, "m_Outlines", {0, 0, 0.5f});
    engine::GameObject& outline = b.Object(ghosts, "m_Outlines_0");
    outline.SetActive(false);
    m.m_Outlines.push_back(&outline);

    // The parts: the footing, the two log walls and the gable in any order, then the roof, then the chimney.
    const Box& footing = bear_cabin::kFooting;
    const Box& wallL = bear_cabin::kWallL;
    const Box& wallR = bear_cabin::kWallR;
    const Box& gable = bear_cabin::kGable;
    const Box& roof = bear_cabin::kRoof;
    const Box chimney = bear_cabin::Chimney();
    const float slope = bear_cabin::RoofSlope();

    struct PartLay {
        const char* name;
        const engine::Sprite& work;
        const engine::Sprite& icon;
        int order;
        Box box;
        ETarget kind;
        const char* sound;
    };
    const PartLay parts[6] = {
        {"m_Items_HouseParts_0", art::Footing(footing.Size()), art::Footing({1.55f, 0.4f}), kFooting, footing,
         ETarget::t1, "earth_puff"},
        {"m_Items_HouseParts_1", art::LogWall(wallL.Size(), wallL.Origin(), -1),
         art::LogWall({0.75f, 0.9f}, {0, 0}, -1), kWall, wallL, ETarget::t2, "hammer"},
        {"m_Items_HouseParts_2", art::LogWall(wallR.Size(), wallR.Origin(), 1),
         art::LogWall({0.75f, 0.9f}, {0, 0}, 1), kWall, wallR, ETarget::t3, "hammer"},
        {"m_Items_HouseParts_3", art::Gable(gable.Size(), gable.Origin()), art::Gable({1.5f, 0.6f}, {0, 0}),
         kWall, gable, ETarget::t4, "hammer"},
        {"m_Rooth", art::Roof(roof.Size(), bear_cabin::kRoofThick), art::Roof({1.55f, 0.72f}, 0.2f), kRoof,
         roof, ETarget::t5, "hay_on"},
        {"m_Dimohod", art::Chimney(chimney.Size(), slope), art::Chimney({0.42f, 0.82f}, slope * 0.5f),
         kChimney, chimney, ETarget::t6, "hammer"},
    };
    for (const PartLay& p : parts) {
        site.placeSound = BankClip(p.sound);
        auto& part =
            site.Part(p.name, p.work, p.icon, p.order, {p.box.Size()}, {p.box.Center(), 0}, p.kind, outline);
        m.m_Items_HouseParts.push_back(&part);
    }
    m.m_Rooth = m.m_Items_HouseParts[4];
    m.m_Dimohod = m.m_Items_HouseParts[5];
    // The glow that waits behind each closing piece on the panel and swells in when it may be taken.
    TimeScale* halos[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* piece = static_cast<G13_HouseItem*>(m.m_Items_HouseParts[static_cast<size_t>(4 + i)]);
        GameObject& halo =
            b.Object(*piece->m_Icon, i == 0 ? "m_RoothScale" : "m_DimohodScale", {0, 0, 0.05f});
        DrawArt(halo, art::PieceHalo({1.9f, 1.1f}), 1, engine::SortingLayer::Front);
        auto& pulse = halo.AddComponent<TimeScale>();
        pulse.m_curve = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.22f, 0, 0}, {1, 1, 0, 0}});
        pulse.m_TimeScale = 0.9f;
        pulse.m_Loop = true;
        pulse.m_From_One = true;
        halo.SetActive(false);
        halos[i] = &pulse;
    }
    m.m_RoothScale = halos[0];
    m.m_DimohodScale = halos[1];

    // What the saw cuts out, shown from its stage on: the marked pieces of the
    // wall over the dark openings they leave. A cut piece drops to the grass.
    GameObject& cuts = b.Object(root, "m_CutSite", {0, 0, -0.1f});
    GameObject& saw = b.Object(root, "m_Saw", {b.HalfWidth() + 2.5f, -1.3f, -3});
    auto& tool = saw.AddComponent<G52_Saw>();
    struct CutLay {
        const char* name;
        Box box;
        bool fromBottom;  // the door is cut up from the floor; the window all round
    };
    const CutLay cutLays[2] = {{"m_WoodPiece_Door", kDoor, true}, {"m_WoodPiece_Window", kWindow, false}};
    for (const CutLay& c : cutLays) {
        DrawArt(b.Object(cuts, std::string(c.name) + "_Opening", c.box.Center()), art::Opening(c.box.Size()),
                kOpening);
        GameObject& o = b.Object(cuts, c.name, c.box.Center(-0.05f));
        DrawArt(o, art::CutPiece(c.box.Size(), c.box.Origin()), kCutPiece);
        o.tag = "Target";
        o.layer = engine::Layers::NameToLayer("Target");
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = c.box.Size();
        col.isTrigger = true;
        o.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;
        auto& piece = o.AddComponent<G52_WoodPiece>();
        piece.m_Collider = &col;
        piece.m_Offset = {0, -4.3f, 0};
        piece.f_FallTime = 0.7f;
        piece.f_FallSpin = c.fromBottom ? -25.0f : 35.0f;
        piece.a_Fall_sound = BankClip("timber_fall");
        // The path, corner to corner in short legs: a leg takes f_cutting_Speed x its length squared.
        const Vec2 lo{-c.box.Size().x * 0.5f, -c.box.Size().y * 0.5f}, hi{-lo.x, -lo.y};
        std::vector<Vec2> corners =
            c.fromBottom
                ? std::vector<Vec2>{{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}}
                : std::vector<Vec2>{{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}, {lo.x, hi.y}};
        int n = 0;
        for (size_t k = 0; k + 1 < corners.size(); ++k) {
            const Vec2 a = corners[k], d = corners[k + 1] - corners[k];
            const int legs = static_cast<int>(std::ceil(d.Magnitude() / 0.4f));
            for (int j = k == 0 ? 0 : 1; j <= legs; ++j) {
                const float t = static_cast<float>(j) / static_cast<float>(legs);
                GameObject& p =
                    b.Object(o, "m_points_" + std::to_string(n++), {a.x + d.x * t, a.y + d.y * t, 0});
                piece.m_points.push_back(&p.transform());
            }
        }
        // Its hint: the piece's edge glows while the saw is carried.
        G_Helper& helper = BuildToolHint(b, o, c.box.Size(), false, kGlow);
        piece.m_Helper = &helper;
        tool.m_Help_Obj.push_back(&helper);
        m.m_CutPieces.push_back(&piece);
    }
    cuts.SetActive(false);
    m.m_CutSite = &cuts;

    // The saw comes in from the right once the panel has gone; its origin is its teeth.
    saw.layer = engine::Layers::NameToLayer("Item");
    auto& sawCol = saw.AddComponent<engine::CircleCollider2D>();
    sawCol.isTrigger = true;
    sawCol.radius = 0.8f;
    sawCol.offset = {0.75f, 0.55f};
    auto& rig = saw.AddComponent<engine::Rigidbody2D>();
    rig.SetGravityScale(0);
    rig.SetFreezeRotation(true);
    tool.m_Cut_Point = &b.Object(saw, "m_Cut_Point").transform();
    GameObject& blade = b.Object(saw, "m_Blade", {0, 0, -0.05f});
    blade.transform().SetLocalRotation(engine::Quat::EulerZ(28));
    DrawArt(b.Object(blade, "picture"), art::HandSaw(), kSaw);
    auto& stroke = blade.AddComponent<SinMove_Forward>();
    stroke.yAmpl = 0.22f;
    stroke.ySpeed = 22;
    tool.m_Saw_Mover = &stroke;
    auto& dust = b.Object(saw, "m_Dust_PS", {0, 0, -0.2f}).AddComponent<engine::ParticleEmitter>();
    dust.playOnEnable = false;
    dust.looping = true;
    dust.rateOverTime = 30;
    dust.lifetime = {0.4f, 0.7f};
    dust.startSpeed = {0.8f, 1.8f};
    dust.angle = -90;
    dust.spread = 80;
    dust.gravity = {0, -5};
    dust.colorOverLife = engine::ColorGradient::FadeOut();
    dust.space = engine::SimulationSpace::World;
    dust.sprite = &art::Sawdust();
    tool.m_Dust_PS = &dust;
    tool.e_NeedTarget = ETarget::t1;
    tool.i_Need_Jobs_Counter = Game_6_3_manager::kCutsDone;
    tool.f_cutting_Speed = 1.5f;
    tool.m_Offset = {2.5f, -2.3f, 0};
    tool.m_ItemOffset = {-0.5f, 0.45f, 0};
    tool.m_Item_ScaleOffset = {0.06f, 0.06f, 0};
    tool.f_Activated_speed = 0.12f;
    tool.f_follow_ToResp_speed = 0.12f;
    tool.a_Take = ESound::s_Item_Taken;
    tool.a_Work_Sound = BankClip("saw");
    saw.SetActive(false);
    m.m_Saw = &tool;

    // The variants that fill the openings.
    const Vec2 windowSize = bear_cabin::WindowSize();
    for (int k = 1; k <= 4; ++k) {
        GameObject& w = b.Object(root, "m_Windows_" + std::to_string(k - 1), kWindow.Center(-0.15f));
        DrawArt(w, art::CabinWindow(k, windowSize), kVariant);
        w.SetActive(false);
        m.m_Windows.push_back(&w);
        GameObject& d = b.Object(root, "m_Doors_" + std::to_string(k - 1), kDoor.Center(-0.15f));
        DrawArt(d, art::CabinDoor(k, kDoor.Size()), kVariant);
        d.SetActive(false);
        m.m_Doors.push_back(&d);
        CButton_Prm p;
        p._int = k;
        m.m_Items_Windows.push_back(&site.Choice("m_Items_Windows_" + std::to_string(k - 1),
                                                 art::CabinWindow(k, {0.95f, 0.95f}), "SetWindow", p));
        m.m_Items_Doors.push_back(&site.Choice("m_Items_Doors_" + std::to_string(k - 1),
                                               art::CabinDoor(k, {0.56f, 0.92f}), "SetDoor", p));
    }

    // Help hands: a part dragged to its place, then the saw dragged to the first piece (placed when shown).
    for (int i = 0; i < 2; ++i)
        b.HelpFinger(m, root, EFinger::Slide, {{0, 0, -5}, {0, 0, -5}}, {0.4f, 1.1f, 0.5f});
    m.m_Help_From = m.m_Help_Fingers[0]._points[0];
    m.m_Help_To = m.m_Help_Fingers[0]._points[1];
    m.m_Help_Fingers[1]._points = m.m_Help_Fingers[0]._points;
    return root;
}
