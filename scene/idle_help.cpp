/*
 * Shows a help hand when the child has done nothing useful for a while. Update runs each frame,
 * measures the idle time while the manager's screen is current and in play, and asks
 * Game_Manager::StepHint which gesture is needed. Show translates that gesture into a finger type
 * and a list of points for the shared Fingers_Manager, and Hide takes the hand down. Progress
 * starts the wait over; it is called from outside or by Update itself when the job counter
 * changes.
 */
#include "scene/idle_help.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "input/c_finger.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "scene/game_manager.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"

const char* ToString(IdleGesture::Kind k) {
    switch (k) {
        case IdleGesture::Kind::Tap:
            return "tap";
        case IdleGesture::Kind::Hold:
            return "hold";
        case IdleGesture::Kind::HoldSlide:
            return "hold_slide";
        case IdleGesture::Kind::Drag:
            return "drag";
        case IdleGesture::Kind::DragHold:
            return "drag_hold";
        case IdleGesture::Kind::Rub:
            return "rub";
        case IdleGesture::Kind::Circle:
            return "circle";
    }
    return "?";
}

std::vector<engine::Vec3> DragHoldPath(engine::Vec3 from, engine::Vec3 to) {
    // The small steps of 0.12 keep the hand moving around the target while it stays down. A drag
    // from x = 0 to x = 2 visits 0, 2, 2.12, 2, 2.12, 2.
    const engine::Vec3 by{0.12f, 0, 0};
    return {from, to, to + by, to, to + by, to};
}

namespace {

bool AnyHandShown(const Fingers_Manager& f) {
    return (f.m_Finger_Touch && f.m_Finger_Touch->gameObject().ActiveSelf()) ||
           (f.m_Finger_Slide && f.m_Finger_Slide->gameObject().ActiveSelf()) ||
           (f.m_Finger_Figure && f.m_Finger_Figure->gameObject().ActiveSelf());
}

}  // namespace

void Idle_Help::Progress() {
    idle_ = 0;
    if (shown_) Hide();
}

void Idle_Help::OnDisable() {
    // Leaving the screen: the switch hides the hands itself.
    shown_ = false;
    idle_ = 0;
    // The job counter starts at 0 and counts up, so -1 matches no real value and the first Update
    // after a return counts as progress.
    jobs_ = -1;
}

void Idle_Help::Update() {
    Scene_Manager* sm = Scene_Manager::insta;
    Fingers_Manager* fingers = Fingers_Manager::insta;
    Game_Manager* m = m_Manager;
    // The wait is set to zero, not paused, so time spent in a fade or on another screen never
    // counts towards the next hint.
    if (!sm || !fingers || !m || sm->m_current_manager != m || !m->m_Playing || !sm->ChildHasControl()) {
        if (shown_) Hide();
        idle_ = 0;
        return;
    }
    const engine::PointerState& p = world().pointer();
    // The child's next real press ends the hint; it does not start the wait
    // over, so a child who keeps failing is shown again.
    if (p.down && shown_) Hide();
    // The time since release stays at 0 while a finger is down, so a long press or a slow drag is
    // not interrupted by a hint.
    sinceRelease_ = p.held ? 0 : sinceRelease_ + world().time().deltaTime;
    if (m->m_JobCounter != jobs_) {
        jobs_ = m->m_JobCounter;
        Progress();
    }
    if (shown_ && !AnyHandShown(*fingers)) shown_ = false;  // the hand ended by itself
    // The screen's own hint is showing: that is help already.
    if (!shown_ && AnyHandShown(*fingers)) idle_ = 0;
    idle_ += world().time().deltaTime;
    if (shown_ || idle_ < kIdleSeconds || p.held || sinceRelease_ < kAfterRelease) return;
    // Cleared before the question is asked: if StepHint has nothing to show, a full wait passes
    // before it is asked again, not a single frame.
    idle_ = 0;
    IdleGesture g;
    if (m->StepHint(g)) Show(g);
}

