#include "houses/house4/game_4_3_manager.h"

#include "scene/placeholder_flow.h"

void Game_4_3_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_4_3_manager::NextButton() {
    Placeholder_NextButton(*this);
}
