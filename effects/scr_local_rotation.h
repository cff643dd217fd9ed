// Rolling: scr_Local_Rotation turns by a fixed angle every frame (so its speed
// follows the frame rate); scr_Rotation_by_Distance turns in proportion to
// the distance its object has travelled along x.
#pragma once

#include "engine/core/math.h"
#include "base/game_obj_base.h"

class scr_Local_Rotation : public GameObj_Base {
    ENGINE_CLASS(scr_Local_Rotation, GameObj_Base)
public:
    float f_Angle = 1;  // degrees per frame
    engine::Quat q_Rotation{};

    void Init() override;
    void ChangeDirection(float _dir) { q_Rotation = engine::Quat::EulerZ(f_Angle * _dir); }
    void Rotation(bool value) { m_enabled = value; }
    void LateUpdate() override;
};

class scr_Rotation_by_Distance : public GameObj_Base {
    ENGINE_CLASS(scr_Rotation_by_Distance, GameObj_Base)
public:
    float f_Zero_X_pos = 0;
    engine::Quat q_Rotation{};  // kept for the scene data; the turn comes from m_Offset

    void Rotation(bool value) { m_enabled = value; }
    void LateUpdate() override;
};
