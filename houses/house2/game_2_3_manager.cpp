#include "houses/house2/game_2_3_manager.h"

#include "scene/placeholder_flow.h"

void Game_2_3_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_2_3_manager::NextButton() {
    Placeholder_NextButton(*this);
}
