// The help hand of the cow's screens drags an item the way a finger must:
// from where a finger takes it (the middle of its collider) to where the
// finger lets go so that the carried item lands on its target.
#pragma once

#include "engine/core/math.h"

class G_Following_Item;

void House5_DragPoints(const G_Following_Item& item, engine::Vec3 target, engine::Vec3& from, engine::Vec3& to);
