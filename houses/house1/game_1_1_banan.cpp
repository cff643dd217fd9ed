/*
 * Drives a banana through its states: Spawn sets fall, a catch sets busket_0 for the flight to the
 * mouth, and basket_In covers the flight inside. I_Item_Move_To_Target_Position runs both flights
 * and calls On_Target_Position at the end of each, which picks the next step from e_State.
 * BreakBusket can send it back from busket_0 to fall. The finished or missed banana ends inactive,
 * ready for another Spawn.
 */
#include "houses/house1/game_1_1_banan.h"

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "houses/house1/game_1_1_busket.h"
#include "houses/house1/game_1_1_monkey.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void g_11_Banan::Init() {
    GameObj_Base::Init();
    e_State = EState::none;
}

// Collider and simulation are switched together: during a flight the position is set by code
// alone, and gravity or triggers must not interfere.
void g_11_Banan::SetPhysics(bool on) {
    if (m_col) m_col->SetEnabled(on);
    if (m_rig) m_rig->SetSimulated(on);
}

void g_11_Banan::Init_AtStart() {
    StopAllRoutines();
    // A caught banana hangs under the basket, so it goes back to its own parent here.
    if (transf && m_parent && transf->Parent() != m_parent) transf->SetParent(m_parent);
    // The basket's link is cleared only if it still names this banana, because a later catch may
    // have replaced it.
    if (m_Busket && m_Busket->m_Banan == this) m_Busket->m_Banan = nullptr;
    m_Busket = nullptr;
    m_ignore_busket = nullptr;
    e_State = EState::none;
    if (m_rig) m_rig->SetVelocity({0, 0});
    gameObject().SetActive(false);
}

void g_11_Banan::Spawn(engine::Transform* _resp) {
    m_Busket = nullptr;
    m_ignore_busket = nullptr;
    if (m_rig) {
        // Motion left over from the last fall would otherwise carry into the new one.
        m_rig->SetVelocity({0, 0});
        m_rig->SetAngularVelocity(0);
    }
    if (m_col) m_col->SetEnabled(true);
    if (_resp) {
        transform().SetPosition(_resp->Position());
        transform().SetRotation(_resp->Rotation());
    }
    // The last catch shrank it to m_Busket_Scale_In, 0.1 by default.
    transform().SetLocalScale({1, 1, 1});
    e_State = EState::fall;
    if (m_rig) m_rig->SetSimulated(true);
    gameObject().SetActive(true);
}

void g_11_Banan::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only a falling banana can be caught, so a touch during either flight changes nothing.
    if (e_State != EState::fall || !other.CompareTag("Target")) return;
    auto* busket = other.gameObject().GetComponent<g_11_Busket>();
    if (!busket || busket == m_ignore_busket) return;
    // Only from above: a banana that meets the basket's side keeps falling.
    if (transform().Position().y < other.transform().Position().y + 0.1f) return;
    m_Busket = busket;
    busket->m_Banan = this;
    e_State = EState::busket_0;
    if (busket->m_Monkey) busket->m_Monkey->Catching(true);
    StartRoutine(I_Item_Move_To_Target_Position(transform().Position(), busket->m_Point_0, false,
                                                v_Busket_follow_Time.x, 0, m_Busket_Scale_0),
                 "I_Item_Move_To_Target_Position");
}

void g_11_Banan::OnTriggerExit2D(engine::Collider2D& other) {
    // Leaving the basket it was shaken from makes that basket able to catch it again.
    if (m_ignore_busket && other.gameObject().GetComponent<g_11_Busket>() == m_ignore_busket) {
        m_ignore_busket = nullptr;
        return;
    }
    if (!other.CompareTag("Finish") || e_State != EState::fall) return;
    // Out of the play area at the bottom: into the sea.
    if (SoundManager::insta && a_Banan_in_Sea) SoundManager::insta->PlaySound(a_Banan_in_Sea, this);
    if (m_Splash) {
        const engine::Vec3 p = m_Splash->transform().Position();
        m_Splash->transform().SetPosition({transform().Position().x, p.y, p.z});
        // Switching it off and on restarts the splash even if an earlier one is still showing.
        m_Splash->SetActive(false);
        m_Splash->SetActive(true);
    }
    e_State = EState::none;
    gameObject().SetActive(false);
}

