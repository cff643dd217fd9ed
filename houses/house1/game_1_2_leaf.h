// A piece that falls when its line is cut: a palm leaf, the banana bunch or
// the top of a timber trunk. It sways while it hangs (when it has a sway),
// and falls by its m_Offset (x, y: the drop; z: the depth shift), spinning.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_obj_base.h"

namespace engine {
class AudioClip;
}
class SinRotate;

class G12_Leaf : public GameObj_Base {
    ENGINE_CLASS(G12_Leaf, GameObj_Base)
public:
    SinRotate* m_SinRotate = nullptr;
    engine::Vec3 v_Resp_Pos{};
    engine::Quat v_Resp_Rot{};
    engine::Vec3 v_Resp_Scale{1, 1, 1};
    float f_Fall_Time = 1;
    engine::Vec2 v_Fall_Z_Angle{};
    const engine::AudioClip* a_Fall_sound = nullptr;

    static void RegisterMethods(engine::MethodBuilder<G12_Leaf>& m);

    void Init() override;
    void Init_AtStart() override;
    using GameObj_Base::Complite;
    void Complite() override;

    engine::Routine IFallDown();
};
