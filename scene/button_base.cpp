/*
 * Runs a button's press from the tap to the named call on its receiver. ButtonPressed checks that
 * the button may react, plays the sound and starts IScaleAnimation, which turns the collider off,
 * animates the scale and makes the call at the start or the end, as m_receiveAtEnd says.
 * ButtonActivated uses the same routine without a call, to show the button. The pressing_ flag
 * tells OnDisable and CancelPress whether there is a press to undo.
 */
#include "scene/button_base.h"

#include "effects/time_scale.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/collider_2d.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

engine::AnimationCurve ButtonBase::DefaultPressCurve() {
    return engine::AnimationCurve({{0, 1, 0, 0}, {0.3f, 0.8f, 0, 0}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});
}

void ButtonBase::Init() {
    GameObj_Base::Init();
    // Each animation multiplies this rest scale, so the object must not be mid-animation when Init
    // runs.
    v_defaultScale = transform().LocalScale();
    m_TimeScale = gameObject().GetComponent<TimeScale>();
    m_col = gameObject().GetComponent<engine::BoxCollider3D>();
    m_col2d = m_col ? nullptr : gameObject().GetComponent<engine::Collider2D>();
}

void ButtonBase::OnDisable() {
    if (!pressing_) return;
    pressing_ = false;
    transform().SetLocalScale(v_defaultScale);
    SetColliderEnabled(true);
}

void ButtonBase::ButtonEnable(bool value) {
    gameObject().SetActive(value);
}

void ButtonBase::ButtonActivated() {
    // Scaled before it is switched on, so the button does not appear at its old size first.
    transform().SetLocalScale(v_defaultScale * m_curveActivate.Evaluate(0));
    ButtonEnable(true);
    StartRoutine(IScaleAnimation(m_curveActivate, m_timeActivated, false), "IScaleAnimation");
}

void ButtonBase::ButtonPressed() {
    if (!b_activated || !gameObject().ActiveInHierarchy()) return;
    if (a_Sound && SoundManager::insta) {
        const engine::AudioClip* clip = a_Sound;
        if (a_Sound_2 && world().random().Value() <= 0.5f) clip = a_Sound_2;
        SoundManager::insta->PlaySound(clip, this);
    }
    if (m_TimeScale) m_TimeScale->Stop_Immediately();
    // Showing and pressing share one routine name, so a press replaces an appearance still running
    // and the two never fight over the scale.
    StopRoutine("IScaleAnimation");
    StartRoutine(IScaleAnimation(m_curvePress, m_timePressed, true), "IScaleAnimation");
}

void ButtonBase::CancelPress() {
    // With m_receiveAtEnd off the call has already gone out, so there is nothing left to cancel.
    if (!pressing_ || !m_receiveAtEnd) return;
    StopRoutine("IScaleAnimation");
    pressing_ = false;
    transform().SetLocalScale(v_defaultScale);
}

void ButtonBase::SetColliderEnabled(bool on) {
    if (m_col)
        m_col->SetEnabled(on);
    else if (m_col2d)
        m_col2d->SetEnabled(on);
}

void ButtonBase::MakeCall() {
    if (!m_receiver || m_function.empty()) return;
    GameTrace::Emit("button", {{"name", gameObject().name}, {"function", m_function}});
    // A receiver without that method ignores the call.
    if (m_send_params)
        m_receiver->CallByName(m_function, m_params);
    else
        m_receiver->CallByName(m_function);
}

engine::Routine ButtonBase::IScaleAnimation(engine::AnimationCurve _curve, float _time, bool _withCall) {
    if (_withCall) {
        if (m_blockControl && Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(true);
        SetColliderEnabled(false);
        // Set before the early call, so OnDisable can undo the press if the receiver switches this
        // object off.
        pressing_ = true;
        if (!m_receiveAtEnd) MakeCall();
    }
    const double start = world().time().time;
    transform().SetLocalScale(v_defaultScale * _curve.Evaluate(0));
    for (;;) {
        co_await engine::NextFrame();
        // The tiny addition absorbs rounding, so a clock reading just short of _time still ends
        // the animation in that frame. A zero _time goes straight to the end instead of dividing
        // by zero.
        const double t = _time > 0 ? (world().time().time - start + 1e-6) / _time : 1.0;
        if (t >= 1) break;
        transform().SetLocalScale(v_defaultScale * _curve.Evaluate(static_cast<float>(t)));
    }
    transform().SetLocalScale(v_defaultScale * _curve.Evaluate(1));
    co_await engine::WaitSeconds(m_AfterScaleDelay);
    transform().SetLocalScale(v_defaultScale);
    SetColliderEnabled(true);
    if (_withCall) pressing_ = false;
    if (_withCall && m_receiveAtEnd) MakeCall();
}
