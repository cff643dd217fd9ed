/*
 * Carries the menu from its covered preparation to the switch away. Init_AtStart starts the
 * looping birdsong while the screen is still covered, and ActivateControl brings the UI in once
 * control is handed over. PlayGame leaves through a routine that sends the UI off before it asks
 * Scene_Manager for the next screen. The link actions do their work in callbacks given to
 * ParentalGate.
 */
#include "scene/main_menu_manager.h"

#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "services/parental_gate.h"
#include "services/platform_extras.h"
#include "sound/sound_manager.h"

void Main_Menu_manager::RegisterMethods(engine::MethodBuilder<Main_Menu_manager>& m) {
    m.Method("PlayGame", &Main_Menu_manager::PlayGame);
    m.Method("ExitGame", &Main_Menu_manager::ExitGame);
    m.Method("SiteLink", &Main_Menu_manager::SiteLink);
    m.Method("ScoreLink", &Main_Menu_manager::ScoreLink);
    m.Routine("IPlayGame", &Main_Menu_manager::IPlayGame);
}

void Main_Menu_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (SoundManager::insta) SoundManager::insta->PlaySoundLoop(a_Birds_sound, this);
}

void Main_Menu_manager::ActivateControl() {
    m_Playing = true;
    if (UI_Manager::insta) UI_Manager::insta->UI_GetOn();
}

void Main_Menu_manager::PlayGame() {
    // The routine is started by name, so this string has to match the one in RegisterMethods.
    StartRoutine("IPlayGame");
}

engine::Routine Main_Menu_manager::IPlayGame() {
    if (UI_Manager::insta) UI_Manager::insta->UI_GetAway();
    // Scene_Manager is looked up after this wait, so a manager that went away in the meantime just
    // means no switch.
    co_await engine::WaitSeconds(1);
    if (Scene_Manager* sm = Scene_Manager::insta) sm->SwitchScene(sm->m_MainMenu, sm->m_Choose_Section);
}

// What leaves the game waits behind the grown-ups' gate.
void Main_Menu_manager::ExitGame() {
    ParentalGate::Ask(world(), [] {
        if (IZarnExtra* extras = ZarnExtra::getInstance()) extras->AppTryQuit();
    });
}

void Main_Menu_manager::SiteLink() {
    ParentalGate::Ask(world(), [] {
        if (IZarnExtra* extras = ZarnExtra::getInstance()) extras->ShowSite();
    });
}

// The answer may come later and from the platform: it looks the rate button
// up when it arrives instead of holding on to this manager.
void Main_Menu_manager::ScoreLink() {
    ParentalGate::Ask(world(), [] {
        IZarnExtra* extras = ZarnExtra::getInstance();
        if (!extras) return;
        extras->ShowRate([](int _rateValue) {
            // A value of 0 or below keeps the rate button; 1 or more hides it.
            if (_rateValue <= 0) return;
            UI_Manager* ui = UI_Manager::insta;
            if (ui && ui->but_Rate) ui->but_Rate->gameObject().SetActive(false);
        });
    });
}
