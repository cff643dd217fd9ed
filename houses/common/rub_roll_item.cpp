/*
 * Moves an item towards the finger and derives its size and height from the number of steps that
 * moved it. Spawn puts it at the mover's first point, Complite fixes its range around the place it
 * has reached and claims the gestures, and OnGesture then does the rolling. Enough steps and a
 * position near RestX start IRollToRest, which ends in Rolled(). m_enabled gates this: Complite
 * sets it, and IRollToRest and ResetRoll clear it.
 */
#include "houses/common/rub_roll_item.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "effects/move_point_to_point.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "input/find.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

}  // namespace

void G_Rub_Roll_Item::Init() {
    G_Following_Item::Init();
    m_Camera = engine::Camera::MainOf(world());
    // The start point is shared with the mover: Spawn reads it back from m_Point1. With the right
    // anchor at x = 5 and no extra distance it lies at 5.25.
    if (m_Mover && m_Mover->m_Point1 && Scene_Manager::insta && Scene_Manager::insta->m_AnchorRight) {
        const engine::Vec3 p = m_Mover->m_Point1->Position();
        const float right = Scene_Manager::insta->m_AnchorRight->Position().x;
        m_Mover->m_Point1->SetPosition({right + 0.25f + f_Spawn_Outside, p.y, p.z});
    }
}

void G_Rub_Roll_Item::ResetRoll() {
    StopAllRoutines();
    m_cut_numbers = 0;
    // -1 stands for no direction, so the next StartRub is not skipped as a repeat.
    i_Slide = -1;
    m_enabled = false;
    b_OnGesture = false;
    if (m_Rub_PS) m_Rub_PS->Stop();
    Turning(false);
    if (m_Ball_tr) m_Ball_tr->SetLocalRotation(engine::Quat::Identity());
    if (m_Icon) m_Icon->SetActive(false);
    if (m_Work) m_Work->SetActive(true);
}

void G_Rub_Roll_Item::ItemCarriedOn() {
    m_Panel_parent = transform().Parent();
    NewRespPoint(transform().Position());
    m_First_Resp_Point = transform().Position();
    // The qualified call bypasses this class's own DefaultParent, which would also switch the
    // object off.
    G_Following_Item::DefaultParent();
}

void G_Rub_Roll_Item::Spawn() {
    if (m_Mover && m_Mover->m_Point1) {
        const engine::Vec3 p = m_Mover->m_Point1->Position();
        transform().SetPosition({p.x, p.y, transform().Position().z});
    }
    if (m_Ball_tr) m_Ball_tr->SetLocalScale(v_ScaleStart);
    b_OnGesture = false;
    // The collider stays off while it rolls in; Complite enables it.
    EnableCollider(false);
    gameObject().SetActive(true);
    if (m_Mover) m_Mover->Play(true, false);
    Turning(true);
    if (a_Roll_In && SoundManager::insta) SoundManager::insta->PlaySound(a_Roll_In, this);
}

void G_Rub_Roll_Item::Complite() {
    // A second call while it is working must not centre the range on a place it has already been
    // rolled to.
    if (m_enabled) return;
    b_OnGesture = true;
    EnableCollider(true);
    m_BallPoint = transform().Position();
    // Standing at x = 1 with the default range, it may move between 0.5 and 1.5.
    m_BallPointL = m_BallPoint.x + m_X_Slide_Range.x;
    m_BallPointR = m_BallPoint.x + m_X_Slide_Range.y;
    // From y = -0.2 to the default -0.5 the change is -0.3, so at half progress it sits at -0.35.
    f_Y_down_delta = f_Y_Down_Point - m_BallPoint.y;
    if (b_Turns_By_Steps) Turning(false);
    if (TouchItemControl* c = Controller()) c->m_follow_Item = this;
    m_enabled = true;
}

float G_Rub_Roll_Item::Progress() const {
    // With no steps required it counts as full grown, which also avoids dividing by zero.
    // Otherwise 150 of 300 steps give 0.5, and further steps stay at 1.
    if (m_need_cut_numbers <= 0) return 1;
    return std::fmin(static_cast<float>(m_cut_numbers) / static_cast<float>(m_need_cut_numbers), 1.0f);
}

void G_Rub_Roll_Item::StopRub() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    if (m_Rub_PS) m_Rub_PS->Stop();
}

