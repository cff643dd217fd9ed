/*
 * Makes the game objects of a drag-and-drop house screen. The constructor creates one holder for
 * items and one for targets, and Part and Choice fill them through the SectionBuild they share. A
 * part's item, glowing target and outline belong together because they are built from the same
 * name, kind, shape and place. WalkPoints and ThoughtBubble only create objects and return what
 * the caller has to wire up. The sounds and sorting orders are read while a part or choice is
 * being built, so set them before those calls.
 */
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
#include "houses/common/house_item.h"
#include "input/g_helper.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace art = building_site_art;

// Returns the renderer so that Part can hand the glow to the blinker, which needs that component
// and not the object.
engine::SpriteRenderer& Draw(GameObject& o, const engine::Sprite& s, int order,
                             int layer = engine::SortingLayer::Default) {
    auto& r = o.AddComponent<engine::SpriteRenderer>(s);
    r.sortingOrder = order;
    r.sortingLayer = layer;
    return r;
}

// How a part is taken from the panel and carried to the site.
ItemSetup PartSetup(ETarget kind) {
    ItemSetup s;
    s.target = kind;
    s.box = {1.75f, 0.9f};
    s.trigger = false;
    s.carryOffset = {0, 0.7f, 0};
    s.backSpeed = 0.06f;
    s.take = ESound::s_Item_Taken;
    return s;
}

}  // namespace

AssemblySiteBuilder::AssemblySiteBuilder(SectionBuild& b, GameObject& root, Game_Manager& receiver)
    : b_(b), root_(root), receiver_(receiver) {
    parts_ = &b.Object(root, "parts", {0, 0, -0.5f});
    targets_ = &b.Object(root, "targets", {0, 0, -0.2f});
}

G13_HouseItem& AssemblySiteBuilder::Part(const std::string& name, const engine::Sprite& work,
                                         const engine::Sprite& icon, int order, AssemblyPartShape shape,
                                         AssemblyPlace place, ETarget kind, GameObject& ghosts) {
    auto& item = b_.DraggableItem<G13_HouseItem>(*parts_, name, {}, PartSetup(kind));
    GameObject& o = item.gameObject();
    // The icon and the full picture hang on one item at the same spot, but the icon is in the
    // Front layer while the work picture stays in the default layer, sorted among the other parts
    // by `order`.
    item.m_Icon = &b_.Art(o, "m_Icon", icon, {}, 2, engine::SortingLayer::Front);
    item.m_Work = &b_.Art(o, "m_Work", work, {}, order);
    item.m_Panel = b_.sm.m_SidePanel;
    item.m_Item_ScaleOffset = {0.08f, 0.08f, 0};
    item.f_Activated_speed = 0.09f;
    item.a_Work_Sound_2 = placeSound;

    // The target: the glow, on the place, carrying the collider the drop test looks for.
    const engine::Vec2 reach{std::fmax(shape.size.x, 1.2f), std::fmax(shape.size.y, 1.2f)};
    // The drop area is at least 1.2 units each way, while the glow keeps the true shape: a 2.0 by
    // 0.4 plank glows at that size but can be dropped on an area of 2.0 by 1.2.
    GameObject& t = b_.DropTarget(*targets_, name + "_Help", place.pos, {kind, reach, place.degrees});
    auto& glow = Draw(t, art::Glow(shape.size, shape.round), glowOrder);
    auto& helper = t.AddComponent<G_Helper>();
    helper.m_TimeScale = &SectionBuild::Pop(
        t, engine::AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}}), 0.3f);
    // Both colours are white and differ only in alpha, 0.5 against 1, so the blink fades the glow
    // without changing its hue.
    auto& blink = t.AddComponent<SinColorBlinker>();
    blink.m_render = &glow;
    blink.m_Color1 = Color(1, 1, 1, 0.5f);
    blink.m_Color2 = Color(1, 1, 1, 1);
    blink.f_ColorSpeed = 240;
    helper.m_Blinker = &blink;
    // Hidden only after everything on it is wired. The item reaches the target's glow again
    // through the helper stored in m_Help_Obj.
    t.SetActive(false);
    item.m_Help_Obj.push_back(&helper);

    // place.pos is used here under `ghosts` and above under the targets holder, so outline and
    // glow coincide only if both parents have the same origin, rotation and scale in the plane.
    GameObject& g = b_.Art(ghosts, name + "_Outline", art::Ghost(shape.size, shape.round),
                           place.pos + Vec3{0, 0, 0.3f}, ghostOrder);
    g.transform().SetRotation(engine::Quat::Euler(0, 0, place.degrees));
    return item;
}

G13_HouseItem& AssemblySiteBuilder::Choice(const std::string& name, const engine::Sprite& icon,
                                           const char* function, CButton_Prm prm) {
    ItemSetup setup;
    setup.box = {1.6f, 0.9f};
    setup.trigger = false;
    // A choice uses the same item class and side panel as a part, but gets no target, outline or
    // m_Work picture.
    auto& item = b_.DraggableItem<G13_HouseItem>(*parts_, name, {}, setup);
    GameObject& o = item.gameObject();
    item.b_Button = true;
    item.m_Panel = b_.sm.m_SidePanel;
    item.m_Icon = &b_.Art(o, "m_Icon", icon, {}, 2, engine::SortingLayer::Front);
    auto& button = o.AddComponent<ButtonBase>();
    button.m_receiver = &receiver_;
    button.m_function = function;
    button.m_send_params = true;
    button.m_params = prm;
    button.m_receiveAtEnd = false;  // the choice shows at once; the press animation plays on
    button.a_Sound = choiceSound;
    return item;
}

std::vector<engine::Transform*> AssemblySiteBuilder::WalkPoints(Vec3 entry, Vec3 wait, Vec3 door) {
    GameObject& points = b_.Object(root_, "m_points");
    // The order is what callers index by: 0 is the entry, 1 the waiting place, 2 the door.
    return {&b_.Object(points, "m_points_0", entry).transform(), &b_.Object(points, "m_points_1", wait).transform(),
            &b_.Object(points, "m_points_2", door).transform()};
}

TimeScale& AssemblySiteBuilder::ThoughtBubble(GameObject& animal, const engine::Sprite& picture, Vec3 at, int order) {
    GameObject& o = b_.Art(animal, "m_Think_Bubble", picture, at, order);
    auto& think = SectionBuild::Pop(o, SectionBuild::PopCurve(1.12f), 0.5f);
    // The closing curve starts at full size, reaches 1.1 at 0.3 of its length and ends at 0.
    think.m_curve2 = engine::AnimationCurve({{0, 1, 0, 0}, {0.3f, 1.1f, 0, 0}, {1, 0, 0, 0}});
    o.SetActive(false);
    return think;
}
