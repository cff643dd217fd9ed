// The bear's apiary of screen 6-1: a meadow at the edge of a pine forest,
// three painted hives on the grass, bees, the smoker resting at the right,
// the extractor that rolls in for the combs and the jar below its tap.
#include <cmath>
#include <string>

#include "content/art/apiary.h"
#include "content/art/bear.h"
#include "content/art/landscape.h"
#include "effects/local_move.h"
#include "effects/sin_color_blinker.h"
#include "effects/sprite_obj_animation.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house6/bear_scenery.h"
#include "houses/house6/game_6_1_bees.h"
#include "houses/house6/game_6_1_honey.h"
#include "houses/house6/game_6_1_manager.h"
#include "input/scr_target_marker.h"
#include "pieces/g31_rabbit.h"
#include "pieces/g_11_progress_bar.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

using namespace bear_scenery;

// Sorting orders of the apiary, back to front.
enum Order : int {
    kFence = -76,
    kFlowersBack = -72,
    // The opening at 2, the comb at 4 and its honey at 5 lie below the hive at 10 and the roof at
    // 18, so a comb in its slot shows only where it rises above the hive's front.
    kOpening = 2,
    kCombInSlot = 4,  // the frame; its honey one above
    kExtractorBack = 3,
    kHive = 10,
    kExtractorFront = 12,
    kSwirl = 13,
    kCrank = 15,
    kCap = 15,
    // Above the tap's cap at 15 but below the jar at 22, so the falling drops pass in front of the
    // tap and vanish behind the jar.
    kHoneyStream = 16,
    kRoof = 18,
    kJar = 22,
    kBear = 24,
    kFlowersFront = 26,
    kArrows = 30,
    kSmoker = 36,
    kSmoke = 38,
    // Out of its slot a comb is drawn over the extractor, the jar and the smoker, so nothing but
    // the bees and the bubble can cover it.
    kCombOut = 42,
    kBees = 50,
    kBubble = 60,
};

constexpr int kBeeLayer = 12;
constexpr int kRingLayer = 13;

// Where the three hives stand and where the extractor works.
constexpr float kHiveX[3] = {-5.0f, -2.55f, 2.9f};
constexpr float kHiveY = -2.35f;
constexpr float kExtractorY = -2.7f;

// Builds a picture animation as a holder with one child object per sprite, in playing order, and
// registers it as the idle animation that starts by itself. The returned reference is what the
// bees and the smoker keep to control it.
SpriteObjAnimation& Frames(SectionBuild& b, GameObject& parent, const char* name,
                           std::initializer_list<const engine::Sprite*> sprites, float fps, int order,
                           bool loop = true) {
    GameObject& holder = b.Object(parent, name);
    auto& anim = holder.AddComponent<SpriteObjAnimation>();
    C_Animation a;
    a.m_animName = EAnim::anim_Idle;
    a.m_FPS = fps;
    a.m_Loop = loop;
    int i = 0;
    for (const engine::Sprite* s : sprites) {
        GameObject& f = b.Object(holder, "frame_" + std::to_string(i++));
        DrawArt(f, *s, order);
        // Every frame starts hidden; left active, all the pictures would be drawn on top of each
        // other until the animation chose one.
        f.SetActive(false);
        a.m_Frames.push_back(&f);
    }
    anim.m_animations.push_back(std::move(a));
    anim.m_autostartAnim = EAnim::anim_Idle;
    return anim;
}

}  // namespace

