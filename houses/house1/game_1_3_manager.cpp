/*
 * Leads the child through building the house and then choosing its color, windows and door, all
 * from one side panel. JobComplite watches the count of placed parts and at set totals starts a
 * routine that slides the panel out, changes its list and slides it back. After that SetColor,
 * SetWindow and SetDoor move b_Color from 0 to 3, one step for the first choice of each kind.
 * NextButton reads b_Color to load the following list or, at 3, to send the monkey home.
 */
#include "houses/house1/game_1_3_manager.h"

#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/house_item.h"
#include "houses/house1/game_1_3_monkey.h"
#include "input/g_following_item.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

namespace {

// Gives nullptr when there is no UI manager, so the caller needs just one check.
UI_Button_Move* NextMove() {
    return UI_Manager::insta ? UI_Manager::insta->but_Next : nullptr;
}

}  // namespace

void Game_1_3_manager::RegisterMethods(engine::MethodBuilder<Game_1_3_manager>& m) {
    m.Method("SetColor", &Game_1_3_manager::SetColor);
    m.Method("SetWindow", &Game_1_3_manager::SetWindow);
    m.Method("SetDoor", &Game_1_3_manager::SetDoor);
    // JobComplite starts these three by name, so the strings must stay the same in both places.
    m.Routine("IDealyedSticksComplited", &Game_1_3_manager::IDealyedSticksComplited);
    m.Routine("IDealyedPuzzlesComplited", &Game_1_3_manager::IDealyedPuzzlesComplited);
    m.Routine("IDealyedLeafsComplited", &Game_1_3_manager::IDealyedLeafsComplited);
}

void Game_1_3_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    AssemblyEnter();
    // The lists are shuffled before the panel receives the sticks at the end of this method.
    RandomizePanelItems();
    for (const auto* list : {&m_Items_Sticks, &m_Items_Puzzles, &m_Items_Leafs}) HideParts(*list);
    for (const auto* list : {&m_Items_Colors, &m_Items_Windows, &m_Items_Doors})
        for (G_Following_Item* item : *list)
            if (item) item->gameObject().SetActive(false);
    // The walls stay hidden until the puzzle is complete, and go back to white because SetColor
    // tints them.
    for (engine::SpriteRenderer* wall : m_Puzzles_Walls) {
        if (!wall) continue;
        wall->color = engine::Color::White();
        wall->gameObject().SetActive(false);
    }
    if (m_RopeScale) m_RopeScale->gameObject().SetActive(false);
    // An earlier visit may have freed the rope; it waits for the leaves again.
    if (m_Rope) m_Rope->gameObject().layer = 2;
    // The step is cleared before SetWindow and SetDoor run, since they advance it only from 1 and
    // 2. Here they serve to clear the house: a number outside 1 to 4 hides every window set and
    // returns before the sound.
    b_Color = 0;
    CButton_Prm none;
    SetWindow(none);
    SetDoor(none);
    ShowOutlines(0);
    if (m_Panel) m_Panel->SetItems(m_Items_Sticks);
}

// The bounds passed differ by list: the sticks start at index 4 and the leaves stop at leafs - 2,
// so the first four sticks and the last leaf entry lie outside them. The puzzle pieces are passed
// with their full range.
void Game_1_3_manager::RandomizePanelItems() {
    engine::Random& r = world().random();
    const int sticks = static_cast<int>(m_Items_Sticks.size());
    const int puzzles = static_cast<int>(m_Items_Puzzles.size());
    const int leafs = static_cast<int>(m_Items_Leafs.size());
    ShuffleItems(m_Items_Sticks, 5, 4, sticks - 1, r);
    ShuffleItems(m_Items_Puzzles, 10, 0, puzzles - 1, r);
    ShuffleItems(m_Items_Leafs, 5, 0, leafs - 2, r);
}

// Dragging opens two seconds after the monkey appears, one second after the panel starts to slide
// in.
engine::Routine Game_1_3_manager::IActivate() {
    if (m_Monkey) m_Monkey->Spawn();
    co_await engine::WaitSeconds(1);
    if (m_Panel) m_Panel->StartMove(true);
    co_await engine::WaitSeconds(1);
    EnableDragging();
}

void Game_1_3_manager::ItemTaken() {
    House_Assembly_manager::ItemTaken();
}

void Game_1_3_manager::ItemFree() {
    House_Assembly_manager::ItemFree();
}

