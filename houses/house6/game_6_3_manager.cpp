/*
 * Leads the child through assembling a house, sawing its wall, choosing a window and choosing a
 * door. m_JobCounter marks the step: JobComplite reacts to set counts by freeing the roof, then
 * the chimney, then bringing the saw and finally the panel of windows. b_Windows follows the
 * choices, 0 for none, 1 for a window and 2 for a door as well, and the first choice of a kind
 * brings up Next. NextButton then starts INextGameDelayed, which either swaps windows for doors or
 * leaves for the next screen. StepDrag supplies the drag for both the opening help and the later
 * hint.
 */
#include "houses/house6/game_6_3_manager.h"

#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "houses/common/g52_saw.h"
#include "input/fingers_manager.h"
#include "input/g_following_item.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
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

// A piece that waits on the panel lies on this layer, where the drag controller does not look.
constexpr int kWaitingLayer = 2;

}  // namespace

// Routines are started and stopped by these strings, so a name must match letter for letter, odd
// spelling included.
void Game_6_3_manager::RegisterMethods(engine::MethodBuilder<Game_6_3_manager>& m) {
    m.Method("SetWindow", &Game_6_3_manager::SetWindow);
    m.Method("SetDoor", &Game_6_3_manager::SetDoor);
    m.Routine("IDealyedHousePartsComplited", &Game_6_3_manager::IDealyedHousePartsComplited);
    m.Routine("IDealyedSawComplited", &Game_6_3_manager::IDealyedSawComplited);
}

void Game_6_3_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    AssemblyEnter();
    RandomizePanelItems();
    HideParts(m_Items_HouseParts);
    for (const auto* list : {&m_Items_Windows, &m_Items_Doors})
        for (G_Following_Item* item : *list)
            if (item) item->gameObject().SetActive(false);
    // Reset before the two calls below. With a choice number of 0 they hide the window and door
    // variants, play no effect and leave b_Windows at 0, so Next is not shown.
    b_Windows = 0;
    CButton_Prm none;
    SetWindow(none);
    SetDoor(none);
    ShowOutlines(0);
    // Given to the panel after the shuffle, so that it gets the pieces in their new order.
    if (m_Panel) m_Panel->SetItems(m_Items_HouseParts);
    for (TimeScale* halo : {m_RoothScale, m_DimohodScale})
        if (halo) halo->gameObject().SetActive(false);
    // Put back on the waiting layer on every start, because FreeClosingPiece moved them off it on
    // an earlier visit. StepDrag skips them as long as they are there.
    for (G_Following_Item* piece : {m_Rooth, m_Dimohod})
        if (piece) piece->gameObject().layer = kWaitingLayer;
    // The wall stays whole until the saw's turn.
    for (G52_WoodPiece* piece : m_CutPieces) {
        if (!piece) continue;
        piece->Init_AtStart();
        if (piece->m_Helper) piece->m_Helper->Init_AtStart();
    }
    if (m_CutSite) m_CutSite->SetActive(false);
    if (m_Saw) {
        m_Saw->Init_AtStart();
        m_Saw->gameObject().SetActive(false);
    }
}

void Game_6_3_manager::RandomizePanelItems() {
    // The roof and the chimney close the list and keep their places.
    const int parts = static_cast<int>(m_Items_HouseParts.size());
    // The bounds are first and last index: with eight parts, 0 to 5 are mixed while 6 and 7, the
    // roof and the chimney, stay last.
    ShuffleItems(m_Items_HouseParts, 5, 0, parts - 3, world().random());
}

// The second's wait lets the panel come in before the help finger is aimed, as ShowHelp reads the
// pieces' positions at that moment. Dragging opens 1.25 s after the start.
engine::Routine Game_6_3_manager::IActivate() {
    co_await engine::WaitSeconds(0.25);
    if (m_Panel) m_Panel->StartMove(true);
    co_await engine::WaitSeconds(1);
    ShowHelp(0);
    EnableDragging();
}

// Works out where a finger must press and let go. Index 0 takes the first piece on the panel that
// is free and has a help object, another index the saw and the first uncut piece. With nothing
// left to show it returns false and leaves _from and _to untouched.
bool Game_6_3_manager::StepDrag(int _index, G_Following_Item*& _tool, engine::Vec3& _from,
                                engine::Vec3& _to) const {
    _tool = nullptr;
    engine::Vec3 to{};
    if (_index == 0) {
        for (G_Following_Item* item : m_Panel ? m_Panel->m_Items : std::vector<G_Following_Item*>{}) {
            if (!item || item->gameObject().layer == kWaitingLayer || item->m_Help_Obj.empty() ||
                !item->m_Help_Obj[0])
                continue;
            _tool = item;
            to = item->m_Help_Obj[0]->transform().Position();
            break;
        }
    } else if (m_Saw) {
        for (G52_WoodPiece* piece : m_CutPieces) {
            if (!piece || piece->IsCut()) continue;
            _tool = m_Saw;
            // The saw's teeth come down on the piece.
            const engine::Vec3 teeth =
                m_Saw->m_Cut_Point ? m_Saw->m_Cut_Point->Position() : m_Saw->transform().Position();
            // Aims the teeth, not the saw's origin: with teeth 1 to the right of the origin and a
            // piece at x = 5, the origin has to go to 4.
            to = piece->transform().Position() - (teeth - m_Saw->transform().Position());
            break;
        }
    }
    if (!_tool) return false;
    // The finger presses on the tool's collider, which may sit off its origin;
    // a tool taken there rides m_ItemOffset from the finger.
    engine::Vec3 grab{};
    if (_tool->m_col) grab = {_tool->m_col->offset.x, _tool->m_col->offset.y, 0};
    _from = _tool->transform().Position() + grab;
    // Turns the tool's goal into the finger's. For a goal at y = 2, an item offset of 0.25 and a
    // collider offset of 0.5, the finger ends at 2.25.
    _to = to - _tool->m_ItemOffset + grab;
    return true;
}

