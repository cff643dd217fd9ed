// Where a dropped tool or part looks for its target: at its own working
// point first, then under the finger that let it go. A small child aims with
// the finger, not with the tip of the tool.
#pragma once

#include "engine/core/math.h"

class G_Following_Item;

// Verify at workPoint, then at the drag controller's finger; the hit stays in
// the item's m_target and hitInfo.
bool VerifyToolDrop(G_Following_Item& item, engine::Vec3 workPoint);
