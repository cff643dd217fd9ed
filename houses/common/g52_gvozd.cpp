/*
 * Carries a nail from the side panel into a free hole and then lets the hammer sink it. ItemFree
 * picks the hole and starts the glide, On_Target_Position pins the nail and opens it to the
 * hammer, and Work shrinks it blow by blow. The pair pinned_ and driven_ holds the stage: both
 * false in the panel, pinned_ alone while it wants the hammer, both true at the end.
 */
#include "houses/common/g52_gvozd.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layers.h"
#include "input/g_helper.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"

void G52_Gvozd::SetWorkScale(float s) {
    if (m_Work) m_Work->transform().SetLocalScale({s, s, s});
}

void G52_Gvozd::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    m_Helper = nullptr;
    pinned_ = false;
    driven_ = false;
    gameObject().layer = engine::Layers::NameToLayer("Item");
    if (m_Icon) m_Icon->SetActive(true);
    if (m_Work) m_Work->SetActive(false);
}

void G52_Gvozd::ItemCarriedOn() {
    // A nail already in the fence stays there while the panel brings the others.
    if (pinned_) return;
    SetWorkScale(v_Work_Scale.x);
    gameObject().layer = engine::Layers::NameToLayer("Item");
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
}

void G52_Gvozd::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    m_enabled = false;
}

void G52_Gvozd::ItemFree() {
    G_Helper* hole = nullptr;
    // The marker that was hit may sit on the hole's own object or on a child of it, so the parents
    // are searched as well.
    if (VerifyDrop(transform().Position()) && m_target) {
        hole = m_target->gameObject().GetComponent<G_Helper>();
        if (!hole) hole = m_target->gameObject().GetComponentInParent<G_Helper>();
    }
    // A hole that already holds a nail is no place for another.
    if (!hole || !hole->m_enabled) {
        G_Following_Item::ItemFree();
        Helps_Off();
        return;
    }
    // Remembered for On_Target_Position, which takes the hole only on arrival; until then its
    // m_enabled stays true.
    m_Helper = hole;
    if (gameObject().ActiveInHierarchy())
        StartRoutine(I_Item_Move_To_Target_Position(hole->transform().Position(), f_Activated_speed,
                                                    transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
}

void G52_Gvozd::On_Resp() {
    // Let go under the screen's parts; back in its slot it rides with the panel again.
    if (m_Panel && m_Panel->gameObject().ActiveInHierarchy())
        transform().SetParent(&m_Panel->transform(), true);
    if (Game_Manager* gm = Manager()) gm->ItemFree();
}

void G52_Gvozd::On_Target_Position() {
    if (m_Helper) {
        // A cleared m_enabled marks the hole as taken, which is what ItemFree tests for the next
        // nail.
        m_Helper->m_enabled = false;
        const engine::Vec3 at = m_Helper->transform().Position();
        const engine::Vec3 p = transform().Position();
        // Snaps to the hole in x and y but keeps the nail's own z, and so its depth in the scene.
        transform().SetPosition({at.x, at.y, p.z});
    }
    Helps_Off();
    if (m_Icon) m_Icon->SetActive(false);
    if (m_Work) m_Work->SetActive(true);
    pinned_ = true;
    gameObject().layer = engine::Layers::NameToLayer("Target2");
    EnableCollider(true);
    if (m_Panel) m_Panel->RemoveItem(this);
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

void G52_Gvozd::Work(float value) {
    // Runs from v_Work_Scale.x at value 0 to v_Work_Scale.y at 1. With 1.5 and 1, a value of 1/3
    // gives 1 + 2/3 * 0.5 = 1.33.
    SetWorkScale(v_Work_Scale.y + (1 - value) * (v_Work_Scale.x - v_Work_Scale.y));
    if (value >= 1) {
        driven_ = true;
        EnableCollider(false);
    }
}
