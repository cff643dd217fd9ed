/*
 * Leads the player through a chain of stages steered by m_JobCounter: sawing, placing the fence
 * pieces, placing the nails, hammering and painting. JobComplite reacts to a new count by setting
 * up the next stage, either directly or through a routine that leaves time for the panel or a tool
 * to move. During the sawing, the panel's arrivals and departures come back through Complite and
 * push the count on, while boards that land call ItemTaken. ItemOnResp starts the steps that must
 * wait until a tool is home. StepDrag reads the same count to find the gesture that the hints
 * show.
 */
#include "houses/house5/game_5_2_2_manager.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_mask.h"
#include "houses/common/g52_brush.h"
#include "houses/house5/game_5_1_cow.h"
#include "scene/idle_help.h"
#include "houses/common/g52_gvozd.h"
#include "houses/common/g52_hammer.h"
#include "houses/common/g52_saw.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

void Game_5_2_2_manager::RegisterMethods(engine::MethodBuilder<Game_5_2_2_manager>& m) {
    m.Routine("IDelayedHelp2", &Game_5_2_2_manager::IDelayedHelp2);
    m.Routine("IDelayerDesk4", &Game_5_2_2_manager::IDelayerDesk4);
    m.Routine("IStartZaborItems", &Game_5_2_2_manager::IStartZaborItems);
    m.Routine("IZaborItemsComplete", &Game_5_2_2_manager::IZaborItemsComplete);
    m.Routine("IGvozdiComplite", &Game_5_2_2_manager::IGvozdiComplite);
    m.Routine("IHammerComplite", &Game_5_2_2_manager::IHammerComplite);
    m.Routine("IBrushComplite", &Game_5_2_2_manager::IBrushComplite);
}

// Switches just the collider, so a closed cut stays in view. An index past the end is ignored, and
// so is a missing cut.
void Game_5_2_2_manager::SetBoardCutOpen(size_t desk, bool open) {
    if (desk < m_Desk_Cuts.size() && m_Desk_Cuts[desk] && m_Desk_Cuts[desk]->m_Collider)
        m_Desk_Cuts[desk]->m_Collider->SetEnabled(open);
}

void Game_5_2_2_manager::Init_AtStart() {
    // The cuts and hint markers (m_all_GameObj) are made whole here.
    Game_Manager::Init_AtStart();
    i_current_desk = 0;
    if (m_Panel) {
        // The boards pass through the panel first to learn their slots; the loop over
        // m_Items_Doski further down then resets them for the sawing.
        m_Panel->GetFakeRespPos(m_Items_Doski);
        m_Panel->m_GameManager = this;
        m_Panel->Init_AtStart();
    }
    // The shared next button keeps its own places: one only 0.2 past the edge would leave it half on screen.
    RandomizePanelItems();
    if (m_Saw) {
        m_Saw->Init_AtStart();
        m_Saw->m_Help_Obj = m_Helps_Corners_For_Saw;
        // The corners are cut at speed x; JobComplite changes to y when the boards' turn comes.
        m_Saw->f_cutting_Speed = m_Saw_Speed.x;
    }
    if (m_Hammer) m_Hammer->Init_AtStart();
    if (m_Brush) m_Brush->Init_AtStart();
    if (m_Brush_TargetCollider) m_Brush_TargetCollider->SetActive(false);
    for (engine::SpriteMask* mask : m_Gvozdi_masks)
        if (mask) mask->SetEnabled(false);
    for (G_Following_Item* board : m_Items_Doski) {
        if (!board) continue;
        board->Init_AtStart();
        // A board's own Init_AtStart ends by hiding it, so it has to be shown after that call, not
        // before.
        board->gameObject().SetActive(true);
    }
    // A board's cut opens for the saw only when that board's turn comes.
    for (size_t i = 0; i < m_Desk_Cuts.size(); ++i) SetBoardCutOpen(i, false);
    for (std::vector<G_Following_Item*>* list : {&m_Items_Zabor, &m_Items_Gvozdi})
        for (G_Following_Item* item : *list) {
            if (!item) continue;
            item->Init_AtStart();
            // Fence pieces and nails stay hidden until their stage hands them to the panel with
            // SetItems.
            item->gameObject().SetActive(false);
        }
    if (m_Workbench) m_Workbench->SetActive(true);
    if (m_Fence_Outlines) m_Fence_Outlines->SetActive(false);
    if (m_Nail_Marks) m_Nail_Marks->SetActive(false);
}

