// A nail from the side panel. The child drops it on a marked hole (a
// G_Helper whose object carries a "Target" collider and marker); it glides
// there, shows itself pinned in (m_Work, larger the further it sticks out),
// moves to the "Target2" layer where the hammer finds it and reports its
// job. The hammer's blows drive it in (Work); once fully in it is no target.
//
// Scene data: the nail's object on the "Item" layer with a 2D collider,
// tagged "Target" with a scr_Target_Marker of the kind the hammer needs;
// e_NeedTarget the kind of the holes' markers; m_Icon its picture in the
// panel, m_Work the pinned nail; m_Panel the side panel it is offered in.
#pragma once

#include "engine/core/math.h"
#include "input/g_following_item.h"

class G13_Panel_RightSide;

class G52_Gvozd : public G_Following_Item {
    ENGINE_CLASS(G52_Gvozd, G_Following_Item)
public:
    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    engine::Vec2 v_Work_Scale{1.5f, 1};
    int i_Kick_count = 3;
    G_Helper* m_Helper = nullptr;
    G13_Panel_RightSide* m_Panel = nullptr;

    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Target_Position() override;
    void Work(float value) override;

    // Pinned into its hole and not yet fully driven in: a target for the hammer.
    bool WantsHammer() const { return pinned_ && !driven_; }
    bool IsDriven() const { return driven_; }

private:
    void SetWorkScale(float s);
    bool pinned_ = false;
    bool driven_ = false;
};
