// Swaying about the pivot. SinRotate eases the object's z rotation towards a
// sine of its phase; the phase runs on the game frame time (Find::dt), so a
// suspended game stops swaying. SinRotateAccelerator gives a SinRotate a short
// burst of livelier swaying, e.g. when the child touches the object.
#pragma once

#include "engine/core/math.h"
#include "base/game_obj_base.h"

class SinRotate : public GameObj_Base {
    ENGINE_CLASS(SinRotate, GameObj_Base)
public:
    bool b_Autostart = false;
    bool b_Random_Angle = false;
    float f_rnd_angle = 0;
    engine::Vec3 startRot{};  // Euler angles, degrees
    float zAmpl = 1, zAmpl_def = 1;
    float zSpeed = 1, zSpeed_def = 1;
    float zAngle = 0;
    engine::Quat tRot{};

    // The phase advances this many radians per unit of zSpeed and second.
    static constexpr float kPhaseFactor = 57.29578f;

    static void RegisterMethods(engine::MethodBuilder<SinRotate>& m);
    void Init() override;
    void Init_AtStart() override;
    void Play() { m_enabled = true; }
    void Stop() { m_enabled = false; }
    void SetEnable(bool value) { m_enabled = value; }
    void LateUpdate() override;
};

class SinRotateAccelerator : public GameObj_Base {
    ENGINE_CLASS(SinRotateAccelerator, GameObj_Base)
public:
    SinRotate* m_SinRotate = nullptr;
    engine::Vec2 f_Mult{5, 5};  // amplitude factor, speed factor
    float f_time_work = 2;
    engine::Vec2 v_Ampl{};   // normal, boosted
    engine::Vec2 v_Speed{};  // normal, boosted

    static void RegisterMethods(engine::MethodBuilder<SinRotateAccelerator>& m);
    void Init() override;
    void Play();
    engine::Routine IAccelerate();

private:
    void Apply(float t);
};
