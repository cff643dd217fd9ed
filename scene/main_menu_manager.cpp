#include "scene/main_menu_manager.h"

#include "scene/scene_manager.h"
#include "scene/ui_manager.h"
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
    StartRoutine("IPlayGame");
}

engine::Routine Main_Menu_manager::IPlayGame() {
    if (UI_Manager::insta) UI_Manager::insta->UI_GetAway();
    co_await engine::WaitSeconds(1);
    if (Scene_Manager* sm = Scene_Manager::insta) sm->SwitchScene(sm->m_MainMenu, sm->m_Choose_Section);
}

// The platform extras (quit confirmation, the makers' page, the rate dialog) are not wired on this platform.
void Main_Menu_manager::ExitGame() {}
void Main_Menu_manager::SiteLink() {}
void Main_Menu_manager::ScoreLink() {}
