#include "houses/house1/game_1_2_manager.h"

#include "scene/placeholder_flow.h"

void Game_1_2_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_1_2_manager::NextButton() {
    Placeholder_NextButton(*this);
}
