// A seed lying on the ground on screen 4-3. The child carries it to the
// basket: let go over the basket (where the seed is, or where the finger
// is), it glides to the basket's mouth and down to a place of its own
// inside, leaves the ground's seeds and counts one job; let go anywhere
// else, it flies back to where it lay.
#pragma once

#include "engine/core/math.h"
#include "input/g_following_item.h"

class G33_Basket;

class G43_Seed : public G_Following_Item {
    ENGINE_CLASS(G43_Seed, G_Following_Item)
public:
    G33_Basket* m_Busket = nullptr;
    engine::Vec3 v_busket_point{};
    // -1: not on its way into the basket; 0: gliding to the mouth; 1: down to its place.
    int i_busket_point = -1;
    float f_into_busket_speed = 0.25f;  // seconds per world unit of each glide

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void On_Resp() override;

    // In the basket (no longer lying about).
    bool Gathered() const { return transform().Parent() != m_parent; }
};
