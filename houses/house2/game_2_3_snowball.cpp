/*
 * Fills in the hooks of the shared rolling item for one snowball: where it rests, which routine
 * takes it there, what turns and which job it reports. Once On_Resp runs, the rolled picture gives
 * way to the icon under the panel parent.
 */
#include "houses/house2/game_2_3_snowball.h"

#include "effects/move_point_to_point.h"
#include "effects/scr_local_rotation.h"
#include "engine/core/game_object.h"
#include "scene/game_manager.h"

void G23_SnowBall::RegisterMethods(engine::MethodBuilder<G23_SnowBall>& m) {
    m.Routine("IGoToZeroPoint", &G23_SnowBall::IGoToZeroPoint);
}

void G23_SnowBall::Init_AtStart() {
    G_Following_Item::Init_AtStart();
    if (m_Mover) m_Mover->Stop();
    ResetRoll();
}

float G23_SnowBall::RestX() const {
    return m_Mover && m_Mover->m_Point2 ? m_Mover->m_Point2->Position().x : m_BallPoint.x;
}

void G23_SnowBall::Turning(bool on) {
    if (m_Rotator) m_Rotator->Rotation(on);
}

void G23_SnowBall::Rolled() {
    if (Game_Manager* gm = Manager()) gm->Complite("snowball", true);
}

void G23_SnowBall::On_Resp() {
    if (m_Panel_parent) transform().SetParent(m_Panel_parent, true);
    if (m_Work) m_Work->SetActive(false);
    if (m_Icon) m_Icon->SetActive(true);
    if (Game_Manager* gm = Manager()) gm->Taken();
    // With the collider off and b_mayTaken cleared, the ball on the panel is no longer offered for
    // taking.
    EnableCollider(false);
    b_mayTaken = false;
}
