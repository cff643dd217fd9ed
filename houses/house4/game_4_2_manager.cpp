/*
 * Runs screen 4-2 as a state machine on m_JobCounter. Below 6, an even count waits for a roll to
 * be rubbed and cut, and an odd count waits for its bale to leave with the panel and for the paw
 * to take the scissors back. Counts 6 to 8 place the house parts, and from 9 on b_Windows tells
 * whether a window or a door is being chosen. Rolls, paw and panel report back through ItemTaken,
 * ItemFree, Complite and Taken, and JobComplite starts the next stage as a named routine. StepHint
 * reads the same state to choose the idle gesture.
 */
#include "houses/house4/game_4_2_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house4/g42_scissors.h"
#include "houses/house4/g42_soloma_val.h"
#include "houses/house4/jerboa.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

namespace {

UI_Button_Move* NextMove() {
    return UI_Manager::insta ? UI_Manager::insta->but_Next : nullptr;
}

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

// The comparison with movePoints.x is exact, so a panel even slightly off its resting place does
// not count as resting, and StepHint then offers no gesture on it.
bool PanelResting(const G13_Panel_RightSide* p) {
    return p && p->gameObject().ActiveInHierarchy() && !p->Moving() && !p->Sliding() &&
           p->transform().Position().x == p->movePoints.x;
}

}  // namespace

// The strings are the keys by which StartRoutine, StopRoutines and IsRoutineRunning find these
// routines, and the panel's choices carry "SetWindow" and "SetDoor" as text. Renaming one means
// changing its string everywhere.
void Game_4_2_manager::RegisterMethods(engine::MethodBuilder<Game_4_2_manager>& m) {
    m.Method("SetWindow", &Game_4_2_manager::SetWindow);
    m.Method("SetDoor", &Game_4_2_manager::SetDoor);
    m.Routine("IActivate", &Game_4_2_manager::IActivate);
    m.Routine("IDelayedHand", &Game_4_2_manager::IDelayedHand);
    m.Routine("INextBall", &Game_4_2_manager::INextBall);
    m.Routine("IBuildHouse", &Game_4_2_manager::IBuildHouse);
    m.Routine("IHouseComplited", &Game_4_2_manager::IHouseComplited);
    m.Routine("INextGameDelayed", &Game_4_2_manager::INextGameDelayed);
}

// Gives nullptr for an index outside the list or an item that is not a roll, so callers check the
// result. The index starts at 0 and INextBall raises it after the first and second bales, so with
// three rolls it ends at 2.
G42_SolomaVal* Game_4_2_manager::CurrentBall() const {
    if (i_current_snowball < 0 || i_current_snowball >= static_cast<int>(m_Items_SolomaBalls.size()))
        return nullptr;
    return dynamic_cast<G42_SolomaVal*>(m_Items_SolomaBalls[static_cast<size_t>(i_current_snowball)]);
}

// Runs on entering and leaving the screen, and also at count 6, where the used rolls must be gone
// before the panel is filled with house parts.
void Game_4_2_manager::ResetRolls() {
    for (G_Following_Item* roll : m_Items_SolomaBalls) {
        if (!roll) continue;
        roll->Init_AtStart();
        roll->DefaultParent();
        roll->gameObject().SetActive(false);
    }
}

// Shared by Init_AtStart and DisableManager, so the screen is in the same state whether it was
// finished or left halfway. b_Windows goes back to 0, which makes the next window choice count as
// the first one again.
void Game_4_2_manager::HideAll() {
    ResetRolls();
    HideParts(m_Items_HouseParts);
    for (const auto* list : {&m_Items_Windows, &m_Items_Doors})
        for (G_Following_Item* item : *list)
            if (item) item->gameObject().SetActive(false);
    b_Windows = 0;
    CButton_Prm none;
    SetWindow(none);
    SetDoor(none);
    ShowOutlines(-1);
}

void Game_4_2_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Panel) m_Panel->GetFakeRespPos(m_Items_SolomaBalls);
    AssemblyEnter();
    if (m_Lapa) m_Lapa->DefaultAllItems();
    HideAll();
    b_TakeBall = false;
    panelGoneWithBall_ = false;
    i_current_snowball = 0;
}

