// The hint the bear's tools show while they are carried: a glow over each
// place still to work (a marked cut, a heap of earth), blinking, hidden
// until the tool is picked up.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class G_Helper;
class SectionBuild;

G_Helper& BuildToolHint(SectionBuild& b, engine::GameObject& place, engine::Vec2 size, bool round, int order);
