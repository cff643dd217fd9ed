/*
 * Drops the hammer on a pinned nail, plays its blows and sends it home. ItemFree checks the nail
 * and starts the glide, On_Target_Position starts IWork at its end, and IWork calls the nail's
 * Work after each blow. m_Gvozd links these steps: it is set on a good drop and cleared when the
 * last blow is done or the hammer is reset. The resting and the working picture take turns through
 * ShowWork.
 */
#include "houses/common/g52_hammer.h"

#include "effects/effect_clock.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/common/g52_gvozd.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G52_Hammer::RegisterMethods(engine::MethodBuilder<G52_Hammer>& m) {
    m.Routine("IWork", &G52_Hammer::IWork);
}

void G52_Hammer::Init() {
    G_Following_Item::Init();
    if (m_Kick_PS) m_Kick_PS->Stop();
    // Taken once, before any blow has moved the part; each blow starts from this place and ends on
    // it.
    if (m_Work_tr) v_Work_def_pos = m_Work_tr->LocalPosition();
}

void G52_Hammer::Pose(float scale, engine::Vec3 localPos, float degrees) {
    if (!m_Work_tr) return;
    m_Work_tr->SetLocalScale({scale, scale, scale});
    m_Work_tr->SetLocalPosition(localPos);
    m_Work_tr->SetLocalEulerZ(degrees);
}

void G52_Hammer::ShowWork(bool work) {
    if (m_Icon) m_Icon->SetActive(!work);
    if (m_Work) m_Work->SetActive(work);
}

void G52_Hammer::Init_AtStart() {
    // A reset may come in the middle of a blow, so the routine is stopped first and then picture,
    // pose and place are put back.
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    m_Gvozd = nullptr;
    m_enabled = false;
    if (m_Kick_PS) m_Kick_PS->Stop();
    ShowWork(false);
    Pose(a_WorkScaleCurve.Evaluate(0), v_Work_def_pos, 0);
    transform().SetPosition(m_Spawn_Point);
    gameObject().SetActive(false);
}

void G52_Hammer::Taken() {
    G_Following_Item::Taken();
    m_enabled = false;
}

void G52_Hammer::ItemFree() {
    Helps_Off();
    const engine::Vec3 face = m_Kick_Point ? m_Kick_Point->Position() : transform().Position();
    G52_Gvozd* nail = nullptr;
    if (VerifyDrop(face) && m_target) nail = m_target->gameObject().GetComponent<G52_Gvozd>();
    // A nail still in the panel or already driven in counts as a miss, just like a drop on
    // nothing.
    if (!nail || !nail->WantsHammer()) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Gvozd = nail;
    GameTrace::Emit("hammer_nail", {{"nail", nail->gameObject().name}});
    if (gameObject().ActiveInHierarchy())
        StartRoutine(I_Item_Move_To_Target_Position(nail->transform().Position(), f_Activated_speed,
                                                    transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
}

void G52_Hammer::On_Target_Position() {
    // Without a nail from ItemFree the end of a glide starts no blows.
    if (!m_Gvozd) return;
    m_enabled = true;
    StartRoutine(IWork(), "IWork");
}

engine::Routine G52_Hammer::IWork() {
    G52_Gvozd* nail = m_Gvozd;
    if (m_Kick_Point) m_Kick_Point->SetPosition(nail->transform().Position() + engine::Vec3{0, 0, -0.1f});
    const float s1 = a_WorkScaleCurve.Evaluate(0);
    const float s2 = a_WorkScaleCurve.Evaluate(1);
    const engine::Vec3 p1 = v_Work_def_pos;
    const engine::Vec3 p2 = p1 + engine::Vec3{0, 0.1f, 0};
    Pose(s1, p1, 0);
    ShowWork(true);
    // A count of zero or less still gives one blow; it also keeps the division for Work below away
    // from zero.
    const int blows = nail->i_Kick_count > 0 ? nail->i_Kick_count : 1;
    for (int blow = 0; blow < blows; ++blow) {
        {
            const EffectClock raise(*this, f_KickHalfTime);
            for (float t = 0; t < 1; t = raise.Progress()) {
                Pose(engine::mathf::Lerp(s1, s2, t), engine::Vec3::Lerp(p1, p2, t), f_Kick_Angle * t);
                co_await engine::NextFrame();
            }
        }
        // The loop ends once progress reaches 1 without drawing that pose, so the top of the lift
        // is set exactly here. The same is done after the strike.
        Pose(s2, p2, f_Kick_Angle);
        {
            const EffectClock strike(*this, f_KickHalfTime);
            for (float t = 0; t < 1; t = strike.Progress()) {
                // Down faster at the end, as a blow does.
                const float u = t * t;
                // Halfway through the strike u is 0.25, so three quarters of the lift and of the
                // angle are still there; the rest goes in the second half.
                Pose(engine::mathf::Lerp(s2, s1, u), engine::Vec3::Lerp(p2, p1, u), f_Kick_Angle * (1 - u));
                co_await engine::NextFrame();
            }
        }
        Pose(s1, p1, 0);
        if (m_Kick_PS) m_Kick_PS->Play();
        if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
        // Three blows pass 1/3, 2/3 and 1. The last is exactly 1, which the nail needs to count as
        // driven in.
        nail->Work(static_cast<float>(blow + 1) / static_cast<float>(blows));
    }
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(nail->transform().Position(), ESound::s_Magic_1);
    m_enabled = false;
    m_Gvozd = nullptr;
    if (Game_Manager* gm = Manager()) gm->JobComplite();
    co_await engine::WaitSeconds(0.15f);
    ShowWork(false);
    // The base version is called on purpose: this class's ItemFree would test for a nail again and
    // report a miss.
    G_Following_Item::ItemFree();
}

void G52_Hammer::On_Screen() {
    G_Following_Item::On_Screen();
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
}

void G52_Hammer::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    // At the needed job count the hammer can't be picked up again once it is home; at other
    // counts, or with no manager, it can.
    b_mayTaken = !(gm && gm->m_JobCounter == i_Need_Jobs_Counter);
}
