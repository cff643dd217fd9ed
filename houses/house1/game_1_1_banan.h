// A banana of 1-1: dropped from a palm, it falls under gravity. Touching the
// basket from above catches it: it flies to the basket's mouth, then spins
// into the basket and counts. A miss falls into the sea.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_obj_base.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class AudioClip;
}  // namespace engine
class g_11_Busket;

class g_11_Banan : public GameObj_Base {
    ENGINE_CLASS(g_11_Banan, GameObj_Base)
public:
    enum class EState : int { none = 0, fall = 1, busket_0 = 2, basket_In = 3 };

    engine::Rigidbody2D* m_rig = nullptr;
    engine::Collider2D* m_col = nullptr;
    g_11_Busket* m_Busket = nullptr;
    engine::Vec2 v_Busket_follow_Time{0.15f, 0.25f};
    engine::Vec3 m_Busket_Scale_0{0.85f, 0.85f, 0.85f};
    engine::Vec3 m_Busket_Scale_In{0.1f, 0.1f, 0.1f};
    EState e_State = EState::none;
    const engine::AudioClip* a_Banan_in_Sea = nullptr;
    // Shown where a missed banana went into the sea; switches itself off.
    engine::GameObject* m_Splash = nullptr;

    void Init() override;
    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    void Spawn(engine::Transform* _resp);
    void BreakBusket();
    void On_Target_Position();
    engine::Routine I_Item_Move_To_Target_Position(engine::Vec3 _pos1, engine::Transform* _target,
                                                   bool _localPos, float _timeMove, float _Zrotation,
                                                   engine::Vec3 _scale);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    // A banana shaken loose is not caught again by the basket it left until it
    // has left that basket's collider.
    g_11_Busket* m_ignore_busket = nullptr;
    void SetPhysics(bool on);
};
