/*
 * Drives the monkey's two walks, in to its waiting place and later home, each with looping steps
 * and the run animation. Both end in Complite, which stops the sound and reads i_state: 0 means it
 * has arrived and cheers, otherwise it enters the house.
 */
#include "houses/house1/game_1_3_monkey.h"

#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G13_Monkey::Init_AtStart() {
    ResetWalk();
}

void G13_Monkey::Spawn() {
    gameObject().SetActive(true);
    if (SoundManager::insta && a_Move_Sound) SoundManager::insta->PlaySoundLoop(a_Move_Sound, this);
    if (m_Mover) m_Mover->Play(true, false);
    if (m_Animator) {
        // Triggers left from an earlier visit are cleared first, so only the run set below can
        // fire.
        m_Animator->Rebind();
        m_Animator->ResetTrigger("_happy2");
        m_Animator->ResetTrigger("_run_B");
        m_Animator->ResetTrigger("_idle_Happy");
        m_Animator->SetTrigger("_run_B");
    }
}

void G13_Monkey::Complite() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    if (i_state == 0) {
        if (m_Animator) m_Animator->SetTrigger("_idle_Happy");
        return;
    }
    EnterHouse();
}

void G13_Monkey::Touched() {
    if (m_Animator) m_Animator->SetTrigger("_happy2");
}

void G13_Monkey::GoHome() {
    if (SoundManager::insta && a_Move_Sound) SoundManager::insta->PlaySoundLoop(a_Move_Sound, this);
    // Set before the walk starts, so that its Complite leads to EnterHouse.
    i_state = 1;
    if (m_Mover)
        m_Mover->Play(m_points.size() > 1 ? m_points[1] : nullptr,
                      m_points.size() > 2 ? m_points[2] : nullptr, true, false);
    if (m_Animator) m_Animator->SetTrigger("_run_B");
}
