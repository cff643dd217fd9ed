// The house assembly pattern shared by the last mini-game of several houses:
// parts come on the side panel list by list and the child drags each onto
// its glowing outline on the building site; a closing piece waits on a
// layer that cannot be picked up until the rest of its phase is placed;
// then the child picks the finishing choices (colour, window, door) from the
// panel, each step moved on by the Next button, and the animal moves in.
//
// House_Assembly_manager holds the steps every such screen takes the same
// way; each screen's manager derives from it and adds its own lists, counts
// and what happens between the phases.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "scene/game_manager.h"

namespace engine {
class Random;
}
class G13_Panel_RightSide;

class House_Assembly_manager : public Game_Manager {
    ENGINE_CLASS(House_Assembly_manager, Game_Manager)
public:
    G13_Panel_RightSide* m_Panel = nullptr;
    // Where the Next button sits while the panel is shown: off screen, on screen (from the right anchor).
    engine::Vec3 v_NextOffset{0.2f, -0.65f, 0};
    // The faint outlines of each list's parts on the site, shown while that list is on the panel.
    std::vector<engine::GameObject*> m_Outlines;

    // Swaps pairs of entries `swaps` times, each index drawn as a uniform r
    // in [0, 1] times (last - first), plus first, rounded; entries outside
    // [first, last] keep their places. A range past the list is clipped.
    static void ShuffleItems(std::vector<G_Following_Item*>& _items, int _swaps, int _first, int _last,
                             engine::Random& _random);
    // Every part of the list off, its hints hidden and wanted again.
    static void HideParts(const std::vector<G_Following_Item*>& _items);
    // Every choice of the list reset and off.
    static void ResetChoices(const std::vector<G_Following_Item*>& _items);
    // Registers with the panel and empties it, and places the Next button for this screen.
    void AssemblyEnter();
    // Shows the outline group of one list (index into m_Outlines) and hides the others; -1 hides all.
    void ShowOutlines(int _index);

    // The hint for the panel in front of the child: a tap on its first choice,
    // or the drag of its first takeable part to that part's place; false while
    // the panel moves or holds nothing to take.
    bool PanelHint(IdleGesture& out) const;

    void ItemTaken() override;
    void ItemFree() override;
    // Empties and hides the panel, and gives the Next button back the place it had before this screen.
    void DisableManager() override;

private:
    engine::Vec3 nextOffsetBefore_{};
    bool nextOffsetMoved_ = false;
};
