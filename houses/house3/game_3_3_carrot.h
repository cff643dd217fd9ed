// A carrot in the bed of screen 3-3. In the ground only its leaves and the
// top of its root show; pulled up it shows whole, with a puff of earth.
// Dropped over the basket it glides to the basket's mouth and then to a
// place of its own inside, where its leaves stick out over the rim; dropped
// anywhere else it flies back and is planted again, with another puff.
#pragma once

#include "engine/core/math.h"
#include "input/g_following_item.h"

class G33_Basket;

class G33_Carrot : public G_Following_Item {
    ENGINE_CLASS(G33_Carrot, G_Following_Item)
public:
    engine::GameObject* m_Half = nullptr;
    engine::GameObject* m_Full = nullptr;
    G33_Basket* m_Busket = nullptr;
    engine::Vec3 v_busket_point{};
    int i_busket_point = -1;  // -1 not going in; 0 to the mouth; 1 to its place inside
    // Seconds per world unit of the glides into the basket.
    float f_GlideIn = 0.25f;

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void On_Resp() override;
    bool InBasket() const { return transform().Parent() != m_parent && !b_mayTaken && i_busket_point < 0; }

private:
    void ShowWhole(bool whole);
};