void Game_5_2_2_manager::RandomizePanelItems() {
    const int n = static_cast<int>(m_Items_Zabor.size());
    // The first two (the posts) keep their places; the rails are shuffled.
    if (n < 4) return;
    engine::Random& r = world().random();
    for (int k = 0; k < 5; ++k) {
        const float span = static_cast<float>(n - 3);
        // Picks an index from 2 to n - 1. With six pieces span is 3, so the value runs from 2 to
        // 5; rounding makes the end places 2 and 5 come up half as often as 3 and 4. The same
        // index twice is a swap with no effect.
        const int a = static_cast<int>(std::nearbyint(r.Value() * span + 2));
        const int b = static_cast<int>(std::nearbyint(r.Value() * span + 2));
        std::swap(m_Items_Zabor[static_cast<size_t>(a)], m_Items_Zabor[static_cast<size_t>(b)]);
    }
}

engine::Routine Game_5_2_2_manager::IActivate() {
    co_await engine::WaitSeconds(0.5f);
    if (m_Saw) {
        // The saw's first limit covers the corners and the first board; JobComplite raises it to 8
        // and then to 10.
        m_Saw->i_Need_Jobs_Counter = 6;
        m_Saw->Item_Move_On_Screen();
    }
    co_await engine::WaitSeconds(1.0f);
    // Dragging opens a second after the saw has started to come in, so it can't be caught at the
    // start of its way.
    EnableDragging();
}

engine::Routine Game_5_2_2_manager::IDelayedHelp2() {
    co_await engine::WaitSeconds(0.5f);
    ShowHint();
}

void Game_5_2_2_manager::Event1_On_Screen() {
    // The saw's first arrival asks for the first cut; the hammer and the brush show their work too.
    if (m_JobCounter == 0 || m_JobCounter == kHammerStart || m_JobCounter == kBrushStart) ShowHint();
}

// Lets go of the board at i_current_desk, which sends it flying to its slot. Returns null when the
// index is outside the list, and the entry itself may be null as well.
G_Following_Item* Game_5_2_2_manager::ReleaseCurrentDesk() {
    if (i_current_desk < 0 || static_cast<size_t>(i_current_desk) >= m_Items_Doski.size()) return nullptr;
    G_Following_Item* board = m_Items_Doski[static_cast<size_t>(i_current_desk)];
    if (board) board->ItemFree();
    return board;
}

// The base call comes first, and the switch then works on the count it leaves. One board takes two
// counts: at 6 it has been cut and flies to the panel, and the panel's departure makes it 7, which
// opens the next cut.
void Game_5_2_2_manager::JobComplite() {
    Game_Manager::JobComplite();
    switch (m_JobCounter) {
        case kCorners:
            if (m_Saw) {
                m_Saw->f_cutting_Speed = m_Saw_Speed.y;
                m_Saw->m_Help_Obj = m_Helps_Desk1_For_Saw;
            }
            i_current_desk = 0;
            SetBoardCutOpen(0, true);
            StartRoutine(IDelayedHelp2(), "IDelayedHelp2");
            break;
        case 7:
        case 9:
            if (m_Saw) {
                // The saw may do one more job than the present count before it is finished for
                // this round: 7 gives 8, 9 gives 10.
                m_Saw->i_Need_Jobs_Counter = m_JobCounter == 7 ? 8 : 10;
                m_Saw->m_Help_Obj = m_JobCounter == 7 ? m_Helps_Desk2_For_Saw : m_Helps_Desk3_For_Saw;
                // The saw had reached its old limit, so it is made takeable again by hand.
                m_Saw->b_mayTaken = true;
            }
            // i_current_desk goes from 0 to 1 at count 7 and to 2 at count 9; the fourth board
            // gets no cut opened here, because IDelayerDesk4 releases it along with the third.
            ++i_current_desk;
            SetBoardCutOpen(static_cast<size_t>(i_current_desk), true);
            break;
        case kFenceStart:
            StartRoutine(IStartZaborItems(), "IStartZaborItems");
            break;
        case kNailsStart:
            StartRoutine(IZaborItemsComplete(), "IZaborItemsComplete");
            break;
        case kHammerStart:
            StartRoutine(IGvozdiComplite(), "IGvozdiComplite");
            break;
        case kAllDone:
            // The rest of the fence is filled in first, then the brush is taken from the child.
            // Its return home reaches ItemOnResp, which starts the ending.
            if (m_Brush) m_Brush->FillAll();
            if (Scene_Manager::insta && Scene_Manager::insta->m_itemController)
                Scene_Manager::insta->m_itemController->ItemFree();
            break;
        default:
            break;
    }
}

