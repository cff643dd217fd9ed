/*
 * Works out both ends of a help drag from the item's position, collider centre and carry offset.
 */
#include "houses/house5/house5_play.h"

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "input/g_following_item.h"

void House5_DragPoints(const G_Following_Item& item, engine::Vec3 target, engine::Vec3& from, engine::Vec3& to) {
    const engine::Vec3 at = item.transform().Position();
    from = at;
    if (item.m_col) from = from + engine::Vec3{item.m_col->offset.x, item.m_col->offset.y, 0};
    // A churn with collider offset y 0.62 and carry offset y 0.25 gets an end 0.37 above its
    // target.
    to = target - item.m_ItemOffset + (from - at);
}