// The wait for the roll to become workable is capped at 180 frames, so a roll that never gets
// there cannot hold this routine up for good.
engine::Routine Game_4_2_manager::IActivate() {
    co_await engine::WaitSeconds(0.25);
    if (m_Panel) m_Panel->SetItems(nullptr);
    G42_SolomaVal* roll = CurrentBall();
    if (roll) roll->Spawn();
    co_await engine::WaitSeconds(1);
    if (TouchItemControl* c = Controller()) c->Initilization();
    // The rubbing hint is for a roll that is there to be rubbed.
    for (int i = 0; i < 180 && roll && !roll->Working(); ++i) co_await engine::NextFrame();
    if (!m_Help_Fingers.empty() && Scene_Manager::insta && Scene_Manager::insta->m_Fingers_manager)
        Scene_Manager::insta->m_Fingers_manager->StartFinger(m_Help_Fingers[0]);
}

// Only the first arrival of the scissors gets the helping hand; at counts 2 and 4 the child has
// already done it once.
void Game_4_2_manager::Event1_On_Screen() {
    if (m_JobCounter != 0) return;
    ShowScissorsHelp();
}

// What was taken follows from the count: the scissors at 0, 2 and 4, a bale at 1, 3 and 5, a house
// part at 6 to 8. Each bale sends the panel away, but only the first two call for another roll.
// While a part is held the other panel items are blocked, and ItemFree unblocks them.
void Game_4_2_manager::ItemTaken() {
    switch (m_JobCounter) {
        case 0:
        case 2:
        case 4:
            if (G42_SolomaVal* roll = CurrentBall()) roll->Taken();
            break;
        case 1:
        case 3:
            if (m_Panel) m_Panel->StartMove(false);
            StartRoutine("INextBall");
            break;
        case 5:
            if (m_Panel) m_Panel->StartMove(false);
            break;
        case 6:
        case 7:
        case 8:
            if (m_Panel) m_Panel->UnBlockItems(false);
            break;
        default:
            break;
    }
}

void Game_4_2_manager::ItemFree() {
    switch (m_JobCounter) {
        case 0:
        case 2:
        case 4:
            if (G42_SolomaVal* roll = CurrentBall()) roll->Helps_Off();
            break;
        case 6:
        case 7:
        case 8:
            if (m_Panel) m_Panel->UnBlockItems(true);
            break;
        default:
            break;
    }
}

// The switch reads the count as it stands after the base class call. Counts 2 and 4 start nothing
// here because ItemTaken has already started INextBall when the bale was taken, and 7 and 8 just
// wait for the remaining house parts.
void Game_4_2_manager::JobComplite() {
    Game_Manager::JobComplite();
    // A cut that ends after Back was pressed must not move the screen on.
    if (!m_Playing) return;
    switch (m_JobCounter) {
        case 1:
        case 3:
        case 5:
            if (G42_SolomaVal* roll = CurrentBall()) roll->WorkComplite();
            StartRoutine("IDelayedHand");
            break;
        case kBalesDone:
            ResetRolls();
            StartRoutine("IBuildHouse");
            break;
        case kHouseDone:
            StartRoutine("IHouseComplited");
            break;
        default:
            break;
    }
}

// The flag tells the two ends of a movement apart. For "panel_R", true lets the current roll's
// bale go to the panel, and false means the panel has left. For "soloma", true calls the panel in
// and false has the paw bring the scissors.
void Game_4_2_manager::Complite(std::string _string, bool _value) {
    if (_string == "panel_R") {
        if (_value) {
            if (m_JobCounter == 1 || m_JobCounter == 3 || m_JobCounter == 5)
                if (G42_SolomaVal* roll = CurrentBall()) roll->ItemFree();
            return;
        }
        // An odd count is finished only when both the panel has left and the paw has the scissors.
        // Whichever comes first leaves a flag, and the second clears it and calls JobComplite, so
        // the count rises once per bale. Taken holds the other half.
        if (b_TakeBall) {
            b_TakeBall = false;
            JobComplite();
        } else if (m_JobCounter == 1 || m_JobCounter == 3 || m_JobCounter == 5) {
            // The paw is still on its way with the scissors: the count waits for it.
            panelGoneWithBall_ = true;
        }
        return;
    }
    if (_string == "soloma") {
        if (_value) {
            if (m_Panel) m_Panel->StartMove(true);
        } else if (m_Lapa) {
            // The paw's list has a single entry, the scissors, so its number is set back before
            // NextItem to bring the same pair again for every roll.
            m_Lapa->SetItemNumber(-1);
            m_Lapa->NextItem();
        }
    }
}

void Game_4_2_manager::Taken() {
    if (m_Lapa) m_Lapa->TakeItem(true);
    b_TakeBall = true;
    if (panelGoneWithBall_) {
        panelGoneWithBall_ = false;
        b_TakeBall = false;
        JobComplite();
    }
}

