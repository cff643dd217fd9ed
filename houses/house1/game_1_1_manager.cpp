/*
 * Runs the banana round from reset to the closing storm. Init_AtStart clears the screen, and
 * ActivateControl starts IStartResp, which leads to IRespBanan dropping bananas at intervals. Each
 * caught banana arrives through JobComplite, and the one that reaches i_Need_Bananas calls Win,
 * which stops the drops and starts IWin. LateUpdate moves the sea independently of that sequence.
 */
#include "houses/house1/game_1_1_manager.h"

#include <cmath>

#include "effects/sin_rotate.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house1/drifting_sea.h"
#include "houses/house1/game_1_1_banan.h"
#include "houses/house1/game_1_1_monkey.h"
#include "input/fingers_manager.h"
#include "input/input_class.h"
#include "pieces/g_11_progress_bar.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

// Routines are started and stopped by these strings, so a renamed one must change here and in the
// StartRoutine, StopRoutine and StopRoutines calls.
void Game_1_1_manager::RegisterMethods(engine::MethodBuilder<Game_1_1_manager>& m) {
    m.Routine("IStartResp", &Game_1_1_manager::IStartResp);
    m.Routine("IRespBanan", &Game_1_1_manager::IRespBanan);
    m.Routine("IWin", &Game_1_1_manager::IWin);
}

void Game_1_1_manager::Init() {
    Game_Manager::Init();
    // The y of v_Time_Resp_Banan is the wait before each drop; its x is an extra wait before the
    // first one.
    w_resp_banan = v_Time_Resp_Banan.y;
}

void Game_1_1_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    // Off-screen and on-screen points from the right anchor, in this layout's world units.
    if (UI_Manager::insta && UI_Manager::insta->but_Next)
        UI_Manager::insta->but_Next->NewOffset({1.5f, -1.0f, 0});
    for (engine::Transform* c : m_Clouds)
        if (c) c->gameObject().SetActive(false);
    if (m_Rain_ps) {
        m_Rain_ps->Stop();
        m_Rain_ps->Clear();
    }
    if (m_Progress_Bar) m_Progress_Bar->Init_AtStart();
    for (g_11_Banan* b : m_Bananas)
        if (b) b->Init_AtStart();
    for (engine::Transform* w : m_Waves)
        if (w) w->gameObject().SetActive(false);
    // The next wave position and the sea return to their starts before NewWave is called. The
    // waves are all inactive by then, so the two calls lay them at 0 and one spacing to the left.
    f_wave_x = 0;
    if (m_Sea) m_Sea->SetLocalPosition({0, -1, 0});
    i_frame_count = 0;
    if (m_Sky_Render) m_Sky_Render->color = engine::Color::White();
    for (engine::SpriteRenderer* r : m_Storm_Dimmed)
        if (r) r->color = engine::Color::White();
    NewWave();
    NewWave();
}

