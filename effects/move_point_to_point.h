// Moves its object between two scene points in a set time, optionally bent
// sideways or vertically by curves. Characters walk on and off with it,
// panels drop in with it.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "base/game_obj_base.h"

enum class ESound : int;

class MovePointToPoint : public GameObj_Base {
    ENGINE_CLASS(MovePointToPoint, GameObj_Base)
public:
    engine::Transform* m_Point1 = nullptr;
    engine::Transform* m_Point2 = nullptr;
    bool b_nearestZ = false;
    float f_nearestZ = 0;
    float f_move_time = 1;
    bool b_use_X_curve = false;
    engine::AnimationCurve m_CurveX;
    float f_curveX_koef = 0.1f;
    bool b_use_Y_curve = false;
    engine::AnimationCurve m_CurveY;
    float f_curveY_koef = 0.1f;
    GameObj_Base* m_script_at_end = nullptr;
    float t = 0;
    bool b_AutoDisable = false;
    ESound a_EndSound{};  // s_None

    static void RegisterMethods(engine::MethodBuilder<MovePointToPoint>& m);

    void Play(engine::Transform* _point1, engine::Transform* _point2, bool _from1, float _time, bool _useX);
    void Play(engine::Transform* _point1, engine::Transform* _point2, bool _from1, bool _useX);
    void Play(bool from1to2, bool _useX);
    void PlayY(bool from1to2, bool _useY);
    void Stop();
    bool IsMoving() const { return IsRoutineRunning("I_Move"); }

    void OnDisable() override;

    engine::Routine I_Move(bool from1to2);

private:
    void Begin(bool from1to2);
};
