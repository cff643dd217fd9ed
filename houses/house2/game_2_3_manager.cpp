/*
 * Runs the building game as one chain of stages driven by two values: m_JobCounter, which
 * JobComplite switches on after its base call, and b_Windows, which records whether a window and
 * then a door have been chosen. Placed pieces, presses of Next and rolled snowballs all arrive at
 * JobComplite, and at certain counts it starts a routine that changes what the side panel offers.
 * The snowball stage works through callbacks instead: the panel's own arrival and departure,
 * reported to Complite, release the ball and count the job. Delays inside the routines keep list
 * changes apart from panel movement.
 */
#include "houses/house2/game_2_3_manager.h"

#include <cmath>

#include "effects/time_scale.h"
#include "effects/move_point_to_point.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "houses/house2/game_2_3_pinguin.h"
#include "houses/house2/game_2_3_snowball.h"
#include "input/g_following_item.h"
#include "input/g_helper.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

// Routines and button targets are looked up by these strings, so a name here must match the one
// given to StartRoutine, or to the window and door choices when the section is built.
void Game_2_3_manager::RegisterMethods(engine::MethodBuilder<Game_2_3_manager>& m) {
    m.Method("SetWindow", &Game_2_3_manager::SetWindow);
    m.Method("SetDoor", &Game_2_3_manager::SetDoor);
    m.Routine("IDealyedIceBrixComplited", &Game_2_3_manager::IDealyedIceBrixComplited);
    m.Routine("IDealyedSnowBallsComplited", &Game_2_3_manager::IDealyedSnowBallsComplited);
    m.Routine("IWin", &Game_2_3_manager::IWin);
}

G_Following_Item* Game_2_3_manager::CurrentSnowBall() const {
    // An index outside the list gives null, so callers can test for a ball without knowing how
    // many were built.
    if (i_current_snowball < 0 || i_current_snowball >= static_cast<int>(m_Items_SnowBalls.size())) return nullptr;
    return m_Items_SnowBalls[static_cast<size_t>(i_current_snowball)];
}

void Game_2_3_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    // The balls learn their panel slots first, as if the panel were in; then the panel empties and hides.
    if (m_Panel) m_Panel->GetFakeRespPos(m_Items_SnowBalls);
    AssemblyEnter();
    RandomizePanelItems();
    HideParts(m_Items_IceBrix);
    for (const auto* list : {&m_Items_Windows, &m_Items_Doors})
        for (G_Following_Item* item : *list)
            if (item) item->gameObject().SetActive(false);
    for (G_Following_Item* ball : m_Items_SnowBalls)
        if (ball) ball->gameObject().SetActive(false);
    HideParts(m_Items_SnowManParts);
    // This must come before the two calls below. SetDoor moves on whenever b_Windows is 1, even
    // for an empty choice, so a 1 left from an earlier round would jump to 2 and bring up Next.
    b_Windows = 0;
    CButton_Prm none;
    SetWindow(none);
    SetDoor(none);
    ShowOutlines(0);
    if (m_Panel) m_Panel->SetItems(m_Items_IceBrix);
    for (TimeScale* pulse : m_RopesScale)
        if (pulse) pulse->gameObject().SetActive(false);
    // Ropes wait on layer 2 while the blocks go in; JobComplite moves them to the Item layer at
    // the tenth block.
    for (G_Following_Item* rope : m_Ropes)
        if (rope) rope->gameObject().layer = 2;
    i_current_snowball = 0;
    b_TakeBall = false;
}

void Game_2_3_manager::RandomizePanelItems() {
    // With ten blocks and three ropes count is 13, so the upper bound passed is 9, the index of
    // the last block. Another number of ropes would need another offset here.
    const int count = static_cast<int>(m_Items_IceBrix.size());
    // The ropes, the last three, keep their places.
    ShuffleItems(m_Items_IceBrix, 10, 0, count - 4, world().random());
}

engine::Routine Game_2_3_manager::IActivate() {
    if (m_Panel) m_Panel->StartMove(true);
    // Dragging opens a second after the panel starts to move, not at once.
    co_await engine::WaitSeconds(1);
    EnableDragging();
}

void Game_2_3_manager::ItemTaken() {
    if (m_Panel) m_Panel->UnBlockItems(false);
}

void Game_2_3_manager::ItemFree() {
    if (m_Panel) m_Panel->UnBlockItems(true);
}

