// The pictures of the monkey's building site (screen 1-3) and of the side
// panel: a jungle clearing, bamboo sticks, woven wall mats, roof leaves, the
// rope, glowing outlines, paint pots, windows and doors, the thought bubble,
// and the animator controller of the building monkey.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/render/art.h"

namespace building_site_art {

// The sun stands at `sunX` of the width from the left.
const engine::Sprite& Sky(engine::Vec2 size, float sunX = 0.16f);
const engine::Sprite& Hills(engine::Vec2 size);
const engine::Sprite& JungleEdge(engine::Vec2 size);
const engine::Sprite& Ground(engine::Vec2 size);
const engine::Sprite& PanelTray(engine::Vec2 size);

// A bamboo stick lying along x; pivot at its centre.
const engine::Sprite& Stick(float length, float thickness);
// One woven mat tile of the wall grid; `variant` shifts its weave.
const engine::Sprite& WallPiece(engine::Vec2 size, int variant);
// The whole woven wall, drawn light so a tint colours it.
const engine::Sprite& Wall(engine::Vec2 size);
// A big roof leaf lying along x; pivot at its centre.
const engine::Sprite& Leaf(engine::Vec2 size, int variant);
const engine::Sprite& Rope();
// The glow shown where a carried part belongs, and the faint outline of a place still empty.
const engine::Sprite& Glow(engine::Vec2 size, bool round);
const engine::Sprite& Ghost(engine::Vec2 size, bool round);
const engine::Sprite& RopePulse();
const engine::Sprite& PaintPot(engine::Color c);
const engine::Sprite& Window(int style, float size);  // style 1..4
const engine::Sprite& Door(int style, engine::Vec2 size);
// Opens up and to the right of its pivot.
const engine::Sprite& ThoughtBubble();

// States idle, run, happy2, idle_Happy; triggers "_run_B", "_happy2",
// "_idle_Happy". Sprites go to "m_Monkey_Body/body".
std::shared_ptr<const engine::AnimatorController> MonkeyController();

}  // namespace building_site_art
