#include "houses/house1/game_1_3_manager.h"

#include "scene/placeholder_flow.h"

void Game_1_3_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_1_3_manager::NextButton() {
    Placeholder_NextButton(*this);
}
