// A board of screen 5-2-2. It lies in the sawn timber on the work area;
// once the saw has cut it free the screen releases it and it flies into its
// slot in the side panel, shrinking on the way to the panel's small picture.
// The panel lays it out once at entry (ItemCarriedOn) so it knows that slot.
#pragma once

#include "input/g_following_item.h"

class G52_Doska : public G_Following_Item {
    ENGINE_CLASS(G52_Doska, G_Following_Item)
public:
    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    engine::Transform* m_Panel_parent = nullptr;
    // The scale of m_Work when it reaches the panel, where the icon takes over.
    float f_Icon_Scale = 0.3f;

    void Init() override;
    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void ItemFree() override;
    void On_Resp() override;
    void LateUpdate() override;

    // Arrived in the panel since the last entry.
    bool InPanel() const { return inPanel_; }

private:
    float flightDistance_ = 0;
    bool inPanel_ = false;
};
