#include "houses/house4/game_4_1_manager.h"

#include "scene/placeholder_flow.h"

void Game_4_1_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_4_1_manager::NextButton() {
    Placeholder_NextButton(*this);
}
