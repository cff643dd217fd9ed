// Bot steps for the screens whose parts come on the side panel: whether the
// panel has arrived, and the drag of the first part that may be taken onto
// its place.
#pragma once

#include <string>
#include <vector>

#include "app/bots/bot.h"

class G13_Panel_RightSide;
class G_Following_Item;

namespace app {

// The panel is in, not moving, and its items have closed any gap.
bool PanelShown(const G13_Panel_RightSide& panel);
// Drags the first takeable part of the panel (on the "Item" layer, with a
// hint object on its place) onto that place. Running after a drag or when
// nothing can be taken yet; Failed, with `failure` set, without a camera.
BotStatus DragFirstPanelPart(Driver& d, const G13_Panel_RightSide& panel, std::string& failure);
// On a finishing step (windows, doors...) whose choices `list` lie on the
// panel: taps the choice at `pick` once the panel shows that list, and notes
// the step in `tapped`. Next ends a step with a short press animation, so the
// list of the step before may still lie there for a moment.
void TapPanelChoice(Driver& d, const G13_Panel_RightSide& panel, const std::vector<G_Following_Item*>& list,
                    int pick, int step, int& tapped);

}  // namespace app
