// The paint brush. While the child holds it, its bristles paint the cell of
// the grid (G_Paint_Grid_Item) that they are over, at most one cell a frame. When all but i_target_percent of the cells are painted the brush
// reports its job once; the screen then fills the rest (FillAll).
//
// Scene data: the brush's object on the "Item" layer with a 2D collider and
// a Rigidbody2D (gravity 0); m_Brush_point at the bristles' tip; the target's
// object on a layer of m_RayMask; a_Work_Sound the brushing loop.
#pragma once

#include "houses/common/paint_grid_item.h"

class G52_Brush : public G_Paint_Grid_Item {
    ENGINE_CLASS(G52_Brush, G_Paint_Grid_Item)
public:
    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void LateUpdate() override;

    // Paints the cell under the point when it lies on the target; false when it does not.
    bool VerifyPoint(engine::Vec3 position);
};
