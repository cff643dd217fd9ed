// A panel that pops up over the play field by scaling from nothing, and pops
// away again. Its buttons react only once it is fully open.
#pragma once

#include <vector>

#include "base/game_obj_base.h"
#include "sound/sound_manager.h"

class TimeScale;
class ButtonBase;
namespace engine {
class ParticleEmitter;
}

class Popup_Panel_game : public GameObj_Base {
    ENGINE_CLASS(Popup_Panel_game, GameObj_Base)
public:
    ESound a_On_Sound = ESound::Panel_On_Screen;
    ESound a_Off_Sound = ESound::Panel_Off_Screen;
    TimeScale* m_TimeScale = nullptr;  // main curve opens, second curve closes
    bool b_PS_at_end = false;
    engine::ParticleEmitter* m_PS = nullptr;
    std::vector<ButtonBase*> m_childsButtons;
    engine::GameObject* m_Blocker = nullptr;
    engine::Transform* m_Point = nullptr;
    engine::Component* m_Manager = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Popup_Panel_game>& m);
    void Init() override;
    void Init_AtStart() override;
    void EnablePanel();
    void DisablePanel();
    void DisablePanelWithBlocker();

private:
    void ButtonsReact(bool value);
    float CurveTime() const;
    engine::Routine IOpened();
    engine::Routine IBlockerOff(float _delay);
};
