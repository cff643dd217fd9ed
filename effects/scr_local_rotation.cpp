/*
 * Turns objects once per LateUpdate, either by multiplying a fixed step onto the local rotation or
 * by working out the whole rotation afresh from x.
 */
#include "effects/scr_local_rotation.h"

void scr_Local_Rotation::Init() {
    GameObj_Base::Init();
    q_Rotation = engine::Quat::EulerZ(f_Angle);
}

void scr_Local_Rotation::LateUpdate() {
    if (!m_enabled) return;
    // Normalising keeps rounding errors from building up in the repeated product.
    transform().SetLocalRotation((transform().LocalRotation() * q_Rotation).Normalized());
}

void scr_Rotation_by_Distance::LateUpdate() {
    if (!m_enabled) return;
    const float d = transform().Position().x - f_Zero_X_pos;
    transform().SetRotation(engine::Quat::Euler(m_Offset.x * d, m_Offset.y * d, m_Offset.z * d));
}
