// The paint brush. While the child holds it, its bristles paint the cell of
// a grid laid over the target box that they are over, at most one cell a
// frame, leaving one paint mark per cell, so the paint shows where the brush
// went. When all but i_target_percent of the cells are painted the brush
// reports its job once; the screen then fills the rest (FillAll).
//
// Scene data: the brush's object on the "Item" layer with a 2D collider and
// a Rigidbody2D (gravity 0); m_Brush_point a child at the bristles' tip;
// m_Target_collider a BoxCollider2D (its object on a layer of m_RayMask)
// over the area to paint, placed before start-up (the grid is laid once);
// m_Brush_PS an emitter of marks that stay (World space, infinite lifetime,
// no speed, not playing, maxParticles at least the cell count); a_Work_Sound
// the brushing loop; i_cell_step cells per side.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "input/g_following_item.h"

namespace engine {
class BoxCollider2D;
class ParticleEmitter;
}  // namespace engine

class G52_Brush : public G_Following_Item {
    ENGINE_CLASS(G52_Brush, G_Following_Item)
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

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void LateUpdate() override;

    // Paints the cell under the point when it lies on the target; false when it does not.
    bool VerifyPoint(engine::Vec3 position);
    void FillAll();
    int PaintedCells() const { return i_cell_step * i_cell_step - m_cells_free; }

private:
    void Mark(int column, int row, engine::Vec3 at);
};
