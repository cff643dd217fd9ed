// One item button of UI_Panel_for_Items: slides in from a screen side; when
// it is the right choice a press pulses it and reports its number through
// the panel, otherwise it wobbles "no". It is a ButtonBase, so the tap ray
// and the drag controller press it like any other button.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "scene/button_base.h"

class UI_Panel_for_Items;

class UI_Panel_Button : public ButtonBase {
    ENGINE_CLASS(UI_Panel_Button, ButtonBase)
public:
    // m_TimeScale (the press pulse) is the button's own, found at Init.
    UI_Panel_for_Items* m_Panel_Master = nullptr;
    engine::Transform* m_Back_tr = nullptr;
    float v_X_offset = -0.5f;
    engine::Vec3 m_Start_Pos{};
    engine::Vec3 m_Screen_Pos{};
    bool b_Actived = false;
    engine::AnimationCurve m_X_curve = engine::AnimationCurve::EaseInOut();
    float f_time_Move = 1;
    engine::AnimationCurve m_Fail_curve = DefaultFailCurve();
    float f_Fail_Angle = 15;
    float f_Fail_time = 1;
    int i_button_number = 0;

    static void RegisterMethods(engine::MethodBuilder<UI_Panel_Button>& m);
    void Init() override;
    void Init(UI_Panel_for_Items* _panel);
    void Init_AtStart() override;
    void Button_Actived(bool value);
    void ButtonPressed() override;
    void ButtonMoveOn(bool value, float _delay);

    // Whether a press now would be taken.
    bool TakesPresses() const { return m_enabled && b_takes; }
    // A shake of the head: out to one side, over to the other, and back to rest.
    static engine::AnimationCurve DefaultFailCurve();

private:
    bool b_takes = false;
    engine::Routine IMove(bool value, float _delay);
    engine::Routine IRight();
    engine::Routine IWrong();
};