engine::Transform& Idle_Help::Point(size_t i) {
    // Points are created on demand and reused by later hints, so their number grows only to the
    // longest path shown. They are children of this object.
    while (points_.size() <= i) {
        engine::GameObject& o =
            world().CreateObject("idle_help_" + std::to_string(points_.size()), &transform());
        points_.push_back(&o.transform());
    }
    return *points_[i];
}

void Idle_Help::Show(const IdleGesture& g) {
    Fingers_Manager* fingers = Fingers_Manager::insta;
    if (!fingers) return;
    // The hands stand a little in front of the scene.
    auto at = [](engine::Vec3 v) { return engine::Vec3{v.x, v.y, -5}; };
    CFingerPrms prm;
    std::vector<engine::Vec3> pts;
    // Gestures that must keep contact from one round to the next, such as a rub or a circle, set
    // this to false.
    bool loopLifts = true;
    switch (g.kind) {
        case IdleGesture::Kind::Tap:
            prm._finger = EFinger::Touch;
            pts = {g.a};
            prm._time = {0.15f, 0.6f, 3};
            break;
        case IdleGesture::Kind::Hold:
            // Pressed on the spot, lifted, pressed again: a hold, not a tap.
            prm._finger = EFinger::Figure;
            // The second point is only 0.02 away, so the path has two points while the hand seems
            // to stay in place.
            pts = {g.a, g.a + engine::Vec3{0.02f, 0, 0}};
            break;
        case IdleGesture::Kind::HoldSlide:
            prm._finger = EFinger::Figure;
            pts = {g.a, g.b, g.a};
            loopLifts = false;
            break;
        case IdleGesture::Kind::Drag:
            prm._finger = EFinger::Slide;
            pts = {g.a, g.b};
            prm._time = {0.4f, 1.1f, 0.5f};
            break;
        case IdleGesture::Kind::DragHold:
            // The hand lifts only after it has stayed down on `b` a while.
            prm._finger = EFinger::Figure;
            pts = DragHoldPath(g.a, g.b);
            break;
        case IdleGesture::Kind::Rub:
            prm._finger = EFinger::Figure;
            pts = {g.a, g.b, g.a, g.b, g.a};
            loopLifts = false;
            break;
        case IdleGesture::Kind::Circle: {
            prm._finger = EFinger::Figure;
            // For a circle, b.x carries two things: its size is the radius and its sign the
            // direction. Nine points at 45-degree steps close the ring, the last falling on the
            // first. With b.x = 1 the third point lies 1 above the centre, with -1 it lies 1
            // below.
            const float r = std::fabs(g.b.x);
            const float turn = g.b.x < 0 ? -1.0f : 1.0f;
            for (int i = 0; i <= 8; ++i) {
                const float t = turn * static_cast<float>(i) * 6.2831853f / 8;
                pts.push_back(g.a + engine::Vec3{r * std::cos(t), r * std::sin(t), 0});
            }
            loopLifts = false;
            break;
        }
    }
    // Only as many points as this gesture needs are handed over; spare ones from a longer earlier
    // path stay unused.
    for (size_t i = 0; i < pts.size(); ++i) {
        engine::Transform& t = Point(i);
        t.SetPosition(at(pts[i]));
        prm._points.push_back(&t);
    }
    if (fingers->m_Finger_Figure) {
        // The figure hand is shared with the screens' own hints, so its setting is saved before it
        // is changed, and Hide writes it back.
        figureLoopBefore_ = fingers->m_Finger_Figure->m_BreakLoop;
        fingers->m_Finger_Figure->m_BreakLoop = loopLifts;
    }
    shown_ = true;
    Scene_Manager* sm = Scene_Manager::insta;
    GameTrace::Emit("idle_help", {{"section", sm ? sm->SectionName(&m_Manager->gameObject()) : std::string()},
                                  {"gesture", ToString(g.kind)}});
    fingers->StartFinger(prm);
}

void Idle_Help::Hide() {
    shown_ = false;
    Fingers_Manager* fingers = Fingers_Manager::insta;
    if (!fingers) return;
    // The hands are hidden before the loop setting is restored, so the running hint does not see
    // the change.
    fingers->HideFingers();
    if (fingers->m_Finger_Figure) fingers->m_Finger_Figure->m_BreakLoop = figureLoopBefore_;
}
