/*
 * Runs the seed-gathering screen from the jerboa's entrance to the return to the house choice.
 * IActivate brings in the jerboa and the paw and then opens dragging, while Event1_On_Screen shows
 * the first drag hint and starts the idle countdown. Taking a seed halts that countdown, and
 * letting go or finishing a job starts it afresh. JobComplite compares m_JobCounter with the
 * number of entries in m_Seeds_Scale and, when they match, hands over to Finish.
 */
#include "houses/house4/game_4_3_manager.h"

#include <cmath>

#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/jerboa.h"
#include "input/g_following_item.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"

void Game_4_3_manager::RegisterMethods(engine::MethodBuilder<Game_4_3_manager>& m) {
    m.Routine("IWaitForHelp", &Game_4_3_manager::IWaitForHelp);
}

void Game_4_3_manager::Init() {
    w_time_to_help = f_Time_To_Help;
}

void Game_4_3_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Lapa) m_Lapa->DefaultAllItems();
}

// The steps overlap the jerboa's entrance: the paw starts 0.75 seconds after it, and dragging
// opens 1 second later, 1.75 seconds in all.
engine::Routine Game_4_3_manager::IActivate() {
    JerboaSpawn(m_Jerboa);
    co_await engine::WaitSeconds(0.75);
    if (m_Lapa) m_Lapa->NextItem();
    co_await engine::WaitSeconds(1);
    EnableDragging();
}

void Game_4_3_manager::Event1_On_Screen() {
    // A count above zero means gathering has already begun, so the opening hint is not shown
    // again.
    if (m_JobCounter != 0) return;
    // With no seed to gather the screen would wait for ever: it is done.
    if (m_Seeds_Scale.empty()) {
        Finish();
        return;
    }
    ShowDragHelp();
    StartRoutine("IWaitForHelp");
}

void Game_4_3_manager::ItemTaken() {
    StopRoutine("IWaitForHelp");
}

void Game_4_3_manager::ItemFree() {
    // Stopping first gives the child the full wait again after letting go, with no older countdown
    // left running beside the new one.
    StopRoutine("IWaitForHelp");
    StartRoutine("IWaitForHelp");
}

void Game_4_3_manager::JobComplite() {
    Game_Manager::JobComplite();
    // The base method runs before this comparison, so the count is read as the base leaves it.
    if (m_JobCounter == static_cast<int>(m_Seeds_Scale.size())) {
        Finish();
        return;
    }
    StopRoutine("IWaitForHelp");
    StartRoutine("IWaitForHelp");
}

void Game_4_3_manager::Finish() {
    StopRoutine("IWaitForHelp");
    JerboaHappy(m_Jerboa);
    FinishGame();
    if (InputClass::insta && Scene_Manager::insta && Scene_Manager::insta->m_itemController)
        InputClass::insta->RemoveController(Scene_Manager::insta->m_itemController);
}

void Game_4_3_manager::FinishGame() {
    Game_Manager::FinishGame();
    CelebrateHouse();
}

engine::Routine Game_4_3_manager::IFinishGame() {
    // With the section's time_finish of 3.5 the way back comes 4 seconds after this routine
    // starts.
    co_await engine::WaitSeconds(0.5);
    if (Scene_Manager::insta) Scene_Manager::insta->FinalSalut();
    co_await engine::WaitSeconds(time_finish);
    BackButton();
}

// A seed counts as lying about while its parent is m_Seeds_parent, so m_Seeds_Scale itself is not
// edited as seeds go. The result keeps that list's order.
std::vector<TimeScale*> Game_4_3_manager::SeedsLeft() const {
    std::vector<TimeScale*> left;
    for (TimeScale* s : m_Seeds_Scale)
        if (s && s->transform().Parent() == m_Seeds_parent) left.push_back(s);
    return left;
}

void Game_4_3_manager::RandomHelp() {
    m_Seeds_temp = SeedsLeft();
    // This must come before the size() - 1 below, which would wrap round to a huge number on an
    // empty list.
    if (m_Seeds_temp.empty()) return;
    // The draw is stretched over the indices: with ten seeds left, 0.5 gives 4.5 and so index 4,
    // and 1 gives 9, the last.
    const float r = world().random().Value();
    // The nearest whole number, halves to the even one.
    auto i = static_cast<size_t>(std::nearbyint(r * static_cast<float>(m_Seeds_temp.size() - 1)));
    if (i >= m_Seeds_temp.size()) i = m_Seeds_temp.size() - 1;
    m_Seeds_temp[i]->StartScale();
}

void Game_4_3_manager::ShowDragHelp() {
    if (!m_Basket || !m_Basket->m_Point0) return;
    const std::vector<TimeScale*> left = SeedsLeft();
    if (left.empty()) return;
    auto* seed = left.front()->gameObject().GetComponent<G_Following_Item>();
    if (!seed) return;
    // The hand lifts where the carried seed comes down over the basket.
    StartHelpDrag(0, seed->transform().Position(), m_Basket->m_Point0->Position() - seed->m_ItemOffset);
}

engine::Routine Game_4_3_manager::IWaitForHelp() {
    co_await engine::WaitSeconds(w_time_to_help);
    RandomHelp();
    // The routine starts itself again by name, so the pulses repeat until the count reaches the
    // list's size or StopRoutine ends them.
    if (m_JobCounter < static_cast<int>(m_Seeds_Scale.size())) StartRoutine("IWaitForHelp");
}

bool Game_4_3_manager::StepHint(IdleGesture& out) {
    const Scene_Manager* sm = Scene_Manager::insta;
    if (!DraggingEnabled() || !m_Basket || !m_Basket->m_Point0 || (sm && sm->m_itemController->m_follow_Target))
        return false;
    // The first seed in list order that may be taken and is not already being followed becomes the
    // hint. When none qualifies, out is left untouched.
    for (TimeScale* left : SeedsLeft()) {
        auto* seed = left->gameObject().GetComponent<G_Following_Item>();
        if (!seed || !seed->b_mayTaken || seed->b_followed) continue;
        out = IdleGesture::Drag(seed->transform().Position(), m_Basket->m_Point0->Position() - seed->m_ItemOffset);
        return true;
    }
    return false;
}

void Game_4_3_manager::BackButton() {
    // Stopped before leaving, so that a pending countdown does not pulse a seed afterwards.
    StopRoutine("IWaitForHelp");
    Game_Manager::BackButton();
}

void Game_4_3_manager::DisableManager() {
    JerboaStop(m_Jerboa);
}
