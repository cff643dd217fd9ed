/*
 * The Play overloads and PlayY store their settings and meet in Begin, which restarts the single
 * I_Move routine. I_Move reads both points once, so moving them later does not bend a running
 * move, and places the object each frame from the clock's progress. Only a completed move goes on
 * to the sound, the m_script_at_end call and the optional switch-off; a stopped one does none of
 * these.
 */
#include "effects/move_point_to_point.h"

#include <algorithm>

#include "effects/effect_clock.h"
#include "effects/effect_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

void MovePointToPoint::RegisterMethods(engine::MethodBuilder<MovePointToPoint>& m) {
    m.Method("Stop", &MovePointToPoint::Stop);
}

void MovePointToPoint::Play(engine::Transform* _point1, engine::Transform* _point2, bool _from1, float _time,
                            bool _useX) {
    m_Point1 = _point1;
    m_Point2 = _point2;
    f_move_time = _time;
    Play(_from1, _useX);
}

void MovePointToPoint::Play(engine::Transform* _point1, engine::Transform* _point2, bool _from1, bool _useX) {
    m_Point1 = _point1;
    m_Point2 = _point2;
    Play(_from1, _useX);
}

void MovePointToPoint::Play(bool from1to2, bool _useX) {
    b_use_X_curve = _useX;
    Begin(from1to2);
}

void MovePointToPoint::PlayY(bool from1to2, bool _useY) {
    b_use_Y_curve = _useY;
    Begin(from1to2);
}

void MovePointToPoint::Begin(bool from1to2) {
    if (m_Point1) transform().SetPosition(m_Point1->Position());
    // One move at a time: a character sent back while still arriving must not
    // be snapped to the old end point when the first move finishes.
    StopRoutine("I_Move");
    if (gameObject().ActiveInHierarchy()) StartRoutine(I_Move(from1to2), "I_Move");
}

void MovePointToPoint::Stop() {
    StopRoutine("I_Move");
}

void MovePointToPoint::OnDisable() {
    StopRoutine("I_Move");
}

engine::Routine MovePointToPoint::I_Move(bool from1to2) {
    engine::Transform* a = from1to2 ? m_Point1 : m_Point2;
    engine::Transform* b = from1to2 ? m_Point2 : m_Point1;
    // A missing point ends the move before any of its finishing steps.
    if (!a || !b) co_return;
    engine::Vec3 start = a->Position();
    engine::Vec3 end = b->Position();
    if (b_nearestZ) {
        // The smaller z holds for the whole move: 3 and -2 give -2 throughout.
        f_nearestZ = std::min(start.z, end.z);
        start.z = end.z = f_nearestZ;
    }
    const EffectClock clock(*this, f_move_time);
    t = 0;
    while (t < 1) {
        engine::Vec3 p = engine::Vec3::LerpUnclamped(start, end, t);
        // The curve shifts the straight path in world units: a value of 0.5 with a factor of 0.1
        // adds 0.05.
        if (b_use_X_curve) p.x += m_CurveX.Evaluate(t) * f_curveX_koef;
        if (b_use_Y_curve) p.y += m_CurveY.Evaluate(t) * f_curveY_koef;
        transform().SetPosition(p);
        co_await engine::NextFrame();
        t = clock.Progress();
    }
    t = 1;
    transform().SetPosition(end);
    EffectSound::Play(a_EndSound, this);
    if (m_script_at_end) m_script_at_end->Complite();
    // Kept last, since switching off leads to OnDisable, which stops this routine.
    if (b_AutoDisable) gameObject().SetActive(false);
}