void G_Rub_Roll_Item::StartRub(int _slide, const engine::AudioClip* _clip) {
    // Gestures that keep the same direction leave the running loop alone instead of restarting it
    // each time. Callers of StopRub set i_Slide back to -1, so rubbing the same way again restarts
    // the sound and the bits.
    if (i_Slide == _slide) return;
    if (SoundManager* snd = SoundManager::insta) {
        snd->StopSoundLoop();
        if (_clip) snd->PlaySoundLoop(_clip, this);
    }
    if (m_Rub_PS) m_Rub_PS->Play();
    i_Slide = _slide;
}

void G_Rub_Roll_Item::OnGesture(const CGesture& gesture) {
    if (!m_enabled) return;
    if (!m_Camera) m_Camera = engine::Camera::MainOf(world());
    gesturePoint = m_Camera ? m_Camera->ScreenToWorldPoint({gesture.endPoint.x, gesture.endPoint.y, 0})
                            : engine::Vec3{gesture.endPoint.x, gesture.endPoint.y, 0};
    if (gesture.phase == TouchPhase::Ended || gesture.phase == TouchPhase::Canceled) {
        StopRub();
        i_Slide = -1;
        return;
    }
    const engine::Vec3 pos = transform().Position();
    // The step is a share of the remaining distance: at speed 2 and a dt of 0.02, a finger 1 unit
    // away moves it by 0.04.
    const float c = pos.x + f_move_speed * Find::dt * (gesturePoint.x - pos.x);
    // A step stays strictly inside the range and one that would leave it is
    // dropped, so it stops at a limit and still answers a finger the other way.
    bool apply = false;
    float turn = 0;
    if (gesturePoint.x < pos.x) {
        StartRub(1, a_Work_Sound);
        apply = c > m_BallPointL;
        turn = f_Rotation_Speed;
    } else if (gesturePoint.x > pos.x) {
        StartRub(2, a_Work_Sound_2);
        apply = c < m_BallPointR;
        turn = -f_Rotation_Speed;
    } else {
        StopRub();
        i_Slide = -1;
    }
    // Only steps that really move it count, so holding the finger beyond a limit does not make it
    // grow.
    if (apply) {
        ++m_cut_numbers;
        const float p = Progress();
        transform().SetPosition({c, m_BallPoint.y + p * f_Y_down_delta, pos.z});
        if (m_Ball_tr) {
            if (b_Turns_By_Steps) m_Ball_tr->SetLocalEulerZ(m_Ball_tr->LocalEulerZ() + turn);
            m_Ball_tr->SetLocalScale(engine::Vec3::Lerp(v_ScaleStart, v_ScaleEnd, p));
        }
    }
    // Both conditions must hold: one that is full grown away from the middle keeps rolling until
    // it comes back. The routine check prevents a second start while the glide runs.
    if (m_cut_numbers >= m_need_cut_numbers && std::fabs(transform().Position().x - RestX()) <= kCentreTolerance &&
        !IsRoutineRunning(RestRoutine()))
        StartRoutine(RestRoutine());
}

engine::Routine G_Rub_Roll_Item::IRollToRest() {
    StopRub();
    // Cleared before the first wait, so gestures arriving during the glide return at once and
    // cannot pull against it.
    m_enabled = false;
    b_OnGesture = false;
    i_Slide = -1;
    if (m_Ball_tr) m_Ball_tr->SetLocalScale(v_ScaleEnd);
    EnableCollider(false);
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 to{RestX(), from.y, from.z};
    {
        const EffectClock clock(*this, kCentreTime);
        for (float t = 0; t < 1; t = clock.Progress()) {
            transform().SetPosition(engine::Vec3::Lerp(from, to, t));
            co_await engine::NextFrame();
        }
    }
    // The loop ends without drawing t = 1, so the exact middle is set here.
    transform().SetPosition(to);
    if (!b_Turns_By_Steps) {
        Turning(false);
        if (m_Ball_tr) m_Ball_tr->SetLocalRotation(engine::Quat::Identity());
    }
    // The controller is released only if it still follows this item, so another item that has
    // taken over keeps its gestures.
    if (TouchItemControl* c = Controller(); c && c->m_follow_Item == this) c->m_follow_Item = nullptr;
    Rolled();
}

void G_Rub_Roll_Item::ItemFree() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Item_To_Resp, this);
    // The shift by m_Offset comes before the base call, which therefore starts from the shifted
    // position.
    transform().SetPosition(transform().Position() + m_Offset);
    G_Following_Item::ItemFree();
}

void G_Rub_Roll_Item::DefaultParent() {
    G_Following_Item::DefaultParent();
    gameObject().SetActive(false);
}
