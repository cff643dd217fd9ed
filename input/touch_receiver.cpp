#include "input/touch_receiver.h"

#include "engine/core/world.h"
#include "input/input_class.h"

TouchReceiver::~TouchReceiver() {
    // Destroyed without being disabled first (e.g. the world going away
    // while the object is active): never leave a dangling entry behind.
    if (InputClass::insta) InputClass::insta->RemoveController(this);
}

void TouchReceiver::Init() {
    GameObj_Base::Init();
    const engine::AppServices& s = world().services();
    ComputeZone(s.ScreenWidth(), s.ScreenHeight());
}

void TouchReceiver::ComputeZone(int width, int height) {
    zoneScreenW_ = width;
    zoneScreenH_ = height;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    m_Resolution = {activeZone.x * w, activeZone.y * h, activeZone.width * w, activeZone.height * h};
}

void TouchReceiver::Initilization() {
    gameObject().SetActive(true);
    if (InputClass::insta) InputClass::insta->AddController(this);
}

void TouchReceiver::OnGesture(const CGesture& gesture) {
    m_InZone = m_Resolution.Contains(gesture.endPoint);
}

void TouchReceiver::OnDisable() {
    if (InputClass::insta) InputClass::insta->RemoveController(this);
}
