#include "houses/house3/game_3_2_manager.h"

#include "scene/placeholder_flow.h"

void Game_3_2_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_3_2_manager::NextButton() {
    Placeholder_NextButton(*this);
}
