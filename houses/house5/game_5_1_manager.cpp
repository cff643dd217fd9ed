#include "houses/house5/game_5_1_manager.h"

#include "effects/move_point_to_point.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_1_items.h"
#include "input/find.h"
#include "input/fingers_manager.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

namespace {

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

}  // namespace

void Game_5_1_manager::RegisterMethods(engine::MethodBuilder<Game_5_1_manager>& m) {
    m.Routine("IDelayedBidonsOff", &Game_5_1_manager::IDelayedBidonsOff);
}

void Game_5_1_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Cow) m_Cow->Spawn();
    for (G51_Seno* s : m_Senos)
        if (s) s->Init_AtStart();
    for (G51_Bidon* c : m_Bidons)
        if (c) c->Init_AtStart();
    b_Seno_on_screen = false;
    b_Bidons_on_screen = false;
    m_IdleHelp.Reset();
}

engine::Routine Game_5_1_manager::IActivate() {
    const float walk = m_Cow && m_Cow->m_Mover ? m_Cow->m_Mover->f_move_time : 0;
    if (walk > time_start) co_await engine::WaitSeconds(walk - time_start);
    for (G51_Seno* s : m_Senos)
        if (s) s->Item_Move_On_Screen();
    const float settle = !m_Bidons.empty() && m_Bidons[0] ? m_Bidons[0]->f_Activated_speed : 0;
    if (settle > 0) co_await engine::WaitSeconds(settle);
    EnableDragging();
}

void Game_5_1_manager::BackButton() {
    // The end sequence must not bring the Next button onto the screen the child goes back to.
    m_Playing = false;
    StopRoutines({"IActivate", "IDelayedBidonsOff"});
    Game_Manager::BackButton();
}

void Game_5_1_manager::ItemTaken() {
    m_IdleHelp.Progress();
    if (m_JobCounter <= 2 && m_Cow) m_Cow->OpenMouth();
}

void Game_5_1_manager::ItemFree() {
    // A drop that missed: after a few in a row the hand shows the way again.
    if (m_Playing && m_IdleHelp.Miss()) ShowHint(m_JobCounter < 3 ? 0 : 1);
}

void Game_5_1_manager::ItemOnResp() {
    if (m_JobCounter <= 2 && m_Cow) m_Cow->CloseMouth();
}

void Game_5_1_manager::Complite(std::string _string, bool /*_value*/) {
    if (_string == "_milk" && m_Cow) m_Cow->CloseMouth();
}

void Game_5_1_manager::Event1_On_Screen() {
    if (!b_Seno_on_screen && m_JobCounter == 0) {
        ShowHint(0);
        b_Seno_on_screen = true;
    } else if (!b_Bidons_on_screen && m_JobCounter == 3) {
        ShowHint(1);
        b_Bidons_on_screen = true;
    }
}

void Game_5_1_manager::ShowHint(int _index) {
    if (_index < 0 || static_cast<size_t>(_index) >= m_Help_Fingers.size() || !Fingers_Manager::insta) return;
    // From an item the child may take now to where it goes.
    G_Following_Item* item = nullptr;
    engine::Transform* target = nullptr;
    if (_index == 0) {
        for (G51_Seno* s : m_Senos)
            if (s && s->gameObject().ActiveInHierarchy() && s->b_mayTaken) item = s;
        if (m_Cow) target = m_Cow->m_Mouth;
    } else {
        for (G51_Bidon* c : m_Bidons)
            if (c && c->gameObject().ActiveInHierarchy() && c->b_mayTaken &&
                c->e_state == G51_Bidon::EState::empty)
                item = c;
        if (m_Vimya) target = m_Vimya->m_BidonPoint;
    }
    if (!item || !target) return;
    if (m_Help_From && m_Help_To) House5_PlaceDragHint(*item, target->Position(), *m_Help_From, *m_Help_To);
    m_IdleHelp.Progress();
    Fingers_Manager::insta->StartFinger(m_Help_Fingers[static_cast<size_t>(_index)]);
}

void Game_5_1_manager::JobComplite() {
    Game_Manager::JobComplite();
    m_IdleHelp.Progress();
    // A job that ends after Back was pressed must not bring the end of the screen.
    if (!m_Playing) return;
    if (m_JobCounter == 3)
        for (G51_Bidon* c : m_Bidons)
            if (c) c->Item_Move_On_Screen();
    if (m_JobCounter == 6) StartRoutine("IDelayedBidonsOff");
}

engine::Routine Game_5_1_manager::IDelayedBidonsOff() {
    co_await engine::WaitSeconds(0.25);
    for (G51_Bidon* c : m_Bidons)
        if (c) c->Item_Move_Off_Screen();
    const float settle = !m_Bidons.empty() && m_Bidons[0] ? m_Bidons[0]->f_Activated_speed : 0;
    if (settle > 0) co_await engine::WaitSeconds(settle);
    if (m_Cow) m_Cow->Sad();
    co_await engine::WaitSeconds(2);
    ShowNext();
}

void Game_5_1_manager::Update() {
    if (!m_Playing || m_JobCounter >= 6) return;
    TouchItemControl* c = Controller();
    // Waiting: the child could take an item and holds nothing, and nothing is eating or filling.
    const bool waiting = c && c->gameObject().ActiveInHierarchy() && !c->b_Block && !c->m_follow_Target;
    if (m_IdleHelp.Tick(Find::dt, waiting)) ShowHint(m_JobCounter < 3 ? 0 : 1);
}
