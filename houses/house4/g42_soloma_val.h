// A roll of straw on screen 4-2, rolled by rubbing (G_Rub_Roll_Item): its
// turner turns it by the distance rolled and loose straw flies from under it.
// Firm and back in the middle, the scissors cut a bale out of it along its
// cutting line; the loose straw falls away, the bale settles and jumps onto
// the side panel, where it stays as an icon. It is worked by gestures, never
// carried.
#pragma once

#include "houses/common/rub_roll_item.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine
class scr_Rotation_by_Distance;

class G42_SolomaVal : public G_Rub_Roll_Item {
    ENGINE_CLASS(G42_SolomaVal, G_Rub_Roll_Item)
public:
    engine::GameObject* m_Kontur = nullptr;
    engine::GameObject* m_Hided_Item = nullptr;
    engine::SpriteRenderer* m_Hided_item_render = nullptr;
    engine::GameObject* m_Cutted_Item = nullptr;
    engine::Vec3 m_cutted_resp_pos{};
    scr_Rotation_by_Distance* m_Rotator = nullptr;
    // The bale's size on the panel against its size on the field.
    float f_Icon_Scale = 0.35f;

    // The reveal of the cut bale, then the pause before it goes onto the panel.
    static constexpr float kRevealTime = 0.75f;
    static constexpr float kRevealPause = 1.25f;

    G42_SolomaVal() {
        v_ScaleStart = {0.6f, 0.6f, 1};
        b_Turns_By_Steps = false;
    }

    static void RegisterMethods(engine::MethodBuilder<G42_SolomaVal>& m);

    void Init() override;
    void Init_AtStart() override;
    void ItemFree() override;
    void On_Resp() override;
    void WorkComplite() override;

    engine::Routine IBallMaked() { return IRollToRest(); }
    engine::Routine IHide_Hidden();

protected:
    float RestX() const override;
    const char* RestRoutine() const override { return "IBallMaked"; }
    void Turning(bool on) override;
    void Rolled() override;

private:
    engine::Routine IShrinkToIcon(float _time);
};
