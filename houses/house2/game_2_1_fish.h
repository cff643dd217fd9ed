// The water of screen 2-1: a pool of fish that swim across from either side,
// the spawner that sends them in, and the hook that catches a fish it
// touches from above or gives up at the bottom.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_obj_base.h"

namespace engine {
class SpriteRenderer;
class Collider2D;
}  // namespace engine
class G21_Pinguin;

class G21_Fish : public GameObj_Base {
    ENGINE_CLASS(G21_Fish, GameObj_Base)
public:
    engine::Transform* m_Spawn_tr = nullptr;
    engine::SpriteRenderer* m_render = nullptr;
    engine::Vec2 v_SpeedRange{1, 1};
    engine::Vec3 f_speed{};
    engine::Vec2 v_X_range_game{};

    void Init() override;
    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    void Spawn(engine::Vec3 _pos) override;
    void LateUpdate() override;
};

class Game_2_1_Fish_manager : public GameObj_Base {
    ENGINE_CLASS(Game_2_1_Fish_manager, GameObj_Base)
public:
    std::vector<G21_Fish*> m_Fishes;
    std::vector<G21_Fish*> m_fish_temp;
    engine::Vec2 v_Spawn_Time{1, 2};
    int i_First_Fishes = 5;
    engine::Vec2 v_X_range_first{};
    engine::Vec2 v_X_range_game{};
    engine::Vec2 v_Y_range{-1.2f, -1.452f};
    float f_z = -1;

    static void RegisterMethods(engine::MethodBuilder<Game_2_1_Fish_manager>& m);

    void Init() override;
    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    void Spawn() override;
    using GameObj_Base::Complite;
    void Complite() override;
    void StopSpawn();
    void FirstSpawn();
    void SpawnFish(bool _inGame);
    engine::Routine IStartSpawn();
};

class G21_FishHookDetector : public GameObj_Base {
    ENGINE_CLASS(G21_FishHookDetector, GameObj_Base)
public:
    engine::Collider2D* m_collider = nullptr;
    G21_Pinguin* m_pinguin = nullptr;

    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    void Spawn() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
