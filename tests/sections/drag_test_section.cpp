/*
 * Builds a small section with two items to drag, a target with a glowing hint for each, and a
 * locked item, then installs it in the scene manager as the section to start in. An item let go
 * over its target glides there, counts itself as placed and reports the job to its manager;
 * elsewhere the base class deals with the drop. The manager brings the items on screen when it
 * gets control and can start a finger hint, whose answer comes back to it by method name.
 */
#include "drag_test_section.h"

#include <string>

#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/art.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "input/scr_target_marker.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

void Test_Drag_Item::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
}

// A hit returns early, so the manager's ItemFree() hears of misses only. Verify() returning true
// has to mean that m_target is set, because it is used without a check.
void Test_Drag_Item::ItemFree() {
    Helps_Off();
    if (Verify(transform().Position())) {
        const engine::Vec3 at = m_target->transform().Position();
        StartRoutine(I_Item_Move_To_Target_Position(at, 0, q_StartRotation),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    G_Following_Item::ItemFree();
    if (Game_Manager* gm = Manager()) gm->ItemFree();
}

// The count goes up before the manager is told, so code that reacts to JobComplite() already sees
// this item as placed.
void Test_Drag_Item::On_Target_Position() {
    ++placed;
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

void Test_Drag_Item::On_Resp() {
    G_Following_Item::On_Resp();
    // Set after the base call, so the item can be taken again whatever the base class leaves in
    // the flag.
    b_mayTaken = true;
}

void Test_Drag_Manager::RegisterMethods(engine::MethodBuilder<Test_Drag_Manager>& m) {
    // The finger hint names this method in a string, so it has to be registered under exactly that
    // name to be found.
    m.Method("HintAnswered", &Test_Drag_Manager::HintAnswered);
}

void Test_Drag_Manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    taken = freed = onResp = onScreen = offScreen = hintAnswered = 0;
}

void Test_Drag_Manager::ActivateControl() {
    Scene_Manager* sm = Scene_Manager::insta;
    // The item controller is prepared before the items start to move in. Empty entries in the item
    // list are skipped, and the hint needs both showHint and at least one prepared finger.
    if (sm && sm->m_itemController) sm->m_itemController->Initilization();
    for (G_Following_Item* item : m_Items)
        if (item) item->Item_Move_On_Screen();
    if (showHint && Fingers_Manager::insta && !m_Help_Fingers.empty())
        Fingers_Manager::insta->StartFinger(m_Help_Fingers[0]);
}

namespace {

using engine::Art;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

GameObject& Obj(GameObject& parent, std::string name, Vec3 pos) {
    GameObject& o = parent.world().CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(pos);
    return o;
}

void Picture(GameObject& o, const engine::Sprite& s, int layer, int order) {
    auto& r = o.AddComponent<engine::SpriteRenderer>(s);
    r.sortingLayer = layer;
    r.sortingOrder = order;
}

Test_Drag_Item& Item(GameObject& root, std::string name, const char* emoji, Vec3 pos, ETarget need) {
    GameObject& o = Obj(root, std::move(name), pos);
    Picture(o, Art::Emoji(emoji, 1.4f), engine::SortingLayer::Items, 10);
    o.layer = engine::Layers::NameToLayer("Item");
    // The radius 0.7 is half of the 1.4 given to the picture. A target gets 1.0 for a picture of
    // 1.8, slightly more than half.
    o.AddComponent<engine::CircleCollider2D>().radius = 0.7f;
    auto& item = o.AddComponent<Test_Drag_Item>();
    item.e_NeedTarget = need;
    item.m_ItemOffset = {0, 0.6f, 0};
    item.m_Item_ScaleOffset = {0.2f, 0.2f, 0};
    return item;
}

}  // namespace

DragTestSection BuildDragTestSection(Scene_Manager& sm) {
    engine::World& w = sm.world();
    DragTestSection s;
    GameObject& root = w.CreateObject("m_Drag_Test");
    // Switched off before children and components are added, so the section is put together while
    // inactive.
    root.SetActive(false);
    s.root = &root;
    s.manager = &root.AddComponent<Test_Drag_Manager>();

    GameObject& sky = Obj(root, "sky", {0, 0, 20});
    Picture(sky, Art::Gradient("drag_test_sky", {24, 10}, Color::Hex(0x9ED8F5), Color::Hex(0xE8F7FF)),
            engine::SortingLayer::Background, 0);
    GameObject& ground = Obj(root, "ground", {0, -4, 19});
    Picture(ground, Art::Rectangle("drag_test_ground", {24, 3}, engine::Paint::Solid(Color::Hex(0x8BCB6A))),
            engine::SortingLayer::Background, 1);

    // Five units of half height times the aspect ratio: 1280 by 720 gives about 8.89. The casts
    // matter, as whole-number division would make the ratio 1.
    const float hw = 5.0f * static_cast<float>(w.services().ScreenWidth()) /
                     static_cast<float>(w.services().ScreenHeight());
    // With a half width of 8.89 this is about -5.89. Adding hw again for m_Offset gives back 3 at
    // whatever screen width.
    const float restX = -hw + 3.0f;  // three units in from the left edge
    const char* need[] = {"🍎", "🥕"};
    const char* home[] = {"🧺", "🐰"};
    const Vec3 targetPos[] = {{3.5f, 1.5f, 1}, {4.5f, -2.5f, 1}};
    for (int i = 0; i < 2; ++i) {
        // The marker and the item of one pass share this kind, which is what pairs them.
        const ETarget kind = i == 0 ? ETarget::t1 : ETarget::t2;
        GameObject& t = Obj(root, "m_Target_" + std::to_string(i), targetPos[i]);
        t.tag = "Target";
        t.layer = engine::Layers::NameToLayer("Target");
        Picture(t, Art::Emoji(home[i], 1.8f), engine::SortingLayer::Default, 5);
        t.AddComponent<engine::CircleCollider2D>().radius = 1.0f;
        t.AddComponent<scr_Target_Marker>().e_Target = kind;
        s.targets.push_back(&t);

        GameObject& glow = Obj(t, "m_Help_Obj", {0, 0, 0.5f});
        Picture(glow,
                Art::Circle("drag_test_hint", 2.6f,
                            engine::Paint::Solid(Color::Hex(0xFFF59D, 0.45f))
                                .WithOutline(Color::Hex(0xFFFFFF, 0.9f), 0.08f)),
                engine::SortingLayer::Default, 4);
        // Pops in when its item is taken, then breathes between two strengths.
        auto& pop = glow.AddComponent<TimeScale>();
        pop.m_curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        auto& blink = glow.AddComponent<SinColorBlinker>();
        // The picture has to be added before this line, as the lookup finds only a renderer that
        // is already there.
        blink.m_render = glow.GetComponent<engine::SpriteRenderer>();
        blink.m_Color1 = Color(1, 1, 1, 0.55f);
        blink.m_Color2 = Color(1, 1, 1, 1);
        blink.f_ColorSpeed = 240;
        auto& helper = glow.AddComponent<G_Helper>();
        helper.m_TimeScale = &pop;
        helper.m_Blinker = &blink;
        s.helpers.push_back(&helper);

        Test_Drag_Item& item =
            Item(root, "m_Item_" + std::to_string(i), need[i], {restX, i == 0 ? -2.0f : 1.5f, 0}, kind);
        // From the left anchor at the screen edge: glides in from beyond it to where it was placed.
        item.m_Offset = {-1.6f, restX + hw, 0};
        item.m_Help_Obj.push_back(s.helpers.back());
        s.items.push_back(&item);
        s.manager->m_Items.push_back(&item);
    }

    Test_Drag_Item& locked = Item(root, "m_Locked", "🔒", {0, -3.3f, 0}, ETarget::t1);
    // Replaces the "Item" layer set by Item(). This item is also left out of the manager's
    // m_Items, so ActivateControl() does not move it in.
    locked.gameObject().layer = 2;
    s.locked = &locked;

    CFingerPrms hint;
    hint._finger = EFinger::Touch;
    hint._points = {&s.items[0]->transform()};
    hint._senderScript = s.manager;
    hint._function = "HintAnswered";
    s.manager->m_Help_Fingers.push_back(hint);
    s.manager->m_BackButton_Scene = sm.m_Choose_Section;

    // The section takes over the m_Game_1_1 slot. Both slot fields and the start scene are set
    // before the objects are collected.
    sm.m_Game_1_1 = &root;
    sm.m_Game_1_1_manager = s.manager;
    sm.m_StartScene = &root;
    sm.f_CollectAllObjects();
    return s;
}
