/*
 * Places the seed packet at its spawn point, then makes it takable where it stops on screen.
 */
#include "houses/house6/game_6_4_seed_package.h"

#include "engine/core/transform.h"

void G64_Seed_Package::Init_AtStart() {
    G31_SeedsPackage::Init_AtStart();
    transform().SetPosition(m_Spawn_Point);
}

void G64_Seed_Package::On_Screen() {
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
    G31_SeedsPackage::On_Screen();
}
