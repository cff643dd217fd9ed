/*
 * Leads the screen through its steps, with `m_JobCounter` telling which one is on: 0 for the
 * insects, 1 for the plane, 2 for leaving. The first tap opens the insect panel, and the panel's
 * report of a finished job closes it and brings in the plane. Events from the plane then move the
 * hints along and finally switch to the next scene. Timed routines join the steps, and most
 * handlers check the counter so that an event arriving in the wrong step does nothing.
 */
#include "houses/house6/game_6_2_manager.h"

#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "houses/house6/game_6_2_bugs.h"
#include "houses/house6/game_6_2_plane.h"
#include "input/fingers_manager.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

// `StartRoutine` is called with these strings elsewhere in the class, so a renamed routine has to
// be changed in both places.
void Game_6_2_manager::RegisterMethods(engine::MethodBuilder<Game_6_2_manager>& m) {
    m.Routine("IDelayedPopUpPanel", &Game_6_2_manager::IDelayedPopUpPanel);
    m.Routine("IBugsKilled", &Game_6_2_manager::IBugsKilled);
    m.Routine("IRubanokComplited", &Game_6_2_manager::IRubanokComplited);
}

void Game_6_2_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_PanelPopup) m_PanelPopup->gameObject().SetActive(false);
    started_ = false;
    IdleProgress();
}

engine::Routine Game_6_2_manager::IActivate() {
    co_await engine::WaitSeconds(0.5);
    IdleProgress();
    StartHelpFinger(0);
}

void Game_6_2_manager::StartGame() {
    // The start hint answers any tap; only the first one starts.
    if (started_ || m_JobCounter != 0) return;
    started_ = true;
    IdleProgress();
    if (SoundManager::insta && a_Start_sound) SoundManager::insta->PlaySound(a_Start_sound, this);
    StartRoutine("IDelayedPopUpPanel");
}

engine::Routine Game_6_2_manager::IDelayedPopUpPanel() {
    co_await engine::WaitSeconds(0.5);
    if (!m_PanelPopup) co_return;
    // `Spawn` already starts the countdown to the first wave, which runs alongside the wait below.
    // `Initilization` comes only after the panel's scale time has passed.
    m_PanelPopup->Spawn();
    co_await engine::WaitSeconds(m_PanelPopup->m_TimeScale ? m_PanelPopup->m_TimeScale->m_TimeScale : 0.0f);
    m_PanelPopup->Initilization();
}

void Game_6_2_manager::JobComplite() {
    // The step is noted before the base call, which may change the counter. Only the end of the
    // insect step starts `IBugsKilled`; the end of the plane step is followed up in
    // `Event2_Off_Screen`.
    const int before = m_JobCounter;
    Game_Manager::JobComplite();
    IdleProgress();
    if (before == 0) StartRoutine("IBugsKilled");
}

// Counted from the last catch, the panel closes at 1.25 seconds, the plane is called in at 2.5,
// and the item controller is set up at 3.65. The panel is taken off the input before it starts to
// close, and the followed item is cleared before the controller is initialized.
engine::Routine Game_6_2_manager::IBugsKilled() {
    co_await engine::WaitSeconds(1.25);
    if (m_PanelPopup) {
        if (InputClass::insta) InputClass::insta->RemoveController(m_PanelPopup);
        m_PanelPopup->DisablePanel();
    }
    co_await engine::WaitSeconds(1.25);
    if (m_Rubanok) m_Rubanok->Item_Move_On_Screen();
    co_await engine::WaitSeconds(1.15);
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController) {
        sm->m_itemController->m_follow_Item = nullptr;
        sm->m_itemController->Initilization();
    }
}

void Game_6_2_manager::Event1_On_Screen() {
    if (m_JobCounter != 1) return;
    IdleProgress();
    // The hand that carries it is on once the plane is there to take, so the hint can be followed at once.
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController && !sm->m_itemController->m_follow_Item)
        EnableDragging();
    StartHelpFinger(1);
}