// Called by a board that lands in the panel as well as for items the child picks up, so its
// meaning depends on the count.
void Game_5_2_2_manager::ItemTaken() {
    switch (m_JobCounter) {
        case 6:
        case 8:
        case 11:
            // The board awaited has landed, so the panel leaves; its departure comes back through
            // Complite and adds the next job.
            if (m_Panel) m_Panel->StartMove(false);
            return;
        case 10:
            // The third cut frees two boards. The first to land only moves the count from 10 to
            // 11, which keeps the panel in place until the second lands and meets the case above.
            m_JobCounter = 11;
            return;
        default:
            if (m_JobCounter > 11 && m_Panel) m_Panel->UnBlockItems(false);
    }
}

void Game_5_2_2_manager::ItemFree() {
    // Lifts the block that ItemTaken set when a piece was picked up.
    if (m_JobCounter >= kFenceStart && m_JobCounter <= 33 && m_Panel) m_Panel->UnBlockItems(true);
}

void Game_5_2_2_manager::ItemOnResp() {
    // A tool that comes home after Back starts no stage: the brush's return would bring Next.
    if (!m_Playing) return;
    // After the last board the saw leaves once it is back. Its way back may
    // outlast the boards' flight into the panel, which sets 11 meanwhile.
    if ((m_JobCounter == 10 || m_JobCounter == 11) && m_Saw && m_Saw->b_OnScreen) {
        // The saw's own rest rule runs after this: it stays untakeable on its way out.
        m_Saw->i_Need_Jobs_Counter = m_JobCounter;
        // The saw is sent off only while b_OnScreen holds, so items coming home later at these
        // counts don't send it off again.
        m_Saw->Item_Move_Off_Screen();
    }
    else if (m_JobCounter == kHammerDone)
        StartRoutine(IHammerComplite(), "IHammerComplite");
    else if (m_JobCounter == kAllDone)
        StartRoutine(IBrushComplite(), "IBrushComplite");
}

// Takes reports by name. For the panel, true means it has come in and false that it has gone out;
// a cut board reported as "desk" brings it in.
void Game_5_2_2_manager::Complite(std::string _string, bool _value) {
    if (_string == "panel_R") {
        if (_value) {
            if (m_JobCounter == 6 || m_JobCounter == 8 || m_JobCounter == 10) {
                ReleaseCurrentDesk();
                if (m_JobCounter == 10) StartRoutine(IDelayerDesk4(), "IDelayerDesk4");
            }
        } else if (m_JobCounter <= 11) {
            // The limit of 11 keeps this to the sawing stage. Later the routines slide the panel
            // out themselves to change its items, and that must not count as a job.
            JobComplite();
        }
    } else if (_string == "desk" && _value) {
        if (m_Panel) m_Panel->StartMove(true);
    }
}

engine::Routine Game_5_2_2_manager::IDelayerDesk4() {
    // The pause lets the third board get ahead, so the two don't fly as one.
    co_await engine::WaitSeconds(0.35f);
    i_current_desk = 3;
    ReleaseCurrentDesk();
}

engine::Routine Game_5_2_2_manager::IStartZaborItems() {
    for (G_Following_Item* board : m_Items_Doski)
        if (board) board->Init_AtStart();
    if (m_Workbench) m_Workbench->SetActive(false);
    if (m_Fence_Outlines) m_Fence_Outlines->SetActive(true);
    if (m_Panel) {
        m_Panel->Init_AtStart();
        m_Panel->SetItems(m_Items_Zabor);
    }
    co_await engine::WaitSeconds(0.5f);
    if (m_Panel) m_Panel->StartMove(true);
}

engine::Routine Game_5_2_2_manager::IZaborItemsComplete() {
    // The fence stands: its empty places are filled, and the nails' places are marked.
    if (m_Fence_Outlines) m_Fence_Outlines->SetActive(false);
    if (m_Nail_Marks) m_Nail_Marks->SetActive(true);
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.5f);
    // The items are changed half a second after the panel starts to leave and half a second before
    // it returns, to keep the change out of sight.
    if (m_Panel) m_Panel->SetItems(m_Items_Gvozdi);
    co_await engine::WaitSeconds(0.5f);
    if (m_Panel) m_Panel->StartMove(true);
}

engine::Routine Game_5_2_2_manager::IGvozdiComplite() {
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(0.5f);
    if (m_Panel) m_Panel->Init_AtStart();
    co_await engine::WaitSeconds(0.5f);
    if (m_Hammer) {
        // The limit is set before the hammer comes in, so its rest rule already has the right
        // count to compare with.
        m_Hammer->i_Need_Jobs_Counter = kHammerDone;
        m_Hammer->Item_Move_On_Screen();
    }
}

