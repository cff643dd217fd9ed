/*
 * Prepares the animal's walk for a new visit, halts it part way, and turns its entry through the
 * door into the end of the game. ResetWalk leaves the mover stopped with its two ends chosen; it
 * does not start the walk.
 */
#include "houses/common/house_animal.h"

#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

bool House_Animal::ResetWalk() {
    if (m_points.size() < 3 || !m_points[0]) return false;
    // The entry point itself moves, so the walk begins off screen wherever the left anchor stands:
    // with the anchor at x = -5 and f_EntryOutside at 0.25 it goes to -5.25.
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_AnchorLeft) {
        const engine::Vec3 p = m_points[0]->Position();
        m_points[0]->SetPosition({sm->m_AnchorLeft->Position().x - f_EntryOutside, p.y, p.z});
    }
    if (m_Mover) {
        m_Mover->Stop();
        m_Mover->m_Point1 = m_points[0];
        m_Mover->m_Point2 = m_points[1];
    }
    transform().SetPosition(m_points[0]->Position());
    if (m_Think_Bubble) {
        // Stopped first, so a scaling still running cannot overwrite the zero scale.
        m_Think_Bubble->Stop_Immediately();
        m_Think_Bubble->transform().SetLocalScale({0, 0, 0});
        m_Think_Bubble->gameObject().SetActive(false);
    }
    i_state = 0;
    return true;
}

void House_Animal::EnterHouse() {
    if (Scene_Manager::insta && Scene_Manager::insta->m_current_manager)
        Scene_Manager::insta->m_current_manager->FinishGame();
    if (m_Animator) m_Animator->StopPlayback();
    gameObject().SetActive(false);
}

void House_Animal::Thinking(bool _value) {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Think_Cloud, this);
    if (m_Think_Bubble) m_Think_Bubble->StartScale(_value);
}

void House_Animal::Halt() {
    StopAllRoutines();
    if (m_Mover) m_Mover->Stop();
}
