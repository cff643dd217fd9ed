// The cow of the main menu: stands happily and moos now and then.
#pragma once

#include "engine/core/math.h"
#include "base/game_obj_base.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

class Cow_start_screen : public GameObj_Base {
    ENGINE_CLASS(Cow_start_screen, GameObj_Base)
public:
    engine::Animator* m_Animator = nullptr;
    engine::Vec2 m_Muu_delay{2, 3};
    const engine::AudioClip* m_Muu_sound = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Cow_start_screen>& m);
    void Init_AtStart() override;
    engine::Routine IMuu();

private:
    void Trigger(const char* name);
};
