// A snowball of screen 2-3, rolled by rubbing (G_Rub_Roll_Item): it turns
// with every step that moves it; full grown and back at its middle it
// settles, and the manager has it fly onto the side panel.
#pragma once

#include "houses/common/rub_roll_item.h"

class scr_Local_Rotation;

class G23_SnowBall : public G_Rub_Roll_Item {
    ENGINE_CLASS(G23_SnowBall, G_Rub_Roll_Item)
public:
    scr_Local_Rotation* m_Rotator = nullptr;

    static void RegisterMethods(engine::MethodBuilder<G23_SnowBall>& m);

    void Init_AtStart() override;
    void On_Resp() override;

    engine::Routine IGoToZeroPoint() { return IRollToRest(); }

    // How far the rolling has come: 0 at the start, 1 full grown.
    float Grown() const { return Progress(); }

protected:
    float RestX() const override;
    const char* RestRoutine() const override { return "IGoToZeroPoint"; }
    void Turning(bool on) override;
    void Rolled() override;
};
