// A panel that drops in from above along a mover and rises away again,
// telling its screen manager whether it is open (CheckBlock) and, when a
// button closes it, whether play resumes.
#pragma once

#include <vector>

#include "scene/button_base.h"
#include "base/game_obj_base.h"
#include "sound/sound_manager.h"

class MovePointToPoint;
class Game_Manager;
namespace engine {
class ParticleEmitter;
}

class FallDown_Panel_game : public GameObj_Base {
    ENGINE_CLASS(FallDown_Panel_game, GameObj_Base)
public:
    ESound a_On_Sound = ESound::Panel_On_Screen;
    ESound a_Off_Sound = ESound::Panel_Off_Screen;
    MovePointToPoint* m_Mover = nullptr;  // m_Point1 above the screen, m_Point2 the open place
    bool b_PS_at_end = false;
    engine::ParticleEmitter* m_PS = nullptr;
    std::vector<ButtonBase*> m_childsButtons;
    engine::GameObject* m_Blocker = nullptr;
    Game_Manager* m_Game_Manager = nullptr;

    using GameObj_Base::Complite;
    static void RegisterMethods(engine::MethodBuilder<FallDown_Panel_game>& m);
    void Init() override;
    void Init_AtStart() override;
    void EnablePanel(Game_Manager* _manager);
    void EnablePanel();
    void DisablePanel(CButton_Prm _m_params);
    // The end of each move of the mover.
    void Complite() override;

private:
    void ButtonsReact(bool value);
    engine::Routine IOpened(float _delay);
    engine::Routine IBlockerOff(float _delay);
};
