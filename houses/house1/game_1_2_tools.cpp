#include "houses/house1/game_1_2_tools.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "houses/house1/game_1_2_line.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

// A triangle wave from 0 up to len and back, like a ping-pong ball.
float PingPong(float t, float len) {
    if (len <= 0) return 0;
    const float m = std::fmod(t, 2 * len);
    return len - std::fabs(m - len);
}

}  // namespace

void G12_Axe::Init() {
    G_Following_Item::Init();
    StopDust();
    f_Angle_offset = m_Angles.x - m_Angles.y;
}

void G12_Axe::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    m_Line = nullptr;
    m_enabled = false;
    e_State = EState::none;
    toHand_ = false;
    StopDust();
    if (m_Blade) m_Blade->SetLocalEulerZ(m_Angles.x);
}

void G12_Axe::StopDust() {
    if (m_Dust_PS) m_Dust_PS->Stop();
}

void G12_Axe::ItemCarriedOn() {
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
    if (Game_Manager* gm = Manager()) gm->Event1_On_Screen();
}

void G12_Axe::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    m_enabled = false;
    e_State = EState::none;
}

void G12_Axe::ItemFree() {
    const engine::Vec3 cut = m_Cut_Point ? m_Cut_Point->Position() : transform().Position();
    G12_Line* line = nullptr;
    if (VerifyDrop(cut) && m_target) line = m_target->gameObject().GetComponent<G12_Line>();
    if (!line || !line->m_Point_0 || !line->m_Point_2) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Line = line;
    e_State = EState::toPoint0;
    GameTrace::Emit("cut_line", {{"item", gameObject().name}, {"line", line->gameObject().name}});
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 to = m_Line->m_Point_0->Position();
    const float dist = engine::Vec2{to.x - from.x, to.y - from.y}.Magnitude();
    // The glide's speed is given per unit of way; this one takes a fixed time however far.
    const float perUnit = dist > 1e-4f ? kToLineTime / dist : 0.0001f;
    StartRoutine(I_Item_Move_To_Target_Position(to, perUnit, transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G12_Axe::On_Target_Position() {
    if (!m_Line) return;
    if (e_State == EState::toPoint0) {
        e_State = EState::toPoint2;
        m_enabled = true;
        if (m_Dust_PS) m_Dust_PS->Play();
        if (SoundManager::insta && a_Cutting_Sound) SoundManager::insta->PlaySound(a_Cutting_Sound, this);
        const engine::Vec3 from = transform().Position();
        const engine::Vec3 to = m_Line->m_Point_2->Position();
        const float dist = engine::Vec2{to.x - from.x, to.y - from.y}.Magnitude();
        const float perUnit = dist > 1e-4f ? f_Activated_speed / dist : 0.0001f;
        StartRoutine(I_Item_Move_To_Target_Position(to, perUnit, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    if (e_State != EState::toPoint2) return;
    if (m_Blade) m_Blade->SetLocalEulerZ(m_Angles.x);
    e_State = EState::none;
    m_enabled = false;
    StopDust();
    G12_Line* line = m_Line;
    if (Scene_Manager::insta) {
        const engine::Vec3 at =
            line->m_CompliteObj ? line->m_CompliteObj->transform().Position() : transform().Position();
        Scene_Manager::insta->ItemPlaced(at, ESound::s_Magic_1);
    }
    line->Complite();
    if (Game_Manager* gm = Manager()) gm->JobComplite();
    G_Following_Item::ItemFree();
}

void G12_Axe::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    b_mayTaken = !(gm && gm->m_JobCounter == i_Need_Jobs_Counter);
    // Dragging the tool answered the hand; a child whose first try missed needs it again.
    if (gm && gm->m_JobCounter == 0) gm->Event1_On_Screen();
}

void G12_Axe::LateUpdate() {
    if (!m_enabled || !m_Blade) return;
    const float t = static_cast<float>(world().time().time);
    m_Blade->SetLocalEulerZ(m_Angles.x - PingPong(t * f_CutSpeed, f_Angle_offset));
}

void G12_Axe::OnTriggerEnter2D(engine::Collider2D& other) {
    if (toHand_ || !other.CompareTag("GameController")) return;
    toHand_ = true;
    m_enabled = false;
    EnableCollider(false);
    other.SetEnabled(false);
    const engine::Vec3 hand = other.transform().Position();
    StartRoutine(IFollowToHand(hand), "IFollowToHand");
}

engine::Routine G12_Axe::IFollowToHand(engine::Vec3 _targetPos) {
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 to = engine::Vec3{_targetPos.x, _targetPos.y, from.z} + m_Offset;
    const EffectClock clock(*this, kToHandTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(to);
    toHand_ = false;
    if (Game_Manager* gm = Manager()) gm->Taken();
}
