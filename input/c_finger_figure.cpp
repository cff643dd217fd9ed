/*
 * Walks a hand along a list of points until a gesture answers. NextSegment moves _pointNum on and
 * sets point1 and point2; ITrace waits, presses and glides between them, then asks for the next
 * pair without end. FigureEnd calls the sender and hides the hand, unless starts_ shows that the
 * callback began another hint.
 */
#include "input/c_finger_figure.h"

#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/c_finger_common.h"

void C_FingerFigure::RegisterMethods(engine::MethodBuilder<C_FingerFigure>& m) {
    m.Method("Start_Finger", static_cast<void (C_FingerFigure::*)()>(&C_FingerFigure::Start_Finger));
}

void C_FingerFigure::ShowPressed(bool pressed) {
    if (_fingerOff) _fingerOff->SetActive(!pressed);
    if (_fingerOn) _fingerOn->SetActive(pressed);
}

// A null entry reads as the hand's present position, so that segment goes nowhere instead of
// crashing. The index isn't checked and must lie within the list.
engine::Vec3 C_FingerFigure::PointAt(int i) const {
    const engine::Transform* t = m_points[static_cast<size_t>(i)];
    return t ? t->Position() : transform().Position();
}

void C_FingerFigure::Start_Finger(std::vector<engine::Transform*> _points, engine::Component* _sender,
                                  std::string _func) {
    if (_points.size() < 2) return;
    ++starts_;
    StopAllRoutines();
    m_points = std::move(_points);
    m_sender = _sender;
    m_function = std::move(_func);
    _pointNum = 0;
    transform().SetPosition(PointAt(0));
    Initilization();
    _used = false;
    if (m_BreakLoop) ShowPressed(false);
    // Must come before the hierarchy check below, or a hidden hand would never get its routine.
    // The check can still fail when a parent is off.
    gameObject().SetActive(true);
    finger_detail::PlayStartSound(this);
    finger_detail::TraceShown("Figure", transform().Position());
    if (gameObject().ActiveInHierarchy()) StartRoutine(ITrace(), "ITrace");
}

void C_FingerFigure::Start_Finger() {
    std::vector<engine::Transform*> points = m_points;
    Start_Finger(std::move(points), m_sender, m_function);
}

// With three points and m_BreakLoop the segments run 0-1, 1-2, then 0-1 again as a new pass;
// without it they run 0-1, 1-2, 2-0 and the hand stays pressed. Positions are read here, so a
// point that moves is noticed at the next segment.
bool C_FingerFigure::NextSegment() {
    const int n = static_cast<int>(m_points.size());
    point1 = PointAt(_pointNum);
    ++_pointNum;
    bool newPass = false;
    if (_pointNum == n) {
        if (m_BreakLoop) {
            point1 = PointAt(0);
            _pointNum = 1;
            ShowPressed(false);
            newPass = true;
        } else {
            _pointNum = 0;
        }
    }
    point2 = PointAt(_pointNum);
    return newPass;
}

engine::Routine C_FingerFigure::ITrace() {
    for (;;) {
        const bool newPass = NextSegment();
        if (newPass) {
            // Wait for the new pass lifted over its first point rather than over the last one.
            const float z = transform().Position().z;
            transform().SetPosition({point1.x, point1.y, z});
        }
        // _pointNum is 1 on the first segment of a pass, the very first pass included; that one
        // gets the longer wait so the lifted hand can be seen.
        const bool lifted = _pointNum == 1 && m_BreakLoop;
        co_await engine::WaitSeconds(lifted ? 0.25 : 0.05);
        ShowPressed(true);
        const EffectClock clock(*this, t_TimeMove);
        for (float t = 0; t < 1; t = clock.Progress()) {
            // Only x and y follow the path; the depth the hand already has is kept.
            const float z = transform().Position().z;
            const engine::Vec2 p = engine::Vec2::Lerp(point1, point2, t);
            transform().SetPosition({p.x, p.y, z});
            co_await engine::NextFrame();
        }
    }
}

engine::Routine C_FingerFigure::IDelayedEnd(float _delay) {
    co_await engine::WaitSeconds(_delay);
    FigureEnd();
}

void C_FingerFigure::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    if (_used) return;
    if (f_TouchTime == 0) {
        if (gesture.type == m_BreakType) FigureEnd();
        return;
    }
    if (gesture.type == CGesture::EType::none && !IsRoutineRunning("IDelayedEnd"))
        StartRoutine(IDelayedEnd(f_TouchTime), "IDelayedEnd");
}

void C_FingerFigure::FigureEnd() {
    if (_used) return;
    const int start = starts_;
    finger_detail::TraceDone("Figure");
    finger_detail::Callback(m_sender, m_function);
    if (start != starts_) return;  // the callback started a new hint on this finger
    gameObject().SetActive(false);
    _used = true;
}
