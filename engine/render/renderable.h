// What the renderer draws. Anything visible derives from Renderable and adds
// its draw items when the frame is rendered; the renderer sorts them by
// sorting layer, then order, then z (farther first).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Sprite;  // an art catalogue entry (engine/render/art.h)

enum class MaskMode : uint8_t { None, VisibleInside, VisibleOutside };

struct DrawItem {
    const Sprite* sprite = nullptr;
    Vec3 position{};      // world position of the sprite's pivot
    float rotationZ = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};     // multiplies the sprite's own world size
    Color color{};        // modulates the sprite; a is the alpha
    bool flipX = false, flipY = false;
    int sortingLayer = 0, order = 0;
    MaskMode maskMode = MaskMode::None;
    int maskGroup = 0;    // masks and masked sprites meet in a group
    bool isMask = false;  // a mask's shape: not drawn, it clips masked items of its group
};

class Renderable : public Component {
public:
    virtual void CollectDraws(std::vector<DrawItem>& out) const = 0;
};

}  // namespace engine
