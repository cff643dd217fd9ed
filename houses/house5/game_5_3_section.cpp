// The farmyard of screen 5-3: the cow's new red barn at the left with the
// fence running from it, one section missing; the cow waiting in front;
// five churns of milk standing at the bottom left; the crate on its wheels
// that rolls in from the right, and the fence piece that follows it.
#include <string>

#include "content/art/building_site.h"
#include "content/art/farm.h"
#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_3_items.h"
#include "houses/house5/game_5_3_manager.h"
#include "houses/house5/house5_scenery.h"
#include "input/g_helper.h"
#include "input/scr_target_marker.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

enum Order : int {
    kBarn = -40,
    kFenceRow = -38,
    kGhost = -37,
    kCowShadow = -20,
    kCow = -18,
    kMarkGlow = -15,
    kFencePiece = -14,
    kCrateBack = 20,
    kChurn = 22,
    kCrateFront = 26,
    kWheel = 27,
};

constexpr Vec2 kFenceSize{1.8f, 1.3f};

}  // namespace

engine::GameObject& BuildSection_Game_5_3(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_5_3");
    auto& m =
        b.AddManager<Game_5_3_manager>(root, &Scene_Manager::m_Game_5_3, &Scene_Manager::m_Game_5_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    // Long enough for the balloons to cross the screen and be popped before the house choice.
    m.time_finish = 3.5f;
    const float hw = b.HalfWidth();
    BuildMeadow(b, root, {false, true});

    // Her new home, and the fence from it with the gap the last piece fills.
    const float barnX = -hw + 2.7f;
    const float yardY = -2.15f;
    DrawArt(b.Object(root, "barn", {barnX, yardY + 0.05f, 8}), farm_art::Barn({4.0f, 3.9f}), kBarn);
    GameObject& door = b.Object(root, "m_Open_Door", {barnX, yardY + 0.05f, 7.9f});
    DrawArt(door, farm_art::BarnDoorOpen({4.0f, 3.9f}), kBarn + 1);
    door.SetActive(false);
    m.m_Open_Door = &door;
    const float fenceStart = barnX + 2.0f;
    const float gapX = fenceStart + kFenceSize.x * 0.5f;
    for (int k = 0; fenceStart + kFenceSize.x * static_cast<float>(k) < hw * 1.1f; ++k) {
        if (k == 0) continue;
        const float x = fenceStart + kFenceSize.x * (static_cast<float>(k) + 0.5f);
        DrawArt(b.Object(root, "fence_" + std::to_string(k), {x, yardY, 7}), farm_art::FenceSection(kFenceSize),
                kFenceRow);
    }
    DrawArt(b.Object(root, "fence_gap", {gapX, yardY, 6.9f}), farm_art::FenceGhost(kFenceSize), kGhost);

    // The mark of the gap: a glow that shows while the piece is carried, with the drop target on it.
    GameObject& mark = b.Object(root, "m_Zabor_Mark", {gapX, yardY, 6.8f});
    mark.tag = "Target";
    mark.layer = engine::Layers::NameToLayer("Target");
    auto& markBox = mark.AddComponent<engine::BoxCollider2D>();
    markBox.isTrigger = true;
    markBox.size = {2.6f, 2.4f};
    markBox.offset = {0, kFenceSize.y * 0.5f};
    mark.AddComponent<scr_Target_Marker>().e_Target = ETarget::t2;
    GameObject& glowObj = b.Object(mark, "glow", {0, kFenceSize.y * 0.5f, 0});
    auto& glow = DrawArt(glowObj, building_site_art::Glow(kFenceSize + Vec2{0.3f, 0.3f}, false), kMarkGlow);
    auto& helper = mark.AddComponent<G_Helper>();
    auto& pop = mark.AddComponent<TimeScale>();
    pop.m_curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    pop.m_TimeScale = 0.3f;
    helper.m_TimeScale = &pop;
    auto& blink = mark.AddComponent<SinColorBlinker>();
    blink.m_render = &glow;
    blink.m_Color1 = Color(1, 1, 1, 0.5f);
    blink.m_Color2 = Color(1, 1, 1, 1);
    blink.f_ColorSpeed = 240;
    helper.m_Blinker = &blink;
    mark.SetActive(false);
    m.m_Zabor_Mark = &mark.transform();

    // The cow waits in front of the fence and at the end walks in at her door.
    const float cowY = -2.75f;
    G51_Cow& cow =
        BuildWalkingCow(b, root, {0.3f, cowY, 0}, {barnX - 0.2f, cowY + 0.35f, 0}, 3.2f, kCow, kCowShadow);
    cow.transform().SetLocalScale({0.82f, 0.82f, 1});
    cow.b_StartPossOffScreen = false;
    m.m_Cow = &cow;

    const int itemLayer = engine::Layers::NameToLayer("Item");
    // The crate: a drop target that rolls on and off like an item but is never carried.
    GameObject& crateObj = b.Object(root, "m_Box_for_bidon", {hw + 3, -4.25f, -1});
    crateObj.tag = "Target";
    crateObj.layer = engine::Layers::NameToLayer("Target");
    DrawArt(b.Object(crateObj, "back"), farm_art::CrateBack(), kCrateBack);
    DrawArt(b.Object(crateObj, "front", {0, 0, -0.3f}), farm_art::CrateFront(), kCrateFront);
    for (float x : {-1.3f, 1.3f})
        DrawArt(b.Object(crateObj, "wheel", {x, 0.1f, -0.35f}), farm_art::Wheel(0.62f), kWheel);
    auto& crateBox = crateObj.AddComponent<engine::BoxCollider2D>();
    crateBox.isTrigger = true;
    crateBox.size = {farm_art::kCrateSize.x + 0.4f, 3.0f};
    crateBox.offset = {0, 1.3f};
    crateObj.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    crateObj.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;
    auto& crate = crateObj.AddComponent<G53_Box>();
    crate.m_Offset = {3.0f, -2.45f, 0};
    crate.f_Activated_speed = 0.16f;
    crate.a_MoveOn = ESound::s_Busket_OnScreen;
    crate.f_preDelayMoveOn = 0.1f;
    crate.a_MoveOff = ESound::s_Busket_OffScreen;
    crate.m_Point0 = &b.Object(crateObj, "m_Point0", {0, 1.9f, 0}).transform();
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2) * 0.7f;
        crate.m_Point2.push_back(&b.Object(crateObj, "m_Point2_" + std::to_string(i), {x, 0.28f, 0}).transform());
    }
    crateObj.SetActive(false);
    m.m_Box_for_bidon = &crate;
    m.m_Items.push_back(&crate);

    // Five churns of milk, standing from the start.
    for (int i = 0; i < 5; ++i) {
        GameObject& o = b.Object(root, "m_Bidons_" + std::to_string(i),
                                 {-hw + 1.0f + 0.98f * static_cast<float>(i), -4.55f, -1.2f});
        o.layer = itemLayer;
        DrawArt(b.Object(o, "picture"), farm_art::Churn(), kChurn);
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {0.95f, 1.35f};
        col.offset = {0, 0.62f};
        o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& churn = o.AddComponent<G53_Bidon>();
        churn.m_ItemOffset = {0, 0.25f, -0.5f};
        churn.f_follow_ToResp_speed = 0.08f;
        churn.a_Take = ESound::s_Item_Taken;
        churn.e_NeedTarget = ETarget::t1;
        m.m_Bidons.push_back(&churn);
    }

    // The fence piece, coming in from the right once the crate has gone.
    GameObject& zaborObj = b.Object(root, "m_Zabor", {hw + 2, -3.9f, -1});
    zaborObj.layer = itemLayer;
    DrawArt(b.Object(zaborObj, "picture"), farm_art::FenceSection(kFenceSize), kFencePiece);
    auto& zCol = zaborObj.AddComponent<engine::BoxCollider2D>();
    zCol.size = {kFenceSize.x + 0.2f, kFenceSize.y + 0.2f};
    zCol.offset = {0, kFenceSize.y * 0.5f};
    zaborObj.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& zabor = zaborObj.AddComponent<G53_Zabor>();
    zabor.m_Offset = {2.0f, -2.2f, 0};
    zabor.m_ItemOffset = {0, 0.3f, -0.5f};
    zabor.f_Activated_speed = 0.18f;
    zabor.f_follow_ToResp_speed = 0.08f;
    zabor.a_MoveOn = ESound::s_Item_OnScreen;
    zabor.a_Take = ESound::s_Item_Taken;
    zabor.e_NeedTarget = ETarget::t2;
    zabor.i_Need_Jobs_Counter = 6;
    zabor.i_Placed_Order = kFenceRow + 1;
    zabor.m_Help_Obj.push_back(&helper);
    zaborObj.SetActive(false);
    m.m_Zabor = &zabor;
    m.m_Items.push_back(&zabor);

    // Help: a churn into the crate, then the fence piece into the gap.
    BuildDragHints(b, root, m, 2, m.m_Help_From, m.m_Help_To);
    return root;
}
