// Manager of the house choice: a tap on a house switches, a second later,
// to that house's first mini-game.
#pragma once

#include "scene/button_base.h"
#include "scene/game_manager.h"

class Choose_House_manager : public Game_Manager {
    ENGINE_CLASS(Choose_House_manager, Game_Manager)
public:
    static void RegisterMethods(engine::MethodBuilder<Choose_House_manager>& m);
    void ActivateControl() override;
    using Game_Manager::StartGame;
    // Called by name by each house's button, with the house number 1..6 in _int.
    void StartGame(CButton_Prm _prm);
    engine::Routine IStartGame(int number);
};
