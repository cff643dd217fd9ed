/*
 * Moves a carrot between bed, hand and basket. ItemFree decides where a dropped carrot goes: over
 * a basket that accepts it, it starts the first of two glides, and On_Target_Position uses
 * i_busket_point to chain the second and then settle the carrot; otherwise the base class handles
 * the drop. The parent, b_mayTaken and i_busket_point together tell the manager and InBasket where
 * the carrot is, so they have to change together.
 */
#include "houses/house3/game_3_3_carrot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/common/g33_basket.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G33_Carrot::Init() {
    // Runs first, so that whatever resting point the base sets is replaced by the one below.
    G_Following_Item::Init();
    // It rests where it grows, not at a point beside the screen's edge.
    m_Resp_Point = transform().Position();
    m_First_Resp_Point = m_Resp_Point;
}

void G33_Carrot::ShowWhole(bool whole) {
    if (m_Full) m_Full->SetActive(whole);
    if (m_Half) m_Half->SetActive(!whole);
}

void G33_Carrot::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    // A carrot from the last round may still hang under the basket, so it goes back to its own
    // parent before it is placed.
    DefaultParent();
    transform().SetPosition(m_Resp_Point);
    transform().SetRotation(q_StartRotation);
    m_Busket = nullptr;
    i_busket_point = -1;
    b_mayTaken = true;
    EnableCollider(true);
    ShowWhole(false);
}

void G33_Carrot::Taken() {
    G_Following_Item::Taken();
    ShowWhole(true);
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
    // In this screen's manager SetPosition moves the puff of earth and plays it, and ItemTaken
    // hides the helping finger.
    if (Game_Manager* gm = Manager()) {
        gm->SetPosition(transform().Position() + m_Offset);
        gm->ItemTaken();
    }
}

void G33_Carrot::ItemFree() {
    G33_Basket* basket = nullptr;
    if (VerifyDrop(transform().Position()) && m_target) basket = m_target->gameObject().GetComponent<G33_Basket>();
    // A basket with m_enabled set, or without a mouth point, takes no carrot, and the drop counts
    // as a miss.
    if (basket && !basket->m_enabled && basket->m_Point0) {
        m_Busket = basket;
        i_busket_point = 0;
        StartRoutine(I_Item_Move_To_Target_Position(basket->m_Point0->Position(), f_GlideIn, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        // Leaves before the base ItemFree, which would otherwise treat the drop as a miss while
        // the carrot is gliding in.
        return;
    }
    G_Following_Item::ItemFree();
    if (Game_Manager* gm = Manager()) gm->ItemFree();
}

void G33_Carrot::On_Target_Position() {
    if (!m_Busket) return;
    if (i_busket_point == 0) {
        i_busket_point = 1;
        if (m_Busket->m_Point0) transform().SetPosition(m_Busket->m_Point0->Position());
        // Asked for once and kept, so that the glide and the final placing use the same spot.
        v_busket_point = m_Busket->GetPoint2();
        StartRoutine(I_Item_Move_To_Target_Position(v_busket_point, f_GlideIn, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    if (i_busket_point != 1) return;
    b_mayTaken = false;
    i_busket_point = -1;
    ShowWhole(false);  // only its leaves show over the rim
    transform().SetPosition(v_busket_point);
    // As a child of the basket the carrot travels with it when it is carried off.
    transform().SetParent(&m_Busket->transform(), true);
    GameTrace::Emit("carrot_in", {{"carrot", gameObject().name}});
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    if (SoundManager::insta && a_Work_Sound_2) SoundManager::insta->PlaySound(a_Work_Sound_2, this);
    // Reported last, because the tenth carrot can start the ending and must already be settled.
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

void G33_Carrot::On_Resp() {
    G_Following_Item::On_Resp();
    ShowWhole(false);
    i_busket_point = -1;
    b_mayTaken = true;
    if (Game_Manager* gm = Manager()) gm->SetPosition(transform().Position() + m_Offset);
}
