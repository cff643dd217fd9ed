// The pictures of the ice-brick screen: wooden brick moulds with their water
// and ice, the ice brick itself, the pail, the thermometer, the round hole in
// the ice seen from above, and the fragments of a broken mould.
#pragma once

#include "engine/render/art.h"

namespace ice_bricks_art {

inline constexpr engine::Vec2 kFormSize{1.9f, 1.2f};
// The empty mould; its inside is left open for the water and ice drawn behind it.
const engine::Sprite& Form();
const engine::Sprite& FormIcon();
// The inside of a mould (for the water's mask).
const engine::Sprite& FormInside();
const engine::Sprite& FormWater();
const engine::Sprite& FormIce();
const engine::Sprite& Brick();
const engine::Sprite& BrickIcon();
// The faint place where a mould goes.
const engine::Sprite& FormOutline();

// The pail: its body (pivot at the bottom middle), the dark mouth behind the
// water, the water surface, and the handle.
inline constexpr engine::Vec2 kPailSize{1.2f, 1.15f};
const engine::Sprite& PailBody();
const engine::Sprite& PailMouth();
const engine::Sprite& PailWater();
const engine::Sprite& WaterDrop();

// The hole in the ice seen from above, and the shape under its water line that hides a dipped pail.
const engine::Sprite& Hole(engine::Vec2 size);
const engine::Sprite& HoleMask(engine::Vec2 size);

// The thermometer: the glass tube with its scale, and the coloured column (pivot at its foot).
const engine::Sprite& ThermoTube();
const engine::Sprite& ThermoColumn();
const engine::Sprite& FrostBadge();

const engine::Sprite& IceShard(int variant);
const engine::Sprite& SnowPuff();

}  // namespace ice_bricks_art
