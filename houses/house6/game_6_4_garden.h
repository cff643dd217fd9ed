// The bear's garden of screen 6-4: the heaps of earth that the spade throws
// onto the sown holes (G64_Pit), the spade (G64_Shovel), the hose that waters
// what is under its stream (G64_Shlang), the flowers that grow stage by stage
// while they are watered (G64_Flower), and the hose drawn from its reel to
// the nozzle (G64_HoseLine). The seed packet is in game_6_4_seed_package.h.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
class G_Helper;
class SpriteObjAnimation;

// A sown hole with its heap of earth beside it; the spade's target.
class G64_Pit : public GameObj_Base {
    ENGINE_CLASS(G64_Pit, GameObj_Base)
public:
    engine::Collider2D* m_Collider = nullptr;
    engine::Transform* m_Dirt = nullptr;
    engine::Transform* m_Dirt_On_point = nullptr;
    float f_Dirt_time = 0.25f;
    G_Helper* m_Helper = nullptr;
    engine::Transform* m_Point_0 = nullptr;
    engine::Transform* m_Point_2 = nullptr;
    engine::Vec3 m_Dirt_Resp_Point{};
    engine::AnimationCurve m_Y_curve;

    static void RegisterMethods(engine::MethodBuilder<G64_Pit>& m);

    void Init() override;
    void Init_AtStart() override;
    void Touched() override;
    // The earth has landed on the hole.
    bool Covered() const { return covered_; }

    engine::Routine IDirtSlide();

private:
    bool covered_ = false;
};

class G64_Shovel : public G_Following_Item {
    ENGINE_CLASS(G64_Shovel, G_Following_Item)
public:
    enum class EState : int { none = 0, toPoint_0 = 1, Point_02 = 2, Point_20 = 3 };

    engine::Transform* m_Dig_Point = nullptr;
    EState e_State = EState::none;
    G64_Pit* m_Pit = nullptr;
    engine::Transform* m_Pivot_tr = nullptr;
    engine::Vec3 v_Pivot_def_pos{};
    engine::Vec2 v_Pivot_Z_angle{0, -40};
    engine::Vec3 v_Pivot_Offset_Dig{0.15f, 0.05f, 0};
    float f_RotateTime = 0.15f;

    static void RegisterMethods(engine::MethodBuilder<G64_Shovel>& m);

    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void On_Target_Position() override;

    engine::Routine IDig();

private:
    void MoveTo(engine::Vec3 _to);
};

class G64_Flower : public GameObj_Base {
    ENGINE_CLASS(G64_Flower, GameObj_Base)
public:
    engine::Collider2D* m_Collider = nullptr;
    std::vector<engine::SpriteRenderer*> m_Flowers;
    engine::Color m_Color_zero{1, 1, 1, 0.75f};
    std::vector<engine::Vec2> v_color_range;
    int i_WaterCounterNeed = 50;
    int i_WaterCounter = 0;

    void Init() override;
    void Init_AtStart() override;
    // One frame of watering.
    void Touched() override;
    bool InBloom() const { return i_WaterCounter >= i_WaterCounterNeed; }

private:
    // Each stage's size from the scene; a stage grows to it while it is watered.
    std::vector<engine::Vec3> stageScales_;
};

class G64_Shlang : public G_Following_Item {
    ENGINE_CLASS(G64_Shlang, G_Following_Item)
public:
    engine::Transform* m_Water_Point = nullptr;
    engine::Collider2D* m_flower_collider = nullptr;
    G64_Flower* m_Flower = nullptr;
    SpriteObjAnimation* m_Animator = nullptr;
    bool b_has_flower = false;

    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    // Whether a flower lies under the water at the point; it becomes m_Flower.
    bool Verify1(engine::Vec3 _point);
    void LateUpdate() override;

private:
    void StreamOff();
};

// Stretches its sprite (one unit long, pivot at its left end) from m_From to m_To each frame.
class G64_HoseLine : public engine::Component {
    ENGINE_CLASS(G64_HoseLine, engine::Component)
public:
    engine::Transform* m_From = nullptr;
    engine::Transform* m_To = nullptr;
    void LateUpdate() override;
};
