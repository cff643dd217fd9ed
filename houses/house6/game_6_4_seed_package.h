// The seed packet of the bear's garden. It sows as the packet of the
// rabbit's garden does (glides onto a free hole, tips, lets three seeds fall,
// tips back and flies home), but nobody hands it in: it slides onto the
// screen by itself, rests where it arrives, and slides away after its last
// hole.
#pragma once

#include "houses/common/game_3_1_seeds_manager.h"

class G64_Seed_Package : public G31_SeedsPackage {
    ENGINE_CLASS(G64_Seed_Package, G31_SeedsPackage)
public:
    void Init_AtStart() override;
    // Arrived: it rests here and may be taken.
    void On_Screen() override;
};
