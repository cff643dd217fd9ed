// The owner of the shared side buttons: the four main-menu buttons, the next
// and back buttons and the progress-bar holder.
#pragma once

#include "base/game_obj_base.h"

class UI_Button_Move;

class UI_Manager : public GameObj_Base {
    ENGINE_CLASS(UI_Manager, GameObj_Base)
public:
    static UI_Manager* insta;
    UI_Button_Move* but_Exit = nullptr;
    UI_Button_Move* but_Rate = nullptr;
    UI_Button_Move* but_Site = nullptr;
    UI_Button_Move* but_Play = nullptr;
    UI_Button_Move* but_Next = nullptr;
    UI_Button_Move* but_BackToMenu = nullptr;
    UI_Button_Move* m_ProgressBar = nullptr;
    static UI_Manager* mc_this;

    ~UI_Manager() override;
    void OnDestroy() override;
    void Init() override;
    void Init_AtStart() override;
    void UI_GetOn();
    void UI_GetAway();
    void UI_BackToMenu(bool value);

private:
    bool RateHidden() const;
};

class SectionBuild;
class Scene_Manager;
namespace engine {
class GameObject;
}

// Builds the manager and its buttons under the parent: play, exit, site and
// rate for the main menu, the shared back and next buttons (also given to the
// scene manager) and the progress-bar holder. Each button is a round plate
// with a pictogram, its press part and its sliding part on one object.
UI_Manager& BuildUI_Manager(SectionBuild& b, engine::GameObject& parent, Scene_Manager& sm);
