/*
 * Turns a mask into one draw item carrying its shape, placement and group.
 */
#include "engine/render/sprite_mask.h"

#include "engine/core/game_object.h"

namespace engine {

void SpriteMask::CollectDraws(std::vector<DrawItem>& out) const {
    if (!sprite) return;
    const Transform& t = transform();
    DrawItem d;
    d.sprite = sprite;
    d.position = t.Position();
    d.rotationZ = t.EulerZ();
    Vec3 sc = t.LossyScale();
    d.scale = {sc.x, sc.y};
    // Layer and order stay 0, so a mask sorts among the Background items.
    d.isMask = true;
    d.maskGroup = maskGroup;
    out.push_back(d);
}

}  // namespace engine
