// Local_move swings its object to and fro about a centre along a fixed local
// direction; LocalMoveOneTime makes one hop along a curve and lands back on
// its rest point.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "base/game_obj_base.h"

class Local_move : public GameObj_Base {
    ENGINE_CLASS(Local_move, GameObj_Base)
public:
    bool b_Autostart = false;
    bool b_OnlyStartPosition = true;  // always swing about the position taken at Init
    engine::Vec3 _start_pos{};
    bool m_activated = false;
    float _angle = 0;  // radians
    engine::Vec3 _Ampl{};
    float _Speed = 1;  // radians per second

    using GameObj_Base::Spawn;
    static void RegisterMethods(engine::MethodBuilder<Local_move>& m);
    void Init() override;
    void Init_AtStart() override;
    void Spawn() override;
    void Spawn(engine::Vec2 _pos) override;
    void Stop() { m_activated = false; }
    void RandomAnglePosition(float _ang);
    void LateUpdate() override;

private:
    void Apply();
};

class LocalMoveOneTime : public GameObj_Base {
    ENGINE_CLASS(LocalMoveOneTime, GameObj_Base)
public:
    engine::AnimationCurve m_move_curve;  // starts and ends at 0
    float f_move_time = 0.5f;
    engine::Vec3 v_start_point{};
    bool b_X_axis = false;
    bool b_Y_axis = true;

    static void RegisterMethods(engine::MethodBuilder<LocalMoveOneTime>& m);
    void Init() override;
    void Play();
    engine::Routine IMove();
};
