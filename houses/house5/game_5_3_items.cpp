/*
 * Carries the crate, the churns and the fence piece through one round: reset, arrival, carrying,
 * drop and report to the manager. A release is checked by VerifyDrop; a hit starts a glide that
 * carries on in On_Target_Position, and a miss goes to the base class's ItemFree. A churn glides
 * twice, first to the crate's entry point and then to a slot, while the fence piece glides once.
 * Each successful landing ends in the manager's JobComplite, which moves the screen forward.
 */
#include "houses/house5/game_5_3_items.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "input/g_helper.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"

// ---- crate

void G53_Box::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    ClearLandings();
    transform().SetPosition(m_Spawn_Point);
}

void G53_Box::On_Screen() {
    G_Following_Item::On_Screen();
    b_Follow_to_resp = false;
    EnableCollider(true);
}

engine::Vec3 G53_Box::GetPoint2() {
    // A crate with no slots listed answers its entry point, or its own position when it has no
    // entry point either.
    if (m_Points2list.empty()) return m_Point0 ? m_Point0->Position() : transform().Position();
    engine::Transform* slot = TakeLanding();
    return slot ? slot->Position() : transform().Position();
}

// ---- churn

void G53_Bidon::Init() {
    G_Following_Item::Init();
    NewRespPoint(transform().Position());
    if (transform().ChildCount() > 0) v_def_scale = transform().GetChild(0)->LocalScale();
}

void G53_Bidon::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    if (transform().ChildCount() > 0) transform().GetChild(0)->SetLocalScale(v_def_scale);
    // A churn placed in the last round is still a child of the crate. It has to leave the crate
    // before it is put back, or the crate's next roll would drag it along.
    DefaultParent();
    transform().SetPosition(m_Resp_Point);
    m_Busket = nullptr;
    i_busket_point = -1;
    gameObject().SetActive(true);
    b_mayTaken = true;
    EnableCollider(true);
}

void G53_Bidon::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) {
        gm->SetPosition(transform().Position() + m_Offset);
        gm->ItemTaken();
    }
}

// A drop counts only if the target carries a G53_Box with an entry point. Anything else is an
// ordinary release, reported to the manager as ItemFree.
void G53_Bidon::ItemFree() {
    G53_Box* crate = nullptr;
    if (VerifyDrop(transform().Position()) && m_target) crate = m_target->gameObject().GetComponent<G53_Box>();
    if (!crate || !crate->m_Point0) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Busket = crate;
    // i_busket_point is the stage of the drop: 0 on the way to the entry point, 1 on the way to
    // the slot, -1 when no drop is under way.
    i_busket_point = 0;
    const engine::Vec3 at = crate->m_Point0->Position();
    StartRoutine(I_Item_Move_To_Target_Position({at.x, at.y, transform().Position().z}, kIntoCrateSpeed,
                                                transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

// Runs once per glide, and i_busket_point tells the two arrivals apart. The first starts the glide
// into the slot; the second fixes the churn there and counts the job.
void G53_Bidon::On_Target_Position() {
    if (!m_Busket) return;
    if (i_busket_point == 0) {
        // The stage moves on before the second glide starts. Left at 0, the next arrival would
        // draw another slot and glide again instead of finishing.
        i_busket_point = 1;
        const engine::Vec3 entry = m_Busket->m_Point0->Position();
        transform().SetPosition({entry.x, entry.y, transform().Position().z});
        // The slot is kept as a plain position, not as a link to the crate, so the crate has to
        // stand still until the churn lands.
        v_busket_point = m_Busket->GetPoint2();
        StartRoutine(I_Item_Move_To_Target_Position({v_busket_point.x, v_busket_point.y, transform().Position().z},
                                                    kIntoCrateSpeed, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    if (i_busket_point != 1) return;
    // A placed churn can't be picked up again, and HintDrag, which looks for b_mayTaken, passes
    // over it.
    b_mayTaken = false;
    EnableCollider(false);
    i_busket_point = -1;
    transform().SetPosition(v_busket_point);
    // In the crate: it travels with it from now on.
    transform().SetParent(&m_Busket->transform(), true);
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    // Reported last: the fifth job sends the crate away, and by then this churn must already be
    // its child to leave with it.
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

void G53_Bidon::On_Resp() {
    G_Following_Item::On_Resp();
    i_busket_point = -1;
    b_mayTaken = true;
    if (Game_Manager* gm = Manager()) gm->SetPosition(transform().Position() + m_Offset);
}

// ---- fence piece

void G53_Zabor::SetPlaced(bool placed) {
    // The argument true also finds a picture on an inactive object.
    auto* r = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!r) return;
    // The carried order is read only on the first call, before a placed order has been written. In
    // 5-3 the picture is built with -14 and goes to -37 when placed; reading it again later could
    // keep -37 as the carried order.
    if (!orderKept_) {
        carriedOrder_ = r->sortingOrder;
        orderKept_ = true;
    }
    r->sortingOrder = placed ? i_Placed_Order : carriedOrder_;
}

void G53_Zabor::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    SetPlaced(false);
    m_Helper = nullptr;
    transform().SetPosition(m_Spawn_Point);
    gameObject().SetActive(false);
}

void G53_Zabor::On_Screen() {
    G_Following_Item::On_Screen();
    b_mayTaken = true;
    b_Follow_to_resp = true;
    EnableCollider(true);
}

void G53_Zabor::ItemFree() {
    G_Helper* mark = nullptr;
    if (VerifyDrop(transform().Position()) && m_target) mark = m_target->gameObject().GetComponent<G_Helper>();
    if (!mark) {
        G_Following_Item::ItemFree();
        Helps_Off();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Helper = mark;
    const engine::Vec3 at = mark->transform().Position();
    // The glide takes x and y from the mark but keeps the piece's own z.
    StartRoutine(I_Item_Move_To_Target_Position({at.x, at.y, transform().Position().z}, f_Activated_speed,
                                                transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G53_Zabor::On_Target_Position() {
    if (m_Helper) {
        m_Helper->m_enabled = false;
        const engine::Vec3 at = m_Helper->transform().Position();
        transform().SetPosition({at.x, at.y, transform().Position().z});
    }
    Helps_Off();
    SetPlaced(true);
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

void G53_Zabor::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    // At five jobs the piece can be taken again after going back; at six, its i_Need_Jobs_Counter
    // in this screen, it is already set and stays untakeable.
    b_mayTaken = !(gm && gm->m_JobCounter == i_Need_Jobs_Counter);
}
