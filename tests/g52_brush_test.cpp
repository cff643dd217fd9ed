// The brush on its own: the grid it lays over its target box, one cell a
// frame at most where the bristles are, a mark per painted cell, one job at
// the stated share, nothing outside the box, and FillAll for the rest.
#include <gtest/gtest.h>

#include <limits>

#include "carpentry_fixture.h"
#include "engine/anim/particle_emitter.h"
#include "houses/common/g52_brush.h"

namespace {

using engine::Vec3;

class BrushTest : public CarpentryTest {
protected:
    G52_Brush* brush = nullptr;
    engine::BoxCollider2D* area = nullptr;

    void SetUp() override {
        CarpentryTest::SetUp();
        engine::GameObject& a = Make("area", &section);
        a.transform().SetPosition({1, 0.5f, 0});
        a.layer = engine::Layers::NameToLayer("Target2");
        area = &a.AddComponent<engine::BoxCollider2D>();
        area->size = {4.2f, 2.1f};
        area->isTrigger = true;

        engine::GameObject& o = MakeBody("brush", {-6, -3, 0}, "Item", 0.5f);
        brush = &o.AddComponent<G52_Brush>();
        brush->m_RayMask = engine::Layers::MaskOf(engine::Layers::NameToLayer("Target2"));
        brush->m_Target_collider = area;
        brush->m_Brush_point = &Make("bristles", &o).transform();
        auto& ps = Make("paint", &section).AddComponent<engine::ParticleEmitter>();
        ps.playOnEnable = false;
        ps.Stop();  // added to an active object, it started before the flag was set
        ps.lifetime = std::numeric_limits<float>::infinity();
        ps.startSpeed = 0;
        ps.space = engine::SimulationSpace::World;
        brush->m_Brush_PS = &ps;
        brush->i_Need_Jobs_Counter = 99;
        brush->Init();
        brush->Init_AtStart();
        o.SetActive(true);
        brush->On_Screen();
    }
    // The bristles over (x, y) for one frame, the brush held.
    void PaintAt(float x, float y) {
        brush->transform().SetPosition({x, y, 0});
        Frames(1);
    }
    // The world point of a cell's centre.
    Vec3 Cell(int column, int row) const {
        return {brush->m_Collider_borders.x + brush->cell_x_offset * static_cast<float>(column),
                brush->m_Collider_borders.height + brush->cell_y_offset * static_cast<float>(row), 0};
    }
};

TEST_F(BrushTest, TheGridLiesJustInsideTheBoxAndTheTargetIsTheStatedShare) {
    EXPECT_NEAR(brush->m_Collider_borders.x, 1 - 2.1f / 2.1f * 2, 1e-5);       // left
    EXPECT_NEAR(brush->m_Collider_borders.width, 1 + 2.0f, 1e-5);               // right
    EXPECT_NEAR(brush->m_Collider_borders.y, 0.5f + 1.0f, 1e-5);                // top
    EXPECT_NEAR(brush->m_Collider_borders.height, 0.5f - 1.0f, 1e-5);           // bottom
    EXPECT_NEAR(brush->cell_x_offset, 4.0f / 20, 1e-5);
    EXPECT_NEAR(brush->cell_y_offset, 2.0f / 20, 1e-5);
    EXPECT_EQ(brush->i_target_cells, 240);
    EXPECT_EQ(brush->m_cells_free, 400);
}

TEST_F(BrushTest, PaintCountsOnceACellOneCellAFrameAndOnlyOnTheBoxWhileHeld) {
    const Vec3 c = Cell(3, 4);
    PaintAt(c.x, c.y);
    EXPECT_EQ(brush->PaintedCells(), 0) << "not held: nothing is painted";
    brush->Taken();
    for (int i = 0; i < 10; ++i) PaintAt(c.x, c.y);
    EXPECT_EQ(brush->PaintedCells(), 1) << "held still, one cell";
    EXPECT_EQ(brush->m_Brush_PS->ParticleCount(), 1);
    EXPECT_TRUE(brush->m_Cells[3][4]);
    // Off the box, on another collider, or on the box's rim outside the grid: nothing.
    for (Vec3 p : {Vec3{-4, 2, 0}, Vec3{-1.6f, -2, 0}, Vec3{3.08f, 0.5f, 0}}) {
        SCOPED_TRACE(p.x);
        PaintAt(p.x, p.y);
        EXPECT_EQ(brush->PaintedCells(), 1);
    }
    // A slow stroke along a row leaves a trail of cells, one a frame.
    for (int col = 0; col < 20; ++col) {
        const Vec3 p = Cell(col, 10);
        PaintAt(p.x + 0.01f, p.y - 0.01f);
        EXPECT_EQ(brush->PaintedCells(), 2 + col);
    }
    brush->ItemFree();
    const Vec3 q = Cell(5, 5);
    PaintAt(q.x, q.y);
    EXPECT_EQ(brush->PaintedCells(), 21) << "let go: nothing more";
}

TEST_F(BrushTest, TheJobComesOnceAtTheHundredAndSixtiethCellAndFillAllPaintsTheRest) {
    brush->Taken();
    int painted = 0;
    for (int row = 0; row < 20 && painted < 170; ++row)
        for (int col = 0; col < 20 && painted < 170; ++col) {
            const Vec3 p = Cell(col, row);
            PaintAt(p.x, p.y);
            ++painted;
            EXPECT_EQ(manager->Count("JobComplite"), painted >= 160 ? 1 : 0) << painted;
        }
    EXPECT_FALSE(brush->b_work);
    EXPECT_EQ(brush->PaintedCells(), 160) << "done: further strokes count nothing";
    brush->FillAll();
    EXPECT_EQ(brush->PaintedCells(), 400);
    EXPECT_EQ(brush->m_Brush_PS->ParticleCount(), 400);
    EXPECT_EQ(manager->Count("JobComplite"), 1);
    // A new visit starts with bare wood.
    brush->Init_AtStart();
    EXPECT_EQ(brush->m_cells_free, 400);
    EXPECT_EQ(brush->m_Brush_PS->ParticleCount(), 0);
}

}  // namespace
