// The base of every screen manager. Scene_Manager drives each manager through
// its life: Init once at start-up, Init_AtStart each time the section is
// entered, ActivateControl when the section is uncovered, DisableManager when
// it is left. The screen's items report through the notification slots.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "input/fingers_manager.h"

class GameObj_Base;
class G_Following_Item;

class Game_Manager : public engine::Component {
    ENGINE_CLASS(Game_Manager, engine::Component)
public:
    bool b_BackButtonAtStart = true;
    engine::GameObject* m_BackButton_Scene = nullptr;
    bool b_NextButton = false;
    std::vector<CFingerPrms> m_Help_Fingers;
    std::vector<G_Following_Item*> m_Items;
    std::vector<GameObj_Base*> m_all_GameObj;
    bool m_Playing = false;
    int m_JobCounter = 0;
    float time_back = 0.75f;
    float time_start = 1;
    float time_finish = 2;

    static void RegisterMethods(engine::MethodBuilder<Game_Manager>& m);

    // The 23 slots, in order.
    virtual void Init() {}
    virtual void Init_AtStart();
    virtual void ActivateControl() {}
    virtual void StartGame() {}
    virtual void NextButton() {}
    virtual void BackButton();
    virtual void FinishGame();
    virtual void DisableManager() {}
    virtual void Lapa_OnScreen() {}
    virtual void ItemTaken() {}
    virtual void ItemFree() {}
    virtual void ItemOnResp() {}
    virtual void Event1_On_Screen() {}
    virtual void Event2_Off_Screen() {}
    virtual void JobComplite();
    virtual void Taken() {}
    virtual void SetColor(engine::Color /*_color*/) {}
    virtual void Panel_Button_Pressed(int /*_num*/) {}
    virtual void CheckBlock(bool /*value*/) {}
    virtual void Complite(std::string /*_string*/, bool /*_value*/) {}
    virtual engine::Vec3 GetVector3() { return {0, 0, 0}; }
    virtual void SetPosition(engine::Vec3 /*pos*/) {}
    virtual void ItemCounter(int /*_num*/) {}

    engine::Routine BackToChooseGameDelayed();

    // The Next step every mini-game shares: slides the back and next buttons
    // away and starts INextGameDelayed, once (a second press while it waits
    // changes nothing).
    void GoToNextGame();
    // Waits time_finish, then switches from this section to the one that
    // follows it in the section table.
    engine::Routine INextGameDelayed();
};
