// The burst on a placed item: a star pops up past its size, turns a little
// and fades while sparks fly out, all gone within f_Time; its object then
// switches itself off (with an Obj_Disabler_by_Time) and returns to its pool.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

class StarBurst : public engine::Component {
    ENGINE_CLASS(StarBurst, engine::Component)
public:
    engine::SpriteRenderer* m_Star = nullptr;
    engine::ParticleEmitter* m_Sparks = nullptr;
    float f_Time = 0.7f;
    int i_Sparks = 12;

    void OnEnable() override;

private:
    engine::Routine IBurst();
};
