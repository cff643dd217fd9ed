#include "scene/placeholder_flow.h"

#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

void Placeholder_ActivateControl(Game_Manager& gm) {
    gm.m_Playing = true;
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->GetOn();
}

void Placeholder_NextButton(Game_Manager& gm) {
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm || !gm.m_Playing) return;
    gm.m_Playing = false;
    if (UI_Manager* ui = UI_Manager::insta) {
        if (ui->but_Next) ui->but_Next->GetAway();
        if (ui->but_BackToMenu) ui->but_BackToMenu->GetAway();
    }
    if (sm->NextSectionOf(&gm.gameObject())) {
        gm.StartRoutine(Placeholder_INextGameDelayed(&gm), "INextGameDelayed");
    } else {
        gm.FinishGame();
        gm.StartRoutine(Placeholder_IFinish(&gm), "IFinish");
    }
}

engine::Routine Placeholder_INextGameDelayed(Game_Manager* gm) {
    co_await engine::WaitSeconds(gm->time_finish);
    Scene_Manager* sm = Scene_Manager::insta;
    if (sm) sm->SwitchScene(&gm->gameObject(), sm->NextSectionOf(&gm->gameObject()));
}

engine::Routine Placeholder_IFinish(Game_Manager* gm) {
    if (Scene_Manager::insta) Scene_Manager::insta->FinalSalut();
    co_await engine::WaitSeconds(gm->time_finish);
    gm->BackButton();
}
