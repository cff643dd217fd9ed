/*
 * Steers a character by a held finger: OnGesture turns the finger's position into a direction in
 * f_speed (-1, 0 or 1) and a target x, and LateUpdate moves the transform by them each frame.
 * Set_Move matches the animation and step sound to f_speed, so f_speed has to be set before it is
 * called. Block switches steering off and on through m_enabled, and the later methods play the
 * catching and ending scenes.
 */
#include "houses/house1/game_1_1_monkey.h"

#include <algorithm>
#include <cmath>

#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "houses/house1/game_1_1_banan.h"
#include "houses/house1/game_1_1_busket.h"
#include "input/c_finger.h"
#include "input/find.h"
#include "input/fingers_manager.h"
#include "sound/sound_manager.h"

void g_11_Monkey::RegisterMethods(engine::MethodBuilder<g_11_Monkey>& m) {
    m.Method("Block", &g_11_Monkey::Block);
}

void g_11_Monkey::Init() {
    TouchReceiver::Init();
    // Init_AtStart returns the monkey to this position, so it has to be read before the first run
    // moves it.
    v_resp_pos = transform().Position();
}

void g_11_Monkey::Init_AtStart() {
    f_speed = 0;
    m_enabled = true;
    f_dir = 1;
    b_has_target = false;
    transform().SetLocalScale({1, 1, 1});
    if (m_Monkey_Body) m_Monkey_Body->SetLocalScale({1, 1, 1});
    transform().SetPosition(v_resp_pos);
    if (m_Think_Bubble) {
        m_Think_Bubble->transform().SetLocalScale({0, 0, 0});
        m_Think_Bubble->gameObject().SetActive(false);
    }
    // Rebind and the trigger resets drop what the last round left pending, so a leftover _sad or
    // _collect can't fire after the idle requested here.
    if (gameObject().ActiveInHierarchy() && m_Animator) {
        m_Animator->Rebind();
        for (const char* t : kTriggers) m_Animator->ResetTrigger(t);
        m_Animator->SetTrigger("_idle_B");
    }
}

void g_11_Monkey::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    // A finger lifted anywhere stops the monkey: one lifted outside the zone
    // (slid up over the bar) would leave it running on the spot with its steps playing.
    const bool ended = gesture.phase == TouchPhase::Ended || gesture.phase == TouchPhase::Canceled;
    if (ended && m_enabled) {
        f_speed = 0;
        b_has_target = false;
        Set_Move();
        return;
    }
    if (!m_InZone || !m_enabled) return;
    if (gesture.type == CGesture::EType::none && m_Camera) {
        const engine::Vec3 w = m_Camera->ScreenToWorldPoint({gesture.endPoint.x, gesture.endPoint.y, 0});
        const float fx = w.x;
        const float mx = transform().Position().x;
        // Taken before f_speed changes, so the help hand below is hidden only when the monkey goes
        // from standing to running.
        const bool wasStill = f_speed == 0;
        f_target_x = fx;
        b_has_target = true;
        // Within 0.025 of the finger the monkey gets speed 0: with the monkey at 1.00, a finger at
        // 1.02 is too close to run to, while one at 1.05 gives 1.
        if (fx < mx - 0.025f) {
            // Set_Move is called only from rest; a turn in mid-run keeps the animation and sound
            // going and just mirrors the body.
            if (f_speed == 0) {
                f_speed = -1;
                Set_Move();
            }
            f_speed = -1;
            if (m_Monkey_Body) m_Monkey_Body->SetLocalScale({1, 1, 1});
        } else if (fx > mx + 0.025f) {
            if (f_speed == 0) {
                f_speed = 1;
                Set_Move();
            }
            f_speed = 1;
            if (m_Monkey_Body) m_Monkey_Body->SetLocalScale({-1, 1, 1});
        } else {
            f_speed = 0;
        }
        // Steering slides the held finger, which ends as a swipe, never the tap
        // that would answer the hand; running the monkey is the answer.
        if (wasStill && f_speed != 0 && Fingers_Manager::insta && Fingers_Manager::insta->m_Finger_Touch)
            Fingers_Manager::insta->m_Finger_Touch->gameObject().SetActive(false);
        // f_dir keeps the last running direction through a stop, so lifting the finger and running
        // on the same way keeps the banana, while setting off the other way breaks it loose.
        if (f_speed != 0 && f_speed != f_dir) {
            f_dir = f_speed;
            if (m_Busket && m_Busket->m_Banan) m_Busket->m_Banan->BreakBusket();
        }
    }
}

