/*
 * Runs the fishing cycle as a chain of routines around one number, the line's local x scale. A
 * cast sets b_catching, and LateUpdate then lengthens the line, with the hook on its end, until
 * Catch or FailCatch clears the flag. Catch leads through ICatch to IFishGotoIce, FailCatch to
 * IFailCatch, and both ways end in FishingEnable(true), which opens the next cast. FishRodOff puts
 * the line away, and Init_AtStart undoes that.
 */
#include "houses/house2/game_2_1_pinguin.h"

#include <cmath>

#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house2/game_2_1_fish.h"
#include "input/find.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

// StartRoutine looks the routines up by these strings, so a renamed routine needs its string
// changed in both places.
void G21_Pinguin::RegisterMethods(engine::MethodBuilder<G21_Pinguin>& m) {
    m.Method("InitFishingRod", &G21_Pinguin::InitFishingRod);
    m.Method("FishRodOff", &G21_Pinguin::FishRodOff);
    m.Method("Freeze", &G21_Pinguin::Freeze);
    m.Routine("ICatch", &G21_Pinguin::ICatch);
    m.Routine("IFishGotoIce", &G21_Pinguin::IFishGotoIce);
    m.Routine("IFailCatch", &G21_Pinguin::IFailCatch);
    m.Routine("IFishRodOff", &G21_Pinguin::IFishRodOff);
}

void G21_Pinguin::Init() {
    TouchReceiver::Init();
    if (m_Fishing_Rod) f_rest_angle = m_Fishing_Rod->LocalEulerZ();
}

float G21_Pinguin::LineLength() const {
    return m_Fishing_Rod ? m_Fishing_Rod->LocalScale().x : 0;
}

// The y scale is the line's thickness, kept in v_Fishing_Rod_Scale.x; that vector's y is the
// raised length and its z the resting length, both in scale units.
void G21_Pinguin::SetLine(float length) {
    if (m_Fishing_Rod) m_Fishing_Rod->SetLocalScale({length, v_Fishing_Rod_Scale.x, 1});
}

void G21_Pinguin::Init_AtStart() {
    gameObject().SetActive(true);
    StopAllRoutines();
    b_catching = false;
    m_enabled = false;
    m_Fish = nullptr;
    if (m_Think_Bubble) {
        m_Think_Bubble->transform().SetLocalScale({0, 0, 0});
        m_Think_Bubble->gameObject().SetActive(false);
    }
    SetLine(v_Fishing_Rod_Scale.z);
    // The rod was put away at the end of the last visit: it hangs straight again.
    if (m_Fishing_Rod) m_Fishing_Rod->SetLocalEulerZ(f_rest_angle);
    if (m_Fishing_Rod_rotator) m_Fishing_Rod_rotator->Stop();
    if (m_Fishing_Hook) m_Fishing_Hook->Init_AtStart();
    if (m_Animator) {
        m_Animator->Rebind();
        m_Animator->SetTrigger("_idleFish");
    }
}

void G21_Pinguin::Initilization() {
    TouchReceiver::Initilization();
    m_enabled = true;
}

void G21_Pinguin::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    if (m_enabled && gesture.phase == TouchPhase::Began) TryCatch();
}

// Places the hook at the line's end from the line's angle and length. With f_X_koef 0.1 and a
// scale of 33 the line is 3.3 units long, and at -90 degrees the hook hangs straight below the
// tip. The added 90 degrees then bring the hook itself to angle 0.
void G21_Pinguin::LateUpdate() {
    if (!m_Fishing_Rod || !m_Fishing_Hook) return;
    const float a = m_Fishing_Rod->EulerZ() * engine::mathf::kDeg2Rad;
    const float len = f_X_koef * m_Fishing_Rod->LocalScale().x;
    engine::Vec3 p = m_Fishing_Rod->Position() + engine::Vec3{std::cos(a), std::sin(a), 0} * len;
    p.z -= 0.01f;
    engine::Transform& hook = m_Fishing_Hook->transform();
    hook.SetPosition(p);
    hook.SetRotation(m_Fishing_Rod->Rotation() * engine::Quat::EulerZ(90));
    // Growth is in scale units: a speed of 50 with an f_X_koef of 0.1 lowers the hook 5 units a
    // second. The hook was placed above, so it follows the new length one frame later.
    if (b_catching) SetLine(m_Fishing_Rod->LocalScale().x + f_Catch_speed * Find::dt);
}

