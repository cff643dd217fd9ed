/*
 * Sets up the sad cow, sends the help finger after half a second and, on the starting tap, plays a
 * sound, retracts two menu buttons and switches to the next scene once time_finish has passed. The
 * named routine INextGameDelayed also serves as the lock: while it runs, further calls of
 * StartGame do nothing.
 */
#include "houses/house5/game_5_2_manager.h"

#include "houses/house5/game_5_1_cow.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

void Game_5_2_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Cow) {
        m_Cow->Init_AtStart();
        m_Cow->Sad();
    }
}

engine::Routine Game_5_2_manager::IActivate() {
    co_await engine::WaitSeconds(0.5);
    StartHelpFinger(0);
}

void Game_5_2_manager::StartGame() {
    // The toolbox and the hand may both answer one tap: the start happens once.
    if (!m_Playing || IsRoutineRunning("INextGameDelayed")) return;
    StartRoutine("INextGameDelayed");
}

engine::Routine Game_5_2_manager::INextGameDelayed() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_Play_sound, this);
    Scene_Manager* sm = Scene_Manager::insta;
    if (sm) sm->BlockControlCollider(true);
    if (UI_Manager* ui = UI_Manager::insta) {
        Retract(ui->but_BackToMenu);
        Retract(ui->but_Next);
    }
    co_await engine::WaitSeconds(time_finish);
    if (sm) sm->SwitchScene(&gameObject(), sm->m_Game_5_2_1);
}

void Game_5_2_manager::BackButton() {
    // If the child leaves during the first half second, the help finger must not start afterwards.
    StopRoutine("IActivate");
    Game_Manager::BackButton();
}
