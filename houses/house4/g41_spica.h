// An ear of grain on screen 4-1. It sways in the field; a tap shakes it and
// sends one of its seeds flying into the basket, spinning, first to the
// basket's mouth (wherever the basket is by then) and then down to a place
// of its own inside. It gives its seeds one tap at a time: a tap during the
// shake does nothing, and an ear that has given all its seeds is spent.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

class G33_Basket;
class SinRotate;
class SinRotateAccelerator;

class G41_Spica : public G_Following_Item {
    ENGINE_CLASS(G41_Spica, G_Following_Item)
public:
    G33_Basket* m_Busket = nullptr;
    SinRotate* m_SinRot = nullptr;
    SinRotateAccelerator* m_SinAccel = nullptr;
    std::vector<engine::Transform*> m_Seeds;
    std::vector<engine::Transform*> m_Seeds_temp;
    std::vector<engine::Vec3> v_Seeds_resp_pos;
    std::vector<engine::Vec3> v_Seeds_resp_rot;
    engine::Vec2 v_seed_drop_times{0.5f, 0.5f};
    int i_seeds = 0;
    int i_max_seeds = 2;
    // Each seed's sorting order on the ear, which the wind may change.
    std::vector<int> v_Seeds_order;

    static void RegisterMethods(engine::MethodBuilder<G41_Spica>& m);

    void Init() override;
    void Init_AtStart() override;
    void ItemControllerTouched() override;

    // Seeds still on the ear.
    int SeedsLeft() const;

    engine::Routine ISeedToBusket(engine::Transform* _seed);
    engine::Routine IDelayedGestureEnabled();
};
