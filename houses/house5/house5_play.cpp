#include "houses/house5/house5_play.h"

#include "engine/core/transform.h"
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
