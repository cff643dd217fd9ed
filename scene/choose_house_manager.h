// Manager of the house choice: the strip of six houses, an attention shake
// every 2 s, the help finger on the first visit of a run, and a tap on a
// house starting, a second later, that house's first mini-game.
#pragma once

#include <vector>

#include "scene/button_base.h"
#include "scene/game_manager.h"

class MiniGame_House;
class Slider_objects;

class Choose_House_manager : public Game_Manager {
    ENGINE_CLASS(Choose_House_manager, Game_Manager)
public:
    std::vector<MiniGame_House*> m_Minigames;
    std::vector<MiniGame_House*> m_minigames_temp;
    Slider_objects* m_Slider = nullptr;
    float w_random_choose_delay = 2;
    MiniGame_House* i_last_random = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Choose_House_manager>& m);
    void Init_AtStart() override;
    void ActivateControl() override;
    using Game_Manager::StartGame;
    // Called by name by each house's button, with the house number 1..6 in _int.
    void StartGame(CButton_Prm _prm);
    // The help finger's callback: the child has swiped, no more hints this run.
    void HelpFinger();
    engine::Routine IRandomChoose();
    engine::Routine IStartGame(int number);

    // The houses whose world x lies strictly between the side anchors, in array order.
    std::vector<MiniGame_House*> HousesOnScreen() const;
};
