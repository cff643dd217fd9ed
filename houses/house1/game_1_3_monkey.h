// The monkey of screen 1-3: runs in from the left to watch the building,
// cheers at the end of each phase, thinks about how its house should look,
// and at the end runs home through its new door.
#pragma once

#include "houses/common/house_animal.h"

namespace engine {
class AudioClip;
}  // namespace engine

class G13_Monkey : public House_Animal {
    ENGINE_CLASS(G13_Monkey, House_Animal)
public:
    const engine::AudioClip* a_Move_Sound = nullptr;

    void Init_AtStart() override;
    void Spawn() override;
    using GameObj_Base::Spawn;
    void Complite() override;
    using GameObj_Base::Complite;
    void Touched() override;
    void GoHome();
};
