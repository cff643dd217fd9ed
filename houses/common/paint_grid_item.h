// A tool that works an area cell by cell: a grid of i_cell_step by
// i_cell_step cells is laid once over the target box, and each cell its
// working point passes over is marked once, with one mark from m_Brush_PS
// left where it was worked, so the marks show where the tool went. The paint
// brush of 5-2-2 and the trowel and roller of 5-2-1.
//
// Scene data: m_Brush_point a child at the working point; m_Target_collider a
// BoxCollider2D over the area, placed before start-up; m_Brush_PS an emitter
// of marks that stay (World space, infinite lifetime, no speed, not playing,
// maxParticles at least the cell count).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "input/g_following_item.h"

namespace engine {
class BoxCollider2D;
class ParticleEmitter;
}  // namespace engine

class G_Paint_Grid_Item : public G_Following_Item {
    ENGINE_CLASS(G_Paint_Grid_Item, G_Following_Item)
public:
    engine::Transform* m_Brush_point = nullptr;
    engine::ParticleEmitter* m_Brush_PS = nullptr;
    engine::Vec3 v_Brush_point{};
    engine::BoxCollider2D* m_Target_collider = nullptr;
    engine::Rect m_Collider_borders{};  // x left, y top, width right, height bottom
    int i_cell_step = 20;
    std::vector<std::vector<bool>> m_Cells;  // [column][row]
    int m_cells_free = 0;
    float i_target_percent = 0.6f;
    int i_target_cells = 0;
    float cell_x_offset = 0;
    float cell_y_offset = 0;
    bool b_work = false;

    // Marks every cell not yet worked.
    void FillAll();
    // Cells marked, by the child or by FillAll.
    int PaintedCells() const { return i_cell_step * i_cell_step - m_cells_free; }
    // The cell a world point falls in, clamped to the grid; false when the
    // nearest cell lies off it.
    bool CellOf(engine::Vec3 _pos, int& column, int& row) const;

protected:
    // Lays the grid over the target box (from Init).
    void LayGrid();
    // Every cell unworked again.
    void ResetGrid();
    // Whether the point lies on the target box, looking at the given layers.
    bool OverTarget(engine::Vec3 _pos, int _mask) const;
    // Marks the cell, leaving a mark at `at`; false when it was marked already.
    bool Mark(int column, int row, engine::Vec3 at);
};
