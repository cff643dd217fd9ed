/*
 * Forwards to the item's VerifyDrop and returns its result unchanged.
 */
#include "houses/common/tool_drop.h"

#include "input/g_following_item.h"

bool VerifyToolDrop(G_Following_Item& item, engine::Vec3 workPoint) {
    return item.VerifyDrop(workPoint);
}
