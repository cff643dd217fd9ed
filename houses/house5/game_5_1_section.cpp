// The meadow of screen 5-1: sky, hills, a rail fence and a haystack behind,
// the cow walking in from the right, three armfuls of hay waiting at the left
// and, after them, three empty milk pails in the same places.
#include <string>

#include "content/art/cow.h"
#include "content/art/farm.h"
#include "content/art/landscape.h"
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

// An item that glides in from beyond the left edge to its rest at `restX`
// from the left anchor, waits there hidden until its stage, and flies back
// to it when let go in the wrong place.
struct ItemLook {
    float y, restX, lift;
    engine::Vec2 box, boxOffset;
    ESound moveOn;
    ETarget target;
};

template <class T>
T& MeadowItem(SectionBuild& b, GameObject& root, const std::string& name, const ItemLook& look) {
    GameObject& o = b.Object(root, name, {-5, look.y, -1});
    o.layer = engine::Layers::NameToLayer("Item");
    auto& col = o.AddComponent<engine::BoxCollider2D>();
    col.size = look.box;
    col.offset = look.boxOffset;
    o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& item = o.AddComponent<T>();
    item.m_Offset = {-1.6f, look.restX, 0};
    item.m_ItemOffset = {0, look.lift, -0.5f};
    item.f_Activated_speed = 0.22f;
    item.f_follow_ToResp_speed = 0.09f;
    item.a_MoveOn = look.moveOn;
    item.f_preDelayMoveOn = 0.1f;
    item.a_Take = ESound::s_Item_Taken;
    item.e_NeedTarget = look.target;
    o.SetActive(false);
    return item;
}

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
    G51_Cow& cow =
        BuildWalkingCow(b, root, {b.HalfWidth() + 0.7f, groundY, 0}, {-1.7f, groundY, 0}, 3.5f, kCow, kCowShadow);
    cow.a_Cow_Eat_Seno_sound = BankClip("munch");
    cow.a_Cow_Doika_sound = BankClip("milk");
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

    const float restX[3] = {1.35f, 2.95f, 4.55f};

    // Three armfuls of hay at the left.
    for (int i = 0; i < 3; ++i) {
        auto& hay = MeadowItem<G51_Seno>(b, root, "m_Senos_" + std::to_string(i),
                                         {-3.7f, restX[i], 0.35f, {1.9f, 1.4f}, {}, ESound::s_Seno_OnScreen, ETarget::t1});
        GameObject& pic = b.Object(hay.gameObject(), "picture");
        pic.transform().SetLocalScale({1.3f, 1.3f, 1});
        DrawArt(pic, farm_art::HayPortion(i), kHay);
        m.m_Senos.push_back(&hay);
        m.m_Items.push_back(&hay);
    }

    // Three empty pails that come after the hay, each with its milk clipped by its mouth.
    for (int i = 0; i < 3; ++i) {
        auto& pail = MeadowItem<G51_Bidon>(b, root, "m_Bidons_" + std::to_string(i),
                                           {-4.15f, restX[i], 0.2f, {1.5f, 1.55f}, {0, 0.68f}, ESound::s_Bidon_OnScreen,
                                            ETarget::t2});
        GameObject& o = pail.gameObject();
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

        pail.a_MoveOff = ESound::s_Bidon_OffScreen;
        pail.m_Milk = &milk.transform();
        pail.m_Milk_Y = {0.68f, 1.02f};
        pail.m_Milk_PS = &stream;
        m.m_Bidons.push_back(&pail);
        m.m_Items.push_back(&pail);
    }

    // The help hand drags from an item the child may take to where it goes.
    BuildDragHints(b, root, m, 2, m.m_Help_From, m.m_Help_To);
    return root;
}