engine::Routine Game_5_2_2_manager::IHammerComplite() {
    // The count is set straight to the brush stage without JobComplite, so the switch there does
    // not run for this step.
    m_JobCounter = kBrushStart;
    if (m_Hammer) {
        // Its rest rule runs after this and compares with the new count: nothing to take on its way out.
        m_Hammer->i_Need_Jobs_Counter = kBrushStart;
        m_Hammer->Item_Move_Off_Screen();
    }
    co_await engine::WaitSeconds(1.0f);
    for (engine::SpriteMask* mask : m_Gvozdi_masks)
        if (mask) mask->SetEnabled(true);
    // The fence area is switched on only now, after the hammer has had a second to leave; until
    // then the brush's target stays off.
    if (m_Brush_TargetCollider) m_Brush_TargetCollider->SetActive(true);
    if (m_Brush) {
        m_Brush->i_Need_Jobs_Counter = kAllDone;
        m_Brush->Item_Move_On_Screen();
    }
}

engine::Routine Game_5_2_2_manager::IBrushComplite() {
    if (m_Brush) m_Brush->Item_Move_Off_Screen();
    if (m_Cow) m_Cow->Muu();
    co_await engine::WaitSeconds(1.0f);
    ShowNext();
}

void Game_5_2_2_manager::BackButton() {
    // The end sequence must not bring the Next button onto the screens gone back to.
    m_Playing = false;
    // Several routines sit in a wait, such as the second before ShowNext, and would otherwise
    // carry on after the player has left.
    StopAllRoutines();
    Game_Manager::BackButton();
}

void Game_5_2_2_manager::DisableManager() {
    if (m_Saw) m_Saw->gameObject().SetActive(false);
    if (m_Hammer) m_Hammer->gameObject().SetActive(false);
    if (m_Brush) m_Brush->Init_AtStart();
    for (std::vector<G_Following_Item*>* list : {&m_Items_Doski, &m_Items_Zabor, &m_Items_Gvozdi})
        for (G_Following_Item* item : *list)
            if (item) item->gameObject().SetActive(false);
    if (m_Panel) m_Panel->Init_AtStart();
    // A tool may be hidden while its work sound is still looping, so the loop is ended here as
    // well.
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
}

// ------------------------------------------------------------------ help

namespace {

// The middle of the item's collider, where a finger would take hold. An item at (2, -1) with an
// offset of (0.05, 0.55) gives (2.05, -0.45); without a collider its position is used.
engine::Vec3 GrabOf(const G_Following_Item& item) {
    engine::Vec3 p = item.transform().Position();
    if (item.m_col) p = p + engine::Vec3{item.m_col->offset.x, item.m_col->offset.y, 0};
    return p;
}

// An item can be suggested only if the child could take it now: in view, takeable, and not in the
// hand or on its way.
bool Ready(const G_Following_Item* item) {
    return item && item->gameObject().ActiveInHierarchy() && item->b_mayTaken && !item->b_followed;
}

}  // namespace