// Flies from _pos1 to the target while scaling, and optionally turning, over _timeMove seconds.
// _localPos selects local or world space for both the position and the turn, and _pos1 must be
// given in the same space.
engine::Routine g_11_Banan::I_Item_Move_To_Target_Position(engine::Vec3 _pos1, engine::Transform* _target,
                                                           bool _localPos, float _timeMove, float _Zrotation,
                                                           engine::Vec3 _scale) {
    SetPhysics(false);
    const engine::Quat startRot = _localPos ? transform().LocalRotation() : transform().Rotation();
    const engine::Vec3 startScale = transform().LocalScale();
    // Read anew each frame, so the flight follows a basket that moves. The z of _pos1 is kept, and
    // without a target the banana stays at _pos1.
    auto targetPoint = [&]() {
        const engine::Vec3 p = _target ? (_localPos ? _target->LocalPosition() : _target->Position()) : _pos1;
        return engine::Vec3{p.x, p.y, _pos1.z};
    };
    auto place = [&](engine::Vec3 p) {
        if (_localPos)
            transform().SetLocalPosition(p);
        else
            transform().SetPosition(p);
    };
    auto turn = [&](float degrees) {
        const engine::Quat q = startRot * engine::Quat::EulerZ(degrees);
        if (_localPos)
            transform().SetLocalRotation(q);
        else
            transform().SetRotation(q);
    };
    float t = 0;
    while (t < 1) {
        place(engine::Vec3::LerpUnclamped(_pos1, targetPoint(), t));
        if (_Zrotation != 0) turn(_Zrotation * t);
        transform().SetLocalScale(engine::Vec3::LerpUnclamped(startScale, _scale, t));
        co_await engine::NextFrame();
        // At 0.15 s and a frame of 0.03 s, t grows by 0.2. A time of zero finishes after one
        // frame.
        t += (_timeMove > 0 ? world().time().deltaTime / _timeMove : 1.0f);
    }
    place(targetPoint());
    if (_Zrotation != 0) turn(_Zrotation);
    transform().SetLocalScale(_scale);
    // Comes last because it may start the next flight or stop all routines, this one included.
    On_Target_Position();
}

void g_11_Banan::On_Target_Position() {
    if (e_State == EState::busket_0 && m_Busket) {
        // The state advances before the second flight starts, so its arrival takes the other
        // branch.
        e_State = EState::basket_In;
        transform().SetParent(&m_Busket->transform(), true);
        if (m_Busket->m_Point_0) transform().SetLocalPosition(m_Busket->m_Point_0->LocalPosition());
        if (g_11_Monkey* monkey = m_Busket->m_Monkey) {
            // The monkey is held still while the banana spins in; the second arrival enables it
            // again.
            monkey->f_speed = 0;
            monkey->m_enabled = false;
            monkey->Set_Move();
            monkey->Catching(false);
        }
        // The second flight runs in local space, so it stays with the basket: one full turn in
        // 0.25 s by default, shrinking to 0.1.
        StartRoutine(I_Item_Move_To_Target_Position(transform().LocalPosition(), m_Busket->m_Point_In, true,
                                                    v_Busket_follow_Time.y, 360, m_Busket_Scale_In),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    if (e_State == EState::basket_In) {
        e_State = EState::none;
        if (m_Busket && m_Busket->m_Monkey) {
            g_11_Monkey* monkey = m_Busket->m_Monkey;
            monkey->f_speed = 0;
            monkey->m_enabled = true;
            monkey->Set_Move();
        }
        if (Scene_Manager* sm = Scene_Manager::insta) {
            // The position is used before Init_AtStart moves the banana to another parent and
            // deactivates it.
            sm->ItemPlaced(transform().Position(), ESound::s_Magic_2_banan);
            if (sm->m_current_manager) sm->m_current_manager->JobComplite();
        }
        Init_AtStart();
    }
}

void g_11_Banan::BreakBusket() {
    // Once in basket_In the banana can no longer be shaken loose and will count.
    if (e_State != EState::busket_0) return;
    // The flight must stop, or it would go on placing the banana and end in On_Target_Position.
    StopAllRoutines();
    // Kept in a local, as m_Busket is cleared before the basket is stored in m_ignore_busket.
    g_11_Busket* busket = m_Busket;
    if (busket && busket->m_Monkey) busket->m_Monkey->Catching(false);
    if (busket) busket->m_Banan = nullptr;
    e_State = EState::fall;
    m_Busket = nullptr;
    // Free again: it falls, can be caught (by a later pass of the basket) and
    // splashes into the sea, so a shaken-loose banana goes back to the pool.
    m_ignore_busket = busket;
    if (m_rig) m_rig->SetVelocity({0, 0});
    SetPhysics(true);
}
