// The trowel and the paint roller of screen 5-2-1. Each comes in carrying its
// bucket, leaves the bucket beside the wall and fetches its own load: it runs
// a path of points down into the bucket (where it takes plaster or paint) and
// back to its rest, and only then may the child take it. Rubbed over the wall
// its working edge marks the cells of the grid over the wall
// (G_Paint_Grid_Item), one blob a cell; each new cell uses a little of the load. An empty load, or letting
// go, sends the tool back along its path to reload. The blobs come from an
// emitter on the wall (not on the tool), so they stay when the tool leaves. When enough of the wall
// is worked the job counts, and after its last job the tool takes its bucket
// and leaves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "houses/common/paint_grid_item.h"

namespace engine {
class BoxCollider2D;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

class G51_WallTool : public G_Paint_Grid_Item {
    ENGINE_CLASS(G51_WallTool, G_Paint_Grid_Item)
public:
    engine::SpriteRenderer* m_BrushRender = nullptr;
    engine::Transform* m_Bucket = nullptr;
    engine::Vec3 v_Bucket_def_pos{};
    engine::Transform* m_Bucket_parent = nullptr;
    std::vector<engine::Transform*> m_points0;
    std::vector<engine::Transform*> m_points1;
    std::vector<engine::Transform*> m_points2;
    float t_TimeMove = 0.25f;
    int _pointNum = 0;
    engine::Vec3 point1{};
    engine::Transform* point2tr = nullptr;
    bool m_end = false;
    // Sorting order the tool's picture orders (2, 3 ...) count from.
    int i_Order_Base = 0;
    // Layers the wall check looks at.
    int m_WallMask = 1 << 10;

    static constexpr float kBucketAside = 0.45f;
    static constexpr float kBucketAsideTime = 0.1f;

    static void RegisterMethods(engine::MethodBuilder<G51_WallTool>& m);

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Screen() override;
    void LateUpdate() override;

    void StartMove(std::vector<engine::Transform*> _points);
    void CalculatePoint();
    // The load check at the point just reached.
    void VerifyPoint();
    // The wall check: whether the point lies on the wall area.
    bool VerifyPoint(engine::Vec3 _pos);
    bool RunningPath() const { return IsRoutineRunning("Mover"); }
    // Cells marked on the wall, by the child or by FillAll.
    int WorkedCells() const { return PaintedCells(); }

    engine::Routine Mover();
    engine::Routine IBusketGetAway(bool _away);

    // What makes each tool its own: its name for the manager, its load point
    // and how its load shows.
    virtual const char* ManagerString() const = 0;
    virtual engine::Transform* LoadPoint() const = 0;
    virtual float Load() const = 0;
    virtual void SetLoad(float _value) = 0;
    virtual void HideLoad() = 0;
    // Picture orders: at rest and on its way (tool, load), and while held.
    virtual engine::Vec2 RestOrders() const = 0;
    virtual engine::Vec2 HeldOrders() const = 0;
    // The load step used by each new cell.
    virtual float LoadStep() const = 0;

protected:
    virtual engine::SpriteRenderer* LoadRender() const = 0;
    void SetOrders(engine::Vec2 orders);

private:
    engine::Vec3 bucketHome_{};  // where the bucket was left beside the wall
};

class G51_Kelma : public G51_WallTool {
    ENGINE_CLASS(G51_Kelma, G51_WallTool)
public:
    engine::Transform* m_Cement_point = nullptr;
    engine::SpriteRenderer* m_shtukaturka = nullptr;
    engine::Color m_shtuk_color = engine::Color::White();
    float f_shtuk_downColorSpeed = 0.05f;

    void Init() override;
    void Init_AtStart() override;

    const char* ManagerString() const override { return "kelma"; }
    engine::Transform* LoadPoint() const override { return m_Cement_point; }
    float Load() const override;
    void SetLoad(float _value) override;
    void HideLoad() override;
    engine::Vec2 RestOrders() const override { return {2, 3}; }
    engine::Vec2 HeldOrders() const override { return {4, 5}; }
    float LoadStep() const override { return f_shtuk_downColorSpeed; }

protected:
    engine::SpriteRenderer* LoadRender() const override { return m_shtukaturka; }
};

class G51_Brush : public G51_WallTool {
    ENGINE_CLASS(G51_Brush, G51_WallTool)
public:
    engine::Transform* m_Kraska_point = nullptr;
    engine::Vec3 point2{};
    engine::SpriteRenderer* m_kraska = nullptr;
    engine::Color m_kraska_color = engine::Color::White();
    float f_kraska_current = 1;
    float f_kraska_downColorSpeed = 0.05f;

    void Init() override;
    void Init_AtStart() override;

    const char* ManagerString() const override { return "valik"; }
    engine::Transform* LoadPoint() const override { return m_Kraska_point; }
    float Load() const override { return f_kraska_current; }
    void SetLoad(float _value) override;
    void HideLoad() override {}
    engine::Vec2 RestOrders() const override { return {3, 3}; }
    engine::Vec2 HeldOrders() const override { return {5, 5}; }
    float LoadStep() const override { return f_kraska_downColorSpeed; }

protected:
    engine::SpriteRenderer* LoadRender() const override { return m_kraska; }
};
