/*
 * Copies a sprite's placement and look into a draw item each time draws are collected, and
 * computes its world box on request. Both read the transform afresh, so nothing here needs
 * updating when the object moves.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/art.h"

namespace engine {

namespace {
DrawItem ItemAt(const Transform& t, const Sprite* s) {
    DrawItem d;
    d.sprite = s;
    d.position = t.Position();
    d.rotationZ = t.EulerZ();
    Vec3 sc = t.LossyScale();
    d.scale = {sc.x, sc.y};
    return d;
}
}  // namespace

void SpriteRenderer::CollectDraws(std::vector<DrawItem>& out) const {
    // A fully transparent sprite adds no item at all.
    if (!sprite || color.a <= 0) return;
    DrawItem d = ItemAt(transform(), sprite);
    d.color = color;
    d.flipX = flipX;
    d.flipY = flipY;
    d.sortingLayer = sortingLayer;
    d.order = sortingOrder;
    d.maskMode = maskInteraction;
    d.maskGroup = maskGroup;
    out.push_back(d);
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    const Transform& t = transform();
    Rect lb = sprite->LocalBounds();
    Vec3 sc = t.LossyScale();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // Rotation can make any corner the extreme one, so all four are tested.
    for (int i = 0; i < 4; ++i) {
        float lx = (i & 1) ? lb.x + lb.width : lb.x, ly = (i & 2) ? lb.y + lb.height : lb.y;
        // Flipping comes before scale and rotation, mirroring about the local origin: a box from
        // -1 to 2 becomes -2 to 1.
        if (flipX) lx = -lx;
        if (flipY) ly = -ly;
        Vec3 w = t.Position() + t.Rotation() * Vec3{lx * sc.x, ly * sc.y, 0};
        minX = std::fmin(minX, w.x), maxX = std::fmax(maxX, w.x);
        minY = std::fmin(minY, w.y), maxY = std::fmax(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
