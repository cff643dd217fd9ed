/*
 * Builds the scenery and the basket-bringing paw for the jerboa's house. BuildSteppe layers sky,
 * sun, clouds, dunes, field and sheaves under one parent, sized from the visible area.
 * BuildHouse4Basket works backwards from where the basket must stand to where the palm must stop,
 * then gives the paw an entry for that basket.
 */
#include "houses/house4/house4_scene.h"

#include <string>

#include "content/art/landscape.h"
#include "content/art/straw.h"
#include "houses/common/g33_basket.h"
#include "pieces/g12_lapa.h"
#include "scene/section_build.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;

void BuildSteppe(SectionBuild& b, GameObject& root) {
    using namespace house4_order;
    // Wide enough for any screen shape up to 21:9, and for the paw's arm.
    const float hw = b.HalfWidth() * 1.25f;
    const float hh = b.HalfHeight();
    GameObject& back = b.Object(root, "steppe", {0, 0, 20});
    DrawArt(b.Object(back, "sky"), landscape::Sky({hw * 2, hh * 2}, Color::Hex(0x7CC4F2), Color::Hex(0xFCE9C0)),
            kSky);
    DrawArt(b.Object(back, "sun", {-hw * 0.45f, 3.6f, -0.1f}), landscape::Sun(2.2f), kSun);
    DrawArt(b.Object(back, "cloud_0", {-1.5f, 3.9f, -0.2f}), landscape::Cloud(2.6f, 0), kCloud);
    DrawArt(b.Object(back, "cloud_1", {hw * 0.5f, 3.2f, -0.2f}), landscape::Cloud(2.0f, 1), kCloud);
    DrawArt(b.Object(back, "dunes", {0, kSteppeHorizon - 0.1f, -0.3f}), straw_art::Dunes({hw * 2, 1.6f}), kDunes);
    // The field fills the height from the bottom of the view to the horizon: a half height of 5
    // gives 5 - 1.3 = 3.7.
    DrawArt(b.Object(back, "field", {0, kSteppeHorizon, -0.4f}), straw_art::Field({hw * 2, hh + kSteppeHorizon}),
            kField);
    const struct {
        float x, y, h;
    } sheaves[] = {{-hw * 0.72f, -1.75f, 1.1f}, {-hw * 0.58f, -1.6f, 0.8f}, {hw * 0.38f, -1.55f, 0.75f},
                   {hw * 0.62f, -1.8f, 1.05f}};
    int i = 0;
    for (const auto& s : sheaves) {
        DrawArt(b.Object(back, "sheaf_" + std::to_string(i), {s.x, s.y, -0.5f}), straw_art::Sheaf(s.h, i),
                kSheaf);
        ++i;
    }
}

G12_Lapa& BuildHouse4Paw(SectionBuild& b, GameObject& root, float y, float reach) {
    // A sandy fur, like the steppe's own animals.
    return BuildPaw(b, root, Color::Hex(0xB7834A), Color::Hex(0xF1D2A8), house4_order::kPaw, y, reach);
}

// The setup is a private copy. Its size must be filled in by the caller, since both basket
// pictures are made from it, while pos, offset, back and front are overwritten here.
House4Basket BuildHouse4Basket(SectionBuild& b, GameObject& root, float x, float groundY, BasketSetup s) {
    // The basket hangs below and left of the paw's palm.
    const Vec3 hand{-1.15f, -0.95f, -0.3f};
    // The palm stops at x - hand.x, so the basket hanging from it lands on x. With a half width of
    // 8 and x at 4.6 the reach is 2.25: the palm is at 5.75, and 1.15 to its left is 4.6.
    G12_Lapa& paw = BuildHouse4Paw(b, root, groundY - hand.y, b.HalfWidth() - x + hand.x);
    // The basket waits 4 units beyond the right edge, already at the palm's height.
    s.pos = {b.HalfWidth() + 4, groundY - hand.y, -3.4f};
    s.offset = hand;
    s.back = &straw_art::BasketBack(s.size);
    s.front = &straw_art::BasketFront(s.size);
    G33_Basket& basket = BuildBasket(b, root, s);
    G01Item entry = BasketPawEntry(basket);
    entry._moveTimes.y = 0.3f;  // the paw sets the basket down and goes
    paw.m_items.push_back(entry);
    return {&paw, &basket};
}
