#include "input/fingers_manager.h"

Fingers_Manager* Fingers_Manager::insta = nullptr;

void Fingers_Manager::Init() {
    GameObj_Base::Init();
    insta = this;
    gameObject().SetActive(true);
}

void Fingers_Manager::HideFingers() {
    for (engine::GameObject* f : {m_Finger_Touch, m_Finger_Slide, m_Finger_Figure})
        if (f) f->SetActive(false);
}
