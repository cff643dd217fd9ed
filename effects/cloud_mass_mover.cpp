/*
 * Init fixes the travel direction and the two wrap lines, Init_AtStart spreads the clouds between
 * those lines, and LateUpdate shifts them by speed times frame time. Init has to come first,
 * because the spacing is computed from its lines. A later change of speed sign does not update the
 * stored direction.
 */
#include "effects/cloud_mass_mover.h"

#include "engine/core/world.h"
#include "scene/scene_manager.h"

void Cloud_Mass_Mover::Init() {
    GameObj_Base::Init();
    m_enabled = true;
    b_FromLeft_To_Right = f_move_speed.x > 0;
    const Scene_Manager* sm = Scene_Manager::insta;
    if (sm && sm->m_AnchorLeft) f_X_left = sm->m_AnchorLeft->Position().x * kWrapFactor;
    if (sm && sm->m_AnchorRight) f_X_right = sm->m_AnchorRight->Position().x * kWrapFactor;
}

void Cloud_Mass_Mover::Init_AtStart() {
    const size_t n = m_Clouds.size();
    for (size_t k = 0; k < n; ++k) {
        engine::Transform* c = m_Clouds[k];
        if (!c) continue;
        engine::Vec3 p = c->Position();
        // Lines at -10 and 10 with four clouds give -5, 0, 5 and 10. A null entry still uses up
        // its slot.
        p.x = f_X_left + static_cast<float>(k + 1) * (f_X_right - f_X_left) / static_cast<float>(n);
        c->SetPosition(p);
    }
    m_enabled = b_Autostart;
}

void Cloud_Mass_Mover::LateUpdate() {
    if (!m_enabled) return;
    const engine::Vec3 step = f_move_speed * world().time().deltaTime;
    for (engine::Transform* c : m_Clouds) {
        if (!c) continue;
        engine::Vec3 p = c->Position() + step;
        if (b_FromLeft_To_Right && p.x >= f_X_right)
            p.x = f_X_left;
        else if (!b_FromLeft_To_Right && p.x <= f_X_left)
            p.x = f_X_right;
        c->SetPosition(p);
    }
}