void G21_Pinguin::InitFishingRod() {
    if (m_Fishing_Rod_rotator) m_Fishing_Rod_rotator->Play();
}

void G21_Pinguin::TryCatch() {
    if (SoundManager::insta && a_Rod_On) SoundManager::insta->PlaySound(a_Rod_On, this);
    FishingEnable(false);
    b_catching = true;
    if (m_Fishing_Hook) m_Fishing_Hook->Spawn();
}

void G21_Pinguin::FishingEnable(bool value) {
    m_enabled = value;
    if (!m_Fishing_Rod_rotator) return;
    if (value)
        m_Fishing_Rod_rotator->Play();
    else
        m_Fishing_Rod_rotator->Stop();
}

// Clearing b_catching stops LateUpdate from lengthening the line, which ICatch is about to
// shorten. m_Fish has to be set before the routine starts, since ICatch ends at once without it.
void G21_Pinguin::Catch(G21_Fish* _fish) {
    m_Fish = _fish;
    b_catching = false;
    if (_fish) _fish->m_enabled = false;
    StartRoutine("ICatch");
}

engine::Routine G21_Pinguin::ICatch() {
    if (!m_Fish || !m_Fishing_Hook) co_return;
    engine::Transform& fish = m_Fish->transform();
    engine::Transform& hook = m_Fishing_Hook->transform();
    fish.SetParent(&hook, true);
    const engine::Vec3 from = fish.Position();
    // Caught by the mouth, it hangs head up (its picture faces left unless flipped) and wriggles.
    const float hang = m_Fish->m_render && m_Fish->m_render->flipX ? 90.0f : -90.0f;
    const float turn0 = fish.LocalEulerZ();
    float t = 0;
    while (t < 1) {
        fish.SetPosition(engine::Vec3::Lerp(from, hook.Position() + m_Fishing_Hook->m_Offset, t));
        // DeltaAngle gives the shorter way round: from 170 to -90 the fish turns +100 degrees, not
        // -260.
        fish.SetLocalEulerZ(turn0 + engine::mathf::DeltaAngle(turn0, hang) * t);
        co_await engine::NextFrame();
        t += Find::dt / 0.1f;
    }
    fish.SetPosition(hook.Position() + m_Fishing_Hook->m_Offset);
    fish.SetLocalEulerZ(hang);

    if (SoundManager::insta && a_Rod_Off) SoundManager::insta->PlaySound(a_Rod_Off, this);
    if (m_Animator) m_Animator->SetTrigger("_catchUp");
    const float up0 = LineLength();
    t = 0;
    while (t < 1) {
        SetLine(engine::mathf::Lerp(up0, v_Fishing_Rod_Scale.y, t));
        fish.SetLocalEulerZ(hang + 14 * std::sin(t * 4 * engine::mathf::kPi));
        co_await engine::NextFrame();
        t += f_FishRod_UpDown_time > 0 ? Find::dt / f_FishRod_UpDown_time : 1.0f;
    }
    SetLine(v_Fishing_Rod_Scale.y);

    // The toss runs beside the rest of this routine, so the line sinks back while the fish flies.
    // Keep f_Fish_drop_time longer than f_FishRod_UpDown_time, as the section does with 0.55 and
    // 0.3: the landing opens the next cast, and this loop must be done with the line by then.
    StartRoutine("IFishGotoIce");
    if (m_Animator) m_Animator->SetTrigger("_catchDown");
    t = 0;
    while (t < 1) {
        SetLine(engine::mathf::Lerp(v_Fishing_Rod_Scale.y, v_Fishing_Rod_Scale.z, t));
        co_await engine::NextFrame();
        t += f_FishRod_UpDown_time > 0 ? Find::dt / f_FishRod_UpDown_time : 1.0f;
    }
    SetLine(v_Fishing_Rod_Scale.z);
}

