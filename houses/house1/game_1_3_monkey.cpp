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
    if (m_points.size() < 3) return;
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_AnchorLeft && m_points[0]) {
        const engine::Vec3 p = m_points[0]->Position();
        m_points[0]->SetPosition({sm->m_AnchorLeft->Position().x - f_EntryOutside, p.y, p.z});
    }
    if (m_Mover) {
        m_Mover->Stop();
        m_Mover->m_Point1 = m_points[0];
        m_Mover->m_Point2 = m_points[1];
    }
    if (m_points[0]) transform().SetPosition(m_points[0]->Position());
    if (m_Think_Bubble) {
        m_Think_Bubble->Stop_Immediately();
        m_Think_Bubble->transform().SetLocalScale({0, 0, 0});
        m_Think_Bubble->gameObject().SetActive(false);
    }
    i_state = 0;
}

void G13_Monkey::Spawn() {
    gameObject().SetActive(true);
    if (SoundManager::insta && a_Move_Sound) SoundManager::insta->PlaySoundLoop(a_Move_Sound, this);
    if (m_Mover) m_Mover->Play(true, false);
    if (m_Animator) {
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
    if (Scene_Manager::insta && Scene_Manager::insta->m_current_manager)
        Scene_Manager::insta->m_current_manager->FinishGame();
    if (m_Animator) m_Animator->StopPlayback();
    gameObject().SetActive(false);
}

void G13_Monkey::Touched() {
    if (m_Animator) m_Animator->SetTrigger("_happy2");
}

void G13_Monkey::Thinking(bool _value) {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Think_Cloud, this);
    if (m_Think_Bubble) m_Think_Bubble->StartScale(_value);
}

void G13_Monkey::GoHome() {
    if (SoundManager::insta && a_Move_Sound) SoundManager::insta->PlaySoundLoop(a_Move_Sound, this);
    i_state = 1;
    if (m_Mover)
        m_Mover->Play(m_points.size() > 1 ? m_points[1] : nullptr,
                      m_points.size() > 2 ? m_points[2] : nullptr, true, false);
    if (m_Animator) m_Animator->SetTrigger("_run_B");
}
