/*
 * Runs a saw along the points of a marked cut and then frees the piece. ItemFree finds the piece
 * and starts the glide to its first point; from there each arrival calls On_Target_Position, which
 * starts the next leg or ends the cut. e_State tells the approach from the cutting, and
 * i_WoodPiece_point is the point being headed for. The piece looks after its own end: it falls and
 * switches itself off, or stays, shows its hole and reports to the current manager.
 */
#include "houses/common/g52_saw.h"

#include "effects/effect_clock.h"
#include "effects/sin_move.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "input/g_helper.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

// ------------------------------------------------------------------ the cut piece

void G52_WoodPiece::RegisterMethods(engine::MethodBuilder<G52_WoodPiece>& m) {
    m.Routine("IFall", &G52_WoodPiece::IFall);
}

void G52_WoodPiece::Init() {
    GameObj_Base::Init();
    // The resting place and turn are kept from here, because a fall changes both and Init_AtStart
    // has to bring them back.
    m_RespPoint = transf->Position();
    restRotation_ = transf->Rotation();
}

void G52_WoodPiece::Init_AtStart() {
    StopAllRoutines();
    cut_ = false;
    transf->SetPosition(m_RespPoint);
    transf->SetRotation(restRotation_);
    if (m_Hole) m_Hole->SetActive(false);
    if (m_PS) m_PS->Stop();
    if (m_Collider) m_Collider->SetEnabled(true);
    // Needed after a fall, which leaves the piece switched off.
    gameObject().SetActive(true);
}

void G52_WoodPiece::Touched() {
    if (m_PS) m_PS->Play();
}

void G52_WoodPiece::Complite() {
    // Set before the fall begins, so PieceAtDrop refuses the piece while it is still on its way
    // down.
    cut_ = true;
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_Helper) m_Helper->m_enabled = false;
    if (b_Fall) {
        // The fall runs as a routine on this object; when the object isn't active there is nothing
        // to show and it is just switched off.
        if (gameObject().ActiveInHierarchy())
            StartRoutine(IFall(), "IFall");
        else
            gameObject().SetActive(false);
        return;
    }
    if (m_Hole) m_Hole->SetActive(true);
    if (m_PS) m_PS->Stop();
    if (Scene_Manager::insta && Scene_Manager::insta->m_current_manager)
        Scene_Manager::insta->m_current_manager->Complite("desk", true);
}

engine::Routine G52_WoodPiece::IFall() {
    if (m_PS) m_PS->Stop();
    const engine::Vec3 from = transf->Position();
    // Straight down: x and z stay, and m_Offset.y is used as a world height, not as a distance to
    // fall.
    const engine::Vec3 to{from.x, m_Offset.y, from.z};
    const engine::Quat rot0 = transf->Rotation();
    const EffectClock clock(*this, f_FallTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transf->SetPosition(engine::Vec3::Lerp(from, to, t));
        // The turn is always taken from the starting rotation, so it doesn't add up from frame to
        // frame. With f_FallSpin 90, t = 0.5 gives 45 degrees.
        if (f_FallSpin != 0) transf->SetRotation(rot0 * engine::Quat::EulerZ(f_FallSpin * t));
        co_await engine::NextFrame();
    }
    transf->SetPosition(to);
    if (SoundManager::insta && a_Fall_sound) SoundManager::insta->PlaySound(a_Fall_sound, this);
    gameObject().SetActive(false);
}

// ------------------------------------------------------------------ the saw

void G52_Saw::Init() {
    G_Following_Item::Init();
    if (m_Dust_PS) m_Dust_PS->Stop();
    if (m_Saw_Mover) m_Saw_def_pos = m_Saw_Mover->transform().LocalPosition();
}

void G52_Saw::StopWork() {
    if (m_Saw_Mover) {
        m_Saw_Mover->Stop();
        // The blade may be stopped anywhere in its stroke, so it is put back to the place stored
        // in Init.
        m_Saw_Mover->transform().SetLocalPosition(m_Saw_def_pos);
    }
    if (m_Dust_PS) m_Dust_PS->Stop();
}

void G52_Saw::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    m_WoodPiece = nullptr;
    m_enabled = false;
    e_State = EState::none;
    i_WoodPiece_point = 0;
    StopWork();
    transform().SetPosition(m_Spawn_Point);
}

void G52_Saw::Taken() {
    G_Following_Item::Taken();
    m_enabled = false;
    e_State = EState::none;
}

