/*
 * Opens and closes a panel by running a TimeScale forwards or backwards, with routines that wait
 * for its duration before they release the buttons or the blocker. Opening and closing can
 * interrupt each other, so each stops the routine of the other that would act too late. Without a
 * TimeScale the panel appears and vanishes at once.
 */
#include "scene/popup_panel_game.h"

#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/world.h"
#include "scene/button_base.h"

void Popup_Panel_game::RegisterMethods(engine::MethodBuilder<Popup_Panel_game>& m) {
    m.Method("EnablePanel", &Popup_Panel_game::EnablePanel);
    m.Method("DisablePanel", &Popup_Panel_game::DisablePanel);
    m.Method("DisablePanelWithBlocker", &Popup_Panel_game::DisablePanelWithBlocker);
}

void Popup_Panel_game::Init() {
    GameObj_Base::Init();
    if (!m_TimeScale) m_TimeScale = gameObject().GetComponent<TimeScale>();
    if (m_TimeScale) m_TimeScale->m_AutoDisable = false;
    if (m_Blocker) m_Blocker->SetActive(false);
}

void Popup_Panel_game::ButtonsReact(bool value) {
    for (ButtonBase* b : m_childsButtons)
        if (b) b->b_activated = value;
}

float Popup_Panel_game::CurveTime() const {
    return m_TimeScale ? m_TimeScale->m_TimeScale : 0.0f;
}

void Popup_Panel_game::Init_AtStart() {
    StopAllRoutines();
    transform().SetLocalScale({0, 0, 0});
    ButtonsReact(false);
    if (m_Blocker) m_Blocker->SetActive(false);
}

void Popup_Panel_game::EnablePanel() {
    if (m_Blocker) m_Blocker->SetActive(true);
    ButtonsReact(false);
    gameObject().SetActive(true);
    // Under an inactive parent the panel cannot be seen, so no sound, scaling or routine is
    // started.
    if (!gameObject().ActiveInHierarchy()) return;
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_On_Sound, this);
    if (m_TimeScale) {
        m_TimeScale->m_AutoDisable = false;
        m_TimeScale->StartScale(true);
    } else {
        transform().SetLocalScale({1, 1, 1});
    }
    StopRoutine("IOpened");
    // A close still under way must not take the blocker away from the reopened panel.
    StopRoutine("IBlockerOff");
    StartRoutine(IOpened(), "IOpened");
}

engine::Routine Popup_Panel_game::IOpened() {
    // The small margin lets the scaling finish first: a CurveTime of 0.5 releases the buttons
    // after 0.55 s, and a panel without a TimeScale after 0.05 s.
    co_await engine::WaitSeconds(CurveTime() + 0.05f);
    ButtonsReact(true);
    if (b_PS_at_end && m_PS) m_PS->Play();
}

void Popup_Panel_game::DisablePanel() {
    // A close while still opening must not let the buttons react afterwards.
    StopRoutine("IOpened");
    ButtonsReact(false);
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_Off_Sound, this);
    if (m_TimeScale) {
        m_TimeScale->m_AutoDisable = true;
        m_TimeScale->StartScale(false);
    } else {
        gameObject().SetActive(false);
    }
}

void Popup_Panel_game::DisablePanelWithBlocker() {
    DisablePanel();
    if (!m_Blocker) return;
    // Without a TimeScale, DisablePanel has already switched this object off, so the blocker goes
    // at once instead of through a routine. Otherwise it goes slightly early: a CurveTime of 0.5
    // gives a delay of 0.4 s.
    if (gameObject().ActiveInHierarchy())
        StartRoutine(IBlockerOff(CurveTime() - 0.1f), "IBlockerOff");
    else
        m_Blocker->SetActive(false);
}

engine::Routine Popup_Panel_game::IBlockerOff(float _delay) {
    co_await engine::WaitSeconds(_delay);
    if (m_Blocker) m_Blocker->SetActive(false);
}
