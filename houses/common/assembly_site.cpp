#include "houses/common/assembly_site.h"

#include <cmath>

#include "content/art/building_site.h"
#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house1/game_1_3_house_item.h"
#include "input/g_helper.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace art = building_site_art;

engine::SpriteRenderer& Draw(GameObject& o, const engine::Sprite& s, int order,
                             int layer = engine::SortingLayer::Default) {
    auto& r = o.AddComponent<engine::SpriteRenderer>(s);
    r.sortingOrder = order;
    r.sortingLayer = layer;
    return r;
}

}  // namespace

AssemblySiteBuilder::AssemblySiteBuilder(SectionBuild& b, GameObject& root, Game_Manager& receiver)
    : b_(b), receiver_(receiver) {
    parts_ = &b.Object(root, "parts", {0, 0, -0.5f});
    targets_ = &b.Object(root, "targets", {0, 0, -0.2f});
}

G13_HouseItem& AssemblySiteBuilder::Part(const std::string& name, const engine::Sprite& work,
                                         const engine::Sprite& icon, int order, AssemblyPartShape shape,
                                         AssemblyPlace place, ETarget kind, GameObject& ghosts) {
    GameObject& o = b_.Object(*parts_, name);
    o.layer = engine::Layers::NameToLayer("Item");
    auto& col = o.AddComponent<engine::BoxCollider2D>();
    col.size = {1.75f, 0.9f};
    o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& item = o.AddComponent<G13_HouseItem>();
    GameObject& iconObj = b_.Object(o, "m_Icon");
    Draw(iconObj, icon, 2, engine::SortingLayer::Front);
    GameObject& workObj = b_.Object(o, "m_Work");
    Draw(workObj, work, order);
    item.m_Icon = &iconObj;
    item.m_Work = &workObj;
    item.m_Panel = b_.sm.m_SidePanel;
    item.e_NeedTarget = kind;
    item.m_ItemOffset = {0, 0.7f, 0};
    item.m_Item_ScaleOffset = {0.08f, 0.08f, 0};
    item.f_Activated_speed = 0.09f;
    item.f_follow_ToResp_speed = 0.06f;
    item.a_Take = ESound::s_Item_Taken;
    item.a_Work_Sound_2 = placeSound;

    // The target: the glow, on the place, carrying the collider the drop test looks for.
    GameObject& t = b_.Object(*targets_, name + "_Help", place.pos);
    t.transform().SetRotation(engine::Quat::Euler(0, 0, place.degrees));
    t.tag = "Target";
    t.layer = engine::Layers::NameToLayer("Target");
    auto& tc = t.AddComponent<engine::BoxCollider2D>();
    tc.size = {std::fmax(shape.size.x, 1.2f), std::fmax(shape.size.y, 1.2f)};
    tc.isTrigger = true;
    t.AddComponent<scr_Target_Marker>().e_Target = kind;
    auto& glow = Draw(t, art::Glow(shape.size, shape.round), glowOrder);
    auto& helper = t.AddComponent<G_Helper>();
    auto& pop = t.AddComponent<TimeScale>();
    pop.m_curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    pop.m_TimeScale = 0.3f;
    helper.m_TimeScale = &pop;
    auto& blink = t.AddComponent<SinColorBlinker>();
    blink.m_render = &glow;
    blink.m_Color1 = Color(1, 1, 1, 0.5f);
    blink.m_Color2 = Color(1, 1, 1, 1);
    blink.f_ColorSpeed = 240;
    helper.m_Blinker = &blink;
    t.SetActive(false);
    item.m_Help_Obj.push_back(&helper);

    GameObject& g = b_.Object(ghosts, name + "_Outline", place.pos + Vec3{0, 0, 0.3f});
    g.transform().SetRotation(engine::Quat::Euler(0, 0, place.degrees));
    Draw(g, art::Ghost(shape.size, shape.round), ghostOrder);
    o.SetActive(false);
    return item;
}

G13_HouseItem& AssemblySiteBuilder::Choice(const std::string& name, const engine::Sprite& icon,
                                           const char* function, CButton_Prm prm) {
    GameObject& o = b_.Object(*parts_, name);
    o.layer = engine::Layers::NameToLayer("Item");
    auto& col = o.AddComponent<engine::BoxCollider2D>();
    col.size = {1.6f, 0.9f};
    o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& item = o.AddComponent<G13_HouseItem>();
    item.b_Button = true;
    item.m_Panel = b_.sm.m_SidePanel;
    GameObject& iconObj = b_.Object(o, "m_Icon");
    Draw(iconObj, icon, 2, engine::SortingLayer::Front);
    item.m_Icon = &iconObj;
    auto& button = o.AddComponent<ButtonBase>();
    button.m_receiver = &receiver_;
    button.m_function = function;
    button.m_send_params = true;
    button.m_params = prm;
    button.m_receiveAtEnd = false;  // the choice shows at once; the press animation plays on
    button.a_Sound = choiceSound;
    o.SetActive(false);
    return item;
}
