// A tool the helper paw brings and later takes back: it rests where the paw
// let go of it, and its first touch of the paw's open hand hands it over.
#pragma once

#include "input/g_following_item.h"

namespace engine {
class Collider2D;
}

class G_PawTool : public G_Following_Item {
    ENGINE_CLASS(G_PawTool, G_Following_Item)
public:
    // The paw runs this when it takes the tool: a glide or flight still under
    // way must not pull it out of the hand.
    void Init_AtStart() override;
    // Left by the paw: it rests here and can be taken.
    void ItemCarriedOn() override;

protected:
    // The first touch of the paw's open hand (tag "GameController"): the tool
    // stops working, takes no more touches and disables the hand's collider.
    // False for any other touch, and for the hand once it has been met.
    bool HandTouched(engine::Collider2D& other);
    // On its way into the paw's hand.
    bool toHand_ = false;
};