void Game_1_3_manager::JobComplite() {
    Game_Manager::JobComplite();
    if (m_Panel) m_Panel->UnBlockItems(true);
    // Each case matches one exact count, so a stage starts once as the counter passes it. The
    // constants must agree with the number of parts in the lists; adding a part without changing
    // them would end a stage too early.
    switch (m_JobCounter) {
        case kSticksDone:
            StartRoutine("IDealyedSticksComplited");
            if (m_Monkey) m_Monkey->Touched();
            break;
        case kPuzzlesDone:
            StartRoutine("IDealyedPuzzlesComplited");
            if (m_Monkey) m_Monkey->Touched();
            break;
        case kRopeFree:
            if (m_RopeScale) m_RopeScale->StartScale();
            // Until this count the rope is kept in layer 2. StepHint skips draggable items outside
            // the Item layer, so the change also lets the rope be hinted.
            if (m_Rope) m_Rope->gameObject().layer = engine::Layers::NameToLayer("Item");
            break;
        case kLeafsDone:
            // The rope is tied: nothing left to point at.
            if (m_RopeScale) m_RopeScale->gameObject().SetActive(false);
            StartRoutine("IDealyedLeafsComplited");
            if (m_Monkey) m_Monkey->Touched();
            break;
        default:
            break;
    }
}

engine::Routine Game_1_3_manager::IDealyedSticksComplited() {
    if (!m_Panel) co_return;
    m_Panel->StartMove(false);
    // The wait outlasts the slide by 0.05 seconds, so the list changes only once the panel has had
    // time to leave: a move time of 0.5 waits 0.55.
    co_await engine::WaitSeconds(m_Panel->f_MoveTime + 0.05f);
    m_Panel->SetItems(m_Items_Puzzles);
    ShowOutlines(1);
    co_await engine::WaitSeconds(0.25);
    m_Panel->StartMove(true);
}

engine::Routine Game_1_3_manager::IDealyedPuzzlesComplited() {
    // The walls replace the loose pieces before the first wait, so the swap happens in one go. It
    // also comes before the panel check and so does not depend on having a panel.
    for (G_Following_Item* piece : m_Items_Puzzles)
        if (piece) piece->gameObject().SetActive(false);
    for (engine::SpriteRenderer* wall : m_Puzzles_Walls)
        if (wall) wall->gameObject().SetActive(true);
    if (!m_Panel) co_return;
    m_Panel->StartMove(false);
    co_await engine::WaitSeconds(m_Panel->f_MoveTime + 0.05f);
    m_Panel->SetItems(m_Items_Leafs);
    ShowOutlines(2);
    if (m_RopeScale) m_RopeScale->gameObject().SetActive(false);
    if (m_Rope) m_Rope->gameObject().layer = 2;
    co_await engine::WaitSeconds(0.25);
    m_Panel->StartMove(true);
}

// The waits here are fixed and do not follow f_MoveTime. The list changes 1.5 seconds after the
// panel starts to leave, and the panel returns at 3 seconds; the monkey thinks from 0.75 seconds
// until then.
engine::Routine Game_1_3_manager::IDealyedLeafsComplited() {
    ShowOutlines(-1);
    if (!m_Panel) co_return;
    m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.75);
    if (m_Monkey) m_Monkey->Thinking(true);
    co_await engine::WaitSeconds(0.75);
    m_Panel->SetItems(m_Items_Colors);
    co_await engine::WaitSeconds(1.5);
    m_Panel->StartMove(true);
    if (m_Monkey) m_Monkey->Thinking(false);
}

void Game_1_3_manager::SetColor(CButton_Prm _prm) {
    for (engine::SpriteRenderer* wall : m_Puzzles_Walls)
        if (wall) wall->color = _prm._color;
    // Only the first color advances the step and shows Next. Later picks just repaint the walls.
    if (b_Color == 0) {
        b_Color = 1;
        ShowNext();
    }
}

void Game_1_3_manager::SetWindow(CButton_Prm _prm) {
    const std::vector<engine::GameObject*>* sets[4] = {&m_Windows_1, &m_Windows_2, &m_Windows_3,
                                                       &m_Windows_4};
    // Set k is visible only when the chosen number is k: 3 shows m_Windows_3 and hides the other
    // three.
    for (int k = 1; k <= 4; ++k)
        for (engine::GameObject* w : *sets[k - 1])
            if (w) w->SetActive(_prm._int == k);
    if (_prm._int < 1 || _prm._int > 4) return;
    if (Scene_Manager::insta && !m_Windows_1.empty() && m_Windows_1[0])
        Scene_Manager::insta->ItemPlaced(m_Windows_1[0]->transform().Position(), ESound::s_Magic_1);
    // The step moves on only from 1, so trying another window later leaves it at 2.
    if (b_Color == 1) {
        b_Color = 2;
        ShowNext();
    }
}

