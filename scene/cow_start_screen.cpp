/*
 * Alternates the cow between its happy idle and a moo, in a routine that restarts itself while the
 * object is active.
 */
#include "scene/cow_start_screen.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "sound/sound_manager.h"

void Cow_start_screen::RegisterMethods(engine::MethodBuilder<Cow_start_screen>& m) {
    m.Routine("IMuu", &Cow_start_screen::IMuu);
}

void Cow_start_screen::Trigger(const char* name) {
    if (m_Animator) m_Animator->SetTrigger(name);
}

void Cow_start_screen::Init_AtStart() {
    Trigger("_idleHappy");
    // Clears a loop left from an earlier start, so moos do not double up.
    StopRoutine("IMuu");
    StartRoutine("IMuu");
}

engine::Routine Cow_start_screen::IMuu() {
    const float wait = world().random().Range(m_Muu_delay.x, m_Muu_delay.y);
    co_await engine::WaitSeconds(wait);
    Trigger("_idleOpen");
    if (SoundManager::insta) SoundManager::insta->PlaySound(m_Muu_sound, this);
    // With the default delay of 2 to 3 s, moos come 3.5 to 4.5 s apart.
    co_await engine::WaitSeconds(1.5);
    Trigger("_idleHappy");
    if (gameObject().ActiveInHierarchy()) StartRoutine("IMuu");
}
