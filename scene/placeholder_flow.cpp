#include "scene/placeholder_flow.h"

#include "scene/game_manager.h"

void Placeholder_ActivateControl(Game_Manager& gm) {
    gm.m_Playing = true;
    Game_Manager::ShowNext();
}

void Placeholder_NextButton(Game_Manager& gm) {
    // After Back or a first press the stand-in is done: a late press changes nothing.
    if (!gm.m_Playing) return;
    gm.m_Playing = false;
    gm.GoToNextGame();
}
