/*
 * Turns world positions into driver gestures for the bots. The drag helpers work out a start and
 * an end point in world space, convert both through ToScreen, and touch the driver only if both
 * conversions succeed. A true result therefore means the gesture was made, not that the game
 * accepted it. CelebrationPops keeps state between calls: Start must come first, to set the spawn
 * count that Begun compares with and to reset the timer and tally used by Pop.
 */
#include "app/bots/bot_kit.h"

#include "app/driver.h"
#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "input/g_following_item.h"
#include "scene/game_level_end_salut.h"
#include "scene/game_manager.h"

namespace app {

std::optional<engine::Vec2> ToScreen(Driver& d, engine::Vec3 world) {
    return d.hooks().worldToScreen ? d.hooks().worldToScreen(world) : std::nullopt;
}

engine::Vec3 GrabPoint(const G_Following_Item& item) {
    engine::Vec3 p = item.transform().Position();
    // The collider's offset is added as it stands, without the item's scale or rotation. An item
    // without a collider is taken at its own position.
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

// Works back from the target to the finger. With the item at (1, 0), itemPoint (2, 0), grab point
// (1, 0.5), m_ItemOffset (0, 1) and target (5, 0), the finger goes to (4, -0.5). The item then
// rests at (4, 0), which puts itemPoint on (5, 0).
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

// Unlike DragItemOnto, this does not correct for m_ItemOffset or the grab point: `at` is where the
// finger goes, not the item.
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

void CelebrationPops::Start() {
    Scene_Manager* sm = Scene_Manager::insta;
    spawnsAtStart_ = sm && sm->m_FinalSalut ? sm->m_FinalSalut->SpawnCount() : 0;
    popped_ = 0;
    // A negative value marks the timer as not started; the first Pop sets it.
    at_ = -1;
}

bool CelebrationPops::Begun(bool shown) const {
    Scene_Manager* sm = Scene_Manager::insta;
    const Game_LevelEndSalut* salut = sm ? sm->m_FinalSalut : nullptr;
    return salut && (!shown || salut->gameObject().ActiveInHierarchy()) && salut->SpawnCount() > spawnsAtStart_;
}

bool CelebrationPops::Pop(Driver& d, int count) {
    const double now = d.world().time().time;
    if (at_ < 0) at_ = now;
    if (popped_ >= count || now - at_ > 1.6) return true;
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm || !sm->m_FinalSalut) return false;
    for (Baloon_Final* b : sm->m_FinalSalut->m_Baloons) {
        if (!b || !b->gameObject().ActiveInHierarchy()) continue;
        const engine::Vec3 p = b->transform().Position();
        if (p.y < -4.2f) continue;  // still below the edge of the screen
        if (TapWorld(d, p)) ++popped_;
        break;
    }
    return false;
}

}  // namespace app
