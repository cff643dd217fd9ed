// The penguin of screen 2-3: waddles in once its igloo has a door, looks
// about and thinks of a snowman, and at the end walks happily home through
// the door, which ends the house.
#pragma once

#include "engine/core/routine.h"
#include "houses/common/house_animal.h"

namespace engine {
class AudioClip;
}  // namespace engine

class G23_Pinguin : public House_Animal {
    ENGINE_CLASS(G23_Pinguin, House_Animal)
public:
    const engine::AudioClip* a_Move_Pinguin = nullptr;
    const engine::AudioClip* a_GoHome_Pinguin = nullptr;

    static void RegisterMethods(engine::MethodBuilder<G23_Pinguin>& m);

    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    void Spawn() override;
    using GameObj_Base::Complite;
    void Complite() override;
    void GoHome();

    engine::Routine IToSad();
    engine::Routine IGoHome();
};
