/*
 * Runs the shared life of a game screen: entry, play, finish and the move to another screen.
 * Init_AtStart makes this screen the current manager and points the shared buttons at it; presses
 * then arrive in NextButton and BackButton, which lead to delayed routines that end in
 * Scene_Manager::SwitchScene. Routine names double as state: asking whether INextGameDelayed or
 * IFinishGame is running is what keeps a move from starting twice. The shared managers are reached
 * through their insta pointers, and a step whose manager is absent is skipped.
 */
#include "scene/game_manager.h"

#include "engine/core/routine.h"
#include "input/g_following_item.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "scene/button_base.h"
#include "base/game_trace.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

void Game_Manager::RegisterMethods(engine::MethodBuilder<Game_Manager>& m) {
    // A section's own start button calls its screen by name.
    m.Method("StartGame", &Game_Manager::StartGame);
    m.Method("BackButton", &Game_Manager::BackButton);
    m.Method("NextButton", &Game_Manager::NextButton);
    m.Method("FinishGame", &Game_Manager::FinishGame);
    m.Routine("BackToChooseGameDelayed", &Game_Manager::BackToChooseGameDelayed);
    m.Routine("INextGameDelayed", &Game_Manager::INextGameDelayed);
    // The name must stay equal to the string ActivateControl passes to StartRoutine. The pointer
    // names a virtual member, so calling through it reaches a screen's own override.
    m.Routine("IActivate", &Game_Manager::IActivate);
    m.Routine("IFinishGame", &Game_Manager::IFinishGame);
}

void Game_Manager::Init_AtStart() {
    // Routines left over from the previous visit end here.
    StopAllRoutines();
    Scene_Manager* sm = Scene_Manager::insta;
    if (sm) {
        // Idle_Help::Update and CurrentSectionName read this field, so a screen that never sets it
        // gets no idle hints and is not reported as current.
        sm->m_current_manager = this;
        sm->BackGameButton(this);
        if (UI_Manager::insta && UI_Manager::insta->but_BackToMenu) {
            // A screen without a back button must not inherit one left on screen by the last screen.
            if (b_BackButtonAtStart)
                UI_Manager::insta->but_BackToMenu->GetOn();
            else
                UI_Manager::insta->but_BackToMenu->AtEndPos();
        }
        // A screen without a next button clears the receiver; otherwise a press could still be
        // delivered to the screen that wired it before.
        if (sm->m_Next_Button) sm->m_Next_Button->m_receiver = b_NextButton ? this : nullptr;
    }
    // Every entry counts its jobs from 0, and m_Playing stays false until ActivateControl, which
    // also keeps Idle_Help quiet during the opening fade.
    m_JobCounter = 0;
    m_Playing = false;
    for (GameObj_Base* g : m_all_GameObj)
        if (g) g->Init_AtStart();
    for (G_Following_Item* item : m_Items)
        if (item) item->gameObject().SetActive(false);
}

void Game_Manager::ActivateControl() {
    m_Playing = true;
    StartRoutine("IActivate");
}

engine::Routine Game_Manager::IActivate() {
    // The bare co_return turns this empty body into a coroutine that ends as soon as it runs.
    co_return;
}

void Game_Manager::NextButton() {
    GoToNextGame();
}

void Game_Manager::BackButton() {
    // The next button belongs to the screen being left: it must not stay on the one gone back to.
    if (b_NextButton && UI_Manager::insta) Retract(UI_Manager::insta->but_Next);
    Scene_Manager* sm = Scene_Manager::insta;
    // The screen stays visible for time_back seconds more, so dragging, sound loops and button
    // presses are shut off before the wait and not at the switch.
    if (sm && sm->m_itemController) sm->m_itemController->b_Block = true;
    if (SoundManager* snd = SoundManager::insta) {
        snd->StopSoundLoop();
        snd->StopSoundLoop_2();
        snd->StopSoundLoop_3();
    }
    if (sm) sm->BlockControlCollider(true);
    StartRoutine(BackToChooseGameDelayed(), "BackToChooseGameDelayed");
}

engine::Routine Game_Manager::BackToChooseGameDelayed() {
    if (UI_Manager::insta && UI_Manager::insta->but_BackToMenu) UI_Manager::insta->but_BackToMenu->GetAway();
    // With the default of 0.75 seconds the back button has time to slide out before the section
    // changes.
    co_await engine::WaitSeconds(time_back);
    if (Scene_Manager::insta) Scene_Manager::insta->SwitchScene(&gameObject(), m_BackButton_Scene);
}

void Game_Manager::FinishGame() {
    Scene_Manager* sm = Scene_Manager::insta;
    if (sm) GameTrace::Emit("finish", {{"section", sm->SectionName(&gameObject())}});
    if (sm) sm->BlockControlCollider(true);
    // Clearing m_Playing also makes Idle_Help take down a hint that is still showing.
    m_Playing = false;
    // Nothing here switches the stars off again: the object carries its own timer, set to 2
    // seconds in BuildShared.
    if (sm && sm->m_Stars_PS_Fullscreen) sm->m_Stars_PS_Fullscreen->SetActive(true);
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Magic_1, this);
}

