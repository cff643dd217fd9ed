/*
 * Runs the wall repair by the job counter: below 4 the panels are placed, at 4 m_Kelma is used, at
 * 5 m_Brush, and 6 leads to the next scene. JobComplite closes each stage, while Event2_Off_Screen
 * waits for the finished tool to leave before bringing the next one or ending the screen.
 * CurrentTool turns the counter into the tool that the hints and Update work with. BackButton
 * clears m_Playing and stops the routines, so a late job or event can't move the stages on.
 */
#include "houses/house5/game_5_2_1_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "houses/house5/game_5_2_1_tools.h"
#include "houses/house5/house5_play.h"
#include "input/fingers_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"

namespace {

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

}  // namespace

void Game_5_2_1_manager::RegisterMethods(engine::MethodBuilder<Game_5_2_1_manager>& m) {
    m.Routine("IPuzzlesComplited", &Game_5_2_1_manager::IPuzzlesComplited);
    m.Routine("IFinish", &Game_5_2_1_manager::IFinish);
}

void Game_5_2_1_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    // The shared panel, without the Next button the assembly screens place beside it: this screen has none.
    if (m_Panel) {
        // The panel must know its manager before its own start code runs, and it is set on each
        // start because the panel is shared.
        m_Panel->m_GameManager = this;
        m_Panel->Init_AtStart();
    }
    // Shuffled before SetItems below, so the panel receives the new order.
    RandomizePanelItems();
    for (G_Following_Item* p : m_Items_Puzzles)
        if (p) {
            p->gameObject().SetActive(false);
            p->Helps_Off();
        }
    for (G_Helper* h : m_Puzzle_Helpers)
        if (h) h->Init_AtStart();
    if (m_Puzzle_Outlines) m_Puzzle_Outlines->SetActive(true);
    if (m_Panel) m_Panel->SetItems(m_Items_Puzzles);
    // Undoes the swap of walls that JobComplite makes at the fourth panel, for a screen played
    // again.
    if (m_Wall_old) m_Wall_old->SetActive(true);
    if (m_Wall_new) m_Wall_new->SetActive(false);
    if (m_Kelma) m_Kelma->Init_AtStart();
    if (m_Brush) m_Brush->Init_AtStart();
    toolHintShown_ = false;
}

void Game_5_2_1_manager::RandomizePanelItems() {
    const int n = static_cast<int>(m_Items_Puzzles.size());
    // The range includes both ends: four panels give 0 to 3. With fewer than two there is nothing
    // to shuffle.
    if (n > 1) ShuffleItems(m_Items_Puzzles, 5, 0, n - 1, world().random());
}

// Dragging opens 1.5 seconds after the start. ShowHint comes last because PieceDrag offers nothing
// while the panel is still moving.
engine::Routine Game_5_2_1_manager::IActivate() {
    co_await engine::WaitSeconds(0.5);
    if (m_Panel) m_Panel->StartMove(true);
    co_await engine::WaitSeconds(1);
    EnableDragging();
    ShowHint();
}

void Game_5_2_1_manager::BackButton() {
    m_Playing = false;
    StopRoutines({"IActivate", "IPuzzlesComplited", "IFinish"});
    House_Assembly_manager::BackButton();
}

void Game_5_2_1_manager::JobComplite() {
    // Calls Game_Manager directly, passing over House_Assembly_manager, whose BackButton this
    // class does use.
    Game_Manager::JobComplite();
    // Done before the m_Playing test, so the panel's items are released even when a job ends after
    // Back.
    if (m_Panel) m_Panel->UnBlockItems(true);
    if (!m_Playing) return;
    if (m_JobCounter == 4) {
        // The fourth panel completes the wall. Pieces, outlines and helpers go off and the whole
        // wall comes on within one call, so no frame shows the hole without them.
        for (G_Helper* h : m_Puzzle_Helpers)
            if (h) h->gameObject().SetActive(false);
        if (m_Puzzle_Outlines) m_Puzzle_Outlines->SetActive(false);
        for (G_Following_Item* p : m_Items_Puzzles)
            if (p) p->gameObject().SetActive(false);
        if (m_Wall_new) m_Wall_new->SetActive(true);
        if (m_Wall_old) m_Wall_old->SetActive(false);
        StartRoutine("IPuzzlesComplited");
    }
    // Here the counter names the tool that has just finished, one step later than in CurrentTool:
    // at 5 m_Kelma is done, while CurrentTool already gives m_Brush. The casts give both branches
    // one pointer type.
    G51_WallTool* done = m_JobCounter == 5 ? static_cast<G51_WallTool*>(m_Kelma)
                         : m_JobCounter == 6 ? static_cast<G51_WallTool*>(m_Brush)
                                             : nullptr;
    if (done) {
        if (Scene_Manager::insta && m_Wall_new)
            Scene_Manager::insta->ItemPlaced(m_Wall_new->transform().Position(), ESound::s_Magic_1);
        done->FillAll();
        if (TouchItemControl* c = Controller()) c->ItemFree();
        // Lets Update show the hint once more, now for the next tool.
        toolHintShown_ = false;
    }
}