engine::Routine Game_4_2_manager::IDelayedHand() {
    co_await engine::WaitSeconds(0.25);
    if (m_Lapa) m_Lapa->GetHandOn(true);
}

// For the first half second CurrentBall still returns the old roll, whose bale is leaving with the
// panel.
engine::Routine Game_4_2_manager::INextBall() {
    co_await engine::WaitSeconds(0.5);
    ++i_current_snowball;
    if (G42_SolomaVal* roll = CurrentBall()) roll->Spawn();
}

engine::Routine Game_4_2_manager::IBuildHouse() {
    if (!m_Panel) co_return;
    m_Panel->SetItems(m_Items_HouseParts);
    ShowOutlines(0);
    co_await engine::WaitSeconds(0.5);
    m_Panel->StartMove(true);
}

// The windows are put on the panel 1.25 seconds after it is told to leave, and it is called back
// 0.75 seconds later, so the swap is not made in view.
engine::Routine Game_4_2_manager::IHouseComplited() {
    ShowOutlines(-1);
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.5);
    JerboaSpawn(m_Jerboa);
    co_await engine::WaitSeconds(0.75);
    if (m_Panel) m_Panel->SetItems(m_Items_Windows);
    co_await engine::WaitSeconds(0.75);
    if (m_Panel) m_Panel->StartMove(true);
}

// Choices count from 1: _int 3 leaves only m_Windows[2] active, and 0 hides them all. The placing
// effect can use the first window's position for any choice because the section builds all of them
// at one spot.
void Game_4_2_manager::SetWindow(CButton_Prm _prm) {
    for (size_t i = 0; i < m_Windows.size(); ++i)
        if (m_Windows[i]) m_Windows[i]->SetActive(_prm._int == static_cast<int>(i) + 1);
    if (_prm._int >= 1 && _prm._int <= 4 && Scene_Manager::insta && !m_Windows.empty() && m_Windows[0])
        Scene_Manager::insta->ItemPlaced(m_Windows[0]->transform().Position(), ESound::s_Magic_1);
    // Only the first choice brings Next in. Later taps swap the window and leave b_Windows at 1.
    if (b_Windows == 0 && _prm._int != 0) {
        b_Windows = 1;
        if (UI_Button_Move* next = NextMove()) next->GetOn();
    }
}

void Game_4_2_manager::SetDoor(CButton_Prm _prm) {
    for (size_t i = 0; i < m_Doors.size(); ++i)
        if (m_Doors[i]) m_Doors[i]->SetActive(_prm._int == static_cast<int>(i) + 1);
    if (_prm._int >= 1 && _prm._int <= 4 && Scene_Manager::insta && !m_Doors.empty() && m_Doors[0])
        Scene_Manager::insta->ItemPlaced(m_Doors[0]->transform().Position(), ESound::s_Magic_1);
    // A door counts only after a window has been chosen, so b_Windows goes 0, 1, 2 in order, and
    // INextGameDelayed relies on that.
    if (b_Windows == 1 && _prm._int != 0) {
        b_Windows = 2;
        if (UI_Button_Move* next = NextMove()) next->GetOn();
    }
}

void Game_4_2_manager::NextButton() {
    // A second press while the step changes would skip a step.
    if (IsRoutineRunning("INextGameDelayed")) return;
    ++m_JobCounter;
    StartRoutine("INextGameDelayed");
}

