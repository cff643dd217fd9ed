/*
 * Works through the wall by the manager's job counter: brick pieces below 4, wall tools at 4 and
 * 5, finished from 6. A brick is a single drag, while a tool is pressed, swept over a grid of
 * cells and released within one Step call. The sweep's position outlives the call, so a tool that
 * comes back carries on from the cell it had reached.
 */
#include "app/bots/game_5_2_1_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house5/game_5_2_1_manager.h"
#include "houses/house5/game_5_2_1_tools.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

constexpr double kDragTime = 0.6;
// Frames the finger spends on each cell of the rub.
constexpr int kFramesPerCell = 2;

}  // namespace

BotStatus Game_5_2_1_Bot::Step(Driver& d) {
    Game_5_2_1_manager* m = CurrentManager<Game_5_2_1_manager>();
    if (!m || !m->m_Panel || !m->m_Kelma || !m->m_Brush) {
        failure = "screen 5-2-1 has no panel or tools";
        return BotStatus::Failed;
    }
    // The painted wall moves on by itself.
    if (m->m_JobCounter >= 6) return BotStatus::Completed;
    TouchItemControl* c = Scene_Manager::insta->m_itemController;
    if (!c || !c->gameObject().ActiveInHierarchy() || c->b_Block) return BotStatus::Running;

    if (m->m_JobCounter < 4) {
        // The pieces are taken from the front of the list, and only while the panel is still, so
        // the drag starts where the piece really is.
        if (m->m_Panel->Moving() || m->m_Panel->Sliding() || m->m_Panel->m_Items.empty()) return BotStatus::Running;
        G_Following_Item* piece = m->m_Panel->m_Items.front();
        if (!piece || !ItemTakeable(*piece) || piece->m_Help_Obj.empty() || !piece->m_Help_Obj.front())
            return BotStatus::Running;
        if (!DragItemOnto(d, *piece, piece->m_Help_Obj.front()->transform().Position(), kDragTime)) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        return BotStatus::Running;
    }

    G51_WallTool* tool = m->CurrentTool();
    if (!tool || !ItemTakeable(*tool) || !tool->m_Brush_point) return BotStatus::Running;
    // Another tool starts its own sweep at cell 0, while the same tool keeps its cursor. The
    // pointer is only compared, never followed.
    if (tool_ != tool) tool_ = tool, cursor_ = 0;
    const auto from = ToScreen(d, GrabPoint(*tool));
    if (!from) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    d.Down(*from);
    // The grid has n cells on each side. The sweep also ends as soon as the controller no longer
    // holds this tool, leaving cursor_ on the next cell to visit.
    const int n = tool->i_cell_step;
    const engine::Rect& g = tool->m_Collider_borders;
    // Row by row, from the top, turning at each end, with the working edge on each cell's centre.
    while (cursor_ < n * n && c->_fol_Item == tool) {
        // With n = 4, cells 0 to 3 run along row 3 through columns 0 to 3; cell 4 is row 2, column
        // 3, straight below the last one, and cell 5 is row 2, column 2.
        const int row = n - 1 - cursor_ / n;
        const int col = (cursor_ / n) % 2 == 0 ? cursor_ % n : n - 1 - cursor_ % n;
        const engine::Vec3 cell{g.x + tool->cell_x_offset * static_cast<float>(col),
                                g.height + tool->cell_y_offset * static_cast<float>(row), 0};
        // Worked out anew for each cell, because the tool and its brush point move with the
        // finger.
        const auto at = ToScreen(d, FingerFor(*tool, cell, tool->m_Brush_point->Position()));
        if (!at) break;
        for (int f = 0; f < kFramesPerCell; ++f) d.Move(*at);
        ++cursor_;
    }
    // Every way out of the loop comes through here, so the finger is never left down.
    d.Up();
    return BotStatus::Running;
}

void RegisterBot_Game_5_2_1() {
    RegisterBot("m_Game_5_2_1", [](const BotContext&) { return std::make_unique<Game_5_2_1_Bot>(); });
}

}  // namespace app
