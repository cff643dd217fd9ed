#include "houses/house6/game_6_3_manager.h"

#include "scene/placeholder_flow.h"

void Game_6_3_manager::ActivateControl() {
    Placeholder_ActivateControl(*this);
}

void Game_6_3_manager::NextButton() {
    Placeholder_NextButton(*this);
}
