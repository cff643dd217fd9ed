#include "houses/house6/game_6_1_manager.h"

#include "scene/placeholder_flow.h"

void Game_6_1_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_6_1_manager::NextButton() {
    Placeholder_NextButton(*this);
}
