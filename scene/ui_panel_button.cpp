/*
 * Moves an item button between its place in the panel and a start point beside it, and answers a
 * press with a pulse or a wobble. Init must run while the button stands at its place, because it
 * records that position for the later slides. Two flags gate a press: m_enabled, which the panel
 * sets for the whole column, and b_takes, which the button clears for its own slide, pulse or
 * wobble.
 */
#include "scene/ui_panel_button.h"

#include "effects/effect_clock.h"
#include "effects/time_scale.h"
#include "engine/core/world.h"
#include "scene/ui_panel_for_items.h"

void UI_Panel_Button::RegisterMethods(engine::MethodBuilder<UI_Panel_Button>& m) {
    m.Method("ButtonPressed", &UI_Panel_Button::ButtonPressed);
}

engine::AnimationCurve UI_Panel_Button::DefaultFailCurve() {
    return engine::AnimationCurve({{0, 0, 0, 0},
                                   {0.2f, 1, 0, 0},
                                   {0.45f, -0.8f, 0, 0},
                                   {0.7f, 0.4f, 0, 0},
                                   {0.85f, -0.15f, 0, 0},
                                   {1, 0, 0, 0}});
}

void UI_Panel_Button::Init() {
    ButtonBase::Init();
    // All in the panel's space, y and z included: the slides set the local
    // position, and a world y there would misplace a panel not at y = 0.
    const engine::Vec3 p = transform().LocalPosition();
    m_Start_Pos = {p.x + v_X_offset, p.y, p.z};
    m_Screen_Pos = p;
    b_Actived = false;
}

void UI_Panel_Button::Init(UI_Panel_for_Items* _panel) {
    m_Panel_Master = _panel;
}

void UI_Panel_Button::Init_AtStart() {
    StopAllRoutines();
    transform().SetLocalPosition(m_Start_Pos);
    transform().SetLocalEulerZ(0);
    b_takes = false;
}

void UI_Panel_Button::Button_Actived(bool value) {
    b_Actived = value;
    if (m_Back_tr) m_Back_tr->SetLocalPosition({0, 0, value ? 0.1f : -0.1f});
}

void UI_Panel_Button::ButtonMoveOn(bool value, float _delay) {
    StopRoutine("IMove");
    if (gameObject().ActiveInHierarchy()) StartRoutine(IMove(value, _delay), "IMove");
}

engine::Routine UI_Panel_Button::IMove(bool value, float _delay) {
    b_takes = false;
    if (_delay > 0) co_await engine::WaitSeconds(_delay);
    const engine::Vec3 from = value ? m_Start_Pos : m_Screen_Pos;
    const engine::Vec3 to = value ? m_Screen_Pos : m_Start_Pos;
    const EffectClock clock(*this, f_time_Move);
    for (float t = clock.Progress(); t < 1; t = clock.Progress()) {
        transform().SetLocalPosition(from + (to - from) * m_X_curve.Evaluate(t));
        co_await engine::NextFrame();
    }
    transform().SetLocalPosition(to);
    // True after a slide in and false after a slide out, so a button off the screen takes no
    // press.
    b_takes = to != m_Start_Pos;
}

void UI_Panel_Button::ButtonPressed() {
    if (!TakesPresses() || IsRoutineRunning("IMove")) return;
    b_takes = false;
    if (b_Actived) {
        // Blocks the column for the length of the pulse, so a second right button cannot report
        // too.
        if (m_Panel_Master) m_Panel_Master->BlockButtons(true);
        StartRoutine(IRight(), "IRight");
    } else {
        StartRoutine(IWrong(), "IWrong");
    }
}

engine::Routine UI_Panel_Button::IRight() {
    float wait = 0;
    if (m_TimeScale) {
        m_TimeScale->StartScale();
        wait = m_TimeScale->m_TimeScale;
    }
    co_await engine::WaitSeconds(wait);
    if (m_Panel_Master) m_Panel_Master->ButtonPressed(i_button_number);
    // The panel has just started the slide away; the IMove test in ButtonPressed refuses presses
    // until that slide clears the flag.
    b_takes = true;
}

// With the default curve, angle and time it swings to 15 degrees at 0.2 seconds, -12 at 0.45, 6 at
// 0.7 and -2.25 at 0.85, then rests at 0.
engine::Routine UI_Panel_Button::IWrong() {
    const EffectClock clock(*this, f_Fail_time);
    for (float t = clock.Progress(); t < 1; t = clock.Progress()) {
        transform().SetLocalEulerZ(f_Fail_Angle * m_Fail_curve.Evaluate(t));
        co_await engine::NextFrame();
    }
    transform().SetLocalEulerZ(f_Fail_Angle * m_Fail_curve.Evaluate(1));
    b_takes = true;
}
