// A sprite mask: its sprite's shape (alpha) clips the sprites of the same mask
// group whose mask interaction is VisibleInside or VisibleOutside. The mask
// itself is not drawn. Several masks in a group add up to one shape.
#pragma once

#include "engine/render/renderable.h"

namespace engine {

class SpriteMask : public Renderable {
public:
    SpriteMask() = default;
    explicit SpriteMask(const Sprite& s, int group = 0) : sprite(&s), maskGroup(group) {}

    const Sprite* sprite = nullptr;
    int maskGroup = 0;

    void CollectDraws(std::vector<DrawItem>& out) const override;
};

}  // namespace engine
