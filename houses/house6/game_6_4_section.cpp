// The bear's garden of screen 6-4: the finished cabin stands at the back of
// the clearing with the window and door the child chose; in front of it a
// dug bed with nine holes in three rows, a heap of earth beside each. The
// seed packet, the spade and the hose come in from the right one after the
// other; at the end the bear walks in from the left and cheers.
#include <string>
#include <vector>

#include "content/art/bear.h"
#include "content/art/bear_garden.h"
#include "content/art/bear_house.h"
#include "content/art/building_site.h"
#include "effects/sin_color_blinker.h"
#include "effects/sprite_obj_animation.h"
#include "effects/time_scale.h"
#include "engine/core/curve.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/common/game_3_1_seeds_manager.h"
#include "houses/house6/bear_cabin.h"
#include "houses/house6/bear_scenery.h"
#include "houses/house6/game_6_4_garden.h"
#include "houses/house6/game_6_4_manager.h"
#include "houses/house6/game_6_4_seed_package.h"
#include "houses/house6/house6_hints.h"
#include "input/g_helper.h"
#include "pieces/g31_rabbit.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace art = bear_garden_art;

using namespace bear_scenery;

// Sorting orders, back to front; each row of the bed draws over the one behind it.
enum Order : int {
    kFence = -80,
    kBed = 12,
    kHole = 14,  // the hole, the seeds at +2, its lip at +4
    kHeap = 20,
    kBear = 29,
    kFlower = 30,
    kGlow = 45,
    kHose = 58,
    kTool = 60,
};

// The bed's three rows and three columns of holes; each heap lies to the right of its hole.
constexpr float kCols[3] = {-2.4f, 0.0f, 2.4f};
constexpr float kRows[3] = {-1.95f, -3.0f, -4.05f};
constexpr Vec2 kHeapFromHole{0.82f, -0.08f};

Vec3 HolePos(int i) {
    return {kCols[i % 3], kRows[i / 3], 0};
}

void Scenery(SectionBuild& b, GameObject& root, Game_6_4_manager& m) {
    const float hw = b.HalfWidth() * 1.25f;
    b.Art(root, "sky", bear_house_art::ForestSky({hw * 2, 10}), {0, 0, 20}, kSky);
    b.Art(root, "far_forest", bear_house_art::FarForest({hw * 2, 3.6f}), {0, -0.2f, 19}, kFarForest);
    b.Art(root, "pines", bear_house_art::PineRow({hw * 2, 3.6f}), {0, -1.0f, 18.5f}, kPines);
    b.Art(root, "meadow", bear_house_art::Meadow({hw * 2, 4.1f}), {0, -0.9f, 18}, kMeadow);
    b.Art(root, "fence", art::Fence({hw * 2, 0.7f}), {0, -1.15f, 17.5f}, kFence);
    // The cabin the child built, smaller at the back of the clearing.
    GameObject& cabin = b.Object(root, "m_Cabin", {-3.7f, 0.75f, 10});
    cabin.transform().SetLocalScale({0.5f, 0.5f, 1});
    bear_cabin::BuildFinishedCabin(b, cabin, m.m_Cabin_Windows, m.m_Cabin_Doors);
    b.Art(root, "m_Bed", art::Bed({8.0f, 3.55f}), {0, -3.0f, 5}, kBed);
}

