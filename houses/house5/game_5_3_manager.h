// Manager of screen 5-3. Until the mini-game itself is built the screen
// is a stand-in that the shared next button moves on from.
#pragma once

#include "scene/game_manager.h"

class Game_5_3_manager : public Game_Manager {
    ENGINE_CLASS(Game_5_3_manager, Game_Manager)
public:
    void ActivateControl() override;
    void NextButton() override;
};