engine::Routine G21_Pinguin::IFishGotoIce() {
    if (!m_Fish) co_return;
    G21_Fish* landing = m_Fish;
    engine::Random& rnd = world().random();
    const float x = rnd.Range(Catched_Fish_Zone.x, Catched_Fish_Zone.width);
    const float y = rnd.Range(Catched_Fish_Zone.y, Catched_Fish_Zone.height);
    // Depth follows height on the ice: with f_z 0, y 1.62 gives 0.162 and y 1.95 gives 0.195, so a
    // fish lying higher is farther back. The start point takes the same z, which keeps the depth
    // fixed in flight.
    const float z = f_z + 0.1f * y;
    engine::Transform& fish = landing->transform();
    if (landing->m_Spawn_tr) fish.SetParent(landing->m_Spawn_tr, true);
    const engine::Vec3 lp = fish.LocalPosition();
    const engine::Vec3 start{lp.x, lp.y, z};
    const engine::Vec3 end{x, y, z};
    const float rot0 = fish.LocalEulerZ();
    const float spin = rnd.Range(v_Fish_Rotate_Angle.x, v_Fish_Rotate_Angle.y);
    if (SoundManager::insta && a_Fish_On_ice) SoundManager::insta->PlaySound(a_Fish_On_ice, this);
    float t = 0;
    while (t < 1) {
        fish.SetLocalPosition(engine::Vec3::Lerp(start, end, t));
        fish.SetLocalEulerZ(rot0 + spin * t);
        co_await engine::NextFrame();
        t += f_Fish_drop_time > 0 ? Find::dt / f_Fish_drop_time : 1.0f;
    }
    fish.SetLocalPosition(end);
    fish.SetLocalEulerZ(rot0 + spin);
    m_Fish = nullptr;
    // Each catch is a success like any job done: a burst of stars where it lands.
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(fish.Position() + engine::Vec3{0, 0, -0.5f}, ESound::s_Magic_1);
    if (Scene_Manager::insta && Scene_Manager::insta->m_current_manager)
        Scene_Manager::insta->m_current_manager->JobComplite();
    FishingEnable(true);
}

void G21_Pinguin::FailCatch() {
    b_catching = false;
    StartRoutine("IFailCatch");
}

engine::Routine G21_Pinguin::IFailCatch() {
    if (SoundManager::insta && a_Rod_Off) SoundManager::insta->PlaySound(a_Rod_Off, this);
    const float from = LineLength();
    // The time follows the distance, so the speed stays the same: from length 73 back to 33 at 55
    // a second takes about 0.73 seconds. With no speed or no distance it is 0, which skips the
    // loop and its division.
    const float time = f_Back_speed > 0 ? std::fabs(v_Fishing_Rod_Scale.z - from) / f_Back_speed : 0.0f;
    float t = 0;
    while (t < 1 && time > 0) {
        SetLine(engine::mathf::Lerp(from, v_Fishing_Rod_Scale.z, t));
        co_await engine::NextFrame();
        t += Find::dt / time;
    }
    SetLine(v_Fishing_Rod_Scale.z);
    FishingEnable(true);
}

void G21_Pinguin::FishRodOff() {
    StartRoutine("IFishRodOff");
}

engine::Routine G21_Pinguin::IFishRodOff() {
    if (m_Fishing_Rod_rotator) m_Fishing_Rod_rotator->Stop();
    if (!m_Fishing_Rod) co_return;
    const float from = LineLength();
    const float a0 = m_Fishing_Rod->LocalEulerZ();
    const float turn = engine::mathf::DeltaAngle(a0, f_Fish_Rod_rolloff_angle);
    float t = 0;
    while (t < 1) {
        SetLine(engine::mathf::Lerp(from, v_Fishing_Rod_Scale.y, t));
        m_Fishing_Rod->SetLocalEulerZ(a0 + turn * t);
        co_await engine::NextFrame();
        t += Find::dt / 0.15f;
    }
    SetLine(v_Fishing_Rod_Scale.y);
    m_Fishing_Rod->SetLocalEulerZ(f_Fish_Rod_rolloff_angle);
}

void G21_Pinguin::Freeze() {
    if (SoundManager::insta) SoundManager::insta->PlaySoundLoop(ESound::s_Pers_Trebble, this);
    if (m_Animator) m_Animator->SetTrigger("_freeze");
}

void G21_Pinguin::StopAnimation() {
    if (!m_Animator) return;
    m_Animator->StopPlayback();
    m_Animator->Rebind();
}

void G21_Pinguin::Thinking(bool _value) {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Think_Cloud, this);
    if (!m_Think_Bubble) return;
    // The bubble is switched on before it grows, but closing leaves it on for the scaling;
    // Init_AtStart switches it off.
    if (_value) m_Think_Bubble->gameObject().SetActive(true);
    m_Think_Bubble->StartScale(_value);
}
