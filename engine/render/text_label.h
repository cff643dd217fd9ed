// A line (or lines, split at '\n') of text in the regular font. The text is
// rasterised white when it changes and tinted by the colour when drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/render/art.h"
#include "engine/render/renderable.h"
#include "engine/render/sorting_layer.h"

namespace engine {

class TextLabel : public Renderable {
public:
    TextLabel() = default;
    explicit TextLabel(std::string t) : text(std::move(t)) {}

    std::string text;
    Color color = Color::Black();
    float fontSize = 0.5f;   // height of a line in world units
    Vec2 pivot{0.5f, 0.5f};  // which point of the text block sits at the transform
    int sortingLayer = SortingLayer::UI;
    int sortingOrder = 0;

    // The rasterised text, remade when text or size changed; null for empty text.
    const Sprite* TextSprite() const;

    void CollectDraws(std::vector<DrawItem>& out) const override;

private:
    mutable std::unique_ptr<Sprite> sprite_;
    mutable std::string madeText_;
    mutable float madeSize_ = 0;
    mutable Vec2 madePivot_{};
};

}  // namespace engine
