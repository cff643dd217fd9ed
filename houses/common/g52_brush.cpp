/*
 * Paints the grid cell under the bristles while the brush is held and reports one job when few
 * enough cells are left. Two flags gate the painting in LateUpdate: b_work, raised by On_Screen
 * and dropped with the report, and m_enabled, true from Taken to ItemFree. Until On_Screen has
 * run, holding the brush paints nothing.
 */
#include "houses/common/g52_brush.h"

#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/game_manager.h"
#include "sound/sound_manager.h"

void G52_Brush::Init() {
    G_Following_Item::Init();
    LayGrid();
}

void G52_Brush::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    if (m_Brush_point) m_Brush_point->SetLocalPosition(v_Brush_point);
    ResetGrid();
    if (m_Brush_PS) m_Brush_PS->Clear();
    transform().SetPosition(m_Spawn_Point);
    b_work = false;
    gameObject().SetActive(false);
}

void G52_Brush::Taken() {
    G_Following_Item::Taken();
    m_enabled = true;
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySoundLoop(a_Work_Sound, this);
}

void G52_Brush::ItemFree() {
    G_Following_Item::ItemFree();
    m_enabled = false;
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
}

void G52_Brush::On_Screen() {
    G_Following_Item::On_Screen();
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
    b_work = true;
    m_enabled = false;
}

void G52_Brush::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    b_mayTaken = !(gm && gm->m_JobCounter == i_Need_Jobs_Counter);
}

void G52_Brush::LateUpdate() {
    if (b_work && m_enabled && m_Brush_point) VerifyPoint(m_Brush_point->Position());
}

bool G52_Brush::VerifyPoint(engine::Vec3 position) {
    if (!m_Target_collider || cell_x_offset <= 0 || cell_y_offset <= 0) return false;
    if (!OverTarget(position, m_RayMask)) return false;
    int column = 0, row = 0;
    // Still true for a point on the target but off the grid, or over a cell Mark turns down: the
    // result speaks of the target, not of fresh paint.
    if (!CellOf(position, column, row) || !Mark(column, row, position)) return true;
    if (b_work && m_cells_free <= i_target_cells) {
        // Dropped before the report, so that no later cell can report the job again.
        b_work = false;
        if (Game_Manager* gm = Manager()) gm->JobComplite();
    }
    return true;
}