// The two help points are moved before the finger starts, as they depend on which piece is next. A
// bad index or an empty step shows nothing.
void Game_6_3_manager::ShowHelp(int _index) {
    if (_index < 0 || static_cast<size_t>(_index) >= m_Help_Fingers.size()) return;
    G_Following_Item* tool = nullptr;
    engine::Vec3 from{}, to{};
    if (!StepDrag(_index, tool, from, to)) return;
    if (m_Help_From) m_Help_From->SetPosition(from);
    if (m_Help_To) m_Help_To->SetPosition(to);
    StartHelpFinger(static_cast<size_t>(_index));
}

bool Game_6_3_manager::StepHint(IdleGesture& out) {
    Scene_Manager* sm = Scene_Manager::insta;
    // No hint while a tool is being held.
    if (!m_Playing || !sm || (sm->m_itemController && sm->m_itemController->m_follow_Target)) return false;
    // The panel must be standing at its shown place, or the hint would point at pieces still on
    // the move. The x values are compared exactly, so this relies on the panel ending right on
    // movePoints.x.
    const bool panelShown = m_Panel && m_Panel->gameObject().ActiveInHierarchy() && !m_Panel->Moving() &&
                            !m_Panel->Sliding() && m_Panel->transform().Position().x == m_Panel->movePoints.x;
    G_Following_Item* tool = nullptr;
    engine::Vec3 from{}, to{};
    if (m_JobCounter < kPartsDone) {
        if (!panelShown || !StepDrag(0, tool, from, to)) return false;
        out = IdleGesture::Drag(from, to);
        return true;
    }
    if (m_JobCounter < kCutsDone) {
        // The saw has to be at rest and free to take; in flight or at work its position would be
        // out of date as the drag's start.
        const bool resting = m_Saw && m_Saw->b_mayTaken && !m_Saw->b_followed &&
                             m_Saw->e_State == G52_Saw::EState::none &&
                             !m_Saw->IsRoutineRunning("I_FollowToRespPoint");
        if (!resting || !StepDrag(1, tool, from, to)) return false;
        out = IdleGesture::Drag(from, to);
        return true;
    }
    if (!panelShown || IsRoutineRunning("INextGameDelayed")) return false;
    // The step's choice is made: Next waits. Otherwise a tap on the first choice.
    const bool chosen = (b_Windows == 1 && m_JobCounter == kCutsDone) || b_Windows == 2;
    // After a window is chosen the count is still kCutsDone, so the hint goes to Next. Pressing
    // Next raises the count while b_Windows stays 1, so the hint turns to the first door until
    // SetDoor makes it 2.
    if (chosen) return Game_Manager::StepHint(out);
    if (m_Panel->m_Items.empty() || !m_Panel->m_Items[0]) return false;
    out = IdleGesture::TapOn(m_Panel->m_Items[0]->transform().Position());
    return true;
}

void Game_6_3_manager::ItemTaken() {
    House_Assembly_manager::ItemTaken();
}

void Game_6_3_manager::ItemFree() {
    House_Assembly_manager::ItemFree();
}

void Game_6_3_manager::Event1_On_Screen() {
    // The count equals kPartsDone just until the next job is reported, so the saw's help is not
    // repeated for later pieces.
    if (m_JobCounter == kPartsDone) ShowHelp(1);
}

void Game_6_3_manager::FreeClosingPiece(G_Following_Item* _piece, TimeScale* _halo) {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Item_OnScreen, this);
    if (_halo) {
        _halo->gameObject().SetActive(true);
        _halo->StartScale();
    }
    // The change of layer is what makes the piece draggable, and from then on StepDrag can offer
    // it too.
    if (_piece) _piece->gameObject().layer = engine::Layers::NameToLayer("Item");
}

