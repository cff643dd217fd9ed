#include "houses/common/g52_brush.h"

#include <cmath>

#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "scene/game_manager.h"
#include "sound/sound_manager.h"

void G52_Brush::Init() {
    G_Following_Item::Init();
    if (m_Brush_point) v_Brush_point = m_Brush_point->LocalPosition();
    if (i_cell_step < 1) i_cell_step = 1;
    m_Cells.assign(static_cast<size_t>(i_cell_step), std::vector<bool>(static_cast<size_t>(i_cell_step), false));
    const float cells = static_cast<float>(i_cell_step * i_cell_step);
    i_target_cells = static_cast<int>(std::nearbyint(i_target_percent * cells));
    if (!m_Target_collider) return;
    const engine::Vec3 p = m_Target_collider->transform().Position();
    const engine::Vec3 k = m_Target_collider->transform().LossyScale();
    const engine::Vec2 c{p.x + m_Target_collider->offset.x * k.x, p.y + m_Target_collider->offset.y * k.y};
    const engine::Vec2 s{m_Target_collider->size.x * std::fabs(k.x), m_Target_collider->size.y * std::fabs(k.y)};
    // A little inside the box, so the outermost cells lie on it.
    m_Collider_borders = {c.x - s.x / 2.1f, c.y + s.y / 2.1f, c.x + s.x / 2.1f, c.y - s.y / 2.1f};
    cell_x_offset = (m_Collider_borders.width - m_Collider_borders.x) / static_cast<float>(i_cell_step);
    cell_y_offset = (m_Collider_borders.y - m_Collider_borders.height) / static_cast<float>(i_cell_step);
}

void G52_Brush::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    if (m_Brush_point) m_Brush_point->SetLocalPosition(v_Brush_point);
    for (std::vector<bool>& column : m_Cells) column.assign(column.size(), false);
    m_cells_free = i_cell_step * i_cell_step;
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

void G52_Brush::Mark(int column, int row, engine::Vec3 at) {
    m_Cells[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
    --m_cells_free;
    if (!m_Brush_PS) return;
    m_Brush_PS->transform().SetPosition(at);
    m_Brush_PS->Emit(1);
}

bool G52_Brush::VerifyPoint(engine::Vec3 position) {
    if (!m_Target_collider || cell_x_offset <= 0 || cell_y_offset <= 0) return false;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Of(world()).CastRay({position.x, position.y}, {0, 0}, 3.1f, m_RayMask);
    if (hit.collider != m_Target_collider) return false;
    // Rounded to the nearest cell, halves to even (the default rounding mode).
    const int column = static_cast<int>(std::nearbyint((position.x - m_Collider_borders.x) / cell_x_offset));
    const int row = static_cast<int>(std::nearbyint((position.y - m_Collider_borders.height) / cell_y_offset));
    if (column < 0 || column >= i_cell_step || row < 0 || row >= i_cell_step) return true;
    if (m_Cells[static_cast<size_t>(column)][static_cast<size_t>(row)]) return true;
    Mark(column, row, position);
    if (b_work && m_cells_free <= i_target_cells) {
        b_work = false;
        if (Game_Manager* gm = Manager()) gm->JobComplite();
    }
    return true;
}

void G52_Brush::FillAll() {
    const float z = m_Brush_point ? m_Brush_point->Position().z : transform().Position().z;
    for (int i = 0; i < i_cell_step; ++i)
        for (int j = 0; j < i_cell_step; ++j)
            if (!m_Cells[static_cast<size_t>(i)][static_cast<size_t>(j)])
                Mark(i, j,
                     {m_Collider_borders.x + cell_x_offset * static_cast<float>(i),
                      m_Collider_borders.height + cell_y_offset * static_cast<float>(j), z});
}