// Finds the next useful drag for the present count. from and to are written only when it returns
// true; tool may be set even when it returns false, so callers must look at the result first.
bool Game_5_2_2_manager::StepDrag(G_Following_Item*& tool, engine::Vec3& from, engine::Vec3& to) const {
    tool = nullptr;
    engine::Vec3 target{};
    engine::Vec3 working{};  // where on the item the target is met, from its position
    bool found = false;
    const int c = m_JobCounter;
    if (c < kCorners || c == 5 || c == 7 || c == 9) {
        tool = m_Saw;
        std::vector<G52_WoodPiece*> cuts;
        if (c < kCorners)
            cuts = m_Corner_Cuts;
        else if (static_cast<size_t>(i_current_desk) < m_Desk_Cuts.size())
            cuts.push_back(m_Desk_Cuts[static_cast<size_t>(i_current_desk)]);
        // The first cut not yet made wins, so the hint moves along the list as the corners are
        // finished.
        for (G52_WoodPiece* cut : cuts)
            if (cut && !cut->IsCut() && cut->gameObject().ActiveInHierarchy()) {
                // The cut's start, where the saw begins: the shortest glide for a drop there.
                target = cut->m_points.empty() ? cut->transform().Position() : cut->m_points[0]->Position();
                found = true;
                break;
            }
        if (m_Saw && m_Saw->m_Cut_Point) working = m_Saw->m_Cut_Point->Position() - m_Saw->transform().Position();
    } else if (c >= kFenceStart && c < kHammerStart && m_Panel) {
        // Goes through the panel's pieces in their order and takes the first ready one that still
        // has an enabled helper, whose position becomes the target.
        for (G_Following_Item* item : m_Panel->m_Items) {
            if (!Ready(item)) continue;
            for (G_Helper* h : item->m_Help_Obj)
                if (h && h->m_enabled) {
                    tool = item;
                    target = h->transform().Position();
                    found = true;
                    break;
                }
            if (found) break;
        }
    } else if (c >= kHammerStart && c < kHammerDone) {
        tool = m_Hammer;
        for (G_Following_Item* item : m_Items_Gvozdi) {
            auto* nail = dynamic_cast<G52_Gvozd*>(item);
            // Nails that no longer want the hammer are passed over, so the hint moves on from nail
            // to nail.
            if (nail && nail->WantsHammer()) {
                target = nail->transform().Position();
                found = true;
                break;
            }
        }
    } else if (c == kBrushStart && m_Brush && m_Brush->m_Target_collider) {
        tool = m_Brush;
        target = m_Brush->m_Target_collider->transform().Position();
        // The bristles have to meet the fence, not the brush's own origin, so their distance from
        // it is taken off the target below.
        if (m_Brush->m_Brush_point) working = m_Brush->m_Brush_point->Position() - m_Brush->transform().Position();
        found = true;
    }
    if (!found || !Ready(tool)) return false;
    // As an example, take a target of (3, 1), a working point of (0, 0.5), an item offset of (0,
    // 0.3) and a grab point (0.05, 0.55) from the item's position: to becomes (3.05, 0.75).
    from = GrabOf(*tool);
    // The finger ends where it must be lifted for the item's working point to land on the target.
    to = target - working - tool->m_ItemOffset + (from - tool->transform().Position());
    return true;
}

// Places the hint points for the present step and starts the finger. Returns false, with nothing
// moved, when there is no step to show or the points or fingers are not set up.
bool Game_5_2_2_manager::ShowHint() {
    G_Following_Item* tool = nullptr;
    engine::Vec3 from{}, to{};
    if (!StepDrag(tool, from, to) || !m_Help_From || !m_Help_To || m_Help_Fingers.empty()) return false;
    if (tool == m_Brush && m_Help_Fingers.size() > 2 && m_Help_Paint_Path.size() >= 3) {
        // From the brush, then to and fro over the fence, the bristles leading.
        const engine::Rect& g = m_Brush->m_Collider_borders;
        const engine::Vec3 centre = m_Brush->m_Target_collider->transform().Position();
        // The border points lie on the fence itself; this shift turns them into finger places,
        // just as to stands for the fence's centre.
        const engine::Vec3 off = to - centre;
        m_Help_Paint_Path[0]->SetPosition(from);
        const size_t n = m_Help_Paint_Path.size() - 1;
        for (size_t i = 1; i <= n; ++i) {
            // Runs from 0 at the first point after the brush to 1 at the last. Six points make n =
            // 5 and steps of 0, 0.25, 0.5, 0.75 and 1.
            const float t = static_cast<float>(i - 1) / static_cast<float>(n > 1 ? n - 1 : 1);
            // The borders hold edges, not a size: width is the right-hand x and height the top y.
            // Odd points take the left edge and even ones the right, which gives the zigzag.
            const float x = i % 2 == 1 ? g.x : g.width;
            const float y = g.y + (g.height - g.y) * t;
            m_Help_Paint_Path[i]->SetPosition(engine::Vec3{x, y, 0} + off);
        }
        StartHelpFinger(2);
        return true;
    }
    m_Help_From->SetPosition(from);
    m_Help_To->SetPosition(to);
    // Finger 1 serves the board cuts, up to count 9; the other drags, and a list with a single
    // finger, use finger 0.
    StartHelpFinger(m_JobCounter >= kCorners && m_JobCounter <= 9 && m_Help_Fingers.size() > 1 ? 1 : 0);
    return true;
}

// Gives the idle help the same step as ShowHint, but as a gesture. With dragging off or no step
// found, the base class answers instead.
bool Game_5_2_2_manager::StepHint(IdleGesture& out) {
    G_Following_Item* tool = nullptr;
    engine::Vec3 from{}, to{};
    if (!DraggingEnabled() || !StepDrag(tool, from, to)) return Game_Manager::StepHint(out);
    // The brush paints only while it moves over the fence: to and fro, as the wall tools of 5-2-1 show it.
    out = tool == m_Brush ? IdleGesture::Rub(from, to) : IdleGesture::Drag(from, to);
    return true;
}