// The earth holes the packet sows, the pool of falling seeds and the packet.
void Sowing(SectionBuild& b, GameObject& root, GameObject& bed, Game_6_4_manager& m) {
    SeedDispenserSetup d;
    d.count = 27;
    d.seed = &art::Seed();
    d.order = kHole + 2;
    d.fallTime = 0.6f;
    Game_3_1_seeds_manager& pool = BuildSeedDispenser(b, root, d);
    m.m_all_GameObj.push_back(&pool);
    for (int i = 0; i < 9; ++i) {
        EarthHoleSetup h;
        h.pos = HolePos(i) + Vec3{0, 0, -0.1f * static_cast<float>(i / 3)};
        h.kind = ETarget::t1;
        h.order = kHole;
        h.size = {1.0f, 0.42f};
        h.radius = 0.5f;  // the rows are close: a drop near one hole must not reach the next
        // Right of the hole: tipped over to the left, its open top comes above the hole.
        h.packageOffset = {1.05f, 0.05f};
        G31_EarthHole& hole = BuildEarthHole(b, bed, "m_Holes_" + std::to_string(i), h);
        // Sown here, the hole stays open: the spade's earth covers it.
        hole.m_Sown = nullptr;
        m.m_Holes.push_back(&hole);
        m.m_all_GameObj.push_back(&hole);
    }
    ItemSetup setup;
    setup.target = ETarget::t1;
    setup.box = {1.4f, 1.7f};  // a finger beside the packet still takes it
    setup.colliderOffset = {0, 0.65f};
    setup.carryOffset = {0, 0.25f, 0};
    setup.backSpeed = 0.12f;
    setup.take = ESound::s_Item_Taken;
    auto& packet =
        b.DraggableItem<G64_Seed_Package>(root, "m_Seed_Package", {b.HalfWidth() + 2.5f, -1.5f, -3}, setup);
    packet.m_Seed_manager = &pool;
    packet.m_Offset = {2.5f, -2.0f, 0};
    packet.i_Need_Jobs_Counter = Game_6_4_manager::kSown;
    packet.f_Activated_speed = 0.15f;
    packet.a_Work_Sound = SectionBuild::Sound("swipe");
    packet.a_Work_Sound_2 = SectionBuild::Sound("seeds");
    // It tips about the foot of its picture; the seeds leave from its open top.
    GameObject& pivot = b.Object(packet.gameObject(), "m_Pivot_tr");
    packet.m_Pivot_tr = &pivot.transform();
    b.Art(pivot, "picture", art::SeedPacket({0.95f, 1.3f}), {}, kTool);
    packet.m_Seeds_Point = &b.Object(pivot, "m_Seeds_Point", {0, 1.25f, 0}).transform();
    m.m_Seed_Package = &packet;
    m.m_Items.push_back(&packet);
    m.m_all_GameObj.push_back(&packet);
}

// A heap of earth beside each hole; the spade throws it onto the hole.
void Covering(SectionBuild& b, GameObject& root, GameObject& bed, Game_6_4_manager& m) {
    ItemSetup setup;
    setup.target = ETarget::t2;
    setup.box = {1.1f, 1.5f};
    setup.colliderOffset = {0.1f, 0.9f};
    setup.carryOffset = {-0.3f, 0.35f, 0};
    setup.backSpeed = 0.12f;
    setup.take = ESound::s_Item_Taken;
    auto& spade = b.DraggableItem<G64_Shovel>(root, "m_Shovel", {b.HalfWidth() + 2.5f, -3.0f, -3}, setup);
    spade.m_Offset = {2.5f, -1.8f, 0};
    spade.i_Need_Jobs_Counter = Game_6_4_manager::kCovered;
    spade.f_Activated_speed = 0.15f;
    spade.a_Work_Sound = SectionBuild::Sound("dig");
    spade.m_Dig_Point = &b.Object(spade.gameObject(), "m_Dig_Point").transform();
    // The blade turns about its tip to throw the earth.
    GameObject& blade = b.Object(spade.gameObject(), "m_Pivot_tr");
    spade.m_Pivot_tr = &blade.transform();
    b.Art(blade, "picture", art::Spade(), {}, kTool);
    m.m_Shovel = &spade;
    m.m_Items.push_back(&spade);
    m.m_all_GameObj.push_back(&spade);

    const engine::AnimationCurve arc({{0, 0, 0, 3.2f}, {0.5f, 0.85f, 0, 0}, {1, 0, -3.2f, 0}});
    for (int i = 0; i < 9; ++i) {
        const Vec3 hole = HolePos(i);
        const int row = i / 3;
        GameObject& o = b.DropTarget(bed, "m_Pits_" + std::to_string(i), hole + Vec3{0.4f, 0.05f, -0.5f},
                                     {ETarget::t2, {2.0f, 1.0f}});
        auto& pit = o.AddComponent<G64_Pit>();
        pit.m_Collider = o.GetComponent<engine::Collider2D>();
        GameObject& heap = b.Art(o, "m_Dirt", art::EarthHeap(),
                                 {kHeapFromHole.x - 0.4f, kHeapFromHole.y - 0.2f, -0.1f}, kHeap + row);
        pit.m_Dirt = &heap.transform();
        pit.m_Dirt_On_point = &b.Object(o, "m_Dirt_On_point", {-0.4f, -0.25f, -0.1f}).transform();
        // The spade comes down beside the heap, then digs into it.
        pit.m_Point_0 = &b.Object(o, "m_Point_0", {1.1f, 0.55f, 0}).transform();
        pit.m_Point_2 = &b.Object(o, "m_Point_2", {0.55f, -0.05f, 0}).transform();
        pit.m_Y_curve = arc;
        // Its hint: the pit glows while the spade is carried.
        G_Helper& helper = BuildToolHint(b, o, {2.0f, 0.9f}, true, kGlow);
        pit.m_Helper = &helper;
        spade.m_Help_Obj.push_back(&helper);
        m.m_Pits.push_back(&pit);
        m.m_all_GameObj.push_back(&pit);
    }
}