void Game_1_3_manager::SetDoor(CButton_Prm _prm) {
    // Numbers count from 1 and the list from 0, so a choice of 3 shows m_Doors[2].
    for (size_t i = 0; i < m_Doors.size(); ++i)
        if (m_Doors[i]) m_Doors[i]->SetActive(_prm._int == static_cast<int>(i) + 1);
    if (_prm._int < 1 || _prm._int > 4) return;
    // The effect plays at the first door's position whichever door was picked.
    if (Scene_Manager::insta && !m_Doors.empty() && m_Doors[0])
        Scene_Manager::insta->ItemPlaced(m_Doors[0]->transform().Position(), ESound::s_Magic_1);
    if (b_Color == 2) {
        b_Color = 3;
        ShowNext();
    }
}

void Game_1_3_manager::NextButton() {
    // A second press while the step changes would skip a step.
    if (IsRoutineRunning("INextGameDelayed")) return;
    StartRoutine("INextGameDelayed");
}

engine::Routine Game_1_3_manager::INextGameDelayed() {
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.25);
    if (UI_Button_Move* next = NextMove()) next->GetAway();
    co_await engine::WaitSeconds(0.5);
    // b_Color names the choice just made, so 1 loads the windows and 2 the doors. The old choices
    // are reset only after the panel has its new list.
    if (m_Panel && b_Color == 1) {
        m_Panel->SetItems(m_Items_Windows);
        ResetChoices(m_Items_Colors);
    } else if (m_Panel && b_Color == 2) {
        m_Panel->SetItems(m_Items_Doors);
        ResetChoices(m_Items_Windows);
    }
    co_await engine::WaitSeconds(0.5);
    // After the door the panel stays out and the monkey leaves; otherwise the panel returns and
    // the control collider is released for the next choice.
    if (b_Color == 3) {
        if (m_Monkey) m_Monkey->GoHome();
    } else {
        if (m_Panel) m_Panel->StartMove(true);
        if (Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
    }
}

void Game_1_3_manager::FinishGame() {
    Game_Manager::FinishGame();
    CelebrateHouse();
}

void Game_1_3_manager::BackButton() {
    // The screen stands still as it fades out: no next list slides in, no walk home begins.
    StopRoutines({"IDealyedSticksComplited", "IDealyedPuzzlesComplited", "IDealyedLeafsComplited",
                  "INextGameDelayed"});
    // The pending routines are stopped first, so INextGameDelayed cannot send the monkey home
    // after it has been halted.
    if (m_Monkey) m_Monkey->Halt();
    House_Assembly_manager::BackButton();
}

void Game_1_3_manager::DisableManager() {
    if (m_Monkey && m_Monkey->gameObject().ActiveInHierarchy() && m_Monkey->m_Animator)
        m_Monkey->m_Animator->StopPlayback();
    House_Assembly_manager::DisableManager();
}

bool Game_1_3_manager::StepHint(IdleGesture& out) {
    if (Game_Manager::StepHint(out)) return true;  // a choice is made: Next waits
    // No hint is given while the panel or its list is in motion, a step is changing, or dragging
    // is off, because the item positions would not hold.
    if (!m_Panel || m_Panel->Moving() || m_Panel->Sliding() || IsRoutineRunning("INextGameDelayed") ||
        !DraggingEnabled())
        return false;
    const int itemLayer = engine::Layers::NameToLayer("Item");
    // The first item that qualifies, in panel order, gives the hint. A choice button gets a tap; a
    // part gets a drag.
    for (G_Following_Item* item : m_Panel->m_Items) {
        if (!item || !item->gameObject().ActiveInHierarchy()) continue;
        if (auto* choice = dynamic_cast<G13_HouseItem*>(item); choice && choice->b_Button) {
            out = IdleGesture::TapOn(item->transform().Position());
            return true;
        }
        if (!item->b_mayTaken || item->b_followed || item->gameObject().layer != itemLayer) continue;
        // The first help object marks where the drag should end, so a part without one is passed
        // over.
        if (item->m_Help_Obj.empty() || !item->m_Help_Obj[0]) continue;
        out = IdleGesture::Drag(item->transform().Position(), item->m_Help_Obj[0]->transform().Position());
        return true;
    }
    return false;
}
