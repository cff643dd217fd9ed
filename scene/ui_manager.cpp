#include "scene/ui_manager.h"

#include "scene/ui_button_move.h"
#include "sound/sound_manager.h"

UI_Manager* UI_Manager::insta = nullptr;
UI_Manager* UI_Manager::mc_this = nullptr;

// A world that goes away destroys its components without OnDestroy.
UI_Manager::~UI_Manager() {
    OnDestroy();
}

void UI_Manager::OnDestroy() {
    if (insta == this) insta = nullptr;
    if (mc_this == this) mc_this = nullptr;
}

void UI_Manager::Init() {
    GameObj_Base::Init();
    insta = this;
    gameObject().SetActive(true);
    if (!mc_this) mc_this = this;
}

// The platform extras report whether the user has rated the app; without
// them the rate value is 0 and the rate button shows.
bool UI_Manager::RateHidden() const {
    return false;
}

void UI_Manager::Init_AtStart() {
    if (but_Exit) but_Exit->Init_AtStart();
    if (but_Rate) {
        if (!RateHidden())
            but_Rate->Init_AtStart();
        else
            but_Rate->gameObject().SetActive(false);
    }
    for (UI_Button_Move* b : {but_Site, but_Play, but_Next, but_BackToMenu, m_ProgressBar})
        if (b) b->Init_AtStart();
}

void UI_Manager::UI_GetOn() {
    if (but_Exit) but_Exit->GetOn();
    if (but_Site) but_Site->GetOn();
    if (but_Rate) {
        if (RateHidden())
            but_Rate->gameObject().SetActive(false);
        else
            but_Rate->GetOn();
    }
    if (but_Play) but_Play->GetOn();
}

void UI_Manager::UI_GetAway() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_SideButton_Off, this);
    if (but_Exit) but_Exit->GetAway();
    if (but_Site) but_Site->GetAway();
    if (but_Rate) {
        if (RateHidden())
            but_Rate->gameObject().SetActive(false);
        else
            but_Rate->GetAway();
    }
    if (but_Play) but_Play->GetAway();
    if (but_BackToMenu) but_BackToMenu->GetAway();
}

void UI_Manager::UI_BackToMenu(bool value) {
    if (!but_BackToMenu) return;
    if (value)
        but_BackToMenu->GetOn();
    else
        but_BackToMenu->GetAway();
}
