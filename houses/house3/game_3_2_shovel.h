// The snow shovel and the snow on the roof of screen 3-2. Held over the roof
// the shovel digs, again and again while the child keeps holding it; every
// dig takes a third of a snow layer away, top layer first. Once the roof is
// clear the shovel goes home by itself and waits for the paw.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "houses/common/paw_tool.h"
#include "scene/game_obj_base.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

class G32_SnowRooth : public GameObj_Base {
    ENGINE_CLASS(G32_SnowRooth, GameObj_Base)
public:
    std::vector<engine::SpriteRenderer*> m_Renders;  // 0 lowest .. 2 top, cleared 2, 1, 0
    float f_SpawnTime = 0.5f;
    int i_touch_counter = 0;

    static void RegisterMethods(engine::MethodBuilder<G32_SnowRooth>& m);

    void Init_AtStart() override;
    void Spawn() override;
    using GameObj_Base::Spawn;
    void Touched() override;

    engine::Routine ISpawn();

private:
    void Layer(size_t i, float alpha, bool off = false);
};

class G32_Shovel : public G_PawTool {
    ENGINE_CLASS(G32_Shovel, G_PawTool)
public:
    engine::Transform* m_Shovel_Point = nullptr;
    engine::ParticleEmitter* m_Snow_PS = nullptr;
    G32_SnowRooth* m_Rooth = nullptr;
    engine::Transform* m_Pivot_tr = nullptr;
    engine::Vec2 v_Pivot_Z_angle{0, -40};
    float f_RotateTime = 0.15f;
    bool b_Dig = false;
    int i_frame_counter = 0;
    int i_frame_counter_max = 10;

    static void RegisterMethods(engine::MethodBuilder<G32_Shovel>& m);

    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Routine IDig();
};
