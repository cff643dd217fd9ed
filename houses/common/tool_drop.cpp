#include "houses/common/tool_drop.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/g_following_item.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

bool VerifyToolDrop(G_Following_Item& item, engine::Vec3 workPoint) {
    if (item.Verify(workPoint)) return true;
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm || !sm->m_itemController) return false;
    return item.Verify(sm->m_itemController->transform().Position());
}