void Game_2_3_manager::JobComplite() {
    Game_Manager::JobComplite();
    if (m_Panel) m_Panel->UnBlockItems(true);
    // The penguin, once it has walked in, cheers each snowball and each part of its snowman.
    if (m_Pinguin && m_Pinguin->i_state == 0 && m_Pinguin->gameObject().ActiveInHierarchy() &&
        !m_Pinguin->m_Mover->IsMoving() && m_Pinguin->m_Animator && m_JobCounter > kDoorNext &&
        m_JobCounter < kSnowmanDone)
        m_Pinguin->m_Animator->SetTrigger("_happy");
    // A rope in its place stops pulsing.
    for (size_t i = 0; i < m_Ropes.size() && i < m_RopesScale.size(); ++i)
        if (m_Ropes[i] && m_RopesScale[i] && !m_Ropes[i]->m_Help_Obj.empty() && m_Ropes[i]->m_Help_Obj[0] &&
            !m_Ropes[i]->m_Help_Obj[0]->m_enabled)
            m_RopesScale[i]->gameObject().SetActive(false);
    // The counts add up as 10 blocks, 3 ropes (13), Next after the window (14), Next after the
    // door (15), 3 snowballs (18) and 11 snowman parts (29). 14 and 15 have no case here because
    // INextGameDelayed carries those two changes.
    switch (m_JobCounter) {
        case kBlocksDone:
            for (size_t i = 0; i < m_RopesScale.size(); ++i)
                if (m_RopesScale[i]) m_RopesScale[i]->StartScale();
            for (G_Following_Item* rope : m_Ropes)
                if (rope) rope->gameObject().layer = engine::Layers::NameToLayer("Item");
            break;
        case kRopesDone:
            StartRoutine("IDealyedIceBrixComplited");
            break;
        case kDoorNext + 1:
        case kDoorNext + 2:
            // The first ball comes from INextGameDelayed, so count 16 brings in ball 1 and count
            // 17 ball 2. At 18 the index stays on the last ball.
            ++i_current_snowball;
            if (G_Following_Item* ball = CurrentSnowBall()) ball->Spawn();
            break;
        case kBallsDone:
            // The finished balls leave the panel before it is filled with the snowman's parts.
            for (G_Following_Item* ball : m_Items_SnowBalls)
                if (ball) ball->DefaultParent();
            StartRoutine("IDealyedSnowBallsComplited");
            break;
        case kSnowmanDone:
            StartRoutine("IWin");
            break;
        default:
            break;
    }
}

engine::Routine Game_2_3_manager::IDealyedIceBrixComplited() {
    ShowOutlines(-1);
    if (!m_Panel) co_return;
    m_Panel->StartMove(false);
    // The wait outlasts the panel's own move by a quarter second, so the blocks are exchanged for
    // windows while it is out.
    co_await engine::WaitSeconds(m_Panel->f_MoveTime + 0.25f);
    m_Panel->SetItems(m_Items_Windows);
    co_await engine::WaitSeconds(0.75);
    m_Panel->StartMove(true);
}

engine::Routine Game_2_3_manager::IDealyedSnowBallsComplited() {
    ShowOutlines(1);
    if (!m_Panel) co_return;
    // No move out is needed first: this stage is reached from Complite when the panel has just
    // reported that it is out.
    m_Panel->SetItems(m_Items_SnowManParts);
    co_await engine::WaitSeconds(0.75);
    m_Panel->StartMove(true);
}

engine::Routine Game_2_3_manager::IWin() {
    ShowOutlines(-1);
    co_await engine::WaitSeconds(0.25);
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.75);
    if (m_Pinguin) m_Pinguin->GoHome();
}

// Shows the picture at index _int - 1 and hides the others, so 3 shows m_Windows[2] and 0 shows
// none. The first real choice raises b_Windows to 1 and brings up Next; later choices just swap
// the picture, and the child may change their mind until Next is pressed.
void Game_2_3_manager::SetWindow(CButton_Prm _prm) {
    for (size_t i = 0; i < m_Windows.size(); ++i)
        if (m_Windows[i]) m_Windows[i]->SetActive(_prm._int == static_cast<int>(i) + 1);
    // The position of the first window serves for all four, since they are built at the same spot.
    if (_prm._int >= 1 && _prm._int <= 4 && Scene_Manager::insta && !m_Windows.empty() && m_Windows[0])
        Scene_Manager::insta->ItemPlaced(m_Windows[0]->transform().Position(), ESound::s_Magic_1);
    if (b_Windows == 0 && _prm._int != 0) {
        b_Windows = 1;
        IdleProgress();
        ShowNext();
    }
}

void Game_2_3_manager::SetDoor(CButton_Prm _prm) {
    for (size_t i = 0; i < m_Doors.size(); ++i)
        if (m_Doors[i]) m_Doors[i]->SetActive(_prm._int == static_cast<int>(i) + 1);
    if (_prm._int >= 1 && _prm._int <= 4 && Scene_Manager::insta && !m_Doors.empty() && m_Doors[0])
        Scene_Manager::insta->ItemPlaced(m_Doors[0]->transform().Position(), ESound::s_Magic_1);
    // A door counts only once a window has been chosen, and only the first time; after that
    // b_Windows is 2 and another door changes the picture alone.
    if (b_Windows == 1) {
        b_Windows = 2;
        IdleProgress();
        ShowNext();
    }
}