void Game_1_1_manager::ActivateControl() {
    // Set before the routines start, because IRespBanan starts itself again only while this holds.
    m_Playing = true;
    StartRoutine("IStartResp");
    if (UI_Manager::insta && UI_Manager::insta->m_ProgressBar) UI_Manager::insta->m_ProgressBar->GetOn();
    if (m_Monkey) m_Monkey->Initilization();
    StartHelpFinger(0);
    if (Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
}

engine::Routine Game_1_1_manager::IStartResp() {
    co_await engine::WaitSeconds(v_Time_Resp_Banan.x);
    StartRoutine("IRespBanan");
}

engine::Routine Game_1_1_manager::IRespBanan() {
    co_await engine::WaitSeconds(w_resp_banan);
    // Drops at most one banana per round, the first inactive one. If all of them are out, the
    // round passes without a drop and the next wait begins.
    for (g_11_Banan* b : m_Bananas) {
        if (!b || b->gameObject().ActiveSelf()) continue;
        if (SoundManager::insta && a_Banan_resp_sound)
            SoundManager::insta->PlaySound(a_Banan_resp_sound, this);
        b->Spawn(GetRespPoint());
        break;
    }
    if (m_Playing) StartRoutine("IRespBanan");
}

// Picks a drop point away from the monkey, so the child has to move to catch. With points at -3, 0
// and 3, a monkey at 2 gets the middle one, a monkey near 0 gets one of the outer two, and a
// monkey at 1.5, equally near 0 and 3, gets -3.
engine::Transform* Game_1_1_manager::GetRespPoint() {
    m_resp_point_temp.clear();
    // The choice needs three points; with fewer the first is used, or null, which leaves the
    // banana where it was.
    if (m_Banan_resp_points.size() < 3) return m_Banan_resp_points.empty() ? nullptr : m_Banan_resp_points[0];
    const float mx = m_Monkey ? m_Monkey->transform().Position().x : 0;
    const float a = std::fabs(mx - m_Banan_resp_points[0]->Position().x);
    const float b = std::fabs(mx - m_Banan_resp_points[1]->Position().x);
    const float c = std::fabs(mx - m_Banan_resp_points[2]->Position().x);
    if (b < a && b < c) {
        m_resp_point_temp = {m_Banan_resp_points[0], m_Banan_resp_points[2]};
    } else if ((a < b && a < c) || (c < a && c < b)) {
        m_resp_point_temp = {m_Banan_resp_points[1]};
    } else {
        // No point strictly nearest (the monkey midway between two): any point
        // other than those two nearest ones, or any of all three when all tie.
        const float nearest = std::fmin(a, std::fmin(b, c));
        const float d[3] = {a, b, c};
        for (int i = 0; i < 3; ++i)
            if (d[i] != nearest) m_resp_point_temp.push_back(m_Banan_resp_points[static_cast<size_t>(i)]);
        if (m_resp_point_temp.empty()) m_resp_point_temp = m_Banan_resp_points;
    }
    const float r = world().random().Value();
    // With two candidates, r below 0.5 takes the first and 0.5 or more the second. A single
    // candidate always gives index 0. The list is never empty here, so the subtraction cannot
    // wrap.
    const size_t index =
        static_cast<size_t>(std::lround(r * static_cast<float>(m_resp_point_temp.size() - 1)));
    engine::Transform* chosen = m_resp_point_temp[index];
    // The two lists are matched by index: entry i of m_Banan_Acels plays when point i is chosen.
    for (size_t i = 0; i < m_Banan_resp_points.size() && i < m_Banan_Acels.size(); ++i)
        if (m_Banan_resp_points[i] == chosen && m_Banan_Acels[i]) m_Banan_Acels[i]->Play();
    return chosen;
}

void Game_1_1_manager::JobComplite() {
    Game_Manager::JobComplite();
    // Counts past the goal are ignored and Win is called only on equality, so a banana landing
    // late cannot start the storm again. At 3 of 10 the bar shows 0.3.
    if (m_JobCounter > i_Need_Bananas) return;
    if (m_Progress_Bar)
        m_Progress_Bar->SetValue(static_cast<float>(m_JobCounter) / static_cast<float>(i_Need_Bananas));
    if (m_JobCounter == i_Need_Bananas) Win();
}

void Game_1_1_manager::Win() {
    // Stopping the routine by name ends the chain of drops, since it would otherwise start itself
    // again after the next one.
    StopRoutine("IRespBanan");
    if (UI_Manager::insta && UI_Manager::insta->m_ProgressBar) UI_Manager::insta->m_ProgressBar->GetAway();
    // The monkey is taken off the input before the storm, so the child can no longer steer it.
    if (InputClass::insta && m_Monkey) InputClass::insta->RemoveController(m_Monkey);
    StartRoutine("IWin");
}

engine::Routine Game_1_1_manager::IWin() {
    if (m_Monkey) m_Monkey->CollectBananas();
    co_await engine::WaitSeconds(2.5);
    for (size_t i = 0; i < m_Clouds.size(); ++i) {
        if (!m_Clouds[i]) continue;
        // Placed before being shown, so a cloud does not flash up at its old position.
        if (i < m_Clouds_start_pos.size()) m_Clouds[i]->SetLocalPosition(m_Clouds_start_pos[i]);
        m_Clouds[i]->gameObject().SetActive(true);
    }
    float t = 0;
    while (t < 1) {
        // Sky and clouds share t: with f_Clouds_Time at 4 and a frame of 0.02 s it grows by 0.005,
        // about 200 frames in all.
        if (m_Sky_Render)
            m_Sky_Render->color = engine::Color::Lerp(engine::Color::White(), m_Sky_Color_grey, t);
        for (size_t i = 0; i < m_Clouds.size(); ++i)
            if (m_Clouds[i] && i < m_Clouds_start_pos.size() && i < m_Clouds_end_pos.size())
                m_Clouds[i]->SetLocalPosition(
                    engine::Vec3::Lerp(m_Clouds_start_pos[i], m_Clouds_end_pos[i], t));
        co_await engine::NextFrame();
        // The storm keeps the engine's clock: only the monkey and the sea stop with the game.
        t += f_Clouds_Time > 0 ? world().time().deltaTime / f_Clouds_Time : 1.0f;
    }
    // The storm settles exactly where it was meant to, not one step short.
    if (m_Sky_Render) m_Sky_Render->color = m_Sky_Color_grey;
    // These sprites are not faded in the loop; they take the storm colour in one step as the
    // clouds settle.
    for (engine::SpriteRenderer* r : m_Storm_Dimmed)
        if (r) r->color = m_Storm_Dim_Color;
    for (size_t i = 0; i < m_Clouds.size() && i < m_Clouds_end_pos.size(); ++i)
        if (m_Clouds[i]) m_Clouds[i]->SetLocalPosition(m_Clouds_end_pos[i]);
    // From here the waits add up: rain after 0.5 s, the monkey frozen at 1 s, its thought bubble
    // at 3 s and the Next button at 4 s.
    co_await engine::WaitSeconds(0.5);
    if (SoundManager::insta && a_Rain_and_Thunder_sound)
        SoundManager::insta->PlaySoundLoop_2(a_Rain_and_Thunder_sound, this);
    if (m_Rain_ps) m_Rain_ps->Play();
    co_await engine::WaitSeconds(0.5);
    if (m_Monkey) m_Monkey->Frozen();
    co_await engine::WaitSeconds(2);
    if (m_Monkey) m_Monkey->Think_Bubble();
    co_await engine::WaitSeconds(1);
    ShowNext();
}

void Game_1_1_manager::BackButton() {
    // Leaving: the storm must not go on to bring the Next button or its loops
    // onto the screen the child goes back to.
    StopRoutines({"IWin", "IStartResp", "IRespBanan"});
    if (UI_Manager::insta) Retract(UI_Manager::insta->m_ProgressBar);
    if (m_Monkey) m_Monkey->StopMove();
    Game_Manager::BackButton();
}

void Game_1_1_manager::DisableManager() {
    if (m_Monkey && m_Monkey->gameObject().ActiveInHierarchy()) m_Monkey->StopAnimation();
}

void Game_1_1_manager::LateUpdate() {
    // Counter and wave position are passed by reference, so the step's changes last into the next
    // frame and NewWave continues from the same place.
    StepDriftingSea(m_Sea, v_Sea_move_speed, i_frame_count, i_frame_count_max, m_Waves, f_wave_x,
                    f_wave_delta_x);
}

void Game_1_1_manager::NewWave() {
    PlaceNextWave(m_Waves, f_wave_x, f_wave_delta_x);
}

bool Game_1_1_manager::StepHint(IdleGesture& out) {
    // While the monkey is disabled, as when a banana spins into the basket, or once the goal is
    // reached, a slide would achieve nothing, so the base hint is used.
    if (m_JobCounter >= i_Need_Bananas || !m_Monkey || !m_Monkey->m_enabled)
        return Game_Manager::StepHint(out);
    // The finger held beside the monkey and slid towards the middle: the monkey follows it.
    const float x = m_Monkey->transform().Position().x;
    const float toward = x > 0 ? -1.0f : 1.0f;
    // For a monkey at x = 2 the finger slides from 1.2 to -1.5, and at -2 from -1.2 to 1.5. At
    // exactly 0 it slides right.
    out = IdleGesture::HoldSlide({x + toward * 0.8f, kHintY, 0}, {x + toward * 3.5f, kHintY, 0});
    return true;
}
