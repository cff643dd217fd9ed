/*
 * Keeps two places for a board, its spot in the timber and its slot in the panel, and handles the
 * trip between them. ItemCarriedOn stores the slot, ItemFree measures the way there, LateUpdate
 * scales the board in flight, and On_Resp swaps the pictures and tells the manager.
 */
#include "houses/house5/game_5_2_2_doska.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/game_manager.h"

void G52_Doska::Init() {
    G_Following_Item::Init();
    m_Spawn_Point = transf->Position();
}

void G52_Doska::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    inPanel_ = false;
    transform().SetPosition(m_Spawn_Point);
    if (m_Work) {
        m_Work->SetActive(true);
        m_Work->transform().SetLocalScale({1, 1, 1});
    }
    if (m_Icon) m_Icon->SetActive(false);
    gameObject().SetActive(false);
}

void G52_Doska::ItemCarriedOn() {
    // Parent and slot are read while the board still lies in the panel, before the lines below
    // move it back to the timber.
    m_Panel_parent = transform().Parent();
    NewRespPoint(transform().Position());
    m_First_Resp_Point = m_Resp_Point;
    transform().SetParent(m_parent, true);
    transform().SetPosition(m_Spawn_Point);
}

void G52_Doska::ItemFree() {
    transform().SetPosition(transform().Position() + m_Offset);
    const engine::Vec3 p = transform().Position();
    flightDistance_ = engine::Vec2{m_Resp_Point.x - p.x, m_Resp_Point.y - p.y}.Magnitude();
    G_Following_Item::ItemFree();
}

void G52_Doska::LateUpdate() {
    // On its way to the panel the long board shrinks towards the panel's picture.
    if (!b_followed || !m_Work || flightDistance_ <= 0) return;
    const engine::Vec3 p = transform().Position();
    const float left = engine::Vec2{m_Resp_Point.x - p.x, m_Resp_Point.y - p.y}.Magnitude() / flightDistance_;
    // left falls from 1 to 0 on the way: with an icon scale of 0.3, halfway gives 0.3 + 0.7 * 0.5
    // = 0.65.
    const float s = f_Icon_Scale + (1 - f_Icon_Scale) * left;
    m_Work->transform().SetLocalScale({s, s, 1});
}

void G52_Doska::On_Resp() {
    if (m_Panel_parent) transform().SetParent(m_Panel_parent, true);
    if (m_Work) m_Work->SetActive(false);
    if (m_Icon) m_Icon->SetActive(true);
    EnableCollider(false);
    b_mayTaken = false;
    inPanel_ = true;
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
}
