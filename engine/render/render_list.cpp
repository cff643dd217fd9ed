/*
 * Turns a world into a sorted list of draw items, then maps an item to a pixel rectangle on a
 * target of any size. Collecting and sorting know nothing of pixels; the mapping takes the camera
 * and target size as arguments, so the target need not match the screen. Its y axis runs down
 * while the world's runs up, which is why vertical terms and the angle change sign.
 */
#include "engine/render/render_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/art.h"

namespace engine {

std::vector<DrawItem> CollectDrawList(World& world) {
    std::vector<DrawItem> items;
    for (Renderable* r : world.FindComponents<Renderable>())
        if (r->IsActiveAndEnabled()) r->CollectDraws(items);
    SortDrawItems(items);
    return items;
}

void SortDrawItems(std::vector<DrawItem>& items) {
    // The sort must be stable: items equal in layer, order and z would otherwise be free to swap
    // places between frames.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.order != b.order) return a.order < b.order;
        return a.position.z > b.position.z;
    });
}

float DrawDensity(const DrawItem& item, const Camera& cam, int targetH) {
    const float ppu = targetH / (2.0f * std::max(cam.orthographicSize, 1e-4f));
    // The larger axis wins, so a picture made at this density is not too coarse along either one.
    return ppu * std::max(std::fabs(item.scale.x), std::fabs(item.scale.y));
}

ScreenQuad ToScreen(const DrawItem& item, const Camera& cam, int targetW, int targetH,
                    const PictureFrame* frame) {
    ScreenQuad q;
    if (!item.sprite) return q;
    Vec3 c = cam.transform().Position();
    float ppu = targetH / (2.0f * std::max(cam.orthographicSize, 1e-4f));
    Vec2 size = item.sprite->Size(), pivot = item.sprite->Pivot();
    q.w = size.x * std::fabs(item.scale.x) * ppu;
    q.h = size.y * std::fabs(item.scale.y) * ppu;
    // A negative scale mirrors about the pivot, as a flip does; both together cancel.
    q.flipX = item.flipX != (item.scale.x < 0);
    q.flipY = item.flipY != (item.scale.y < 0);
    q.cx = (q.flipX ? 1 - pivot.x : pivot.x) * q.w;
    // The pivot counts from the bottom and cy from the top: pivot.y 0.25 on a quad 40 high gives
    // cy 30, or 10 when flipped.
    q.cy = (q.flipY ? pivot.y : 1 - pivot.y) * q.h;
    float sx = (item.position.x - c.x) * ppu + targetW * 0.5f;
    float sy = targetH * 0.5f - (item.position.y - c.y) * ppu;
    q.x = sx - q.cx;
    q.y = sy - q.cy;
    // The clear border lies outside the sprite's own size.
    if (frame && frame->pad > 0 && frame->width > 2 * frame->pad && frame->height > 2 * frame->pad) {
        const PictureFrame& img = *frame;
        // Screen pixels per picture pixel. A 36 wide picture with pad 2 on a 64 wide quad gives 64
        // / 32 = 2, so x moves left by 4 and w becomes 72. Moving cx by the same 4 leaves the
        // turning point where it was.
        float px = q.w / (img.width - 2 * img.pad), py = q.h / (img.height - 2 * img.pad);
        q.x -= img.pad * px, q.y -= img.pad * py;
        q.cx += img.pad * px, q.cy += img.pad * py;
        q.w = img.width * px, q.h = img.height * py;
    }
    q.angle = -item.rotationZ;
    return q;
}

float ScreenQuad::Reach() const {
    return std::hypot(std::max(cx, w - cx), std::max(cy, h - cy));
}

bool ScreenQuad::Visible(int targetW, int targetH) const {
    if (w <= 0 || h <= 0) return false;
    // Testing the circle's bounding box ignores the angle, so a quad just off the target may still
    // pass.
    const float r = Reach();
    float px = x + cx, py = y + cy;
    return px + r >= 0 && px - r <= targetW && py + r >= 0 && py - r <= targetH;
}

}  // namespace engine
