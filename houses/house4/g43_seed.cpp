/*
 * Takes a seed from the ground into the basket in two glides. ItemFree starts the first, to the
 * mouth, and On_Target_Position runs at the end of each: it starts the second, then hands the seed
 * to the basket and counts the job. i_busket_point tells the two arrivals apart. A drop elsewhere
 * leaves the flight home to the base class.
 */
#include "houses/house4/g43_seed.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/common/g33_basket.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G43_Seed::Init() {
    G_Following_Item::Init();
    // It rests where it lies on the ground, not at an anchor-based point.
    NewRespPoint(transform().Position());
    // A second copy, so that Init_AtStart can restore the first resting place whatever the current
    // one has become.
    m_First_Resp_Point = m_Resp_Point;
}

void G43_Seed::Init_AtStart() {
    // A glide still running would move the seed away from the place set below.
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    transform().SetPosition(m_First_Resp_Point);
    NewRespPoint(m_First_Resp_Point);
    transform().SetRotation(q_StartRotation);
    transform().SetLocalScale(m_Item_ScaleDefault);
    i_busket_point = -1;
    b_mayTaken = true;
    EnableCollider(true);
}

void G43_Seed::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
}

void G43_Seed::ItemFree() {
    // Over the basket where the seed is, or where the finger is.
    G33_Basket* basket = VerifyDrop(transform().Position()) && m_target
                             ? m_target->gameObject().GetComponent<G33_Basket>()
                             : nullptr;
    // The glide is a routine and needs an active object; without one, or without a mouth to aim
    // at, the drop counts as a miss.
    if (!basket || !basket->m_Point0 || !gameObject().ActiveInHierarchy()) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Busket = basket;
    // Set before the glide starts, so its arrival is read as the one at the mouth. At 0.25 seconds
    // per unit, a mouth 2 units away is reached in half a second.
    i_busket_point = 0;
    StartRoutine(I_Item_Move_To_Target_Position(basket->m_Point0->Position(), f_into_busket_speed, transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G43_Seed::On_Target_Position() {
    if (!m_Busket) return;
    if (i_busket_point == 0) {
        i_busket_point = 1;
        transform().SetPosition(m_Busket->m_Point0->Position());
        // Asked for once and stored, so the glide and the exact placing at its end use the same
        // spot.
        v_busket_point = m_Busket->GetPoint2();
        StartRoutine(I_Item_Move_To_Target_Position(v_busket_point, f_into_busket_speed, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    // An arrival outside the two stages is ignored, so one seed cannot be counted twice.
    if (i_busket_point != 1) return;
    b_mayTaken = false;
    i_busket_point = -1;
    transform().SetPosition(v_busket_point);
    // The change of parent is what makes Gathered true, so it comes before JobComplite: whatever
    // the manager checks there already sees this seed as gathered.
    transform().SetParent(&m_Busket->transform(), true);
    m_Busket->m_Childs.push_back(&transform());
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    if (a_Work_Sound_2 && SoundManager::insta) SoundManager::insta->PlaySound(a_Work_Sound_2, this);
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

void G43_Seed::On_Resp() {
    G_Following_Item::On_Resp();
    // Back on the ground the seed is in no stage and can be picked up again.
    i_busket_point = -1;
    b_mayTaken = true;
}
