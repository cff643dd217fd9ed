#include "houses/house5/game_5_2_manager.h"

#include "scene/placeholder_flow.h"

void Game_5_2_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_5_2_manager::NextButton() {
    Placeholder_NextButton(*this);
}
