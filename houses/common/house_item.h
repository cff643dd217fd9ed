// One part of a house on the side panel (a stick, a wall piece, a leaf, the
// rope) or one finishing choice (a colour, a window, a door). A part shows a
// small icon while it lies on the panel and its full picture while it is
// carried and once placed; dropped over its glowing outline it flies there,
// snaps to it, leaves the panel and counts one job, and dropped anywhere
// else it flies back to its slot.
//
// A choice is never carried: touching it presses the button it carries,
// which applies the choice at once.
#pragma once

#include <vector>

#include "input/g_following_item.h"

namespace engine {
class SpriteRenderer;
}
class G13_Panel_RightSide;

class G13_HouseItem : public G_Following_Item {
    ENGINE_CLASS(G13_HouseItem, G_Following_Item)
public:
    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    G_Helper* m_Helper = nullptr;
    bool b_SetHelpRotation = true;
    G13_Panel_RightSide* m_Panel = nullptr;
    // A finishing choice: only its button reacts to a touch.
    bool b_Button = false;

    void Init() override;
    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void Taken() override;
    void On_Resp() override;
    void ItemFree() override;
    void On_Target_Position() override;

private:
    // While carried the picture is drawn in front of the panel; once placed
    // it goes back to its own place among the house's layers.
    void CarriedInFront(bool front);
    std::vector<engine::SpriteRenderer*> workRenders_;
    std::vector<int> workLayers_;
};
