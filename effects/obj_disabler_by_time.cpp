/*
 * OnEnable starts one named wait; when it ends, IDisable reparents the object if m_parent is set,
 * then switches it off.
 */
#include "effects/obj_disabler_by_time.h"

#include "engine/core/game_object.h"

void Obj_Disabler_by_Time::OnEnable() {
    // Each switch-on restarts the full countdown.
    StopRoutine("IDisable");
    StartRoutine(IDisable(f_Time_Off), "IDisable");
}

engine::Routine Obj_Disabler_by_Time::IDisable(float _time) {
    co_await engine::WaitSeconds(_time);
    if (m_parent) transform().SetParent(m_parent);
    gameObject().SetActive(false);
}