// The flowers on the covered holes, and the hose on its reel.
void Watering(SectionBuild& b, GameObject& root, GameObject& bed, Game_6_4_manager& m) {
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3;
        GameObject& o = b.DropTarget(bed, "m_Flowers_" + std::to_string(i),
                                     HolePos(i) + Vec3{0, -0.2f, -0.6f}, {ETarget::t3, {1.3f, 1.5f}});
        // The box stands on the hole, around the grown flower.
        if (auto* box = o.GetComponent<engine::BoxCollider2D>()) box->offset = {0, 0.6f};
        auto& flower = o.AddComponent<G64_Flower>();
        flower.m_Collider = o.GetComponent<engine::Collider2D>();
        flower.m_Offset = {0, 1.1f, 0};
        const int kind = (i * 4 + row) % 6;
        for (int stage = 0; stage < 3; ++stage) {
            engine::SpriteRenderer& r =
                b.ArtRenderer(o, "m_Flowers_" + std::to_string(stage), art::Flower(kind, stage),
                              {0, 0, -0.01f * static_cast<float>(stage)}, kFlower + row);
            r.gameObject().transform().SetLocalScale({0.85f, 0.85f, 1});
            flower.m_Flowers.push_back(&r);
        }
        o.SetActive(false);
        m.m_Flowers.push_back(&flower);
        m.m_all_GameObj.push_back(&flower);
    }

    // The reel stands at the right edge; the hose runs from it to the nozzle the child holds.
    GameObject& reel = b.Art(root, "m_Reel", art::HoseReel(), {b.HalfWidth() - 1.0f, -4.85f, 2}, kHose - 2);
    reel.SetActive(false);
    m.m_Reel = &reel;
    ItemSetup setup;
    setup.target = ETarget::t3;
    setup.radius = 0.7f;
    setup.colliderOffset = {0, 0.55f};
    setup.carryOffset = {0, 0.4f, 0};
    setup.backSpeed = 0.12f;
    setup.take = ESound::s_Item_Taken;
    auto& hose = b.DraggableItem<G64_Shlang>(root, "m_Shlang", {b.HalfWidth() + 2.5f, -1.6f, -3}, setup);
    hose.m_Offset = {2.5f, -2.2f, 0};
    hose.i_Need_Jobs_Counter = Game_6_4_manager::kWatered;
    hose.f_Activated_speed = 0.15f;
    hose.a_Work_Sound = SectionBuild::Sound("water");
    b.Art(hose.gameObject(), "picture", art::Nozzle(), {}, kTool);
    // The water lands this far below the nozzle: that is where a flower is looked for.
    hose.m_Water_Point = &b.Object(hose.gameObject(), "m_Water_Point", {0, -1.15f, 0}).transform();
    GameObject& stream = b.Object(hose.gameObject(), "m_Stream", {0, 0.02f, 0.01f});
    auto& anim = stream.AddComponent<SpriteObjAnimation>();
    C_Animation flow;
    flow.m_Loop = true;
    flow.m_FPS = 14;
    for (int f = 0; f < 3; ++f) {
        GameObject& frame = b.Art(stream, "frame_" + std::to_string(f), art::WaterStream(f), {}, kTool - 1);
        flow.m_Frames.push_back(&frame);
    }
    b.Art(stream, "splash", art::Splash(), {0, -1.15f, 0}, kTool - 1);
    anim.m_animations.push_back(flow);
    stream.SetActive(false);
    hose.m_Animator = &anim;
    GameObject& line = b.Art(root, "m_Hose_Line", art::HoseSegment(), {0, 0, -2.9f}, kHose);
    auto& stretch = line.AddComponent<G64_HoseLine>();
    stretch.m_From = &b.Object(reel, "hose_out", {0, 0.85f, 0}).transform();
    stretch.m_To = &b.Object(hose.gameObject(), "hose_in", {0, 1.05f, 0}).transform();
    line.SetActive(false);
    m.m_Hose_Line = &line;
    m.m_Shlang = &hose;
    m.m_Items.push_back(&hose);
    m.m_all_GameObj.push_back(&hose);
}

