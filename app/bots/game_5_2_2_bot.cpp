/*
 * Builds and paints the fence in stages set by the manager's job counter: sawing, placing parts,
 * hammering, painting, then Next. Each Step picks the next target from the manager's lists and
 * makes one drag, so a drag that does not take is simply tried again. Painting differs, as the
 * whole sweep runs inside a single Step. Saw and hammer are aimed by their working point, not by
 * where the finger holds them.
 */
#include "app/bots/game_5_2_2_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "houses/common/g52_brush.h"
#include "houses/common/g52_gvozd.h"
#include "houses/common/g52_hammer.h"
#include "houses/common/g52_saw.h"
#include "houses/house5/game_5_2_2_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

using M = Game_5_2_2_manager;

// Needs the panel exactly on movePoints.x, so that no item is grabbed while its place is still
// changing.
bool PanelShown(const G13_Panel_RightSide& p) {
    return p.gameObject().ActiveInHierarchy() && !p.Moving() && !p.Sliding() &&
           p.transform().Position().x == p.movePoints.x;
}

// The next cut waiting for the saw: a corner, or the board whose turn it is.
G52_WoodPiece* NextCut(const M& m) {
    // Corners may be cut in any order, so the first uncut active one is taken.
    if (m.m_JobCounter < M::kCorners) {
        for (G52_WoodPiece* c : m.m_Corner_Cuts)
            if (c && !c->IsCut() && c->gameObject().ActiveInHierarchy()) return c;
        return nullptr;
    }
    // A negative index turns into a huge size_t here and is caught by the range check below.
    const size_t desk = static_cast<size_t>(m.i_current_desk);
    if (desk >= m.m_Desk_Cuts.size()) return nullptr;
    G52_WoodPiece* c = m.m_Desk_Cuts[desk];
    // A board counts as ready only while its collider is enabled; until then the result is null
    // and the saw waits.
    return c && !c->IsCut() && c->m_Collider && c->m_Collider->Enabled() ? c : nullptr;
}

// Paints the area in rows with the brush held down, until the brush's job is done.
void PaintRows(Driver& d, const G52_Brush& brush) {
    const engine::Vec3 tip = brush.m_Brush_point ? brush.m_Brush_point->Position() : brush.transform().Position();
    const auto start = ToScreen(d, GrabPoint(brush));
    // Leaves before the press, so no finger is down on this way out.
    if (!start) return;
    // Where the finger must be for the bristles to be at a point, from the brush at rest.
    const engine::Vec3 finger0 = FingerFor(brush, tip, tip);
    // The gap between finger and bristles is measured once, before the lift, and then added to
    // every point of the sweep.
    const engine::Vec3 off = finger0 - tip;
    const engine::Rect& g = brush.m_Collider_borders;  // x left, y top, width right, height bottom
    d.Down(*start);
    d.Frames(8);  // the lift
    const int rows = brush.i_cell_step;
    for (int r = 0; r < rows && brush.b_work; ++r) {
        // Rows are spread evenly from g.height to g.y, both edges included: with 5 rows between 0
        // and 4 they lie at 0, 1, 2, 3 and 4. Dividing by rows - 1 calls for at least two rows.
        const float y = g.height + (g.y - g.height) * static_cast<float>(r) / static_cast<float>(rows - 1);
        const bool leftToRight = r % 2 == 0;
        // Each row has rows * 2 + 1 points, so 5 rows give 11 points with t going 0, 0.1 and so on
        // to 1. Checking b_work at each point stops the sweep mid-row once the brush is done.
        for (int c = 0; c <= rows * 2 && brush.b_work; ++c) {
            const float t = static_cast<float>(c) / static_cast<float>(rows * 2);
            // Odd rows run backwards, so the finger goes on from the side where the last row
            // ended.
            const float x = leftToRight ? g.x + (g.width - g.x) * t : g.width - (g.width - g.x) * t;
            // A point with no screen position is skipped and the stroke continues.
            if (const auto p = ToScreen(d, engine::Vec3{x, y, 0} + off)) d.Move(*p);
        }
    }
    d.Up();
}

}  // namespace

BotStatus Game_5_2_2_Bot::Step(Driver& d) {
    M* m = CurrentManager<M>();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !sm || !m->m_Saw || !m->m_Hammer || !m->m_Brush || !m->m_Panel) {
        failure = "screen 5-2-2 has no manager or tools";
        return BotStatus::Failed;
    }
    if (m->m_JobCounter >= M::kAllDone) {
        // The flag keeps the result at Completed after the press, even if the button has gone by
        // then.
        if (!nextPressed_ && TapButtonWhenOn(d, "m_Next_Button")) nextPressed_ = true;
        return nextPressed_ ? BotStatus::Completed : BotStatus::Running;
    }
    if (sm->m_itemController && sm->m_itemController->m_follow_Target) return BotStatus::Running;
    const int c = m->m_JobCounter;

    // If the saw cannot be taken, control goes on to the later stages; if it can but no cut is
    // ready, the step ends in waiting.
    if (c <= 9 && CanTakeNow(*m->m_Saw)) {
        if (G52_WoodPiece* cut = NextCut(*m); cut && !cut->m_points.empty()) {
            const engine::Vec3 teeth =
                m->m_Saw->m_Cut_Point ? m->m_Saw->m_Cut_Point->Position() : m->m_Saw->transform().Position();
            // The teeth are passed as the working point, so they are what comes to the cut's first
            // point.
            DragItemOnto(d, *m->m_Saw, cut->m_points[0]->Position(), teeth, 0.5);
        }
        return BotStatus::Running;
    }
    if (c >= M::kFenceStart && c < M::kHammerStart && PanelShown(*m->m_Panel)) {
        for (G_Following_Item* item : m->m_Panel->m_Items) {
            if (!item || !CanTakeNow(*item)) continue;
            // The first enabled helper is the mark to use; an item with none enabled is passed
            // over for the next.
            for (G_Helper* h : item->m_Help_Obj)
                if (h && h->m_enabled) {
                    DragItemOnto(d, *item, h->transform().Position(), 0.45);
                    return BotStatus::Running;
                }
        }
        return BotStatus::Running;
    }
    if (c >= M::kHammerStart && c < M::kHammerDone && CanTakeNow(*m->m_Hammer)) {
        for (G_Following_Item* item : m->m_Items_Gvozdi) {
            auto* nail = dynamic_cast<G52_Gvozd*>(item);
            // Nails that do not want the hammer are skipped, so one nail gets repeated blows for
            // as long as it asks for them.
            if (!nail || !nail->WantsHammer()) continue;
            const engine::Vec3 face = m->m_Hammer->m_Kick_Point ? m->m_Hammer->m_Kick_Point->Position()
                                                                : m->m_Hammer->transform().Position();
            DragItemOnto(d, *m->m_Hammer, nail->transform().Position(), face, 0.45);
            return BotStatus::Running;
        }
        return BotStatus::Running;
    }
    // The brush must still have work left, or a finished fence would be painted again.
    if (c == M::kBrushStart && m->m_Brush->b_work && CanTakeNow(*m->m_Brush)) PaintRows(d, *m->m_Brush);
    return BotStatus::Running;
}

void RegisterBot_Game_5_2_2() {
    RegisterBot("m_Game_5_2_2", [](const BotContext&) { return std::make_unique<Game_5_2_2_Bot>(); });
}

}  // namespace app
