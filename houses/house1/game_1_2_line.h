// A glowing cut line of screen 1-2. It shows (pops in and glows) while the
// child holds the tool meant for it; its object carries the target the
// tool's drop test finds. Cutting it makes its piece fall.
#pragma once

#include "scene/game_obj_base.h"

class TimeScale;

class G12_Line : public GameObj_Base {
    ENGINE_CLASS(G12_Line, GameObj_Base)
public:
    TimeScale* m_TimeScale = nullptr;
    engine::Transform* m_Point_0 = nullptr;
    engine::Transform* m_Point_2 = nullptr;
    GameObj_Base* m_CompliteObj = nullptr;

    using GameObj_Base::Complite;
    using GameObj_Base::Spawn;
    void Spawn() override;
    void Complite() override;
};