void Game_6_2_manager::Complite(std::string _string, bool _value) {
    // Only a false value for "rubanok" moves the push hint; a true value or another name is
    // ignored.
    if (_string != "rubanok" || _value) return;
    IdleProgress();
    ShowPushHint();
}

void Game_6_2_manager::ItemTaken() {
    IdleProgress();
}

void Game_6_2_manager::Event2_Off_Screen() {
    if (m_JobCounter == 2) StartRoutine("IRubanokComplited");
}

engine::Routine Game_6_2_manager::IRubanokComplited() {
    co_await engine::WaitSeconds(0.5);
    Scene_Manager* sm = Scene_Manager::insta;
    if (sm && sm->m_Game_6_3) sm->SwitchScene(&gameObject(), sm->m_Game_6_3);
}

void Game_6_2_manager::BackButton() {
    // Leaving: the panel, the plane and the switch to 6-3 stay behind.
    StopAllRoutines();
    // `IBugsKilled` normally removes the panel from the input, but leaving in the middle of the
    // insect step never gets that far.
    if (InputClass::insta && m_PanelPopup) InputClass::insta->RemoveController(m_PanelPopup);
    if (m_Rubanok) m_Rubanok->LoopStop();
    Game_Manager::BackButton();
}

// Both ends of the third finger's path are set anew on each call, because the plane and its
// current line change. The path runs from the plane to the line's `m_Point2`, each raised by 0.4,
// so a plane at height 2 gives a start at 2.4.
void Game_6_2_manager::ShowPushHint() {
    const CLine* line = m_Rubanok ? m_Rubanok->CurrentLine() : nullptr;
    if (!line || m_Help_Fingers.size() < 3 || m_Help_Fingers[2]._points.size() < 2) return;
    m_Help_Fingers[2]._points[0]->SetPosition(m_Rubanok->transform().Position() + engine::Vec3{0, 0.4f, 0});
    m_Help_Fingers[2]._points[1]->SetPosition(line->m_Point2->Position() + engine::Vec3{0, 0.4f, 0});
    StartHelpFinger(2);
}

// Picks the gesture that would help right now. It returns true with `out` filled, or false with
// `out` untouched if there is nothing to show.
bool Game_6_2_manager::StepHint(IdleGesture& out) {
    if (m_JobCounter == 0) {
        // Before the start its own hint keeps pulsing until the tap.
        if (!started_) return false;
        if (!m_PanelPopup || !m_PanelPopup->m_Bugs_manager) return false;
        // The first insect that can be caught is enough. Those still growing or already caught are
        // passed over, as a tap on them would not count.
        for (G31_Bug* b : m_PanelPopup->m_Bugs_manager->m_bugs)
            if (b && b->gameObject().ActiveSelf() && b->b_Ready == 1) {
                out = IdleGesture::TapOn(b->transform().Position() + engine::Vec3{0, 0.25f, 0});
                return true;
            }
        return false;
    }
    if (m_JobCounter != 1 || !m_Rubanok) return false;
    // An enabled plane is to be pushed along its line, so this case goes before the one for
    // carrying it.
    if (m_Rubanok->m_enabled) {
        const CLine* line = m_Rubanok->CurrentLine();
        if (!line) return false;
        out = IdleGesture::Drag(m_Rubanok->transform().Position() + engine::Vec3{0, 0.4f, 0},
                                line->m_Point2->Position() + engine::Vec3{0, 0.4f, 0});
        return true;
    }
    // The plane must be on screen, free to take, not held and without a `m_Brevno`. The drag then
    // ends at the second point of finger 1, hence the size checks.
    if (m_Rubanok->b_mayTaken && !m_Rubanok->b_followed && m_Rubanok->b_OnScreen && !m_Rubanok->m_Brevno &&
        m_Help_Fingers.size() > 1 && m_Help_Fingers[1]._points.size() > 1) {
        out = IdleGesture::Drag(m_Rubanok->transform().Position() + engine::Vec3{0, 0.45f, 0},
                                m_Help_Fingers[1]._points[1]->Position());
        return true;
    }
    return false;
}
