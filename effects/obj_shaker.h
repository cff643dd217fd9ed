// Shakes its object a set number of times about a rest point, each shake a
// quick move to a random corner of the offset box and back.
#pragma once

#include "engine/core/math.h"
#include "base/game_obj_base.h"

class Obj_Shaker : public GameObj_Base {
    ENGINE_CLASS(Obj_Shaker, GameObj_Base)
public:
    bool b_Local = false;
    engine::Vec3 m_Resp_pos{};
    float f_ShakeTime = 0.25f;
    float time_shake = 0.125f;
    int i_TargetShakeCounter = 1;
    int i_current_counter = 0;
    bool b_work = false;

    static void RegisterMethods(engine::MethodBuilder<Obj_Shaker>& m);
    void Init() override;
    void Play();
    void Stop();
    void OnDisable() override;

    engine::Routine IShake();
    engine::Routine IShakeLocal();

private:
    engine::Routine Shakes(bool local);
    engine::Vec3 Pos(bool local) const;
    void SetPos(bool local, engine::Vec3 p);
};