void g_11_Monkey::LateUpdate() {
    if (!m_enabled || f_speed == 0) return;
    engine::Vec3 p = transform().Position();
    float nx = p.x + m_Move_Speed.x * f_speed * Find::dt;
    // With speed 6.5 and a 0.02 s frame the step is 0.13, so from 1.95 towards a finger at 2.00
    // the raw 2.08 becomes 2.00. The limits are applied afterwards and win over a finger held
    // beyond them.
    if (b_has_target) nx = f_speed > 0 ? std::min(nx, f_target_x) : std::max(nx, f_target_x);
    nx = std::clamp(nx, v_Move_Limits.x, v_Move_Limits.y);
    p.x = nx;
    p.y += m_Move_Speed.y * f_speed * Find::dt;
    p.z += m_Move_Speed.z * f_speed * Find::dt;
    transform().SetPosition(p);
}

void g_11_Monkey::Set_Move() {
    if (!gameObject().ActiveInHierarchy()) return;
    SoundManager* snd = SoundManager::insta;
    if (f_speed == 1 || f_speed == -1) {
        if (m_Animator) m_Animator->SetTrigger("_run_B");
        if (snd) snd->PlaySoundLoop(a_Move_Sound, this);
    } else {
        if (m_Animator) m_Animator->SetTrigger("_idle_B");
        if (snd) snd->StopSoundLoop();
    }
}

void g_11_Monkey::StopMove() {
    if (m_Animator) m_Animator->SetTrigger("_idle_B");
}

void g_11_Monkey::Block(bool _value) {
    // Zeroed first so that Set_Move picks idle and stops the step loop; after unblocking, the
    // monkey stands until the next gesture.
    f_speed = 0;
    m_enabled = !_value;
    Set_Move();
}

void g_11_Monkey::Catching(bool _value) {
    if (!gameObject().ActiveInHierarchy() || !m_Animator) return;
    m_Animator->SetTrigger(_value ? "_catch_On" : "_catch_Off");
}

void g_11_Monkey::CollectBananas() {
    if (!m_Animator) return;
    m_Animator->ResetTrigger("_idle_B");
    m_Animator->StopPlayback();
    m_Animator->StartPlayback();
    m_Animator->SetTrigger("_collect");
}

void g_11_Monkey::StopAnimation() {
    if (!m_Animator) return;
    m_Animator->StopPlayback();
    m_Animator->Rebind();
}

void g_11_Monkey::Frozen() {
    if (SoundManager* snd = SoundManager::insta) snd->PlaySoundLoop(ESound::s_Pers_Trebble, this);
    if (m_Animator) m_Animator->SetTrigger("_sad");
}

void g_11_Monkey::Think_Bubble() {
    // At x = 3 the bubble keeps its drawn side, at x = -3 it is mirrored. The house is a child of
    // the bubble, so its own -1 cancels the parent's and its picture isn't reversed.
    const engine::Vec3 s = transform().Position().x >= 0 ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, 1, 1};
    if (m_Bubble) m_Bubble->SetLocalScale(s);
    if (m_House) m_House->SetLocalScale(s);
    if (SoundManager* snd = SoundManager::insta) snd->PlaySound(ESound::s_Think_Cloud, this);
    if (m_Think_Bubble) {
        m_Think_Bubble->gameObject().SetActive(true);
        m_Think_Bubble->StartScale();
    }
}