void Game_Manager::JobComplite() {
    // Idle_Help compares this counter with the last value it saw, so a finished job restarts the
    // idle wait without a call to IdleProgress.
    ++m_JobCounter;
    if (Scene_Manager* sm = Scene_Manager::insta)
        GameTrace::Emit("job", {{"section", sm->SectionName(&gameObject())}, {"count", m_JobCounter}});
}

void Game_Manager::GoToNextGame() {
    // Either routine means the screen is already leaving. Without this test a second press on the
    // last screen would run FinishGame again and emit a second "finish" event.
    if (IsRoutineRunning("INextGameDelayed") || IsRoutineRunning("IFinishGame")) return;
    if (UI_Manager* ui = UI_Manager::insta) {
        if (ui->but_BackToMenu) ui->but_BackToMenu->GetAway();
        if (ui->but_Next) ui->but_Next->GetAway();
    }
    Scene_Manager* sm = Scene_Manager::insta;
    // With no Scene_Manager this test is false and INextGameDelayed still starts, but it then
    // finds no section and switches nothing.
    if (sm && !sm->NextSectionOf(&gameObject())) {
        FinishGame();
        CelebrateHouse();
        return;
    }
    StartRoutine("INextGameDelayed");
}

engine::Routine Game_Manager::INextGameDelayed() {
    co_await engine::WaitSeconds(time_finish);
    Scene_Manager* sm = Scene_Manager::insta;
    // The last screen of a house has no successor: it ends with FinishGame instead.
    if (engine::GameObject* next = sm ? sm->NextSectionOf(&gameObject()) : nullptr)
        sm->SwitchScene(&gameObject(), next);
}

void Game_Manager::CelebrateHouse() {
    if (IsRoutineRunning("IFinishGame")) return;
    if (UI_Manager::insta && UI_Manager::insta->but_BackToMenu) UI_Manager::insta->but_BackToMenu->GetAway();
    StartRoutine("IFinishGame");
}

engine::Routine Game_Manager::IFinishGame() {
    if (Scene_Manager::insta) Scene_Manager::insta->FinalSalut();
    co_await engine::WaitSeconds(time_finish);
    // The call is virtual, so a screen's own BackButton is used. With the default times the switch
    // comes 2 + 0.75 = 2.75 seconds after the celebration starts.
    BackButton();
}

void Game_Manager::ShowNext() {
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->GetOn();
}

void Game_Manager::Retract(UI_Button_Move* button) {
    // Already leaving: a second slide would start from where the first one is.
    if (!button || button->IsRoutineRunning("IGetAway")) return;
    if (button->OnScreen())
        button->GetAway();
    else
        button->AtEndPos();
}

void Game_Manager::StartHelpFinger(size_t index) {
    // This also covers an empty list, so the default index 0 does nothing on a screen without help
    // fingers.
    if (index >= m_Help_Fingers.size()) return;
    if (Fingers_Manager* f = Fingers_Manager::insta) f->StartFinger(m_Help_Fingers[index]);
}

void Game_Manager::StartHelpDrag(size_t index, engine::Vec3 from, engine::Vec3 to) {
    if (index >= m_Help_Fingers.size()) return;
    const std::vector<engine::Transform*>& points = m_Help_Fingers[index]._points;
    // Both points must exist before either is moved. If one is missing, the finger still starts,
    // along the points as they stand.
    if (points.size() >= 2 && points[0] && points[1]) {
        points[0]->SetPosition(from);
        points[1]->SetPosition(to);
    }
    StartHelpFinger(index);
}

void Game_Manager::EnableFreshDragging() {
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController) sm->m_itemController->m_follow_Item = nullptr;
    EnableDragging();
}

void Game_Manager::EnableDragging() {
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController)
        sm->m_itemController->Initilization();
}

bool Game_Manager::DraggingEnabled() {
    Scene_Manager* sm = Scene_Manager::insta;
    TouchItemControl* c = sm ? sm->m_itemController : nullptr;
    return c && !c->b_Block && c->gameObject().ActiveInHierarchy() && InputClass::insta &&
           InputClass::insta->IsRegistered(c);
}

void Game_Manager::StopRoutines(std::initializer_list<const char*> names) {
    for (const char* n : names) StopRoutine(n);
}

bool Game_Manager::StepHint(IdleGesture& out) {
    UI_Manager* ui = UI_Manager::insta;
    if (!b_NextButton || !ui || !ui->but_Next || !ui->but_Next->OnScreen()) return false;
    // Just after a press the button can still be on screen while it slides away; this keeps the
    // hint from asking for a tap already made.
    if (IsRoutineRunning("INextGameDelayed") || IsRoutineRunning("IFinishGame")) return false;
    out = IdleGesture::TapOn(ui->but_Next->transform().Position());
    return true;
}

void Game_Manager::IdleProgress() {
    if (m_IdleHelp) m_IdleHelp->Progress();
}
