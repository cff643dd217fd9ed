/*
 * Derives the roof slope, the chimney's box and the window size from the header's boxes, then
 * places the cabin's pictures under one parent. The chimney leans on the slope for both its box
 * and its art, so a change to the roof moves it too.
 */
#include "houses/house6/bear_cabin.h"

#include <string>

#include "content/art/bear_house.h"
#include "engine/core/game_object.h"
#include "scene/section_build.h"

namespace bear_cabin {

namespace art = bear_house_art;

// The roof's thickness comes off its height first: -(3.19 - 0.6) / 3.8 is about -0.68, negative
// because the right side falls as x grows.
float RoofSlope() {
    return -(kRoof.Size().y - kRoofThick) / (kRoof.x1 - kHx);
}

// Its bottom follows the roof at the chimney's right edge, the lower one: 3.59 - 0.68 * 2.45 is
// about 1.92, less 0.15 to sink it in.
Box Chimney() {
    const float x = kHx + 2.1f, w = 0.7f;
    const float roofTopAtRight = kRoof.y1 + RoofSlope() * (x + w * 0.5f - kHx);
    return {x - w * 0.5f, roofTopAtRight - 0.15f, x + w * 0.5f, 3.75f};
}

engine::Vec2 WindowSize() {
    return {kWindow.Size().x + 0.16f, kWindow.Size().y + 0.16f};
}

void BuildFinishedCabin(SectionBuild& b, engine::GameObject& parent,
                        std::vector<engine::GameObject*>& windows, std::vector<engine::GameObject*>& doors) {
    b.Art(parent, "footing", art::Footing(kFooting.Size()), kFooting.Center(), kFootingOrder);
    b.Art(parent, "wall_left", art::LogWall(kWallL.Size(), kWallL.Origin(), -1), kWallL.Center(), kWallOrder);
    b.Art(parent, "wall_right", art::LogWall(kWallR.Size(), kWallR.Origin(), 1), kWallR.Center(), kWallOrder);
    b.Art(parent, "gable", art::Gable(kGable.Size(), kGable.Origin()), kGable.Center(), kWallOrder);
    b.Art(parent, "roof", art::Roof(kRoof.Size(), kRoofThick), kRoof.Center(), kRoofOrder);
    const Box chimney = Chimney();
    b.Art(parent, "chimney", art::Chimney(chimney.Size(), RoofSlope()), chimney.Center(), kChimneyOrder);
    b.Art(parent, "door_opening", art::Opening(kDoor.Size()), kDoor.Center(-0.05f), kOpeningOrder);
    b.Art(parent, "window_opening", art::Opening(kWindow.Size()), kWindow.Center(-0.05f), kOpeningOrder);
    // Names run from 0 while the art counts from 1. The lists are appended to, so they must arrive
    // empty for index 0 to be the visible variant.
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject& w =
            b.Art(parent, "window_" + std::to_string(k - 1), art::CabinWindow(k, WindowSize()),
                  kWindow.Center(-0.1f), kVariantOrder);
        w.SetActive(k == 1);
        windows.push_back(&w);
        engine::GameObject& d = b.Art(parent, "door_" + std::to_string(k - 1),
                                      art::CabinDoor(k, kDoor.Size()), kDoor.Center(-0.1f), kVariantOrder);
        d.SetActive(k == 1);
        doors.push_back(&d);
    }
}

}  // namespace bear_cabin