void Game_5_2_1_manager::Complite(std::string _string, bool _value) {
    G51_WallTool* tool = _string == "kelma"   ? static_cast<G51_WallTool*>(m_Kelma)
                         : _string == "valik" ? static_cast<G51_WallTool*>(m_Brush)
                                              : nullptr;
    if (!tool) return;
    // True sends the named tool off the screen; false only takes it out of the child's hand, and
    // only if it is the item being held.
    if (_value) {
        tool->Item_Move_Off_Screen();
        return;
    }
    // Its load is used up: the tool leaves the child's hand and goes to reload.
    if (TouchItemControl* c = Controller(); c && c->_fol_Item == tool) c->ItemFree();
}

void Game_5_2_1_manager::Event2_Off_Screen() {
    if (!m_Playing) return;
    // At 5 the first tool has left and the second may come; at 6 the second has left and the
    // screen ends. At any other count the event changes nothing.
    if (m_JobCounter == 5 && m_Brush) m_Brush->Item_Move_On_Screen();
    if (m_JobCounter == 6) StartRoutine("IFinish");
}

engine::Routine Game_5_2_1_manager::IPuzzlesComplited() {
    if (m_Panel) m_Panel->StartMove(false);
    // The panel gets 0.75 seconds to slide away before the first tool enters.
    co_await engine::WaitSeconds(0.75);
    if (m_Kelma) m_Kelma->Item_Move_On_Screen();
}

engine::Routine Game_5_2_1_manager::IFinish() {
    co_await engine::WaitSeconds(1);
    if (Scene_Manager* sm = Scene_Manager::insta) sm->SwitchScene(&gameObject(), sm->m_Game_5_2_2);
}

G51_WallTool* Game_5_2_1_manager::CurrentTool() const {
    if (m_JobCounter == 4) return m_Kelma;
    if (m_JobCounter == 5) return m_Brush;
    return nullptr;
}

bool Game_5_2_1_manager::PieceDrag(engine::Vec3& from, engine::Vec3& to) const {
    // Only the front item of the panel is offered, and not while the panel moves. On failure the
    // two ends are left unwritten.
    if (!m_Panel || m_Panel->Moving() || m_Panel->m_Items.empty() || !m_Panel->m_Items.front()) return false;
    const G_Following_Item& item = *m_Panel->m_Items.front();
    if (!item.gameObject().ActiveInHierarchy() || !item.b_mayTaken || item.m_Help_Obj.empty() ||
        !item.m_Help_Obj.front())
        return false;
    // The first help object marks where the piece belongs, so the drag ends at its position.
    House5_DragPoints(item, item.m_Help_Obj.front()->transform().Position(), from, to);
    return true;
}

void Game_5_2_1_manager::ShowHint() {
    if (!m_Help_From || !m_Help_To) return;
    engine::Vec3 from, to;
    if (m_JobCounter < 4) {
        if (!PieceDrag(from, to)) return;
        m_Help_From->SetPosition(from);
        m_Help_To->SetPosition(to);
        StartHelpFinger(0);
        return;
    }
    G51_WallTool* tool = CurrentTool();
    if (!tool || !tool->b_mayTaken || m_Help_Rub.empty()) return;
    // Take the tool and rub it to and fro over the wall.
    House5_DragPoints(*tool, m_Help_Rub.front()->Position(), from, to);
    // Only the start is moved for a tool, since the rub follows the points in m_Help_Rub; the
    // computed end is not used here.
    m_Help_From->SetPosition(from);
    StartHelpFinger(1);
}

// Unlike ShowHint, this hands the gesture back instead of starting a finger, and a tool is rubbed
// towards the wall's own position. After the sixth job CurrentTool is null, so no hint is given.
bool Game_5_2_1_manager::StepHint(IdleGesture& out) {
    engine::Vec3 from, to;
    if (m_JobCounter < 4) {
        if (!PieceDrag(from, to)) return false;
        out = IdleGesture::Drag(from, to);
        return true;
    }
    G51_WallTool* tool = CurrentTool();
    if (!tool || !tool->b_mayTaken || !m_Wall_new) return false;
    House5_DragPoints(*tool, m_Wall_new->transform().Position(), from, to);
    out = IdleGesture::Rub(from, to);
    return true;
}

void Game_5_2_1_manager::Update() {
    // A tool's first time at rest shows how it is used.
    if (!m_Playing) return;
    // Waits until the tool may be taken, then marks the hint as shown before calling ShowHint, so
    // it is tried once per tool and not on each frame. Below 4 there is no tool, and IActivate
    // gives the panel hint instead.
    if (G51_WallTool* tool = CurrentTool(); tool && !toolHintShown_ && tool->b_mayTaken) {
        toolHintShown_ = true;
        ShowHint();
    }
}