void Bear(SectionBuild& b, GameObject& root, Game_6_4_manager& m) {
    AnimalLook look;
    look.name = "bear";
    look.stand = &bear_art::Idle();
    look.walk = {&bear_art::Walk(0), &bear_art::Walk(1)};
    look.idleHappy = &bear_art::Happy();
    look.idleSad = &bear_art::Sad();
    look.cheer = {&bear_art::Cheer(), &bear_art::Happy()};
    look.steps = SectionBuild::Sound("steps");
    look.height = bear_art::kHeight;
    AnimalPlacement at;
    at.stand = {-1.4f, -1.0f, 1};
    at.walkTime = 1.5f;
    at.order = kBear;
    at.scale = 0.8f;
    G31_Rabbit& bear = BuildAnimalCharacter(b, root, "m_Bear", look, at);
    // The whole bear waits beyond the edge, not half of it.
    bear.f_EntryOutside = bear_art::kWidth * at.scale * 0.6f;
    m.m_Bear = &bear;
    m.a_Cheer = SectionBuild::Sound("happy");
    m.m_all_GameObj.push_back(&bear);
}

}  // namespace

engine::GameObject& BuildSection_Game_6_4(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_6_4");
    auto& m =
        b.AddManager<Game_6_4_manager>(root, &Scene_Manager::m_Game_6_4, &Scene_Manager::m_Game_6_4_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    // Long enough for the balloons to cross the screen and be popped before the house choice.
    m.time_finish = 3.5f;
    Scenery(b, root, m);
    GameObject& bed = b.Object(root, "m_Garden", {0, 0, 4});
    Sowing(b, root, bed, m);
    Covering(b, root, bed, m);
    Watering(b, root, bed, m);
    Bear(b, root, m);
    // Help hands, each from the tool to the first place still to do: the packet, the hose, the spade.
    // The hose is held over its flower, so its hand slides there and stays down a moment before it lifts.
    for (int i = 0; i < 3; ++i)
        b.HelpFinger(m, root, i == 1 ? EFinger::Figure : EFinger::Slide, {{0, 0, -5}, {0, 0, -5}, {0, 0, -5}},
                     {0.4f, 1.1f, 0.6f});
    m.m_Help_From = m.m_Help_Fingers[0]._points[0];
    m.m_Help_To = m.m_Help_Fingers[0]._points[1];
    m.m_Help_Stay = m.m_Help_Fingers[0]._points[2];
    for (CFingerPrms& f : m.m_Help_Fingers) f._points = {m.m_Help_From, m.m_Help_To};
    m.m_Help_Fingers[1]._points.push_back(m.m_Help_Stay);
    return root;
}