G52_WoodPiece* G52_Saw::PieceAtDrop() {
    const engine::Vec3 teeth = m_Cut_Point ? m_Cut_Point->Position() : transform().Position();
    if (!VerifyDrop(teeth) || !m_target) return nullptr;
    auto* piece = m_target->gameObject().GetComponentInParent<G52_WoodPiece>();
    // A piece without points is refused too; ItemFree reads m_points[0] without a further check.
    if (!piece || piece->IsCut() || piece->m_points.empty()) return nullptr;
    return piece;
}

void G52_Saw::ItemFree() {
    G52_WoodPiece* piece = PieceAtDrop();
    if (!piece) {
        Helps_Off();
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_WoodPiece = piece;
    // Hides the other cuts' hints but leaves this one's on; it goes out when the last point is
    // reached.
    for (G_Helper* h : m_Help_Obj)
        if (h && h != piece->m_Helper) h->gameObject().SetActive(false);
    piece->Touched();
    GameTrace::Emit("saw_cut", {{"piece", piece->gameObject().name}});
    i_WoodPiece_point = 0;
    e_State = EState::toPoint0;
    const engine::Vec3 p = transform().Position();
    const engine::Vec3 to = piece->m_points[0]->Position();
    // The distance is measured in x and y only. At 0.3 away the factor is 0.3, about 0.09 seconds
    // in all; at 2 away it is capped at 0.5, which makes one second.
    MoveToPoint(0, ApproachFactor(engine::Vec2{to.x - p.x, to.y - p.y}.Magnitude()));
}

void G52_Saw::MoveToPoint(int i, float factorPerUnit) {
    const engine::Vec3 to = m_WoodPiece->m_points[static_cast<size_t>(i)]->Position();
    // A zero factor would mean the item's default glide speed; a zero-length leg takes no time anyway.
    const float factor = factorPerUnit > 0 ? factorPerUnit : 1e-6f;
    if (gameObject().ActiveInHierarchy())
        StartRoutine(I_Item_Move_To_Target_Position(to, factor, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
}

void G52_Saw::On_Target_Position() {
    G52_WoodPiece* piece = m_WoodPiece;
    // Taken and Init_AtStart set the state to none, so an arrival after either of them moves
    // nothing on.
    if (!piece || e_State == EState::none) return;
    const int count = static_cast<int>(piece->m_points.size());
    if (e_State == EState::toPoint0) {
        if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySoundLoop(a_Work_Sound, this);
        e_State = EState::toPoint2;
        m_enabled = true;
        if (m_Dust_PS) m_Dust_PS->Play();
        if (m_Saw_Mover) m_Saw_Mover->Play();
        i_WoodPiece_point = 0;  // a path of one point is cut on arrival
    }
    // With three points the arrivals raise this to 1, 2 and 3; the first two start a leg, the
    // third falls through and frees the piece.
    ++i_WoodPiece_point;
    if (i_WoodPiece_point < count) {
        const engine::Vec3 p = transform().Position();
        const engine::Vec3 to = piece->m_points[static_cast<size_t>(i_WoodPiece_point)]->Position();
        // The factor grows with the leg, so the time grows with its square. At 0.75 a leg of 1
        // unit takes 0.75 seconds and a leg of 2 units takes 3.
        MoveToPoint(i_WoodPiece_point, engine::Vec2{to.x - p.x, to.y - p.y}.Magnitude() * f_cutting_Speed);
        return;
    }
    // The last point: the piece is free.
    if (piece->m_Helper) {
        piece->m_Helper->gameObject().SetActive(false);
        piece->m_Helper->m_enabled = false;
    }
    // Blade, dust and state are put to rest before the reports, so whatever answers them finds the
    // saw idle.
    StopWork();
    e_State = EState::none;
    m_enabled = false;
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    piece->Complite();
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(piece->transform().Position(), ESound::s_Magic_1);
    m_WoodPiece = nullptr;
    if (Game_Manager* gm = Manager()) gm->JobComplite();
    // Goes straight to the base class; the saw's own ItemFree would look for another cut under the
    // teeth.
    G_Following_Item::ItemFree();
}

void G52_Saw::On_Screen() {
    G_Following_Item::On_Screen();
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
}

void G52_Saw::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    b_mayTaken = !(gm && gm->m_JobCounter == i_Need_Jobs_Counter);
}
