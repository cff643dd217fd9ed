// Idle bobbing: SinMove bobs the object's world y about its start point;
// SinMove_Forward slides it to and fro along its own right axis.
#pragma once

#include "engine/core/math.h"
#include "base/game_obj_base.h"

class SinMove : public GameObj_Base {
    ENGINE_CLASS(SinMove, GameObj_Base)
public:
    engine::Vec3 startPos{};
    float yAmpl = 1;
    float ySpeed = 1;  // radians of phase per second
    float yAngle = 0;
    float zPos = 0;
    bool m_enable = true;  // its own running flag, apart from m_enabled

    static void RegisterMethods(engine::MethodBuilder<SinMove>& m);
    void Init() override;
    void Play();
    void Stop() { m_enable = false; }
    void SetEnable(bool value) { m_enable = value; }
    void LateUpdate() override;
};

class SinMove_Forward : public GameObj_Base {
    ENGINE_CLASS(SinMove_Forward, GameObj_Base)
public:
    engine::Vec3 startPos{};
    float yAmpl = 1;
    float ySpeed = 1;
    float yAngle = 0;

    static void RegisterMethods(engine::MethodBuilder<SinMove_Forward>& m);
    void Init() override;
    void Play();
    void Stop() { m_enabled = false; }
    void SetEnable(bool value) { m_enabled = value; }
    void LateUpdate() override;
};
