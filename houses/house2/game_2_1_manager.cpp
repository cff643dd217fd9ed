/*
 * Runs the fishing screen from the opening slide to the Next button. ActivateControl starts
 * ICameraScale, which moves the map to the water, brings in the bar and the rod, and then opens
 * the controls. JobComplite fills the bar, and reaching i_Need_Fish starts IWin, which puts these
 * away and slides the map back. The long steps are named routines, so BackButton can cut them off
 * at any point.
 */
#include "houses/house2/game_2_1_manager.h"

#include "houses/house2/game_2_1_fish.h"
#include "houses/house2/game_2_1_pinguin.h"
#include "input/find.h"
#include "input/input_class.h"
#include "pieces/g_11_progress_bar.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

void Game_2_1_manager::RegisterMethods(engine::MethodBuilder<Game_2_1_manager>& m) {
    m.Routine("ICameraScale", &Game_2_1_manager::ICameraScale);
    m.Routine("IWin", &Game_2_1_manager::IWin);
}

void Game_2_1_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Map_tr) m_Map_tr->SetLocalPosition(v_Map_start_pos);
    // Off-screen and on-screen points from the right anchor, in this layout's world units.
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->NewOffset({1.5f, -1.0f, 0});
    if (m_Progress_Bar) {
        m_Progress_Bar->Init_AtStart();
        m_Progress_Bar->SetIcon(m_Progress_Icon);
    }
    // Fish already swim before the map slides down to them.
    if (m_Fish_manager) m_Fish_manager->Spawn();
}

void Game_2_1_manager::ActivateControl() {
    m_Playing = true;
    StartRoutine("ICameraScale");
}

// Moves the map in a straight line over v_Ortho_timer.y seconds; a time of zero or less finishes
// after one frame.
engine::Routine Game_2_1_manager::ISlideMap(engine::Vec3 from, engine::Vec3 to) {
    float t = 0;
    while (t < 1) {
        if (m_Map_tr) m_Map_tr->SetLocalPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
        t += v_Ortho_timer.y > 0 ? Find::dt / v_Ortho_timer.y : 1.0f;
    }
    // The loop leaves once t reaches 1 without drawing that step, so the exact end point is set
    // here.
    if (m_Map_tr) m_Map_tr->SetLocalPosition(to);
}

engine::Routine Game_2_1_manager::ICameraScale() {
    co_await engine::WaitSeconds(v_Ortho_timer.x);
    // The slide gets a name of its own because BackButton stops it separately from the routine
    // waiting on it.
    const engine::RoutineHandle down = StartRoutine(ISlideMap(v_Map_start_pos, v_Map_fish_pos), "ISlideMap");
    co_await engine::WaitRoutine(down);
    if (UI_Manager::insta && UI_Manager::insta->m_ProgressBar) UI_Manager::insta->m_ProgressBar->GetOn();
    co_await engine::WaitSeconds(0.75);
    if (m_Pinguin) m_Pinguin->InitFishingRod();
    co_await engine::WaitSeconds(0.75);
    if (m_Pinguin) m_Pinguin->Initilization();
    StartHelpFinger(0);
    // Lifted last, once the slide is over and the rod and penguin have been set up.
    if (Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
}

// The base class's hint goes first. Otherwise the hint is a tap on the first help finger's first
// point, given only while the penguin is enabled and fish are still needed.
bool Game_2_1_manager::StepHint(IdleGesture& out) {
    if (Game_Manager::StepHint(out)) return true;
    if (!m_Pinguin || !m_Pinguin->m_enabled || m_JobCounter >= i_Need_Fish || m_Help_Fingers.empty() ||
        m_Help_Fingers[0]._points.empty() || !m_Help_Fingers[0]._points[0])
        return false;
    out = IdleGesture::TapOn(m_Help_Fingers[0]._points[0]->Position());
    return true;
}

void Game_2_1_manager::JobComplite() {
    Game_Manager::JobComplite();
    // Counts past the goal are dropped, so Win starts only on the exact match below. With a goal
    // of 5, the second fish sets the bar to 0.4, the fifth fills it and wins, and a sixth changes
    // nothing.
    if (m_JobCounter > i_Need_Fish) return;
    if (m_Progress_Bar)
        m_Progress_Bar->SetValue(static_cast<float>(m_JobCounter) / static_cast<float>(i_Need_Fish));
    if (m_JobCounter == i_Need_Fish) Win();
}

void Game_2_1_manager::Win() {
    if (m_Fish_manager) m_Fish_manager->StopSpawn();
    StartRoutine("IWin");
}

engine::Routine Game_2_1_manager::IWin() {
    // The penguin leaves the input list before the first wait, so it takes no more input from
    // there during the ending.
    if (InputClass::insta && m_Pinguin) InputClass::insta->RemoveController(m_Pinguin);
    co_await engine::WaitSeconds(v_Ortho_timer.x);
    if (UI_Manager::insta && UI_Manager::insta->m_ProgressBar) UI_Manager::insta->m_ProgressBar->GetAway();
    if (m_Pinguin) m_Pinguin->FishRodOff();
    const engine::RoutineHandle up = StartRoutine(ISlideMap(v_Map_fish_pos, v_Map_start_pos), "ISlideMap");
    co_await engine::WaitRoutine(up);
    // Freeze waits for the map to be back at its start, and Next appears only after the thinking
    // has begun.
    if (m_Pinguin) m_Pinguin->Freeze();
    co_await engine::WaitSeconds(1.75);
    if (m_Pinguin) m_Pinguin->Thinking(true);
    ShowNext();
}

void Game_2_1_manager::BackButton() {
    // Leaving: nothing may go on to bring the bar, the rod or the Next button back.
    StopRoutines({"ICameraScale", "IWin", "ISlideMap"});
    // The spawner is a routine of the fish manager, so the list above doesn't cover it.
    if (m_Fish_manager) m_Fish_manager->StopSpawn();
    if (InputClass::insta && m_Pinguin) InputClass::insta->RemoveController(m_Pinguin);
    if (UI_Manager::insta) Retract(UI_Manager::insta->m_ProgressBar);
    Game_Manager::BackButton();
}

void Game_2_1_manager::DisableManager() {
    if (m_Pinguin && m_Pinguin->gameObject().ActiveInHierarchy()) m_Pinguin->StopAnimation();
    // The bar is shared: the next screen that counts starts from its own icon.
    if (m_Progress_Bar) m_Progress_Bar->SetIcon(nullptr);
}