engine::Routine Game_4_2_manager::INextGameDelayed() {
    // The step is read once, before the waits, so the whole routine follows one branch: 1 swaps
    // windows for doors, 2 ends the screen.
    const int step = b_Windows;
    if (m_Panel) m_Panel->StartMove(false);
    if (step == 2) JerboaHappy(m_Jerboa);
    co_await engine::WaitSeconds(0.25);
    if (UI_Button_Move* next = NextMove()) next->GetAway();
    co_await engine::WaitSeconds(0.5);
    if (step == 1) {
        if (m_Panel) m_Panel->SetItems(m_Items_Doors);
        ResetChoices(m_Items_Windows);
    } else {
        ResetChoices(m_Items_Doors);
    }
    co_await engine::WaitSeconds(0.5);
    if (step == 1) {
        if (m_Panel) m_Panel->StartMove(true);
        if (Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
    } else if (Scene_Manager::insta) {
        Scene_Manager::insta->SwitchScene(&gameObject(), Scene_Manager::insta->m_Game_4_3);
    }
}

void Game_4_2_manager::BackButton() {
    // Leaving: nothing of this screen may go on to bring the Next button onto the next one.
    m_Playing = false;
    StopRoutines({"INextGameDelayed", "IHouseComplited"});
    Game_Manager::BackButton();
}

void Game_4_2_manager::DisableManager() {
    JerboaStop(m_Jerboa);
    HideAll();
    House_Assembly_manager::DisableManager();
}

// Where the finger goes to bring the scissors' tips onto the line's start; false while they cannot be taken.
static bool ScissorsDrag(G12_Lapa* paw, G42_SolomaVal* roll, engine::Vec3& from, engine::Vec3& to) {
    // The hint is given only while the scissors are the paw's current item, can be taken, are not
    // already held and are not cutting. On false, from and to are left unset, so callers must test
    // the result first.
    auto* scissors = paw ? dynamic_cast<G42_Scissors*>(paw->GetCurrentItem()) : nullptr;
    if (!scissors || !roll || !scissors->gameObject().ActiveInHierarchy() || !scissors->b_mayTaken ||
        scissors->b_followed || scissors->e_State != G42_Scissors::EState::none || roll->m_Help_Obj.empty() ||
        !roll->m_Help_Obj[0])
        return false;
    const auto* line = roll->m_Help_Obj[0]->gameObject().GetComponent<G42_Kontur>();
    if (!line || line->m_points.empty()) return false;
    const engine::Vec3 pos = scissors->transform().Position();
    from = pos;
    if (scissors->m_col) from = from + engine::Vec3{scissors->m_col->offset.x, scissors->m_col->offset.y, 0};
    // The finger starts at the collider's centre, not at the scissors' origin, so its end point
    // must carry that shift as well as undo the tips' distance and the held item's offset. With
    // tips at -0.05, offset (-0.6, 0.45) and collider centre 0.805 to the right, the finger ends
    // 1.455 right of the line's first point and 0.45 below it.
    const engine::Vec3 tips = scissors->CutPoint() - pos;
    to = line->m_points[0]->Position() - tips - scissors->m_ItemOffset + (from - pos);
    return true;
}

// Finger 1 is the slide from scissors to line. Its two points are built without a place of their
// own, so they are set here each time from where the scissors and the roll now stand.
void Game_4_2_manager::ShowScissorsHelp() {
    if (m_Help_Fingers.size() < 2 || m_Help_Fingers[1]._points.size() < 2) return;
    engine::Vec3 from, to;
    if (!ScissorsDrag(m_Lapa, CurrentBall(), from, to)) return;
    m_Help_Fingers[1]._points[0]->SetPosition(from);
    m_Help_Fingers[1]._points[1]->SetPosition(to);
    StartHelpFinger(1);
}

// No gesture is offered while something is being dragged. At odd counts below 6 the bale, panel
// and paw move by themselves, so the answer is false there too.
bool Game_4_2_manager::StepHint(IdleGesture& out) {
    const TouchItemControl* c = Controller();
    if (c && c->m_follow_Target) return false;
    G42_SolomaVal* roll = CurrentBall();
    if (m_JobCounter < kBalesDone && m_JobCounter % 2 == 0) {
        if (roll && roll->Working()) {
            const engine::Vec3 at = roll->m_BallPoint;
            out = IdleGesture::Rub(at - engine::Vec3{0.9f, 0, 0}, at + engine::Vec3{0.9f, 0, 0});
            return true;
        }
        engine::Vec3 from, to;
        if (!DraggingEnabled() || !ScissorsDrag(m_Lapa, roll, from, to)) return false;
        out = IdleGesture::Drag(from, to);
        return true;
    }
    if (m_JobCounter < kHouseDone) {
        if (m_JobCounter < kBalesDone || !PanelResting(m_Panel) || !DraggingEnabled()) return false;
        // The first part that can still be taken is the one suggested. Its target is shifted back
        // by m_ItemOffset, as a held part sits that far from the finger.
        for (G_Following_Item* part : m_Panel->m_Items) {
            if (!part || !part->b_mayTaken || part->m_Help_Obj.empty() || !part->m_Help_Obj[0]) continue;
            out = IdleGesture::Drag(part->transform().Position(),
                                    part->m_Help_Obj[0]->transform().Position() - part->m_ItemOffset);
            return true;
        }
        return false;
    }
    // A choice made: Next waits. Otherwise a choice on the panel waits for a tap.
    if (Game_Manager::StepHint(out)) return true;
    if (!PanelResting(m_Panel) || m_Panel->m_Items.empty() || !m_Panel->m_Items[0]) return false;
    out = IdleGesture::TapOn(m_Panel->m_Items[0]->transform().Position());
    return true;
}
