// Where a dropped tool or part looks for its target: at its own working
// point first, then under the finger that let it go (G_Following_Item::VerifyDrop).
#pragma once

#include "engine/core/math.h"

class G_Following_Item;

// The item's VerifyDrop; the hit stays in the item's m_target and hitInfo.
bool VerifyToolDrop(G_Following_Item& item, engine::Vec3 workPoint);
