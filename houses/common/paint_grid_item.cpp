/*
 * Divides a target box into a square grid and records which cells a tool has worked. LayGrid
 * derives the borders, the cell size and the number of cells to reach, and ResetGrid sizes
 * m_Cells, so LayGrid has to run before Mark or FillAll. CellOf turns a world point into the
 * column and row that Mark takes.
 */
#include "houses/common/paint_grid_item.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_emitter.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

void G_Paint_Grid_Item::LayGrid() {
    if (m_Brush_point) v_Brush_point = m_Brush_point->LocalPosition();
    if (i_cell_step < 1) i_cell_step = 1;
    ResetGrid();
    const float cells = static_cast<float>(i_cell_step * i_cell_step);
    // With the defaults, 20 by 20 cells at 0.6 give a target of 240. Without a collider the method
    // stops after this, with the cells ready but the borders and steps left as they were.
    i_target_cells = static_cast<int>(std::nearbyint(i_target_percent * cells));
    if (!m_Target_collider) return;
    const engine::Vec3 p = m_Target_collider->transform().Position();
    const engine::Vec3 k = m_Target_collider->transform().LossyScale();
    const engine::Vec2 c{p.x + m_Target_collider->offset.x * k.x, p.y + m_Target_collider->offset.y * k.y};
    // A mirrored box has a negative scale; the absolute value keeps left below right and bottom
    // below top, so both cell steps stay positive.
    const engine::Vec2 s{m_Target_collider->size.x * std::fabs(k.x), m_Target_collider->size.y * std::fabs(k.y)};
    // A little inside the box, so the outermost cells lie on it.
    m_Collider_borders = {c.x - s.x / 2.1f, c.y + s.y / 2.1f, c.x + s.x / 2.1f, c.y - s.y / 2.1f};
    // A box 2.1 wide centred on x = 0 has borders -1 and 1, so 20 cells give a step of 0.1 and the
    // last column lies at 0.9.
    cell_x_offset = (m_Collider_borders.width - m_Collider_borders.x) / static_cast<float>(i_cell_step);
    cell_y_offset = (m_Collider_borders.y - m_Collider_borders.height) / static_cast<float>(i_cell_step);
}

void G_Paint_Grid_Item::ResetGrid() {
    m_Cells.assign(static_cast<size_t>(i_cell_step), std::vector<bool>(static_cast<size_t>(i_cell_step), false));
    m_cells_free = i_cell_step * i_cell_step;
}

bool G_Paint_Grid_Item::OverTarget(engine::Vec3 _pos, int _mask) const {
    // Only the one reported hit is compared, so another collider reported from the same layers
    // gives false.
    const engine::RaycastHit2D hit = engine::Physics2D::Of(world()).CastRay({_pos.x, _pos.y}, {0, 0}, 3.1f, _mask);
    return hit && hit.collider == m_Target_collider;
}

bool G_Paint_Grid_Item::CellOf(engine::Vec3 _pos, int& column, int& row) const {
    // Rounded to the nearest cell, halves to even (the default rounding mode).
    const float cx = cell_x_offset != 0 ? (_pos.x - m_Collider_borders.x) / cell_x_offset : 0;
    // Rows count upwards from the bottom border. A zero step gives index 0 instead of a division
    // by zero.
    const float cy = cell_y_offset != 0 ? (_pos.y - m_Collider_borders.height) / cell_y_offset : 0;
    const int c = static_cast<int>(std::nearbyint(cx)), r = static_cast<int>(std::nearbyint(cy));
    const int last = i_cell_step - 1;
    column = std::clamp(c, 0, last);
    row = std::clamp(r, 0, last);
    return c == column && r == row;
}

// The indices are not checked here, so they must lie within the grid, as CellOf's clamped results
// do. The counter drops only on a first marking, which keeps PaintedCells a count of distinct
// cells.
bool G_Paint_Grid_Item::Mark(int column, int row, engine::Vec3 at) {
    std::vector<bool>& col = m_Cells[static_cast<size_t>(column)];
    if (col[static_cast<size_t>(row)]) return false;
    col[static_cast<size_t>(row)] = true;
    --m_cells_free;
    if (m_Brush_PS) {
        m_Brush_PS->transform().SetPosition(at);
        m_Brush_PS->Emit(1);
    }
    return true;
}

// Going through Mark means cells already worked are neither counted twice nor given a second mark.
void G_Paint_Grid_Item::FillAll() {
    const float z = m_Brush_point ? m_Brush_point->Position().z : transform().Position().z;
    for (int i = 0; i < i_cell_step; ++i)
        for (int j = 0; j < i_cell_step; ++j)
            Mark(i, j,
                 {m_Collider_borders.x + cell_x_offset * static_cast<float>(i),
                  m_Collider_borders.height + cell_y_offset * static_cast<float>(j), z});
}
