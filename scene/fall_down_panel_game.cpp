/*
 * Opens and closes the panel by starting a mover and timing the follow-up steps from the mover's
 * f_move_time. Opening raises the blocker and starts IOpened, which turns the buttons on once the
 * move is over; closing turns them off at once and leaves the blocker to IBlockerOff. m_enabled
 * takes its new value when a move starts, so at the end of the move Complite can report which
 * state was reached.
 */
#include "scene/fall_down_panel_game.h"

#include "effects/move_point_to_point.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/world.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"

void FallDown_Panel_game::RegisterMethods(engine::MethodBuilder<FallDown_Panel_game>& m) {
    m.Method("EnablePanel", static_cast<void (FallDown_Panel_game::*)()>(&FallDown_Panel_game::EnablePanel));
    m.Method("DisablePanel", &FallDown_Panel_game::DisablePanel);
}

void FallDown_Panel_game::Init() {
    GameObj_Base::Init();
    if (!m_Mover) m_Mover = gameObject().GetComponent<MovePointToPoint>();
    // Complite is reached through this link; a script already set on the mover keeps its place.
    if (m_Mover && !m_Mover->m_script_at_end) m_Mover->m_script_at_end = this;
    if (m_Blocker) m_Blocker->SetActive(false);
}

void FallDown_Panel_game::ButtonsReact(bool value) {
    for (ButtonBase* b : m_childsButtons)
        if (b) b->b_activated = value;
}

void FallDown_Panel_game::Init_AtStart() {
    if (m_Mover && m_Mover->m_Point1) transform().SetPosition(m_Mover->m_Point1->Position());
    m_enabled = false;
    ButtonsReact(false);
    if (m_Blocker) m_Blocker->SetActive(false);
    gameObject().SetActive(false);
}

void FallDown_Panel_game::EnablePanel(Game_Manager* _manager) {
    m_Game_Manager = _manager;
    EnablePanel();
}

void FallDown_Panel_game::EnablePanel() {
    if (m_Blocker) m_Blocker->SetActive(true);
    ButtonsReact(false);
    gameObject().SetActive(true);
    // Under an inactive parent SetActive(true) does not make the panel visible, so no sound, move
    // or routine is started.
    if (!gameObject().ActiveInHierarchy()) return;
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_On_Sound, this);
    m_enabled = true;
    const float time = m_Mover ? m_Mover->f_move_time : 0.0f;
    if (m_Mover) {
        m_Mover->b_AutoDisable = false;
        m_Mover->b_use_Y_curve = false;
        m_Mover->Play(true, false);
    }
    // The panel's own buttons must be pressable over a blocked screen.
    if (Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
    // A panel reopened while it is closing may still have IBlockerOff pending, which would drop
    // the blocker under the open panel.
    StopRoutine("IOpened");
    StopRoutine("IBlockerOff");
    StartRoutine(IOpened(time + 0.05f), "IOpened");
}

engine::Routine FallDown_Panel_game::IOpened(float _delay) {
    co_await engine::WaitSeconds(_delay);
    ButtonsReact(true);
    if (b_PS_at_end && m_PS) m_PS->Play();
}

void FallDown_Panel_game::DisablePanel(CButton_Prm _m_params) {
    // The button that closes the panel says whether play resumes.
    if (m_Game_Manager) m_Game_Manager->m_Playing = _m_params._int != 0;
    // If the panel is closed before it has arrived, the pending IOpened would switch the buttons
    // back on.
    StopRoutine("IOpened");
    ButtonsReact(false);
    if (!gameObject().ActiveInHierarchy()) return;
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_Off_Sound, this);
    m_enabled = false;
    const float time = m_Mover ? m_Mover->f_move_time : 0.0f;
    if (m_Mover) {
        m_Mover->b_AutoDisable = true;
        m_Mover->PlayY(false, true);
    } else {
        gameObject().SetActive(false);
    }
    // With a move time of 0.5 the blocker goes at 0.4, just before the panel finishes leaving.
    if (m_Blocker) StartRoutine(IBlockerOff(time - 0.1f), "IBlockerOff");
}

engine::Routine FallDown_Panel_game::IBlockerOff(float _delay) {
    co_await engine::WaitSeconds(_delay);
    if (m_Blocker) m_Blocker->SetActive(false);
}

void FallDown_Panel_game::Complite() {
    if (m_Game_Manager) m_Game_Manager->CheckBlock(m_enabled);
}
