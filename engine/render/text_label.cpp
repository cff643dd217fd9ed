/*
 * Draws text as an ordinary sprite, rasterised on demand and cached until the text, font size or
 * pivot changes. Colour and transform go into the draw item instead, so fading or moving a label
 * reuses the picture.
 */
#include "engine/render/text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

const Sprite* TextLabel::TextSprite() const {
    if (text.empty()) {
        sprite_.reset();
        madeText_.clear();
        return nullptr;
    }
    // The made* fields record what the cached sprite was built from. Rebuilding destroys the old
    // sprite, so earlier returned pointers become invalid.
    if (!sprite_ || madeText_ != text || madeSize_ != fontSize || !(madePivot_ == pivot)) {
        int px = std::clamp(static_cast<int>(std::lround(fontSize * Art::kPixelsPerUnit)), 4, 512);
        auto img = std::make_shared<const Image>(Art::Text(text, px));
        // Dividing by the clamped px keeps the world size tied to fontSize even when the clamp
        // changes the resolution.
        float unit = fontSize / static_cast<float>(px);  // world units per pixel
        Vec2 size{img->width * unit, img->height * unit};
        sprite_ = std::make_unique<Sprite>("text:" + text, size, pivot, std::move(img));
        madeText_ = text;
        madeSize_ = fontSize;
        madePivot_ = pivot;
    }
    return sprite_.get();
}

void TextLabel::CollectDraws(std::vector<DrawItem>& out) const {
    const Sprite* s = TextSprite();
    if (!s || color.a <= 0) return;
    const Transform& t = transform();
    DrawItem d;
    d.sprite = s;
    d.position = t.Position();
    d.rotationZ = t.EulerZ();
    Vec3 sc = t.LossyScale();
    d.scale = {sc.x, sc.y};
    d.color = color;
    d.sortingLayer = sortingLayer;
    d.order = sortingOrder;
    out.push_back(d);
}

}  // namespace engine
