/*
 * Runs the touch hand as routines on one object. A start stores the settings, places the hand and
 * goes through CommonStart, which cancels the old routines and begins the pulse; a start with
 * several spots then adds the hopping routine. i_Curr tells the two modes apart: -1 for one spot,
 * an index into the list for several. A fitting gesture, at once or after f_TouchTime, ends in
 * TapEnd, which calls the sender back by name.
 */
#include "input/c_finger.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "effects/sprite_obj_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/c_finger_common.h"

using finger_detail::kHandZ;

void C_Finger::RegisterMethods(engine::MethodBuilder<C_Finger>& m) {
    m.Method("Start_Finger", static_cast<void (C_Finger::*)()>(&C_Finger::Start_Finger));
}

engine::AnimationCurve C_Finger::DefaultScaleCurve() {
    return engine::AnimationCurve({{0, 1, 0, 0}, {0.35f, 0.72f, 0, 0}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});
}

// Copies x and y but forces z to kHandZ, so a spot deep in the scene can't pull the hand behind
// it. A null spot leaves the hand where it is.
void C_Finger::PlaceAt(const engine::Transform* spot) {
    if (!spot) return;
    const engine::Vec3 p = spot->Position();
    transform().SetPosition({p.x, p.y, kHandZ});
}

// A counter of 2.5 becomes 2 pulses and 3.5 becomes 4; the default z of a hint record, 0.25,
// becomes 0, so the hand isn't hidden by counting.
void C_Finger::Start_Finger(engine::Transform* _start_pos, engine::Component* _sender, std::string _func,
                            float _disableCounter) {
    if (!_start_pos) return;
    m_Start_Pos = _start_pos;
    i_Curr = -1;
    PlaceAt(_start_pos);
    m_sender = _sender;
    m_function = std::move(_func);
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    i_DisableCountTarget = static_cast<int>(std::nearbyint(_disableCounter));
    i_DisableCount = 0;
    CommonStart();
}

void C_Finger::Start_Finger_Double(std::vector<engine::Transform*> _points, float _change_pos_delay,
                                   engine::Component* _sender, std::string _func) {
    if (_points.empty()) return;
    m_Start_Pos_all = std::move(_points);
    i_Curr = 0;
    f_change_delay = _change_pos_delay;
    PlaceAt(m_Start_Pos_all[0]);
    m_sender = _sender;
    m_function = std::move(_func);
    CommonStart();
    // Has to follow CommonStart, which stops every routine and would kill the hops as well.
    if (gameObject().ActiveInHierarchy()) StartRoutine(IChangeSpot(), "IChangeSpot");
}

void C_Finger::Start_Finger() {
    if (i_Curr < 0) {
        Start_Finger(m_Start_Pos, m_sender, m_function, static_cast<float>(i_DisableCountTarget));
    } else {
        Start_Finger_Double(m_Start_Pos_all, f_change_delay, m_sender, m_function);
    }
}

void C_Finger::CommonStart() {
    ++starts_;
    // A restart replaces whatever the previous hint was still doing.
    StopAllRoutines();
    Initilization();
    if (m_anim) m_anim->Init_AtStart();
    transform().SetLocalScale({1, 1, 1});
    m_toched = false;
    finger_detail::PlayStartSound(this);
    if (m_DisableOnStart) m_DisableOnStart->SetActive(false);
    finger_detail::TraceShown("Touch", transform().Position());
    if (gameObject().ActiveInHierarchy()) StartRoutine(IPulse(start_Time_Offset, m_Time), "IPulse");
}

engine::Routine C_Finger::IPulse(float _from, float _duration) {
    float from = _from;
    for (;;) {
        if (i_Curr < 0) PlaceAt(m_Start_Pos);  // follows a moving spot, pulse by pulse
        const float s0 = scaleCurve.Evaluate(0);
        const EffectClock clock(*this, _duration);
        float t = from;
        while (t < 1) {
            // The curve's departure from its first value is weighted by t, so early keys count for
            // less: the default 0.72 at t 0.35 gives 1 - 0.28 * 0.35, about 0.9.
            const float s = s0 + (scaleCurve.Evaluate(t) - s0) * t;
            transform().SetLocalScale({s, s, s});
            co_await engine::NextFrame();
            t = from + clock.Progress();
        }
        const float end = scaleCurve.Evaluate(1);
        transform().SetLocalScale({end, end, end});
        if (i_DisableCountTarget != 0) {
            // Only reaching the target hides the hand: a several-spot hint keeps
            // the count of the hint before it, which may already be past its target.
            ++i_DisableCount;
            if (i_DisableCount == i_DisableCountTarget) {
                gameObject().SetActive(false);
                co_return;
            }
        }
        // Looked at only between pulses, so an answered hand that stays visible still finishes its
        // pulse and comes to rest at the curve's end scale.
        if (m_toched || !m_loop) co_return;
        // start_Time_Offset applies to the first pulse alone; later ones run the whole curve.
        from = 0;
    }
}

engine::Routine C_Finger::IChangeSpot() {
    for (;;) {
        co_await engine::WaitSeconds(f_change_delay);
        if (m_Start_Pos_all.empty()) co_return;
        i_Curr = (i_Curr + 1) % static_cast<int>(m_Start_Pos_all.size());
        PlaceAt(m_Start_Pos_all[static_cast<size_t>(i_Curr)]);
    }
}

engine::Routine C_Finger::IDelayedEnd(float _delay) {
    co_await engine::WaitSeconds(_delay);
    TapEnd();
}

void C_Finger::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    if (m_toched) return;  // one answer per start: a tap also arrives as doubleTap
    if (f_TouchTime == 0) {
        if (gesture.type == m_BreakType) TapEnd();
        return;
    }
    if (gesture.type == CGesture::EType::none) {
        // Presses and holds arrive twice a frame; one pending end is enough.
        if (!IsRoutineRunning("IDelayedEnd")) StartRoutine(IDelayedEnd(f_TouchTime), "IDelayedEnd");
    } else if (gesture.type == m_BreakType) {
        // Stopped before the callback, not after, so that routines of a hint started inside the
        // callback survive. This also drops a pending delayed end.
        StopAllRoutines();
        TapEnd();
    }
}

void C_Finger::TapEnd() {
    if (m_toched) return;
    // Set ahead of the callback: a restart made there clears the flag again, and the new hint can
    // then be answered.
    m_toched = true;
    const int start = starts_;
    finger_detail::TraceDone("Touch");
    finger_detail::Callback(m_sender, m_function);
    if (m_AutoDisable && start == starts_) gameObject().SetActive(false);
}
