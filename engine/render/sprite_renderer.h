// Draws one sprite from the art catalogue at its object's transform.
#pragma once

#include <string_view>

#include "engine/render/renderable.h"
#include "engine/render/sorting_layer.h"

namespace engine {

class SpriteRenderer : public Renderable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s) : sprite(s) {}
    explicit SpriteRenderer(const Sprite& s) : sprite(&s) {}

    const Sprite* sprite = nullptr;
    Color color = Color::White();  // modulates the sprite; a is the alpha
    bool flipX = false, flipY = false;
    int sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaskMode maskInteraction = MaskMode::None;
    int maskGroup = 0;

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    std::string_view SortingLayerName() const { return SortingLayer::Name(sortingLayer); }
    void SetSortingLayerName(std::string_view name) { sortingLayer = SortingLayer::FromName(name); }
    // The world-space box around the drawn sprite (empty without a sprite).
    Rect WorldBounds() const;

    void CollectDraws(std::vector<DrawItem>& out) const override;
};

}  // namespace engine
