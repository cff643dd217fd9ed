/*
 * Moves the penguin through two walks that share one mover and end in the same callback. Spawn
 * starts the walk in and GoHome the walk home, and Complite tells them apart by i_state: 0 leads
 * to the thought bubble, anything else into the house. Both start a looping sound that Complite
 * stops.
 */
#include "houses/house2/game_2_3_pinguin.h"

#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G23_Pinguin::RegisterMethods(engine::MethodBuilder<G23_Pinguin>& m) {
    m.Routine("IToSad", &G23_Pinguin::IToSad);
    m.Routine("IGoHome", &G23_Pinguin::IGoHome);
}

void G23_Pinguin::Init_AtStart() {
    StopAllRoutines();
    if (ResetWalk()) gameObject().SetActive(false);
}

void G23_Pinguin::Spawn() {
    if (SoundManager::insta && a_Move_Pinguin) SoundManager::insta->PlaySoundLoop(a_Move_Pinguin, this);
    gameObject().SetActive(true);
    if (m_Mover) m_Mover->Play(true, false);
    if (m_Animator) {
        m_Animator->Rebind();
        m_Animator->SetTrigger("_walk");
    }
}

void G23_Pinguin::Complite() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    if (i_state == 0) {
        StartRoutine("IToSad");
        return;
    }
    EnterHouse();
}

engine::Routine G23_Pinguin::IToSad() {
    if (m_Animator) m_Animator->SetTrigger("_idleHappy");
    co_await engine::WaitSeconds(1);
    Thinking(true);
    co_await engine::WaitSeconds(1.5);
    Thinking(false);
}

void G23_Pinguin::GoHome() {
    // Set before the walk starts, so that its end enters the house instead of thinking again.
    i_state = 1;
    if (SoundManager::insta && a_GoHome_Pinguin) SoundManager::insta->PlaySoundLoop(a_GoHome_Pinguin, this);
    if (m_Animator) m_Animator->SetTrigger("_happy");
    StartRoutine("IGoHome");
}

engine::Routine G23_Pinguin::IGoHome() {
    co_await engine::WaitSeconds(1.1);
    // Walks from the waiting place, point 1, to the door, point 2, so three points are needed;
    // with fewer the penguin stays where it is.
    if (m_Mover && m_points.size() > 2) m_Mover->Play(m_points[1], m_points[2], true, false);
    if (m_Animator) m_Animator->SetTrigger("_walk");
}
