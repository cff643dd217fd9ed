/*
 * Moves objects by a sine of a phase that grows with frame time. Each position is worked out from
 * the start point taken in Init, not from the previous position, so no drift builds up. Play
 * restarts the phase at zero, while stopping leaves the object where it is.
 */
#include "effects/sin_move.h"

#include <cmath>

#include "engine/core/world.h"

void SinMove::RegisterMethods(engine::MethodBuilder<SinMove>& m) {
    m.Method("Play", &SinMove::Play);
    m.Method("Stop", &SinMove::Stop);
}

void SinMove::Init() {
    GameObj_Base::Init();
    startPos = transform().Position();
    yAngle = 0;
    zPos = startPos.z;
}

void SinMove::Play() {
    yAngle = 0;
    // Only z is read afresh; x and y still come from the Init position, so an object moved
    // sideways in the meantime returns to its old x on the next LateUpdate.
    zPos = transform().Position().z;
    m_enable = true;
}

void SinMove::LateUpdate() {
    if (!m_enable) return;
    yAngle += world().time().deltaTime * ySpeed;
    transform().SetPosition({startPos.x, startPos.y + std::sin(yAngle) * yAmpl, zPos});
}

void SinMove_Forward::RegisterMethods(engine::MethodBuilder<SinMove_Forward>& m) {
    m.Method("Play", &SinMove_Forward::Play);
    m.Method("Stop", &SinMove_Forward::Stop);
}

void SinMove_Forward::Init() {
    GameObj_Base::Init();
    startPos = transform().LocalPosition();
    yAngle = 0;
}

void SinMove_Forward::Play() {
    m_enabled = true;
    yAngle = 0;
}

void SinMove_Forward::LateUpdate() {
    if (!m_enabled) return;
    yAngle += world().time().deltaTime * ySpeed;
    const engine::Vec3 right = transform().TransformDirection({1, 0, 0});
    transform().SetLocalPosition(startPos + right * (std::sin(yAngle) * yAmpl));
}
