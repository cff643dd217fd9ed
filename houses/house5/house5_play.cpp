#include "houses/house5/house5_play.h"

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "input/g_following_item.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

bool House5_FingerPoint(engine::Vec3& out) {
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm || !sm->m_itemController) return false;
    out = sm->m_itemController->transform().Position();
    return true;
}

bool House5_VerifyDrop(G_Following_Item& item) {
    if (item.Verify(item.transform().Position())) return true;
    engine::Vec3 finger;
    return House5_FingerPoint(finger) && item.Verify(finger);
}

void House5_PlaceDragHint(const G_Following_Item& item, engine::Vec3 target, engine::Transform& from,
                          engine::Transform& to) {
    const engine::Vec3 at = item.transform().Position();
    engine::Vec3 grab = at;
    if (item.m_col) grab = grab + engine::Vec3{item.m_col->offset.x, item.m_col->offset.y, 0};
    from.SetPosition(grab);
    to.SetPosition(target - item.m_ItemOffset + (grab - at));
}
