// A scale pulse: drives the object's local scale along a curve over a short
// time to pop it in, pop it out or pulse it, optionally looping, switching
// the object off at the end and telling others when it is done.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "base/game_obj_base.h"

class Game_Manager;
enum class ESound : int;

class TimeScale : public GameObj_Base {
    ENGINE_CLASS(TimeScale, GameObj_Base)
public:
    float currentScale = 0;
    engine::AnimationCurve m_curve;
    engine::AnimationCurve m_curve2;
    float m_TimeScale = 0.25f;
    bool b_X_axis = true;
    bool b_Y_axis = true;
    bool b_Z_axis = true;
    bool m_AutoDisable = false;
    bool m_Loop = false;
    int i_LoopCount_Stop = 0;
    int i_Loop_count = 0;
    bool b_DisableAfterLoop = false;
    bool m_From_One = false;
    engine::Vec3 v_Current_Scale{1, 1, 1};
    engine::Vec3 v_inited_Scale{1, 1, 1};
    bool b_main_curve = true;
    bool b_use_only_at_Close = true;
    GameObj_Base* m_GameObj_at_start = nullptr;
    GameObj_Base* m_GameObj_at_end = nullptr;
    Game_Manager* m_GameManager_at_end = nullptr;
    bool b_send = false;
    ESound a_StartSound{};  // s_None

    static void RegisterMethods(engine::MethodBuilder<TimeScale>& m);

    void Init() override;
    void StartScale();
    void StartScale(bool _mainCurve);
    void Play();
    void Touched() override;
    void Stop_Immediately();

private:
    engine::Routine IScale(bool _mainCurve, engine::Vec3 _base);
    void ApplyScale(engine::Vec3 base, float f);
    void ReportEnd(bool closed);
};
