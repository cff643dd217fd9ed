/*
 * Repeats one straight drag: wait lifted at the start, press, glide, lift and pause at the end.
 * Start_Finger stores both ends and restarts the ISlide routine, which reads the ends afresh on
 * each pass. A fitting gesture, at once or after f_TouchTime, reaches SwipeEnd, which notifies the
 * sender and may hide the hand.
 */
#include "input/c_finger_slide.h"

#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/c_finger_common.h"

using finger_detail::kHandZ;

void C_FingerSlide::RegisterMethods(engine::MethodBuilder<C_FingerSlide>& m) {
    m.Method("Start_Finger", static_cast<void (C_FingerSlide::*)()>(&C_FingerSlide::Start_Finger));
}

// Both ends are flattened to kHandZ, so the offset has no z part and the hand glides in one plane.
// If either end is null the last values stay in force.
void C_FingerSlide::ReadPoints() {
    if (!m_First_Pos || !m_Second_Pos) return;
    const engine::Vec3 a = m_First_Pos->Position();
    const engine::Vec3 b = m_Second_Pos->Position();
    startPos = {a.x, a.y, kHandZ};
    m_Offset = engine::Vec3{b.x, b.y, kHandZ} - startPos;
}

void C_FingerSlide::ShowPressed(bool pressed) {
    if (_fingerOff) _fingerOff->SetActive(!pressed);
    if (_fingerOn) _fingerOn->SetActive(pressed);
}

void C_FingerSlide::Start_Finger(engine::Transform* _start_pos, engine::Transform* _end_pos,
                                 engine::Vec3 _time, engine::Component* _sender, std::string _func) {
    // A slide needs both ends.
    if (!_start_pos || !_end_pos) return;
    ++starts_;
    StopAllRoutines();
    m_First_Pos = _start_pos;
    m_Second_Pos = _end_pos;
    // Fills startPos, which the placing and the trace line below both use.
    ReadPoints();
    m_Time = _time;
    m_sender = _sender;
    m_function = std::move(_func);
    Initilization();
    if (m_StartFromCurrentPo) transform().SetPosition(startPos);
    m_swiped = false;
    finger_detail::PlayStartSound(this);
    finger_detail::TraceShown("Slide", startPos);
    if (gameObject().ActiveInHierarchy()) StartRoutine(ISlide(), "ISlide");
}

void C_FingerSlide::Start_Finger() {
    Start_Finger(m_First_Pos, m_Second_Pos, m_Time, m_sender, m_function);
}

engine::Routine C_FingerSlide::ISlide() {
    for (;;) {
        ReadPoints();  // the ends may have moved since the last pass
        const engine::Vec3 from = startPos;
        const engine::Vec3 to = startPos + m_Offset;
        transform().SetPosition(from);
        ShowPressed(false);
        co_await engine::WaitSeconds(m_Time.x);

        ShowPressed(true);
        const EffectClock clock(*this, m_Time.y);
        for (float t = 0; t < 1; t = clock.Progress()) {
            transform().SetPosition(engine::Vec3::Lerp(from, to, t));
            co_await engine::NextFrame();
        }
        // The loop ends as soon as t reaches 1, without drawing that step, so the exact end point
        // is set here.
        transform().SetPosition(to);

        ShowPressed(false);
        co_await engine::WaitSeconds(m_Time.z);
        // Tested once per pass, after the pause, so a hand that isn't hidden on its answer
        // completes the slide before it stops.
        if (m_swiped) co_return;
    }
}

engine::Routine C_FingerSlide::IDelayedEnd(float _delay) {
    co_await engine::WaitSeconds(_delay);
    SwipeEnd();
}

void C_FingerSlide::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    if (m_swiped) return;  // one answer per start
    if (f_TouchTime == 0) {
        if (gesture.type == m_BreakType) SwipeEnd();
        return;
    }
    if (gesture.type == CGesture::EType::none) {
        if (!IsRoutineRunning("IDelayedEnd")) StartRoutine(IDelayedEnd(f_TouchTime), "IDelayedEnd");
    } else if (gesture.type == m_BreakType) {
        // Clears the slide and any waiting delayed end first; done after SwipeEnd, it would also
        // stop a slide that the callback had just started.
        StopAllRoutines();
        SwipeEnd();
    }
}

void C_FingerSlide::SwipeEnd() {
    if (m_swiped) return;
    m_swiped = true;
    // Remembered across the callback: if that starts a new slide, the counts differ and the hand
    // stays shown.
    const int start = starts_;
    finger_detail::TraceDone("Slide");
    finger_detail::Callback(m_sender, m_function);
    if (m_AutoDisable && start == starts_) gameObject().SetActive(false);
}
