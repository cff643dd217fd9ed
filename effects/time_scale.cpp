/*
 * Animates an object's local scale along a curve and notifies other objects at the end. Play
 * resets the loop count and goes through StartScale, which applies the curve's first value,
 * activates the object and starts IScale. That routine follows the curve over m_TimeScale, then
 * deals with closing, the start notice, looping and the ordinary end report, in that order.
 */
#include "effects/time_scale.h"

#include "effects/effect_clock.h"
#include "effects/effect_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "scene/game_manager.h"
#include "scene/global.h"

void TimeScale::RegisterMethods(engine::MethodBuilder<TimeScale>& m) {
    m.Method("Play", &TimeScale::Play);
    m.Method("StartScale", static_cast<void (TimeScale::*)()>(&TimeScale::StartScale));
    m.Method("Stop_Immediately", &TimeScale::Stop_Immediately);
}

void TimeScale::Init() {
    GameObj_Base::Init();
    v_inited_Scale = transform().LocalScale();
    b_main_curve = true;
}

void TimeScale::ApplyScale(engine::Vec3 base, float f) {
    currentScale = f;
    // Axes that are not selected keep their base value: with only X on, a base of {2, 2, 2} and a
    // factor of 0.5 give {1, 2, 2}.
    transform().SetLocalScale(
        {b_X_axis ? base.x * f : base.x, b_Y_axis ? base.y * f : base.y, b_Z_axis ? base.z * f : base.z});
}

void TimeScale::StartScale() {
    b_send = false;
    StartScale(true);
}

void TimeScale::StartScale(bool _mainCurve) {
    b_main_curve = _mainCurve;
    const engine::Vec3 base = m_From_One ? engine::Vec3::One() : v_inited_Scale;
    v_Current_Scale = base;
    const engine::AnimationCurve& c = _mainCurve ? m_curve : m_curve2;
    // Set before activation, so the object does not appear at its old scale.
    ApplyScale(base, c.Evaluate(0));
    gameObject().SetActive(true);
    if (gameObject().ActiveInHierarchy()) StartRoutine(IScale(_mainCurve, base), "IScale");
}

void TimeScale::Play() {
    // Reset here and not in StartScale, because each loop re-enters through StartScale and would
    // otherwise never count past 1.
    i_Loop_count = 0;
    StartScale();
}

void TimeScale::Touched() {
    Play();
}

void TimeScale::Stop_Immediately() {
    StopRoutine("IScale");
}

void TimeScale::ReportEnd(bool closed) {
    if (m_GameObj_at_end) m_GameObj_at_end->Complite();
    if (m_GameManager_at_end) m_GameManager_at_end->Complite(Global::str_TimeScale, closed);
}

engine::Routine TimeScale::IScale(bool _mainCurve, engine::Vec3 _base) {
    const engine::AnimationCurve& c = _mainCurve ? m_curve : m_curve2;
    EffectSound::Play(a_StartSound, this);
    ApplyScale(_base, 1);
    ApplyScale(_base, c.Evaluate(0));
    const EffectClock clock(*this, m_TimeScale);
    co_await engine::NextFrame();
    for (;;) {
        const float t = clock.Progress();
        // The negated test also leaves the loop if the progress is NaN.
        if (!(t < 1)) break;
        ApplyScale(_base, c.Evaluate(t));
        co_await engine::NextFrame();
    }
    const float f = c.Evaluate(1);
    ApplyScale(_base, f);
    // With b_use_only_at_Close set, runs of the main curve go unreported and only those of
    // m_curve2 count.
    const bool reportable = !b_use_only_at_Close || !_mainCurve;
    // The comparison is exact, so a curve has to end at 0 itself to count as closing.
    if (m_AutoDisable && f == 0) {
        if (reportable) {
            ReportEnd(true);
            b_send = true;
        }
        gameObject().SetActive(false);
    }
    if (f == 1 && m_GameObj_at_start) m_GameObj_at_start->Complite();
    if (m_Loop) {
        ++i_Loop_count;
        // With a limit of 3 the curve restarts at counts 1 and 2 and stops at 3, making three
        // runs; a limit of 0 repeats without end.
        if (i_LoopCount_Stop == 0 || i_Loop_count < i_LoopCount_Stop) {
            StartScale();
        } else if (b_DisableAfterLoop) {
            gameObject().SetActive(false);
        }
    }
    if (!m_AutoDisable && !m_Loop && reportable && !b_send) ReportEnd(false);
}
