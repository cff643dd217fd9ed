/*
 * Restarts its countdown each time the object is switched on, so a reused one gets the full
 * f_Time_Off.
 */
#include "scene/timed_switch_off.h"

#include "engine/core/game_object.h"

void TimedSwitchOff::OnEnable() {
    StopRoutine("IOff");
    StartRoutine(IOff(), "IOff");
}

engine::Routine TimedSwitchOff::IOff() {
    co_await engine::WaitSeconds(f_Time_Off);
    if (m_parent && transform().Parent() != m_parent) transform().SetParent(m_parent);
    gameObject().SetActive(false);
}
