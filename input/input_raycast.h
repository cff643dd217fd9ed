// Presses menu and panel buttons: on a tap inside its zone, casts the camera
// ray through the press position against the button layer and presses the
// button it hits. It registers itself in Init, without waiting for
// Initilization.
#pragma once

#include "input/touch_receiver.h"

namespace engine {
class Camera;
}

class InputRaycast : public TouchReceiver {
    ENGINE_CLASS(InputRaycast, TouchReceiver)
public:
    engine::Camera* m_Camera = nullptr;
    int m_ButtonLayer = -1;  // every layer until the scene narrows it
    float f_RayLength = 100;

    void Init() override;
    void OnGesture(const CGesture& gesture) override;

    // Casts through a screen point and presses what it hits; true if a button was pressed.
    bool PressAt(engine::Vec2 screenPoint);
};
