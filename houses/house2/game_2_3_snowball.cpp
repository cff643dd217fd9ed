#include "houses/house2/game_2_3_snowball.h"

#include <algorithm>
#include <cmath>

#include "effects/effect_clock.h"
#include "effects/move_point_to_point.h"
#include "effects/scr_local_rotation.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "input/find.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

}  // namespace

void G23_SnowBall::RegisterMethods(engine::MethodBuilder<G23_SnowBall>& m) {
    m.Routine("IGoToZeroPoint", &G23_SnowBall::IGoToZeroPoint);
}

void G23_SnowBall::Init() {
    G_Following_Item::Init();
    m_Camera = engine::Camera::MainOf(world());
    if (m_Mover && m_Mover->m_Point1 && Scene_Manager::insta && Scene_Manager::insta->m_AnchorRight) {
        const engine::Vec3 p = m_Mover->m_Point1->Position();
        m_Mover->m_Point1->SetPosition({Scene_Manager::insta->m_AnchorRight->Position().x + 0.25f, p.y, p.z});
    }
}

void G23_SnowBall::Init_AtStart() {
    G_Following_Item::Init_AtStart();
    StopAllRoutines();
    if (m_Mover) m_Mover->Stop();
    if (m_Rotator) m_Rotator->Rotation(false);
    m_cut_numbers = 0;
    i_Slide = -1;
    m_enabled = false;
    b_OnGesture = false;
    if (m_Ball_tr) m_Ball_tr->SetLocalRotation(engine::Quat::Identity());
    if (m_Icon) m_Icon->SetActive(false);
    if (m_Work) m_Work->SetActive(true);
}

void G23_SnowBall::ItemCarriedOn() {
    m_Panel_parent = transform().Parent();
    m_Resp_Point = transform().Position();
    m_First_Resp_Point = m_Resp_Point;
    G_Following_Item::DefaultParent();
}

float G23_SnowBall::Grown() const {
    return m_need_cut_numbers > 0 ? std::min(static_cast<float>(m_cut_numbers) / static_cast<float>(m_need_cut_numbers), 1.0f)
                                  : 1.0f;
}

void G23_SnowBall::Spawn() {
    if (m_Mover && m_Mover->m_Point1) transform().SetPosition(m_Mover->m_Point1->Position());
    if (m_Ball_tr) m_Ball_tr->SetLocalScale(v_ScaleStart);
    b_OnGesture = false;
    EnableCollider(false);
    gameObject().SetActive(true);
    if (m_Mover) m_Mover->Play(true, false);
    if (m_Rotator) m_Rotator->Rotation(true);
    if (a_Work_Sound && SoundManager::insta) SoundManager::insta->PlaySound(a_Work_Sound, this);
}

void G23_SnowBall::Complite() {
    if (m_enabled) return;
    b_OnGesture = true;
    EnableCollider(true);
    m_BallPoint = transform().Position();
    m_BallPointL = m_BallPoint.x + m_X_Slide_Range.x;
    m_BallPointR = m_BallPoint.x + m_X_Slide_Range.y;
    f_Y_down_delta = f_Y_Down_Point - m_BallPoint.y;
    if (m_Rotator) m_Rotator->Rotation(false);
    if (TouchItemControl* c = Controller()) c->m_follow_Item = this;
    m_enabled = true;
}

void G23_SnowBall::Roll(float newX, int slide, const engine::AudioClip* sound, float turn) {
    if (i_Slide != slide) {
        if (SoundManager* snd = SoundManager::insta) {
            snd->StopSoundLoop();
            if (sound) snd->PlaySoundLoop(sound, this);
        }
        i_Slide = slide;
    }
    ++m_cut_numbers;
    const float c = Grown();
    const engine::Vec3 p = transform().Position();
    transform().SetPosition({newX, m_BallPoint.y + c * f_Y_down_delta, p.z});
    if (m_Ball_tr) {
        m_Ball_tr->SetLocalEulerZ(m_Ball_tr->LocalEulerZ() + turn);
        m_Ball_tr->SetLocalScale(engine::Vec3::Lerp(v_ScaleStart, v_ScaleEnd, c));
    }
}

void G23_SnowBall::OnGesture(const CGesture& gesture) {
    if (!m_enabled) return;
    if (m_Camera) gesturePoint = m_Camera->ScreenToWorldPoint({gesture.endPoint.x, gesture.endPoint.y, 0});
    SoundManager* snd = SoundManager::insta;
    // A lifted finger stops the rolling. The limits stop only a step past them
    // (a ball standing right on one still rolls back the other way).
    if (gesture.phase == TouchPhase::Ended || gesture.phase == TouchPhase::Canceled) {
        if (snd) snd->StopSoundLoop();
        i_Slide = -1;
        return;
    }
    const float x = transform().Position().x;
    const float fx = gesturePoint.x;
    const float newX = x + f_move_speed * Find::dt * (fx - x);
    if (fx < x) {
        if (newX >= m_BallPointL) Roll(newX, 1, a_Work_Sound, f_Rotation_Speed);
    } else if (fx > x) {
        if (newX <= m_BallPointR) Roll(newX, 2, a_Work_Sound_2, -f_Rotation_Speed);
    } else {
        if (snd) snd->StopSoundLoop();
        i_Slide = -1;
    }
    const float mid = m_Mover && m_Mover->m_Point2 ? m_Mover->m_Point2->Position().x : m_BallPoint.x;
    if (m_cut_numbers >= m_need_cut_numbers && std::fabs(transform().Position().x - mid) <= 0.1f &&
        !IsRoutineRunning("IGoToZeroPoint"))
        StartRoutine("IGoToZeroPoint");
}

engine::Routine G23_SnowBall::IGoToZeroPoint() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    m_enabled = false;
    b_OnGesture = false;
    i_Slide = -1;
    if (m_Ball_tr) m_Ball_tr->SetLocalScale(v_ScaleEnd);
    EnableCollider(false);
    const engine::Vec3 from = transform().Position();
    const float mid = m_Mover && m_Mover->m_Point2 ? m_Mover->m_Point2->Position().x : m_BallPoint.x;
    const engine::Vec3 to{mid, from.y, from.z};
    {
        const EffectClock clock(*this, 0.1f);
        for (float t = 0; t < 1; t = clock.Progress()) {
            transform().SetPosition(engine::Vec3::Lerp(from, to, t));
            co_await engine::NextFrame();
        }
    }
    transform().SetPosition(to);
    if (TouchItemControl* c = Controller(); c && c->m_follow_Item == this) c->m_follow_Item = nullptr;
    if (Game_Manager* gm = Manager()) gm->Complite("snowball", true);
}

void G23_SnowBall::ItemFree() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Item_To_Resp, this);
    transform().SetPosition(transform().Position() + m_Offset);
    G_Following_Item::ItemFree();
}

void G23_SnowBall::On_Resp() {
    if (m_Panel_parent) transform().SetParent(m_Panel_parent, true);
    if (m_Work) m_Work->SetActive(false);
    if (m_Icon) m_Icon->SetActive(true);
    if (Game_Manager* gm = Manager()) gm->Taken();
    EnableCollider(false);
    b_mayTaken = false;
}

void G23_SnowBall::DefaultParent() {
    G_Following_Item::DefaultParent();
    gameObject().SetActive(false);
}
