#include "input/input_class.h"

#include <algorithm>

#include "engine/core/world.h"
#include "input/touch_receiver.h"

InputClass* InputClass::insta = nullptr;

InputClass::InputClass() {
    // Receivers register and unregister all the time; never grow during play.
    m_TouchReceivers.reserve(64);
}

InputClass::~InputClass() {
    if (insta == this) insta = nullptr;
}

void InputClass::Init() {
    insta = this;
}

void InputClass::AddController(TouchReceiver* _touch) {
    if (!_touch || IsRegistered(_touch)) return;
    m_TouchReceivers.push_back(_touch);
}

void InputClass::RemoveController(TouchReceiver* _touch) {
    auto it = std::find(m_TouchReceivers.begin(), m_TouchReceivers.end(), _touch);
    if (it == m_TouchReceivers.end()) return;
    const std::ptrdiff_t index = it - m_TouchReceivers.begin();
    m_TouchReceivers.erase(it);
    // An entry at or before the one being called moved the rest down by one:
    // step back so the walk does not skip the receiver that slid into place.
    for (Walk* w = walk_; w; w = w->outer)
        if (index <= w->pos) --w->pos;
}

bool InputClass::IsRegistered(const TouchReceiver* _touch) const {
    return std::find(m_TouchReceivers.begin(), m_TouchReceivers.end(), _touch) != m_TouchReceivers.end();
}

bool InputClass::MouseCheck() {
    const engine::PointerState& p = world().pointer();
    const float now = static_cast<float>(world().time().time);
    CGesture& g = _gesture;
    if (p.down) {
        // A press and release in one frame lands here too: it is reported as
        // a press only, so it never makes a tap.
        g.startPoint = p.position;
        g.deltaPos = {};
        g.phase = TouchPhase::Began;
        g.timeTap = now;
        SendGesture(g.startPoint, g.startPoint, now, 1, TouchPhase::Began, {});
        return true;
    }
    if (p.held) {
        g.deltaPos = p.position - g.endPoint;
        g.endPoint = p.position;
        g.phase = TouchPhase::Moved;
        SendGesture(g.startPoint, g.endPoint, now - g.timeTap, 1, TouchPhase::Moved, g.deltaPos);
        return true;
    }
    if (p.up) {
        g.deltaPos = p.position - g.endPoint;
        g.endPoint = p.position;
        g.phase = TouchPhase::Ended;
        g.timeTap = now - g.timeTap;
        SendGesture(g.startPoint, g.endPoint, now - g.timeTap, 1, TouchPhase::Ended, g.deltaPos);
        return true;
    }
    return false;
}

void InputClass::SendGesture(engine::Vec2 start, engine::Vec2 end, float timer, int tapCount,
                             TouchPhase phase, engine::Vec2 deltaPos) {
    CGesture& g = _gesture;
    g.startPoint = start;
    g.endPoint = end;
    g.deltaPos = deltaPos;
    g.timeTap = timer;
    g.tapCount = tapCount;
    g.phase = phase;
    if (g.SetType()) {
        const float now = static_cast<float>(world().time().time);
        if (now - m_TouchTime <= doubleTouchTime) {
            g.type = CGesture::EType::doubleTap;
            m_TouchTime = 0;
        } else {
            m_TouchTime = now;
        }
    }
    SendTouchToControllers(g);
}

void InputClass::SendTouchToControllers(CGesture& _gesture) {
    const engine::AppServices& screen = world().services();
    const int width = screen.ScreenWidth(), height = screen.ScreenHeight();
    Walk w{0, walk_};
    walk_ = &w;
    // The length is re-read every step: handlers may add or remove receivers.
    for (; w.pos < static_cast<std::ptrdiff_t>(m_TouchReceivers.size()); ++w.pos) {
        TouchReceiver* r = m_TouchReceivers[static_cast<size_t>(w.pos)];
        r->FollowScreen(width, height);
        r->OnGesture(_gesture);
    }
    walk_ = w.outer;
}