// Builds the objects of the screen, wires their pointers into the manager and returns the root.
// The parent decides what the zoom does: children of the map grow with the picture, while the
// smoker, extractor, jar, bees and bear hang on the root and keep their size.
engine::GameObject& BuildSection_Game_6_1(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_6_1");
    auto& m = b.AddManager<Game_6_1_manager>(root, &Scene_Manager::m_Game_6_1, &Scene_Manager::m_Game_6_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    const float hw = b.HalfWidth() * 1.3f;  // wide enough for any screen shape up to 21:9
    const float hh = b.HalfHeight();
    const int itemLayer = engine::Layers::NameToLayer("Item");
    const int targetLayer = engine::Layers::NameToLayer("Target");

    // The picture that zooms towards the extractor: its origin is the
    // extractor's window, so the zoom keeps the extractor in place.
    const Vec3 zoomAt{0, kExtractorY + 1.5f, 0};
    GameObject& map = b.Object(root, "m_Map_tr", zoomAt);
    m.m_Map_tr = &map.transform();
    m.v_Map_start_scale = {1, 1, 1};
    m.v_Map_honey_scale = {1.2f, 1.2f, 1.2f};
    // Turns a world position into one local to the map, which holds while the map has scale 1 and
    // the root adds no shift. zoomAt.y is -2.7 + 1.5 = -1.2, so a hive at -2.35 gets the local
    // height -1.15.
    auto at = [&](Vec3 world) { return world - zoomAt; };

    // Sky, sun and clouds, the hills and the forest behind the meadow.
    DrawArt(b.Object(map, "sky", at({0, 0, 20})),
            landscape::Sky({hw * 2.4f, hh * 2.4f}, Color::Hex(0x6EC3F2), Color::Hex(0xD6F0FF)), kSky);
    DrawArt(b.Object(map, "sun", at({6.2f, 3.6f, 19})), landscape::Sun(1.8f), kSun);
    DrawArt(b.Object(map, "cloud_0", at({-4.5f, 3.7f, 19})), landscape::Cloud(2.6f, 0), kClouds);
    DrawArt(b.Object(map, "cloud_1", at({1.5f, 4.1f, 19})), landscape::Cloud(2.0f, 1), kClouds);
    DrawArt(b.Object(map, "hill_0", at({-6, -0.9f, 18})),
            landscape::Hill({12, 2.6f}, Color::Hex(0x9BD16B), Color::Hex(0x6FAE48)), kHills);
    DrawArt(b.Object(map, "hill_1", at({6, -0.9f, 18})),
            landscape::Hill({13, 2.2f}, Color::Hex(0x8CC85E), Color::Hex(0x66A442)), kHills);
    // The trees stand in 14 even steps from edge to edge. The remainder of i * 7 by 3 runs 0, 1, 2
    // and repeats, giving heights of 2.6, 3.1 and 3.6; every fourth tree takes the other shape.
    // Neighbours alternate between two orders, so it is settled which one overlaps the other.
    for (int i = 0; i < 14; ++i) {
        const float x = -hw + 0.3f + static_cast<float>(i) * (hw * 2) / 13.0f;
        const float h = 2.6f + 0.5f * static_cast<float>((i * 7) % 3);
        DrawArt(b.Object(map, "pine_" + std::to_string(i), at({x, -1.05f, 17})),
                landscape::Tree(h, i % 4 == 3 ? 0 : 1), kForest + (i % 2));
    }
    DrawArt(b.Object(map, "ground", at({0, -0.85f, 16})),
            landscape::Ground({hw * 2.4f, hh + 0.5f}, Color::Hex(0x7CC653), Color::Hex(0x4E9A34)), kGround);
    DrawArt(b.Object(map, "fence", at({0, -1.35f, 15})), apiary_art::Fence(hw * 2.2f), kFence);
    const float flowerBack[6] = {-6.6f, -3.8f, -1.3f, 1.4f, 4.5f, 7.2f};
    for (int i = 0; i < 6; ++i)
        DrawArt(b.Object(map, "flower_back_" + std::to_string(i), at({flowerBack[i], -1.75f, 14})),
                apiary_art::Flower(i), kFlowersBack);
    // The front row begins with the next flower variant and alternates between heights of -4.55
    // and -4.43, so it does not mirror the back row.
    const float flowerFront[7] = {-7.8f, -6.3f, -2.3f, -1.6f, 1.9f, 5.6f, 8.3f};
    for (int i = 0; i < 7; ++i)
        DrawArt(b.Object(map, "flower_" + std::to_string(i), at({flowerFront[i], -4.55f + 0.12f * (i % 2), -3})),
                apiary_art::Flower(i + 1), kFlowersFront);

    // The hives, each with its roof on two points and its comb.
    auto& spawner = b.Object(root, "m_Bee_Spawner").AddComponent<Game_6_1_Bee_spawner>();
    m.m_Bee_Spawner = &spawner;
    m.m_all_GameObj.push_back(&spawner);
    // Each round makes a hive and its comb with the same index. They are separate children of the
    // map, so the hive's pulse does not stretch the comb and the comb can travel on its own.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        GameObject& hiveObj = b.Object(map, "m_Hives_" + n, at({kHiveX[i], kHiveY, 0}));
        hiveObj.layer = itemLayer;
        auto& box = hiveObj.AddComponent<engine::BoxCollider2D>();
        box.size = {apiary_art::kHiveSize.x, apiary_art::kHiveSize.y + 0.5f};
        // With h as the hive's height, the box reaches from h/2 + 0.2 - (h + 0.5)/2 = -0.05 up to
        // h + 0.45. That covers the roof too, so a tap there counts.
        box.offset = {0, apiary_art::kHiveSize.y * 0.5f + 0.2f};
        auto& hive = hiveObj.AddComponent<G61_Hive>();
        hive.a_Work_Sound = BankClip("roof_slide");
        hive.f_RoothTime = 0.7f;
        // The scaling sits on this child, so only the pictures and the roof points pulse; the
        // collider and the point where the bees hover stay still.
        GameObject& pulse = b.Object(hiveObj, "pulse");
        auto& ts = pulse.AddComponent<TimeScale>();
        // The curve swells to 1.12, dips to 0.96 and both starts and ends at 1, so the hive is
        // back at its true size afterwards.
        ts.m_curve = engine::AnimationCurve({{0, 1, 0, 0}, {0.35f, 1.12f, 0, 0}, {0.7f, 0.96f, 0, 0}, {1, 1, 0, 0}});
        ts.m_TimeScale = 0.6f;
        hive.m_TimeScale = &ts;
        const float top = apiary_art::kHiveSize.y;
        DrawArt(b.Object(pulse, "opening", {0, top - 0.02f, 0.02f}), apiary_art::HiveOpening(), kOpening);
        auto& bodyR = DrawArt(b.Object(pulse, "body"), apiary_art::Hive(i), kHive);
        GameObject& roof = b.Object(pulse, "m_Rooth", {0, top - 0.06f, -0.05f});
        auto& roofR = DrawArt(roof, apiary_art::HiveRoof(i), kRoof);
        hive.m_Rooth = &roof.transform();
        hive.m_rooth_point_1 = &b.Object(pulse, "m_rooth_point_1", {0, top - 0.06f, -0.05f}).transform();
        // The roof lifts and leans away to the side with more room.
        const float side = i == 1 ? 1.0f : -1.0f;
        GameObject& open = b.Object(pulse, "m_rooth_point_2", {side * 0.55f, top + 0.45f, -0.05f});
        open.transform().SetLocalEulerZ(side * 16);
        hive.m_rooth_point_2 = &open.transform();
        auto& blink = pulse.AddComponent<SinColorBlinkers>();
        blink.m_render = {&bodyR, &roofR};
        blink.m_Color1 = Color::White();
        blink.m_Color2 = Color(1, 0.92f, 0.6f, 1);
        blink.f_ColorSpeed = 240;
        hive.m_Blinker = &blink;
        hive.m_Bee_point = &b.Object(hiveObj, "m_Bee_point", {0.15f, top * 0.55f, 0}).transform();
        spawner.m_Hives.push_back(&hive);
        m.m_all_GameObj.push_back(&hive);

        // The comb stands in its slot, the top bar just above the hive's edge.
        GameObject& combObj = b.Object(map, "m_Sotas_" + n, at({kHiveX[i], kHiveY + top - 0.48f, 0.1f}));
        combObj.layer = itemLayer;
        auto& combBox = combObj.AddComponent<engine::BoxCollider2D>();
        combBox.size = {apiary_art::kCombSize.x + 0.3f, apiary_art::kCombSize.y + 0.4f};
        // The box is 0.4 taller than the comb and moved up by half of that, so the lower edge
        // stays level with the comb's and all the extra height lies on top, where the comb can be
        // seen and grabbed.
        combBox.offset = {0, 0.2f};
        auto& comb = combObj.AddComponent<G61_Sota>();
        // This has to match the e_Target of the marker on the extractor below, which is the place
        // a comb is meant for.
        comb.e_NeedTarget = ETarget::t1;
        comb.m_ItemOffset = {0, 0.55f, 0};
        comb.m_ItemOffset_2 = {0, 0.5f, 0};
        comb.m_Offset = {0, 0.4f, 0};
        comb.f_follow_ToResp_speed = 0.12f;
        comb.a_Work_Sound = BankClip("honey_comb");
        comb.i_order_in_slot = kCombInSlot;
        comb.i_order_out = kCombOut;
        auto& frameR = DrawArt(b.Object(combObj, "frame"), apiary_art::CombFrame(), kCombInSlot);
        GameObject& window = b.Object(combObj, "window", {0, -0.02f, 0});
        // Each comb has a mask group of its own, 61 to 63, so its honey is clipped by its own
        // window and does not show through the window of another comb.
        window.AddComponent<engine::SpriteMask>(apiary_art::CombWindow(), 61 + i);
        GameObject& honey = b.Object(combObj, "m_Honey", {0, -0.02f, -0.01f});
        auto& honeyR = DrawArt(honey, apiary_art::CombHoney(), kCombInSlot + 1);
        honeyR.maskInteraction = engine::MaskMode::VisibleInside;
        honeyR.maskGroup = 61 + i;
        comb.m_Honey = &honey.transform();
        comb.m_Honey_Point_1 = &b.Object(combObj, "m_Honey_Point_1", {0, -0.02f, -0.01f}).transform();
        comb.m_Honey_Point_2 =
            &b.Object(combObj, "m_Honey_Point_2", {0, -0.02f - apiary_art::kHoneySize.y, -0.01f}).transform();
        // Frame first, then honey, in the order in which they are layered here: the honey is drawn
        // one above its frame.
        comb.m_Renders = {&frameR, &honeyR};
        auto& combBlink = combObj.AddComponent<SinColorBlinkers>();
        combBlink.m_render = {&frameR};
        combBlink.m_Color1 = Color::White();
        combBlink.m_Color2 = Color(1, 0.85f, 0.45f, 1);
        combBlink.f_ColorSpeed = 240;
        comb.m_Blinker = &combBlink;
        // The comb stays off during the bees; IBeesComplite switches it on. Its pointers are wired
        // already, so the order of building does not depend on that.
        combObj.SetActive(false);
        m.m_Sotas.push_back(&comb);
        m.m_all_GameObj.push_back(&comb);
    }

    // The bees: enough of each size for every bee of every wave at once, so a
    // wave never comes short while the last one is still flying home.
    m.m_Bee_Waves = {{2, 1, 3}, {2, 2, 7}, {3, 2, 12}};
    GameObject& bees = b.Object(root, "bees");
    for (int i = 0; i < 12; ++i) {
        // The waves add up to 2 + 2 + 3 = 7 small bees and 1 + 2 + 2 = 5 big ones, so indices 0 to
        // 6 are small and 7 to 11 big. Larger waves need more bees here.
        const bool big = i >= 7;
        GameObject& beeObj = b.Object(bees, "m_Bees_" + std::to_string(i), {0, 8, -1});
        beeObj.layer = kBeeLayer;
        beeObj.AddComponent<engine::CircleCollider2D>().radius = big ? 0.6f : 0.5f;
        auto& bee = beeObj.AddComponent<G61_Bee>();
        bee.b_Big = big;
        // A big bee has half as much health again and flies slower, but its collider is a little
        // wider and easier to hit.
        bee.i_Health = big ? 36 : 24;
        bee.f_FlySpeed = big ? 1.6f : 2.0f;
        GameObject& wobble = b.Object(beeObj, "wobble");
        auto& lm = wobble.AddComponent<Local_move>();
        // Direction, height, speed and starting angle all vary with the index, so bees side by
        // side do not sway in step. Bee 5, for example, gets direction 1, height 0.16 + 0.08 =
        // 0.24 and speed 4.6.
        const float s = (i % 2) ? 1.0f : -1.0f;
        lm._Ampl = {0.22f * s, 0.16f + 0.04f * static_cast<float>(i % 3), 0};
        // The swing is applied to the wobble child and leaves the bee's own object, with its
        // collider and flight path, alone.
        lm._Speed = 4.0f + 0.6f * static_cast<float>(i % 4);
        lm._angle = static_cast<float>(i);
        bee.m_LocMover = &lm;
        bee.m_Animator = &Frames(b, wobble, "wings", {&apiary_art::Bee(big, 0), &apiary_art::Bee(big, 1)}, 16, kBees);
        beeObj.SetActive(false);
        spawner.m_Bees.push_back(&bee);
    }

    // The smoker rests at the right; its nozzle is what smokes the bees.
    GameObject& smokerObj = b.Object(root, "m_Smoker", {1, -3.4f, -2});
    smokerObj.layer = itemLayer;
    auto& smokerBox = smokerObj.AddComponent<engine::BoxCollider2D>();
    smokerBox.size = {1.6f, 2.0f};
    auto& smoker = smokerObj.AddComponent<G61_Smoker>();
    smoker.m_Offset = {2.0f, -1.4f, 0};
    smoker.m_ItemOffset = {0.35f, 0.45f, 0};
    smoker.m_Item_ScaleOffset = {0.1f, 0.1f, 0};
    smoker.a_Work_Sound = BankClip("smoke");
    smoker.a_MoveOn = ESound::s_Item_OnScreen;
    smoker.a_MoveOff = ESound::s_Item_OffScreen;
    smoker.a_Take = ESound::s_Item_Taken;
    smoker.f_Activated_speed = 0.12f;
    // Taken from the last wave, so the two cannot drift apart. The waves must be filled in before
    // this line, or the index would reach into an empty vector.
    smoker.i_Need_Jobs_Counter = m.m_Bee_Waves[2].z;
    DrawArt(b.Object(smokerObj, "picture"), apiary_art::Smoker(), kSmoker);
    // The puffs and the particles both hang on the nozzle, so they start from its tip wherever the
    // smoker is dragged.
    GameObject& nozzle = b.Object(smokerObj, "m_Kick_Point", {-0.75f, 0.95f, 0});
    smoker.m_Kick_Point = &nozzle.transform();
    smoker.m_Smoke_Animator = &Frames(b, nozzle, "m_Smoke_Animator",
                                      {&apiary_art::SmokePuff(0), &apiary_art::SmokePuff(1), &apiary_art::SmokePuff(2)},
                                      10, kSmoke);
    auto& smokePS = b.Object(nozzle, "m_Smoke_PS").AddComponent<engine::ParticleEmitter>();
    // Smoke has to be started by code; otherwise it would pour out as soon as the smoker is
    // switched on.
    smokePS.playOnEnable = false;
    smokePS.looping = true;
    smokePS.angle = 120;
    smokePS.spread = 40;
    smokePS.startSpeed = {0.8f, 1.4f};
    smokePS.lifetime = {0.7f, 1.1f};
    smokePS.startSize = {0.5f, 0.9f};
    smokePS.rateOverTime = 14;
    smokePS.colorOverLife = engine::ColorGradient::FadeOut();
    smokePS.sprite = &apiary_art::SmokeParticle();
    // Particles in world space stay where they were released, so the smoke trails behind a moving
    // smoker instead of swinging along with it.
    smokePS.space = engine::SimulationSpace::World;
    smokePS.order = kSmoke;
    smoker.m_Smoke_PS = &smokePS;
    m.m_Smoker = &smoker;
    // The smoker and the extractor go into m_Items and are also started by name in the manager's
    // Init_AtStart, while the hives, combs, jar and bear go into m_all_GameObj.
    m.m_Items.push_back(&smoker);

    // The extractor comes in from the right to the middle; the comb drops
    // into its drum, a ring of arrows round its crank asks for circling.
    GameObject& bucketObj = b.Object(root, "m_HoneyBucket", {1, kExtractorY, -0.5f});
    bucketObj.layer = targetLayer;
    bucketObj.tag = "Target";
    auto& bucketBox = bucketObj.AddComponent<engine::BoxCollider2D>();
    bucketBox.size = {apiary_art::kExtractorSize.x + 0.6f, apiary_art::kExtractorSize.y + 1.6f};
    // The drop area runs from 0.2 below the extractor's foot to 1.4 above its top, so a comb let
    // go over the drum still lands inside it.
    bucketBox.offset = {0, apiary_art::kExtractorSize.y * 0.5f + 0.6f};
    bucketObj.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;
    auto& bucket = bucketObj.AddComponent<G61_HonetBucket>();
    bucket.m_Offset = {2.0f, 0, 0};
    bucket.a_MoveOn = ESound::s_HoneyBucket_OnScreen;
    bucket.f_preDelayMoveOn = 0.1f;
    bucket.f_Activated_speed = 0.1f;
    bucket.a_Work_Sound = BankClip("crank");
    // This replaces the class default of 36 and sets how much circling one comb takes.
    bucket.i_Rotates_needs = 120;
    const float ext = apiary_art::kExtractorSize.y;
    DrawArt(b.Object(bucketObj, "back", {0, 0, 0.2f}), apiary_art::ExtractorBack(), kExtractorBack);
    DrawArt(b.Object(bucketObj, "front"), apiary_art::ExtractorFront(), kExtractorFront);
    // The crank and the ring of arrows are both placed from this point, so the circle the finger
    // draws has the crank at its centre.
    const Vec3 window{0, ext * 0.53f, -0.05f};
    GameObject& handle = b.Object(bucketObj, "m_Handle", window + Vec3{0, 0, -0.05f});
    DrawArt(handle, apiary_art::Crank(), kCrank);
    bucket.m_Handle = &handle.transform();
    // The honey behind the window swirls round with the crank.
    GameObject& swirl = b.Object(handle, "m_HoneyMask", {0, 0, 0.02f});
    DrawArt(swirl, apiary_art::ExtractorSwirl(), kSwirl);
    bucket.m_HoneyMask = &swirl;
    // Point 1 hangs 0.8 above point 2, straight over the drum. Both belong to the extractor and so
    // stay right when it moves; point 2 is also where the drag hint ends.
    bucket.m_Sota_Point_1 = &b.Object(bucketObj, "m_Sota_Point_1", {0, ext + 1.0f, 0}).transform();
    bucket.m_Sota_Point_2 = &b.Object(bucketObj, "m_Sota_Point_2", {0, ext + 0.2f, 0}).transform();
    GameObject& cap = b.Object(bucketObj, "m_Cap", {0, 0.14f, -0.1f});
    bucket.m_Cap = &DrawArt(cap, apiary_art::TapCap(), kCap);
    auto& stream = b.Object(bucketObj, "m_Honey_PS", {0, 0.1f, -0.15f}).AddComponent<engine::ParticleEmitter>();
    stream.playOnEnable = false;
    stream.looping = true;
    stream.angle = -90;
    stream.startSpeed = {1.2f, 1.5f};
    stream.lifetime = {0.45f, 0.5f};
    stream.rateOverTime = 40;
    stream.box = {0.08f, 0};
    stream.sprite = &apiary_art::HoneyDrop();
    // Released drops keep to their own path in the world even if the extractor moves.
    stream.space = engine::SimulationSpace::World;
    stream.order = kHoneyStream;
    bucket.m_Honey_PS = &stream;
    // The ring: its picture turns and shrinks, its colliders stay where the finger circles.
    GameObject& arrowsObj = b.Object(bucketObj, "m_Arrows", window + Vec3{0, 0, -0.2f});
    auto& arrows = arrowsObj.AddComponent<G2_Arrows>();
    // The ring gets its fingers in screen positions and needs the camera to turn them into world
    // points.
    arrows.m_Camera = engine::Camera::MainOf(b.world);
    arrows.m_target_script = &bucket;
    arrows.f_scale = {1, 0.5f, 0.2f};
    GameObject& arrowsPic = b.Object(arrowsObj, "m_Sprite");
    arrows.m_SpriteRender = &DrawArt(arrowsPic, apiary_art::ArrowsRing(), kArrows);
    arrows.m_Sprite = &arrowsPic.transform();
    // Sixteen circles, 22.5 degrees apart, stand in for a ring-shaped collider. Neighbouring
    // centres are about 0.39 ring radii apart, so with a radius of 0.6 each the circles overlap
    // without a gap for any ring radius up to about 3. The open middle lets circling be told from
    // scribbling across the crank.
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * 6.2831853f / 16;
        GameObject& c = b.Object(arrowsObj, "ring_" + std::to_string(k),
                                 {apiary_art::kRingRadius * std::cos(a), apiary_art::kRingRadius * std::sin(a), 0});
        c.layer = kRingLayer;
        c.AddComponent<engine::CircleCollider2D>().radius = 0.6f;
    }
    // The ring starts hidden and its circles cannot be hit. The points of the crank hint hang on
    // it as well, but their positions can still be read.
    arrowsObj.SetActive(false);
    bucket.m_Arrows = &arrows;
    m.m_HoneyBucket = &bucket;
    m.m_Items.push_back(&bucket);
    // While the map grows, the extractor sinks by 0.3, and IHoneyEnd raises it by the same amount.
    m.v_HoneyBucket_offset = {0, -0.3f, 0};
    // The first number is the pause before the zoom, the second the zoom's duration, both in
    // seconds.
    m.v_Ortho_timer = {0.6f, 1.0f};

    // The jar slides in under the tap.
    GameObject& jarObj = b.Object(root, "m_Banka", {1, kExtractorY - 1.45f, -1.2f});
    auto& jar = jarObj.AddComponent<G61_Banka>();
    jar.m_Offset = {1.2f, 0, 0};
    jar.f_Activated_speed = 0.12f;
    jar.a_MoveOn = ESound::s_Item_OnScreen;
    // Level k must end up at index k, because the jar is filled by stepping through this list.
    for (int k = 0; k < apiary_art::kJarLevels; ++k) {
        GameObject& pic = b.Object(jarObj, "m_Bankas_" + std::to_string(k));
        DrawArt(pic, apiary_art::Jar(k), kJar);
        jar.m_Bankas.push_back(&pic);
    }
    // The extractor and the manager both hold the jar: the manager slides it in and out, and the
    // extractor has it at hand during the pour.
    bucket.m_Banka = &jar;
    m.m_Banka = &jar;
    m.m_all_GameObj.push_back(&jar);

    // The bear walks in at the end, sad: the honey is there, but it has no house.
    AnimalPlacement bearAt;
    bearAt.stand = {-4.2f, -4.5f, -1.5f};
    bearAt.walkTime = 2.4f;
    bearAt.order = kBear;
    // The builder function returns a reference to the character inside the scene, so keeping its
    // address is valid as long as the scene's objects live.
    m.m_Bear = &BuildAnimalCharacter(b, root, "m_Bear", bear_art::Look(), bearAt);
    m.m_Bear->f_EntryOutside = bear_art::kWidth * 0.6f;  // wholly beyond the edge before its walk
    m.m_all_GameObj.push_back(m.m_Bear);

    m.a_Bee_one = BankClip("bee");
    m.a_Bee_many = BankClip("bees");
    m.a_Honey_Flow = BankClip("honey");
    m.m_Progress_Bar = &SharedProgressBar(b);
    m.m_Progress_Icon = &apiary_art::Bee(false, 0);

    // Help: slide the smoker to a bee; tap the hives; drag a comb into the
    // extractor; tap the tap for the honey; and circle the ring for the crank.
    CFingerPrms smoke;
    // The manager picks the hints by their index, so the order of the push_back calls matters: 0
    // smoker, 1 roofs, 2 comb, 3 pour.
    smoke._finger = EFinger::Slide;
    // The null is the place of a bee; Event1_On_Screen fills it with the first active one before
    // the hint starts.
    smoke._points = {&smokerObj.transform(), nullptr};
    smoke._time = {0.4f, 1.2f, 0.5f};
    m.m_Help_Fingers.push_back(smoke);
    CFingerPrms roofs;
    roofs._finger = EFinger::Touch;
    // There is one point per hive, halfway up its body, and each is a child of its hive, so it
    // follows the hive's place.
    for (G61_Hive* h : spawner.m_Hives)
        roofs._points.push_back(
            &b.Object(h->gameObject(), "help_point", {0, apiary_art::kHiveSize.y * 0.5f, -3}).transform());
    roofs._time = {1.0f, 0.6f, 0};
    m.m_Help_Fingers.push_back(roofs);
    CFingerPrms drag;
    drag._finger = EFinger::Slide;
    // The start is an object of its own, which IDelayedRoothsComplited moves onto the first comb.
    // Using the comb itself would make the hint follow it once it is dragged off.
    drag._points = {&b.Object(root, "help_comb", {0, 0, -3}).transform(),
                    &b.Object(bucketObj, "help_drum", {0, ext + 0.3f, -3}).transform()};
    drag._time = {0.4f, 1.2f, 0.5f};
    m.m_Help_Fingers.push_back(drag);
    CFingerPrms pour;
    pour._finger = EFinger::Touch;
    pour._points = {&b.Object(bucketObj, "help_tap", {0, 0.2f, -3}).transform()};
    pour._time = {0.15f, 0.6f, 0};
    // This hint also acts: the manager's method is called by the name given here, which must be
    // the one used in RegisterMethods.
    pour._senderScript = &m;
    pour._function = "StartHoney";
    m.m_Help_Fingers.push_back(pour);
    m.m_Crank_Finger._finger = EFinger::Figure;
    // Eight points, 45 degrees apart. Starting at 90 degrees and subtracting, k = 0 is the top, k
    // = 2 the right, k = 4 the bottom and k = 6 the left. They share the radius of the colliders,
    // so the hand runs along the middle of the ring.
    for (int k = 0; k < 8; ++k) {
        // Clockwise from the top.
        const float a = 1.5707963f - static_cast<float>(k) * 6.2831853f / 8;
        m.m_Crank_Finger._points.push_back(
            &b.Object(arrowsObj, "help_ring_" + std::to_string(k),
                      {apiary_art::kRingRadius * std::cos(a), apiary_art::kRingRadius * std::sin(a), -3})
                 .transform());
    }
    return root;
}
