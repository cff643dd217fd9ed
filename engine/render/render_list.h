// What a frame shows, independent of the drawing backend: the world's draw
// items in drawing order, and where each lands on a target of given pixels.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderable.h"

namespace engine {

class World;

// Items of every enabled Renderable on an active object, sorted for drawing:
// sorting layer, then order, then z (farther, i.e. larger z, first); ties keep
// the scene's stable order. Masks are included (isMask), in the same order.
std::vector<DrawItem> CollectDrawList(World& world);
// Walks a draw list in order: `one(item)` for each unmasked item, and
// `run(from, to)` for each run of neighbours masked the same way (the masks
// among them included), which share one layer pass.
template <class One, class Run>
void WalkDrawList(const std::vector<DrawItem>& items, One&& one, Run&& run) {
    for (size_t i = 0; i < items.size();) {
        const DrawItem& it = items[i];
        if (it.isMask) {
            ++i;
            continue;
        }
        if (it.maskMode == MaskMode::None) {
            one(it);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < items.size() && (items[end].isMask || (items[end].maskMode == it.maskMode &&
                                                            items[end].maskGroup == it.maskGroup)))
            ++end;
        run(i, end);
        i = end;
    }
}
void SortDrawItems(std::vector<DrawItem>& items);

// A sprite's place on a target whose y runs down from the top-left corner.
struct ScreenQuad {
    float x = 0, y = 0, w = 0, h = 0;  // the unrotated rectangle of the whole texture
    float cx = 0, cy = 0;              // turning point, relative to (x, y)
    float angle = 0;                   // degrees clockwise
    bool flipX = false, flipY = false;
    // Whether any part may fall on a target of that size.
    bool Visible(int targetW, int targetH) const;
    // From the turning point to the farthest corner: the circle about the
    // turning point that holds the quad at any rotation.
    float Reach() const;
};
// The size of the picture that will be drawn and its clear border, which
// lies outside the sprite's own area and widens the quad.
struct PictureFrame {
    int width = 0, height = 0, pad = 0;
};
// Without a frame the quad is the sprite's own area.
ScreenQuad ToScreen(const DrawItem& item, const Camera& cam, int targetW, int targetH,
                    const PictureFrame* frame = nullptr);
// The pixels per world unit at which the item lands on the target.
float DrawDensity(const DrawItem& item, const Camera& cam, int targetH);

}  // namespace engine
