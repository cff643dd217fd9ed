// Bot steps for the screens whose parts come on the side panel: whether the
// panel has arrived, and the drag of the first part that may be taken onto
// its place.
#pragma once

#include <string>

#include "app/bots/bot.h"

class G13_Panel_RightSide;

namespace app {

// The panel is in, not moving, and its items have closed any gap.
bool PanelShown(const G13_Panel_RightSide& panel);
// Drags the first takeable part of the panel (on the "Item" layer, with a
// hint object on its place) onto that place. Running after a drag or when
// nothing can be taken yet; Failed, with `failure` set, without a camera.
BotStatus DragFirstPanelPart(Driver& d, const G13_Panel_RightSide& panel, std::string& failure);

}  // namespace app
