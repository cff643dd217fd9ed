// The bees of screen 6-1 and the smoker that drives them off. Bees come in
// from the screen edges, each aimed at a hive, and hover there; smoke from
// the held smoker's nozzle wears a bee down frame by frame until it turns and
// flees back to where it came from.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "input/g_following_item.h"
#include "scene/game_obj_base.h"

namespace engine {
class ParticleEmitter;
}
class SpriteObjAnimation;
class Local_move;
class G61_Hive;

class G61_Bee : public GameObj_Base {
    ENGINE_CLASS(G61_Bee, GameObj_Base)
public:
    bool b_Big = false;
    SpriteObjAnimation* m_Animator = nullptr;
    Local_move* m_LocMover = nullptr;
    engine::Vec2 v_MoverSpeed{};
    G61_Hive* m_TargetHive = nullptr;
    engine::Vec3 v_Spawn_point{};
    int i_Health = 10;
    int i_health_def = 10;
    float f_FlySpeed = 1;
    bool b_ToHive = false;

    using GameObj_Base::Complite;
    using GameObj_Base::Spawn;

    void Init() override;
    void Init_AtStart() override;
    void Spawn(engine::Vec3 _pos, G61_Hive* _targetHive);
    void Touched() override;
    void Hitted();
    void Complite() override;
    void LateUpdate() override;

private:
    void Face(float sign);
};

class Game_6_1_Bee_spawner : public GameObj_Base {
    ENGINE_CLASS(Game_6_1_Bee_spawner, GameObj_Base)
public:
    std::vector<G61_Bee*> m_Bees;
    std::vector<G61_Bee*> m_bee_temp;
    std::vector<G61_Hive*> m_Hives;
    std::vector<G61_Hive*> m_hives_temp;
    // x: left bound, y: first vertical bound (above the top), width: right
    // bound, height: second vertical bound.
    engine::Rect rect_Spawn_range{};
    float _z = 0;

    using GameObj_Base::Spawn;

    void Init() override;
    void Init_AtStart() override;
    void Spawn(int _bee_small, int _bee_big);
    engine::Vec3 GetBeeRandomPosition();
    // The first active bee in pool order, or nullptr.
    G61_Bee* FirstActiveBee() const;
};

class G61_Smoker : public G_Following_Item {
    ENGINE_CLASS(G61_Smoker, G_Following_Item)
public:
    engine::Transform* m_Kick_Point = nullptr;
    SpriteObjAnimation* m_Smoke_Animator = nullptr;
    engine::ParticleEmitter* m_Smoke_PS = nullptr;
    // Layers of the bees the nozzle finds.
    int m_Bee_Mask = 1 << 12;

    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void LateUpdate() override;

private:
    void StopSmoke();
};
