// The base of every screen manager. Scene_Manager drives each manager through
// its life: Init once at start-up, Init_AtStart each time the section is
// entered, ActivateControl when the section is uncovered, DisableManager when
// it is left. The screen's items report through the notification slots.
//
// The life every mini-game screen shares is here, so a screen writes only
// what is its own:
//   - entry (Init_AtStart): routines stopped, counters reset, items hidden,
//     the back and next buttons wired;
//   - start (ActivateControl): m_Playing set and the routine "IActivate"
//     started (override IActivate for the screen's opening);
//   - Next (NextButton): back and next slide away, then INextGameDelayed
//     switches to the next section after time_finish; on the last screen of
//     a house it ends the house instead (FinishGame, celebration, back);
//   - the end of a house: FinishGame (the standard finish) and
//     CelebrateHouse (celebration, then Back after time_finish);
//   - Back (BackButton): the next button slides away with the back button,
//     loops stop and the switch to m_BackButton_Scene follows after time_back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/fingers_manager.h"

class GameObj_Base;
class G_Following_Item;
class UI_Button_Move;
class Idle_Help;
struct IdleGesture;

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
    // Brings the current step's hint back when the child is idle (see StepHint).
    Idle_Help* m_IdleHelp = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_Manager>& m);

    // The 23 slots, in order.
    virtual void Init() {}
    virtual void Init_AtStart();
    virtual void ActivateControl();
    virtual void StartGame() {}
    virtual void NextButton();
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

    // The screen's opening, started by name from ActivateControl. Nothing by default.
    virtual engine::Routine IActivate();
    // The Next step every mini-game shares: slides the back and next buttons
    // away and starts INextGameDelayed, once (a second press while it waits
    // changes nothing). A screen with no section after it ends its house
    // instead: FinishGame, then CelebrateHouse.
    void GoToNextGame();
    // Waits time_finish, then switches from this section to the one that
    // follows it in the section table.
    virtual engine::Routine INextGameDelayed();
    // The end of a house, after FinishGame: the back button slides away and
    // IFinishGame runs (once, however often this is called).
    void CelebrateHouse();
    // The celebration, then after time_finish the back sequence to the house choice.
    virtual engine::Routine IFinishGame();

    // Small steps the screens share.
    // The shared next button slides in (the child may move on).
    static void ShowNext();
    // A sliding button leaves: from on screen it slides away; one still coming
    // in (or already away) is put at its end position at once, or it would
    // arrive on the next screen.
    static void Retract(UI_Button_Move* button);
    // Starts the screen's help finger of that index, when there is one.
    void StartHelpFinger(size_t index = 0);
    // Help finger `index` as a drag: its first two points are moved to `from` and `to`, then it starts.
    void StartHelpDrag(size_t index, engine::Vec3 from, engine::Vec3 to);
    // The drag controller is switched on: the child may take items.
    static void EnableDragging();
    // The same, with no item left taking its gestures from an earlier step: the start of a screen's play.
    static void EnableFreshDragging();
    // Whether the drag controller takes items now (switched on, registered for touches, not blocked).
    static bool DraggingEnabled();
    // The gesture the step in front of the child needs, for the help that
    // comes back after a pause; false when nothing waits for the child. By
    // default a tap on the next button while it waits on screen for this screen.
    virtual bool StepHint(IdleGesture& out);
    // Progress that is not a job (a new step, a choice): the idle wait starts over.
    void IdleProgress();
    // Stops each of the named routines.
    void StopRoutines(std::initializer_list<const char*> names);
};
