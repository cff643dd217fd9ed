/*
 * Runs a tapping game in waves. After a pause the panel draws a free hole for each insect of the
 * wave and has the pool place an idle insect there. A tap is turned into a point test in the
 * world, and a hit on a catchable insect kills it and lowers the wave's count. At zero the next
 * wave is started, or the current manager is told that the job is done. The insect's `b_Ready`
 * links the two sides: its own routines and calls set it, and the panel reads it before counting a
 * catch.
 */
#include "houses/house6/game_6_2_bugs.h"

#include <cmath>

#include "effects/local_move.h"
#include "effects/sprite_obj_animation.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "input/input_class.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"

namespace {

Game_Manager* CurrentManager() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_current_manager : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ insect

void G31_Bug::Init_AtStart() {
    StopAllRoutines();
    if (g_Fly) g_Fly->SetActive(false);
    if (g_Die) g_Die->SetActive(false);
    if (m_time_scale) m_time_scale->m_AutoDisable = false;
    if (m_localMove) m_localMove->Stop();
    b_Ready = 0;
}

// Restarts a pooled insect at the hole. A null point returns before activation, so the insect
// stays free for the next request. `b_Ready` goes back to 0 here because a caught insect still
// holds 2 from its last use.
void G31_Bug::Spawn(engine::Transform* _spawn) {
    if (!_spawn) return;
    transform().SetPosition(_spawn->Position() + m_Offset);
    if (m_localMove) m_localMove->Spawn();
    if (g_Die) g_Die->SetActive(false);
    if (g_Fly) g_Fly->SetActive(true);
    b_Ready = 0;
    gameObject().SetActive(true);
    if (m_Fly_Animator) m_Fly_Animator->PlayAnimation();
    if (m_time_scale) {
        m_time_scale->m_AutoDisable = false;
        m_time_scale->StartScale(true);
    }
    if (SoundManager::insta && a_Spawn) SoundManager::insta->PlaySound(a_Spawn, this);
    StartRoutine(I_Ready_for_Killing(), "I_Ready_for_Killing");
}

engine::Routine G31_Bug::I_Ready_for_Killing() {
    // The scale effect's `m_TimeScale` serves as the waiting time in seconds, so taps count only
    // once the insect has grown. Without the effect the wait is zero.
    co_await engine::WaitSeconds(m_time_scale ? m_time_scale->m_TimeScale : 0.0f);
    b_Ready = 1;
    // Off and on again, so the ray finds it where it has grown to.
    if (m_Collider) {
        m_Collider->SetEnabled(false);
        m_Collider->SetEnabled(true);
    }
}

void G31_Bug::Killed() {
    // Set at once and not inside the routine: the insect stays visible for a moment after the
    // catch, and a second tap on it must not lower the wave's count again.
    b_Ready = 2;
    StartRoutine(IKilled(), "IKilled");
}

engine::Routine G31_Bug::IKilled() {
    if (m_localMove) m_localMove->Stop();
    if (g_Fly) g_Fly->SetActive(false);
    if (g_Die) g_Die->SetActive(true);
    if (SoundManager::insta && a_Kill) SoundManager::insta->PlaySound(a_Kill, this);
    co_await engine::WaitSeconds(0.25);
    if (m_time_scale) {
        // Auto-disable is on only for the shrinking and off again in `Spawn`, since growing must
        // leave the insect active. Without a scale effect the object is switched off directly.
        m_time_scale->m_AutoDisable = true;
        m_time_scale->StartScale(false);
    } else {
        gameObject().SetActive(false);
    }
}

// ------------------------------------------------------------------ insect pool

void Game_62_Bugs_Manager::Init() {
    GameObj_Base::Init();
    for (G31_Bug* b : m_bugs)
        if (b) {
            b->Init();
            b->gameObject().SetActive(false);
        }
}

void Game_62_Bugs_Manager::Init_AtStart() {
    for (G31_Bug* b : m_bugs)
        if (b) {
            b->Init_AtStart();
            b->gameObject().SetActive(false);
        }
}

// An inactive object is what marks an insect as free, so the first inactive one is taken. This is
// why both init methods switch the whole pool off.
void Game_62_Bugs_Manager::SpawnBug(engine::Transform* _spawnPoint) {
    for (G31_Bug* b : m_bugs)
        if (b && !b->gameObject().ActiveSelf()) {
            b->Spawn(_spawnPoint);
            return;
        }
}

// ------------------------------------------------------------------ the panel

void Game_62_Popup_Panel_game::Init() {
    TouchReceiver::Init();
    // `IGenerate` reads this copy, so a later change to `f_middle_Bug_delay` has no effect until
    // `Init` runs again.
    w_bug_delay = f_middle_Bug_delay;
    b_resp_enable.assign(m_resp_points.size(), true);
    m_Camera = engine::Camera::MainOf(world());
    if (m_TimeScale) m_TimeScale->m_AutoDisable = false;
}

void Game_62_Popup_Panel_game::Init_AtStart() {
    StopAllRoutines();
    b_resp_enable.assign(m_resp_points.size(), true);
    if (m_TimeScale) m_TimeScale->m_AutoDisable = false;
    // No hole has index -1, so the first draw after a reset has no hole barred as the previous
    // one.
    i_last_resp = -1;
    i_current_wave = 0;
    i_current_bugs = 0;
}

void Game_62_Popup_Panel_game::Spawn() {
    if (m_TimeScale) m_TimeScale->StartScale(true);
    if (gameObject().ActiveInHierarchy() && SoundManager::insta) SoundManager::insta->PlaySound(a_On_Sound, this);
    if (gameObject().ActiveInHierarchy()) StartRoutine(IDelayStart(), "IDelayStart");
}

engine::Routine Game_62_Popup_Panel_game::IDelayStart() {
    co_await engine::WaitSeconds(f_prestart_time);
    StartRoutine(IGenerate(), "IGenerate");
}

engine::Routine Game_62_Popup_Panel_game::IGenerate() {
    const int n =
        i_current_wave < static_cast<int>(i_waves_bug_num.size()) ? i_waves_bug_num[static_cast<size_t>(i_current_wave)] : 0;
    // The full number is set before the first insect appears, so an early catch can't end the
    // wave: with 3 due and one caught during the pauses, 2 remain.
    i_current_bugs = n;
    int placed = 0;
    for (int i = 0; i < n; ++i) {
        const int hole = GetFreeRespPoint();
        // No hole left for this one (more insects than holes): the wave is one shorter.
        if (hole < 0) {
            --i_current_bugs;
            continue;
        }
        ++placed;
        i_last_resp = hole;
        if (m_Bugs_manager) m_Bugs_manager->SpawnBug(m_resp_points[static_cast<size_t>(hole)]);
        // Pauses fall only between insects. Three insects at the default 0.15 take two pauses, 0.3
        // seconds in all.
        if (i + 1 < n) {
            const float delay = w_bug_delay;
            co_await engine::WaitSeconds(delay);
        }
    }
    // A wave with nothing to catch must not hold the screen up.
    if (placed == 0) WaveOver();
}

// Returns the index of a hole and marks it as used, or -1 if none can be had. The previous hole is
// barred for one draw only: if a wave ended at hole 4, the next wave can't begin there, but its
// second insect may use it.
int Game_62_Popup_Panel_game::GetFreeRespPoint() {
    const int holes = static_cast<int>(m_resp_points.size());
    if (static_cast<int>(b_resp_enable.size()) != holes) b_resp_enable.assign(static_cast<size_t>(holes), true);
    // Drawn as the rule has it, and only among holes that can be had, so the draw always ends.
    bool any = false;
    // Without this check the loop below would never end once every hole is used or barred. With a
    // single hole that was also the last one used, the result is -1.
    for (int i = 0; i < holes; ++i) any = any || (b_resp_enable[static_cast<size_t>(i)] && i != i_last_resp);
    if (!any) return -1;
    engine::Random& rnd = world().random();
    for (;;) {
        // Rounding maps 0 to 1 onto the indexes: with 5 holes, 0.3 gives 1.2 and so hole 1. The
        // first and last holes get only half the share of the others, as just half a step rounds
        // to them.
        const int index = static_cast<int>(std::nearbyint(rnd.Value() * static_cast<float>(holes - 1)));
        if (index < 0 || index >= holes) continue;
        if (!b_resp_enable[static_cast<size_t>(index)] || index == i_last_resp) continue;
        b_resp_enable[static_cast<size_t>(index)] = false;
        return index;
    }
}

void Game_62_Popup_Panel_game::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    // A tap, also one that follows another quickly: a child catching two insects in a row.
    const bool tap = gesture.type == CGesture::EType::tap || gesture.type == CGesture::EType::doubleTap;
    if (!tap || !m_InZone) return;
    if (!m_Camera) m_Camera = engine::Camera::MainOf(world());
    const engine::Vec3 w = m_Camera ? m_Camera->ScreenToWorldPoint({gesture.startPoint.x, gesture.startPoint.y, 0})
                                    : engine::Vec3{gesture.startPoint.x, gesture.startPoint.y, 0};
    // The direction is zero, so the cast tests the tapped spot itself, and `m_BugMask` limits what
    // it can hit.
    hitInfo = engine::Physics2D::Of(world()).CastRay({w.x, w.y}, {0, 0}, 0.1f, m_BugMask);
    if (!hitInfo) return;
    G31_Bug* bug = hitInfo.collider->gameObject().GetComponent<G31_Bug>();
    if (!bug || bug->b_Ready != 1) return;
    bug->Killed();
    KillBug();
}

void Game_62_Popup_Panel_game::KillBug() {
    --i_current_bugs;
    if (i_current_bugs == 0) WaveOver();
}

// Reached from `KillBug` when the count hits zero, and from `IGenerate` when nothing could be
// placed. The counter is raised before the comparison, so with 3 waves the job is reported when it
// becomes 3.
void Game_62_Popup_Panel_game::WaveOver() {
    ++i_current_wave;
    // Each wave caught sounds a step higher than the last.
    if (SoundManager::insta) SoundManager::insta->PlayVaried(ESound::s_Magic_1, this);
    if (i_current_wave >= static_cast<int>(i_waves_bug_num.size())) {
        if (Game_Manager* gm = CurrentManager()) gm->JobComplite();
        return;
    }
    // All holes open again, but `i_last_resp` is kept on purpose for the first draw of the new
    // wave.
    b_resp_enable.assign(m_resp_points.size(), true);
    StartRoutine(IDelayStart(), "IDelayStart");
}

void Game_62_Popup_Panel_game::DisablePanel() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_Off_Sound, this);
    if (m_TimeScale) {
        m_TimeScale->m_AutoDisable = true;
        m_TimeScale->StartScale(false);
    }
}
