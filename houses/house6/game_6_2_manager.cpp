#include "houses/house6/game_6_2_manager.h"

#include "scene/placeholder_flow.h"

void Game_6_2_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_6_2_manager::NextButton() {
    Placeholder_NextButton(*this);
}
