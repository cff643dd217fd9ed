// The rabbit's house of screen 3-2, drawn as shapes in house coordinates
// (origin on the ground under the middle of the house): log walls, a red
// roof, a round-topped door with a carrot handle, a round window, a brick
// chimney; the dashed outline of the whole house; the three layers of snow
// that settle on the roof; and the snow shovel.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace snow_house_art {

// Where each part's middle (its sprite's pivot) sits in house coordinates.
inline constexpr engine::Vec2 kWallsAt{0, 1.125f};
inline constexpr engine::Vec2 kRoofAt{0, 3.0f};
inline constexpr engine::Vec2 kDoorAt{-0.85f, 0.745f};
inline constexpr engine::Vec2 kWindowAt{0.85f, 1.15f};
inline constexpr engine::Vec2 kChimneyAt{1.15f, 3.4f};
// The middle of the roof's eaves, where the snow on it stands.
inline constexpr engine::Vec2 kRoofEaves{0, 2.05f};

const engine::Sprite& Walls();
const engine::Sprite& Roof();
const engine::Sprite& Door();
const engine::Sprite& Window();
const engine::Sprite& Chimney();
// A small copy of a part for the side panel, fitted into about 1.5 x 0.85.
const engine::Sprite& Icon(const engine::Sprite& part, const char* name);
// The dashed outline of the whole house, pivot at the house origin.
const engine::Sprite& Outline();
// Snow layer 0 (lowest, on the tiles) to 2 (the top of the pile); pivot at the roof's eaves.
const engine::Sprite& RoofSnow(int layer);
// The shovel with its pivot at the top of the handle, where it is held.
const engine::Sprite& Shovel();
inline constexpr float kShovelBlade = 2.05f;  // from the grip down to the blade's edge

}  // namespace snow_house_art
