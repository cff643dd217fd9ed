#include "houses/house3/game_3_3_manager.h"

#include "scene/placeholder_flow.h"

void Game_3_3_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_3_3_manager::NextButton() {
    Placeholder_NextButton(*this);
}
