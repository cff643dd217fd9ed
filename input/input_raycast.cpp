#include "input/input_raycast.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "input/input_class.h"
#include "scene/button_base.h"

void InputRaycast::Init() {
    TouchReceiver::Init();
    m_Camera = engine::Camera::MainOf(world());
    if (InputClass::insta) InputClass::insta->AddController(this);
}

void InputRaycast::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    if (!m_InZone || gesture.type != CGesture::EType::tap) return;
    // The ray goes through where the finger came down, not where it left.
    PressAt(gesture.startPoint);
}

bool InputRaycast::PressAt(engine::Vec2 screenPoint) {
    // A camera made or switched on after Init is still found.
    engine::Camera* cam =
        m_Camera && m_Camera->IsActiveAndEnabled() ? m_Camera : engine::Camera::MainOf(world());
    if (!cam) return false;
    const engine::Ray ray = cam->ScreenPointToRay(screenPoint);
    engine::RaycastHit hit;
    if (!engine::Physics3D::Of(world()).Cast(ray, f_RayLength, m_ButtonLayer, &hit)) return false;
    engine::GameObject& obj = hit.collider->gameObject();
    // Panel item buttons are ButtonBases too; their own ButtonPressed runs.
    if (ButtonBase* b = obj.GetComponent<ButtonBase>()) {
        b->ButtonPressed();
        return true;
    }
    return false;
}
