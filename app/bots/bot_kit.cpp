#include "app/bots/bot_kit.h"

#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "input/g_following_item.h"
#include "scene/game_manager.h"

namespace app {

std::optional<engine::Vec2> ToScreen(Driver& d, engine::Vec3 world) {
    return d.hooks().worldToScreen ? d.hooks().worldToScreen(world) : std::nullopt;
}

engine::Vec3 GrabPoint(const G_Following_Item& item) {
    engine::Vec3 p = item.transform().Position();
    if (item.m_col) p = p + engine::Vec3{item.m_col->offset.x, item.m_col->offset.y, 0};
    return p;
}

bool ItemTakeable(const G_Following_Item& item) {
    return item.gameObject().ActiveInHierarchy() && item.b_mayTaken && !item.b_followed;
}

bool CanTakeNow(const G_Following_Item& item) {
    return ItemTakeable(item) && Game_Manager::DraggingEnabled();
}

engine::Vec3 FingerFor(const G_Following_Item& item, engine::Vec3 target) {
    return FingerFor(item, target, item.transform().Position());
}

engine::Vec3 FingerFor(const G_Following_Item& item, engine::Vec3 target, engine::Vec3 itemPoint) {
    const engine::Vec3 at = item.transform().Position();
    return target - (itemPoint - at) - item.m_ItemOffset + (GrabPoint(item) - at);
}

bool DragItemOnto(Driver& d, const G_Following_Item& item, engine::Vec3 target, double seconds) {
    return DragItemOnto(d, item, target, item.transform().Position(), seconds);
}

bool DragItemOnto(Driver& d, const G_Following_Item& item, engine::Vec3 target, engine::Vec3 itemPoint,
                  double seconds) {
    const auto from = ToScreen(d, GrabPoint(item));
    const auto to = ToScreen(d, FingerFor(item, target, itemPoint));
    if (!from || !to) return false;
    d.Drag(*from, *to, seconds);
    return true;
}

bool DragItemTo(Driver& d, const G_Following_Item& item, engine::Vec3 at, double seconds) {
    const auto from = ToScreen(d, GrabPoint(item));
    const auto to = ToScreen(d, at);
    if (!from || !to) return false;
    d.Drag(*from, *to, seconds);
    return true;
}

bool TapWhenTappable(Driver& d, std::string_view ref) {
    if (!d.IsTappable(ref)) return false;
    return static_cast<bool>(d.Tap(ref));
}

bool TapWorld(Driver& d, engine::Vec3 world) {
    const auto s = ToScreen(d, world);
    if (!s) return false;
    d.Tap(*s);
    return true;
}

}  // namespace app
