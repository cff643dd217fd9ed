// Drifts a group of clouds across the sky and wraps each one around at
// lines a little beyond the screen sides, so the sky never empties.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "base/game_obj_base.h"

class Cloud_Mass_Mover : public GameObj_Base {
    ENGINE_CLASS(Cloud_Mass_Mover, GameObj_Base)
public:
    bool b_Autostart = false;
    std::vector<engine::Transform*> m_Clouds;
    bool b_FromLeft_To_Right = true;
    engine::Vec3 f_move_speed{1, 0, 0};  // world units per second
    float f_X_left = 0, f_X_right = 0;

    // How far beyond the screen-side anchors the clouds wrap.
    static constexpr float kWrapFactor = 1.15f;

    void Init() override;
    void Init_AtStart() override;
    void LateUpdate() override;
};
