// Carpentry pictures drawn from shapes, sharp at any size: the hand saw, the
// hammer, the paint brush, nails, planks and fence posts, the rough timber's
// bark corners, trestles, the cut marks and the paint. Sizes are world units.
#pragma once

#include "engine/core/math.h"
#include "engine/render/art.h"

namespace carpentry_art {

// A hand saw lying along x, teeth down, handle at the right; pivot at the middle of the teeth.
const engine::Sprite& Saw();
// A claw hammer lying along x, its head at the left end with the face down;
// pivot at the grip. kHammerFace is the face's place from the grip.
const engine::Sprite& Hammer();
inline constexpr engine::Vec2 kHammerFace{-2.0f, -0.52f};
// A flat paint brush standing up, wet with the colour; pivot at the tips of the bristles.
const engine::Sprite& Brush(engine::Color paint);
// A round soft dab of paint, for the brush's marks.
const engine::Sprite& PaintDab(engine::Color paint, float diameter);
// A nail lying along x, head at the left; pivot at its centre.
const engine::Sprite& NailLying();
// A nail head seen from the front as it sticks out of the wood; pivot at its centre.
const engine::Sprite& NailHead();
// A sawn plank lying along x; variants shift the grain. Pivot at the centre.
const engine::Sprite& Plank(engine::Vec2 size, int variant);
// A fence post standing up with a pointed top; pivot at the centre.
const engine::Sprite& Post(engine::Vec2 size);
// A bark wedge on a corner of the beam; (sx, sy) = (+-1, +-1) picks the corner it
// covers (its right angle points outwards there). Pivot at the right-angle corner.
const engine::Sprite& BarkCorner(float leg, int sx, int sy);
// A branch stub standing on the beam; pivot at its foot.
const engine::Sprite& BranchStub(engine::Vec2 size);
// A sawhorse; pivot at the middle of its top.
const engine::Sprite& Trestle(engine::Vec2 size);
// A pencil line of dashes along x, centred; and the glow that shows it while the saw is carried.
const engine::Sprite& CutMark(float length);
const engine::Sprite& CutGlow(float length);
// A fresh saw cut along x, centred.
const engine::Sprite& Kerf(float length);
// A pencilled cross where a nail goes.
const engine::Sprite& NailMark();
// The ring that marks a nail's hole while a nail is carried.
const engine::Sprite& HoleGlow();
// A pale sawdust flake.
const engine::Sprite& Sawdust();
// A few logs piled with their cut ends to the front; pivot at its bottom centre.
const engine::Sprite& LogPile(float width);
// A barn's plank wall with a door, standing behind the yard; pivot at its bottom centre.
const engine::Sprite& BarnWall(engine::Vec2 size);

}  // namespace carpentry_art