void Game_2_3_manager::NextButton() {
    // A second press while the step changes would skip a step.
    if (IsRoutineRunning("INextGameDelayed")) return;
    JobComplite();
    StartRoutine("INextGameDelayed");
}

// Branches on what has been chosen, not on the job count. After a window, the doors are in the
// panel and it moves in at 1.25 seconds. After a door, the penguin sets off at 1.25 seconds, the
// first ball at 4.75, and the finger hint follows at 6.
engine::Routine Game_2_3_manager::INextGameDelayed() {
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.25);
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->GetAway();
    co_await engine::WaitSeconds(0.5);
    if (b_Windows == 1) {
        if (m_Panel) m_Panel->SetItems(m_Items_Doors);
        ResetChoices(m_Items_Windows);
        co_await engine::WaitSeconds(0.5);
    } else if (b_Windows == 2) {
        co_await engine::WaitSeconds(0.5);
        if (Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
        if (m_Pinguin) m_Pinguin->Spawn();
        co_await engine::WaitSeconds(3.5);
        i_current_snowball = 0;
        if (G_Following_Item* ball = CurrentSnowBall()) ball->Spawn();
        // The panel is emptied and stays out, because the snowballs are rolled on the ground and
        // the panel is next called in by a finished ball.
        if (m_Panel) m_Panel->SetItems(nullptr);
        co_await engine::WaitSeconds(1.25);
        StartHelpFinger(0);
        co_await engine::WaitSeconds(0.5);
    } else {
        co_await engine::WaitSeconds(0.5);
    }
    // The door branch has already released the controls and must not bring in the empty panel.
    if (b_Windows != 2) {
        if (m_Panel) m_Panel->StartMove(true);
        if (Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
    }
}

// Carries one snowball through its last steps. "snowball" with true calls the panel in; "panel_R"
// with true, at counts 15 to 17, frees the current ball; Taken then sends the panel out, and
// "panel_R" with false counts the job.
void Game_2_3_manager::Complite(std::string _string, bool _value) {
    if (_string == "snowball" && _value) {
        if (m_Panel) m_Panel->StartMove(true);
        return;
    }
    if (_string != "panel_R") return;
    if (_value) {
        if (m_JobCounter >= kDoorNext && m_JobCounter < kBallsDone)
            if (G_Following_Item* ball = CurrentSnowBall()) ball->ItemFree();
    } else if (b_TakeBall) {
        // Cleared before the job is counted, so the panel's other departures, such as those in
        // IWin or after Next, do not count as a snowball.
        b_TakeBall = false;
        JobComplite();
    }
}

void Game_2_3_manager::Taken() {
    if (m_Panel) m_Panel->StartMove(false);
    b_TakeBall = true;
}

void Game_2_3_manager::FinishGame() {
    Game_Manager::FinishGame();
    CelebrateHouse();
}

void Game_2_3_manager::BackButton() {
    // The screen stands still as it fades out: no next list slides in, no ball rolls in,
    // the penguin is not sent home.
    StopRoutines({"IDealyedIceBrixComplited", "IDealyedSnowBallsComplited", "INextGameDelayed", "IWin"});
    if (m_Pinguin) m_Pinguin->Halt();
    House_Assembly_manager::BackButton();
}

void Game_2_3_manager::DisableManager() {
    // A snowball already on the panel rides with it: the panel is shared, so it comes home first.
    for (G_Following_Item* ball : m_Items_SnowBalls)
        if (ball) ball->DefaultParent();
    if (m_Pinguin && m_Pinguin->gameObject().ActiveInHierarchy() && m_Pinguin->m_Animator)
        m_Pinguin->m_Animator->StopPlayback();
    House_Assembly_manager::DisableManager();
}

bool Game_2_3_manager::StepHint(IdleGesture& out) {
    if (Game_Manager::StepHint(out)) return true;  // a choice is made: Next waits
    // While the step changes there is nothing steady to point at, so no gesture is offered.
    if (!DraggingEnabled() || IsRoutineRunning("INextGameDelayed")) return false;
    // A snowball waiting to be rolled: a held finger to and fro beside it.
    if (auto* ball = dynamic_cast<G23_SnowBall*>(CurrentSnowBall()); ball && ball->m_enabled) {
        const engine::Vec3 p = ball->transform().Position();
        // The finger travels 0.6 past both roll limits at the ball's own height, so the sweep
        // stays level.
        out = IdleGesture::HoldSlide({ball->m_BallPointL - 0.6f, p.y, p.z}, {ball->m_BallPointR + 0.6f, p.y, p.z});
        return true;
    }
    return PanelHint(out);
}
