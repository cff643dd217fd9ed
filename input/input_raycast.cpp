#include "input/input_raycast.h"

#include "input/input_class.h"

void InputRaycast::Init() {
    TouchReceiver::Init();
    if (InputClass::insta) InputClass::insta->AddController(this);
}

void InputRaycast::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    if (!m_InZone || gesture.type != CGesture::EType::tap) return;
    // The ray goes through where the finger came down, not where it left.
    PressAt(gesture.startPoint);
}

bool InputRaycast::PressAt(engine::Vec2 /*screenPoint*/) {
    // The camera ray and the button boxes arrive with the render and physics layers.
    return false;
}
