// The meadow of screen 5-1: sky, hills, a rail fence and a haystack behind,
// the cow walking in from the right, three armfuls of hay waiting at the left
// and, after them, three empty milk pails in the same places.
#include <string>

#include "content/art/cow.h"
#include "content/art/farm.h"
#include "content/art/landscape.h"
#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_1_items.h"
#include "houses/house5/game_5_1_manager.h"
#include "houses/house5/house5_scenery.h"
#include "input/scr_target_marker.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::GameObject;

enum Order : int {
    kCowShadow = -2,
    kCow = 0,
    kBubble = 30,
    kPail = 20,  // back, milk, front: 20..22
    kStream = 23,
    kHay = 26,
};

// Mask group of the pails' mouths, which clip the milk inside.
constexpr int kPailMaskGroup = 51;
constexpr float kPailScale = 1.35f;

}  // namespace

engine::GameObject& BuildSection_Game_5_1(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_5_1");
    auto& m =
        b.AddManager<Game_5_1_manager>(root, &Scene_Manager::m_Game_5_1, &Scene_Manager::m_Game_5_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    BuildMeadow(b, root, {true, false});

    // The cow, her nose at her object's position, walking from point 1 to point 2.
    const float groundY = -3.3f;
    GameObject& p1 = b.Object(root, "m_Cow_Point1", {b.HalfWidth() + 0.7f, groundY, 0});
    GameObject& p2 = b.Object(root, "m_Cow_Point2", {-1.7f, groundY, 0});
    G51_Cow& cow = BuildCow(b, root, p1.transform().Position(), kCow, kCowShadow);
    auto& mover = cow.gameObject().AddComponent<MovePointToPoint>();
    mover.m_Point1 = &p1.transform();
    mover.m_Point2 = &p2.transform();
    mover.f_move_time = 3.5f;
    mover.m_script_at_end = &cow;
    cow.m_Mover = &mover;
    cow.a_Move_sound = BankClip("steps");
    cow.a_Cow_Eat_Seno_sound = BankClip("munch");
    cow.a_Cow_Doika_sound = BankClip("milk");
    cow.a_Muu_sound = BankClip("moo");
    m.m_Cow = &cow;
    m.m_all_GameObj.push_back(&cow);

    // Hay goes to her head: the cow's own collider covers her head and neck.
    GameObject& cowObj = cow.gameObject();
    cowObj.tag = "Target";
    cowObj.layer = engine::Layers::NameToLayer("Target");
    auto& headBox = cowObj.AddComponent<engine::BoxCollider2D>();
    headBox.isTrigger = true;
    headBox.size = {2.4f, 2.7f};
    headBox.offset = {0.9f, 2.0f};
    cowObj.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    cowObj.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;

    // Pails go under the udder: a target from the udder down to the grass, behind the head's.
    GameObject& udderObj = b.Object(cowObj, "m_Vimya", {cow_art::kUdder.x, cow_art::kUdder.y, 0});
    udderObj.tag = "Target";
    udderObj.layer = engine::Layers::NameToLayer("Target");
    auto& udderBox = udderObj.AddComponent<engine::BoxCollider2D>();
    udderBox.isTrigger = true;
    udderBox.size = {1.9f, 2.6f};
    udderBox.offset = {0.05f, -0.75f};
    udderObj.AddComponent<scr_Target_Marker>().e_Target = ETarget::t2;
    auto& udder = udderObj.AddComponent<G51_Vimya>();
    udder.m_Cow = &cow;
    udder.m_BidonPoint = &b.Object(udderObj, "m_BidonPoint", {0, -cow_art::kUdder.y - 0.6f, 0}).transform();
    m.m_Vimya = &udder;

    const int itemLayer = engine::Layers::NameToLayer("Item");
    const float restX[3] = {1.35f, 2.95f, 4.55f};

    // Three armfuls of hay at the left.
    for (int i = 0; i < 3; ++i) {
        GameObject& o = b.Object(root, "m_Senos_" + std::to_string(i), {-5, -3.7f, -1});
        o.layer = itemLayer;
        GameObject& pic = b.Object(o, "picture");
        pic.transform().SetLocalScale({1.3f, 1.3f, 1});
        DrawArt(pic, farm_art::HayPortion(i), kHay);
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {1.9f, 1.4f};
        o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& hay = o.AddComponent<G51_Seno>();
        hay.m_Offset = {-1.6f, restX[i], 0};
        hay.m_ItemOffset = {0, 0.35f, -0.5f};
        hay.f_Activated_speed = 0.22f;
        hay.f_follow_ToResp_speed = 0.09f;
        hay.a_MoveOn = ESound::s_Seno_OnScreen;
        hay.f_preDelayMoveOn = 0.1f;
        hay.a_Take = ESound::s_Item_Taken;
        hay.e_NeedTarget = ETarget::t1;
        o.SetActive(false);
        m.m_Senos.push_back(&hay);
        m.m_Items.push_back(&hay);
    }

    // Three empty pails that come after the hay, each with its milk clipped by its mouth.
    for (int i = 0; i < 3; ++i) {
        GameObject& o = b.Object(root, "m_Bidons_" + std::to_string(i), {-5, -4.15f, -1.2f});
        o.layer = itemLayer;
        // The pictures sit in a scaled group: the milk's levels stay in the pail's own units.
        GameObject& look = b.Object(o, "picture");
        look.transform().SetLocalScale({kPailScale, kPailScale, 1});
        DrawArt(b.Object(look, "back"), farm_art::PailBack(), kPail);
        GameObject& milk = b.Object(look, "m_Milk", {0, 0.68f, 0});
        auto& milkR = DrawArt(milk, farm_art::MilkSurface(), kPail + 1);
        milkR.maskInteraction = engine::MaskMode::VisibleInside;
        milkR.maskGroup = kPailMaskGroup;
        GameObject& mouth = b.Object(look, "mouth", {0, farm_art::kPailMouthY - 0.01f, 0});
        auto& mask = mouth.AddComponent<engine::SpriteMask>();
        mask.sprite = &farm_art::PailMouthMask();
        mask.maskGroup = kPailMaskGroup;
        DrawArt(b.Object(look, "front"), farm_art::PailFront(), kPail + 2);

        auto& stream = b.Object(look, "m_Milk_PS", {0, 0.95f, -0.1f}).AddComponent<engine::ParticleEmitter>();
        stream.playOnEnable = false;
        stream.looping = true;
        stream.rateOverTime = 45;
        stream.lifetime = {0.16f, 0.22f};
        stream.startSpeed = {1.2f, 1.8f};
        stream.angle = -90;
        stream.spread = 8;
        stream.box = {0.38f, 0};
        stream.gravity = {0, -6};
        stream.startSize = {0.7f, 1.0f};
        stream.sprite = &farm_art::MilkDrop();
        stream.order = kStream;

        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {1.5f, 1.55f};
        col.offset = {0, 0.68f};
        o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& pail = o.AddComponent<G51_Bidon>();
        pail.m_Offset = {-1.6f, restX[i], 0};
        pail.m_ItemOffset = {0, 0.2f, -0.5f};
        pail.f_Activated_speed = 0.22f;
        pail.f_follow_ToResp_speed = 0.09f;
        pail.a_MoveOn = ESound::s_Bidon_OnScreen;
        pail.f_preDelayMoveOn = 0.1f;
        pail.a_MoveOff = ESound::s_Bidon_OffScreen;
        pail.a_Take = ESound::s_Item_Taken;
        pail.e_NeedTarget = ETarget::t2;
        pail.m_Milk = &milk.transform();
        pail.m_Milk_Y = {0.68f, 1.02f};
        pail.m_Milk_PS = &stream;
        o.SetActive(false);
        m.m_Bidons.push_back(&pail);
        m.m_Items.push_back(&pail);
    }

    // The help hand drags from an item the child may take to where it goes.
    m.m_Help_From = &b.Object(root, "help_from", {0, 0, -5}).transform();
    m.m_Help_To = &b.Object(root, "help_to", {0, 0, -5}).transform();
    for (int i = 0; i < 2; ++i) {
        CFingerPrms help;
        help._finger = EFinger::Slide;
        help._points = {m.m_Help_From, m.m_Help_To};
        help._time = {0.4f, 1.2f, 0.5f};
        m.m_Help_Fingers.push_back(help);
    }
    return root;
}
