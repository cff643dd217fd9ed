/*
 * Leads the cow screen by the job counter: below 3 the hay is fed, from 3 to 5 the pails are
 * filled, and 6 starts the ending. Items report takes, returns and finished jobs, and JobComplite
 * moves the stage on once the base class has handled the job. The same counter chooses the hint,
 * and HintDrag finds its two ends for both the help finger and the idle help.
 */
#include "houses/house5/game_5_1_manager.h"

#include "effects/move_point_to_point.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_1_items.h"
#include "houses/house5/house5_play.h"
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
    // Cleared on each start, so both stages show their first hint again on a new visit.
    b_Seno_on_screen = false;
    b_Bidons_on_screen = false;
}

engine::Routine Game_5_1_manager::IActivate() {
    // Waits only for the part of the walk that outlasts time_start: a walk of 3.5 seconds with a
    // time_start of 1 leaves 2.5, and a shorter walk adds no wait.
    const float walk = m_Cow && m_Cow->m_Mover ? m_Cow->m_Mover->f_move_time : 0;
    if (walk > time_start) co_await engine::WaitSeconds(walk - time_start);
    for (G51_Seno* s : m_Senos)
        if (s) s->Item_Move_On_Screen();
    // The hay's arrival is timed by the first pail's f_Activated_speed; the section gives hay and
    // pails the same 0.22, so change them together.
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
    // The counter holds finished jobs, so 2 still means the third armful is out; from 3 on,
    // picking up a pail leaves her mouth alone.
    if (m_JobCounter <= 2 && m_Cow) m_Cow->OpenMouth();
}

void Game_5_1_manager::ItemOnResp() {
    if (m_JobCounter <= 2 && m_Cow) m_Cow->CloseMouth();
}

void Game_5_1_manager::Complite(std::string _string, bool /*_value*/) {
    // G51_Bidon sends this word when it has filled; other words are ignored.
    if (_string == "_milk" && m_Cow) m_Cow->CloseMouth();
}

void Game_5_1_manager::Event1_On_Screen() {
    // The flag allows one hint per stage however often the event comes, and it is set even if
    // ShowHint finds nothing to show.
    if (!b_Seno_on_screen && m_JobCounter == 0) {
        ShowHint(0);
        b_Seno_on_screen = true;
    } else if (!b_Bidons_on_screen && m_JobCounter == 3) {
        ShowHint(1);
        b_Bidons_on_screen = true;
    }
}

bool Game_5_1_manager::HintDrag(int _index, engine::Vec3& from, engine::Vec3& to) const {
    G_Following_Item* item = nullptr;
    engine::Transform* target = nullptr;
    if (_index == 0) {
        // Takes the first armful that is shown and may be taken; eaten ones are switched off and
        // so passed over.
        for (G51_Seno* s : m_Senos)
            if (!item && s && s->gameObject().ActiveInHierarchy() && s->b_mayTaken) item = s;
        if (m_Cow) target = m_Cow->m_Mouth;
    } else {
        // Full pails stay on the screen after their job, so the state is checked as well.
        for (G51_Bidon* c : m_Bidons)
            if (!item && c && c->gameObject().ActiveInHierarchy() && c->b_mayTaken &&
                c->e_state == G51_Bidon::EState::empty)
                item = c;
        if (m_Vimya) target = m_Vimya->m_BidonPoint;
    }
    // The two ends are left unwritten on failure, so callers must test the result before using
    // them.
    if (!item || !target) return false;
    House5_DragPoints(*item, target->Position(), from, to);
    return true;
}

void Game_5_1_manager::ShowHint(int _index) {
    engine::Vec3 from, to;
    if (!m_Help_From || !m_Help_To || !HintDrag(_index, from, to)) return;
    m_Help_From->SetPosition(from);
    m_Help_To->SetPosition(to);
    // The same index picks the finger, 0 for hay and 1 for pails, so the help fingers must keep
    // that order.
    StartHelpFinger(static_cast<size_t>(_index));
}

bool Game_5_1_manager::StepHint(IdleGesture& out) {
    // Nothing waits for the child while she chews or a pail fills.
    TouchItemControl* c = Controller();
    // A missing controller counts as blocked. From 6 on no item is needed, so the block is ignored
    // and the base class gives the hint.
    if (m_JobCounter < 6 && (!c || c->b_Block)) return false;
    engine::Vec3 from, to;
    if (m_JobCounter < 6) {
        if (!HintDrag(m_JobCounter < 3 ? 0 : 1, from, to)) return false;
        out = IdleGesture::Drag(from, to);
        return true;
    }
    return Game_Manager::StepHint(out);
}

void Game_5_1_manager::JobComplite() {
    Game_Manager::JobComplite();
    // A job that ends after Back was pressed must not bring the end of the screen.
    if (!m_Playing) return;
    // Tested for equality after the base call, so going from 2 to 3 brings the pails once and jobs
    // 4 and 5 don't call them again.
    if (m_JobCounter == 3)
        for (G51_Bidon* c : m_Bidons)
            if (c) c->Item_Move_On_Screen();
    if (m_JobCounter == 6) StartRoutine("IDelayedBidonsOff");
}

// With f_Activated_speed at 0.22, Next comes 0.25 + 0.22 + 2 = 2.47 seconds after the sixth job,
// and the cow turns sad 2 seconds before it.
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

