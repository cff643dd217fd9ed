// One house on the house choice. It shakes now and then to draw the child's
// eye, and when tapped plays all its touch effects at once: a pulse, a hop,
// a shake and a livelier sway.
#pragma once

#include <vector>

#include "base/game_obj_base.h"

class SinRotate;
class SinRotateAccelerator;
class Obj_Shaker;
class TimeScale;
class SinColorBlinker;
class LocalMoveOneTime;

class MiniGame_House : public GameObj_Base {
    ENGINE_CLASS(MiniGame_House, GameObj_Base)
public:
    bool b_Collect = false;
    int i_number_game = 0;
    std::vector<SinRotate*> m_SinRotates;
    bool b_Shake_Onle_Touch = false;
    std::vector<Obj_Shaker*> m_Shakers;
    std::vector<TimeScale*> m_Scales;
    std::vector<SinColorBlinker*> m_Blinkers;
    std::vector<LocalMoveOneTime*> m_MoveOne;
    std::vector<SinRotateAccelerator*> m_SinRot_Accels;

    static void RegisterMethods(engine::MethodBuilder<MiniGame_House>& m);
    void Shake();
    void Touched() override;
};
