/*
 * Makes a tool takeable where it was left and accepts one touch of the hand, latched by toHand_
 * until Init_AtStart clears it.
 */
#include "houses/common/paw_tool.h"

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "scene/game_manager.h"

void G_PawTool::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    toHand_ = false;
}

void G_PawTool::ItemCarriedOn() {
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
    if (Game_Manager* gm = Manager()) gm->Event1_On_Screen();
}

bool G_PawTool::HandTouched(engine::Collider2D& other) {
    if (toHand_ || !other.CompareTag("GameController")) return false;
    // The latch is set first, so a repeated touch returns false.
    toHand_ = true;
    m_enabled = false;
    EnableCollider(false);
    other.SetEnabled(false);
    return true;
}