void Game_6_3_manager::JobComplite() {
    // The base class goes first because the switch below reads the count it leaves.
    Game_Manager::JobComplite();
    if (m_Panel) m_Panel->UnBlockItems(true);
    switch (m_JobCounter) {
        case kRoofFree:
            FreeClosingPiece(m_Rooth, m_RoothScale);
            break;
        case kChimneyFree:
            // The roof is on: its glow has nothing left to point at.
            if (m_RoothScale) m_RoothScale->gameObject().SetActive(false);
            FreeClosingPiece(m_Dimohod, m_DimohodScale);
            break;
        case kPartsDone:
            if (m_DimohodScale) m_DimohodScale->gameObject().SetActive(false);
            StartRoutine("IDealyedHousePartsComplited");
            break;
        case kCutsDone:
            StartRoutine("IDealyedSawComplited");
            break;
        default:
            break;
    }
}

// The saw comes on half a second after the panel's move time, so the two do not cross. The
// outlines go away and the cut site appears while the panel is leaving.
engine::Routine Game_6_3_manager::IDealyedHousePartsComplited() {
    ShowOutlines(-1);
    const float panelTime = m_Panel ? m_Panel->f_MoveTime : 0.5f;
    if (m_Panel) m_Panel->StartMove(false);
    if (m_CutSite) m_CutSite->SetActive(true);
    co_await engine::WaitSeconds(panelTime + 0.5f);
    if (m_Saw) m_Saw->Item_Move_On_Screen();
}

// Waits for the saw to fly back before sending it off, then for it to be gone before the panel
// returns. The windows are put on the panel while it is still away, so the swap is not seen.
engine::Routine Game_6_3_manager::IDealyedSawComplited() {
    if (m_Saw) co_await engine::WaitSeconds(m_Saw->f_follow_ToResp_speed);
    if (m_Saw) m_Saw->Item_Move_Off_Screen();
    const float sawTime = m_Saw ? m_Saw->f_Activated_speed : 0;
    co_await engine::WaitSeconds(sawTime + 0.25f);
    if (m_Panel) m_Panel->SetItems(m_Items_Windows);
    co_await engine::WaitSeconds(0.25);
    if (m_Panel) m_Panel->StartMove(true);
}

// Numbers count from 1: 2 shows the variant at index 1 and hides the others, and 0 hides the whole
// list. The effect plays for 1 to 4, at the first variant's place whichever one is shown.
void Game_6_3_manager::ShowOne(const std::vector<engine::GameObject*>& _variants, int _number) {
    for (size_t i = 0; i < _variants.size(); ++i)
        if (_variants[i]) _variants[i]->SetActive(_number == static_cast<int>(i) + 1);
    if (_number < 1 || _number > 4 || _variants.empty() || !_variants[0] || !Scene_Manager::insta) return;
    Scene_Manager::insta->ItemPlaced(_variants[0]->transform().Position(), ESound::s_Magic_1);
}

void Game_6_3_manager::SetWindow(CButton_Prm _prm) {
    IdleProgress();
    ShowOne(m_Windows, _prm._int);
    // Just the first window moves the step on; picking another swaps the picture and leaves
    // b_Windows and Next alone.
    if (b_Windows == 0 && _prm._int != 0) {
        b_Windows = 1;
        ShowNext();
    }
}

void Game_6_3_manager::SetDoor(CButton_Prm _prm) {
    IdleProgress();
    ShowOne(m_Doors, _prm._int);
    // A door counts only after a window, so b_Windows cannot jump from 0 to 2.
    if (b_Windows == 1 && _prm._int != 0) {
        b_Windows = 2;
        ShowNext();
    }
}

void Game_6_3_manager::NextButton() {
    // A second press while the step changes would skip the doors.
    if (IsRoutineRunning("INextGameDelayed")) return;
    // Raised directly and not through JobComplite, so no job reaction runs; StepHint uses the
    // higher count to tell the door step from a window already chosen.
    ++m_JobCounter;
    StartRoutine("INextGameDelayed");
}

void Game_6_3_manager::BackButton() {
    // The screen stands still as it fades out: no saw or panel comes on, and a
    // Next pressed just before does not switch to the garden after the house choice.
    StopRoutines({"IDealyedHousePartsComplited", "IDealyedSawComplited", "INextGameDelayed"});
    House_Assembly_manager::BackButton();
}

// b_Windows decides the way out: 2 leaves the screen, otherwise the doors come on. The panel is
// sent away first and refilled 0.75 s later, when it should be out of sight.
engine::Routine Game_6_3_manager::INextGameDelayed() {
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.25);
    Retract(NextMove());
    co_await engine::WaitSeconds(0.5);
    Scene_Manager* sm = Scene_Manager::insta;
    if (b_Windows == 2) {
        if (UI_Manager::insta && UI_Manager::insta->but_BackToMenu)
            UI_Manager::insta->but_BackToMenu->GetAway();
        co_await engine::WaitSeconds(0.5);
        if (sm) sm->SwitchScene(&gameObject(), sm->m_Game_6_4);
        co_return;
    }
    if (m_Panel) m_Panel->SetItems(m_Items_Doors);
    ResetChoices(m_Items_Windows);
    co_await engine::WaitSeconds(0.5);
    if (m_Panel) m_Panel->StartMove(true);
    // Input is let through again at the end of the door branch; the branch that leaves the screen
    // returns without doing so.
    if (sm) sm->BlockControlCollider(false);
}
