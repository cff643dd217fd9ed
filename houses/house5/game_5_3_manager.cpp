/*
 * Drives the screen by one number, m_JobCounter: below five the churns are wanted, at five the
 * fence piece, at six the work is done. The fifth job starts IBidonsComplite, which rolls the
 * crate off; Event2_Off_Screen then starts IZaborOnScreen for the fence piece. The sixth job
 * starts IZaborComplite, which opens the door and sends the cow, and Complite with "_cow" leads
 * through IWin to the celebration. The hints read the same counter, so they follow the stage by
 * themselves.
 */
#include "houses/house5/game_5_3_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_3_items.h"
#include "houses/house5/house5_play.h"
#include "input/fingers_manager.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

// These names must match the strings given to StartRoutine and StopRoutines, so a rename has to be
// made in both places.
void Game_5_3_manager::RegisterMethods(engine::MethodBuilder<Game_5_3_manager>& m) {
    m.Routine("IZaborOnScreen", &Game_5_3_manager::IZaborOnScreen);
    m.Routine("IBidonsComplite", &Game_5_3_manager::IBidonsComplite);
    m.Routine("IZaborComplite", &Game_5_3_manager::IZaborComplite);
    m.Routine("IWin", &Game_5_3_manager::IWin);
}

void Game_5_3_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Box_for_bidon) m_Box_for_bidon->Init_AtStart();
    if (m_Zabor) m_Zabor->Init_AtStart();
    if (m_Cow) {
        // IWin switches the cow off at the end of a round, so a replay has to switch her on again
        // before resetting her.
        m_Cow->gameObject().SetActive(true);
        m_Cow->Init_AtStart();
        m_Cow->CloseMouth();
    }
    for (G53_Bidon* c : m_Bidons)
        if (c) c->Init_AtStart();
    if (m_Open_Door) m_Open_Door->SetActive(false);
}

engine::Routine Game_5_3_manager::IActivate() {
    co_await engine::WaitSeconds(0.5);
    if (m_Box_for_bidon) m_Box_for_bidon->Item_Move_On_Screen();
    co_await engine::WaitSeconds(1);
    EnableDragging();
}

void Game_5_3_manager::BackButton() {
    // Cleared before the routines stop, so that a late job, roll-off or cow arrival can't start
    // the next step on a screen being left.
    m_Playing = false;
    StopRoutines({"IActivate", "IZaborOnScreen", "IBidonsComplite", "IZaborComplite", "IWin"});
    Game_Manager::BackButton();
}

void Game_5_3_manager::Event1_On_Screen() {
    // The crate's arrival shows how the churns go in; the fence piece's arrival shows where it goes.
    if (m_JobCounter == 0 || m_JobCounter == 5) ShowHint();
}

void Game_5_3_manager::Event2_Off_Screen() {
    if (m_JobCounter == 5 && m_Playing) StartRoutine("IZaborOnScreen");
}

void Game_5_3_manager::JobComplite() {
    // The base call comes first because the comparisons below expect the job just done to be
    // counted already.
    Game_Manager::JobComplite();
    if (!m_Playing) return;
    if (m_JobCounter == 5) {
        if (m_Cow) m_Cow->Muu();
        StartRoutine("IBidonsComplite");
    }
    if (m_JobCounter == 6) StartRoutine("IZaborComplite");
}

void Game_5_3_manager::Complite(std::string _string, bool /*_value*/) {
    if (_string == "_cow" && m_Playing) StartRoutine("IWin");
}

engine::Routine Game_5_3_manager::IZaborOnScreen() {
    co_await engine::WaitSeconds(0.5);
    if (m_Zabor) m_Zabor->Item_Move_On_Screen();
}

engine::Routine Game_5_3_manager::IBidonsComplite() {
    co_await engine::WaitSeconds(0.5);
    if (m_Box_for_bidon) m_Box_for_bidon->Item_Move_Off_Screen();
}

engine::Routine Game_5_3_manager::IZaborComplite() {
    co_await engine::WaitSeconds(0.5);
    if (m_Open_Door) m_Open_Door->SetActive(true);
    if (m_Cow) m_Cow->Spawn();
}

engine::Routine Game_5_3_manager::IWin() {
    co_await engine::WaitSeconds(0.5);
    if (m_Cow) {
        // She has gone in at her new door.
        if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(m_Cow->transform().Position(), ESound::s_None);
        m_Cow->gameObject().SetActive(false);
    }
    FinishGame();
}

void Game_5_3_manager::FinishGame() {
    Game_Manager::FinishGame();
    CelebrateHouse();
}

// With the 3.5 seconds this screen sets in time_finish, the way back comes about 4 seconds after
// the start: 0.5 before the salute and 3.5 after it.
engine::Routine Game_5_3_manager::IFinishGame() {
    co_await engine::WaitSeconds(0.5);
    if (Scene_Manager::insta) Scene_Manager::insta->FinalSalut();
    co_await engine::WaitSeconds(time_finish);
    BackButton();
}

// Picks the item and target from the job counter. It answers false, leaving from and to untouched,
// when the crate is not on screen yet, when no item can be taken, or from the sixth job on, where
// no item is chosen.
bool Game_5_3_manager::HintDrag(engine::Vec3& from, engine::Vec3& to) const {
    G_Following_Item* item = nullptr;
    engine::Vec3 target{};
    if (m_JobCounter < 5) {
        if (!m_Box_for_bidon || !m_Box_for_bidon->b_OnScreen) return false;
        // Keeps the first churn that is active and still takeable, so the hint goes through
        // m_Bidons in order.
        for (G53_Bidon* c : m_Bidons)
            if (!item && c && c->gameObject().ActiveInHierarchy() && c->b_mayTaken) item = c;
        target = m_Box_for_bidon->m_Point0 ? m_Box_for_bidon->m_Point0->Position()
                                           : m_Box_for_bidon->transform().Position();
    } else if (m_JobCounter == 5) {
        if (m_Zabor && m_Zabor->gameObject().ActiveInHierarchy() && m_Zabor->b_mayTaken) item = m_Zabor;
        if (!m_Zabor_Mark) return false;
        target = m_Zabor_Mark->Position();
    }
    if (!item) return false;
    House5_DragPoints(*item, target, from, to);
    return true;
}

void Game_5_3_manager::ShowHint() {
    engine::Vec3 from, to;
    if (!m_Help_From || !m_Help_To || !HintDrag(from, to)) return;
    // Both help fingers share these two transforms, so they have to be moved before the finger
    // starts.
    m_Help_From->SetPosition(from);
    m_Help_To->SetPosition(to);
    StartHelpFinger(m_JobCounter < 5 ? 0 : 1);
}

// Works the drag out afresh on each call, so an idle hint fits the item's present position and
// stage.
bool Game_5_3_manager::StepHint(IdleGesture& out) {
    engine::Vec3 from, to;
    if (!m_Playing || !HintDrag(from, to)) return false;
    out = IdleGesture::Drag(from, to);
    return true;
}
