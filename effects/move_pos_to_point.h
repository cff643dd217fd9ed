// Flies its object from a point to a target, homing in on the game frame time
// (Find::dt) with an optional random side kick that dies away; on arrival it
// touches one component and tells another how many coins it carried.
#pragma once

#include "engine/core/math.h"
#include "base/game_obj_base.h"

namespace engine {
class SpriteRenderer;
}
class TimeScale;
enum class ESound : int;

class MovePosToPoint : public GameObj_Base {
    ENGINE_CLASS(MovePosToPoint, GameObj_Base)
public:
    bool b_Busy = false;
    engine::SpriteRenderer* m_SpriteRender = nullptr;
    TimeScale* m_TimeScale = nullptr;
    engine::GameObject* m_PS_obj = nullptr;
    int i_Coins_Count = 0;
    engine::Vec3 m_Start_Pos{};
    engine::Transform* m_TargretPoint = nullptr;
    float f_Move_force = 1;
    engine::Vec3 v_Move_Direction{};
    bool b_RandomKick = false;
    engine::Vec3 v_Random_Direction{};
    float f_random_force = 1;
    engine::Vec2 v_random_angle_range{};
    engine::Vec2 v_random_angle_range2{};
    float f_random_dump = 0.9f;
    bool b_AutoDisable = false;
    GameObj_Base* m_TouchGameObj_at_end = nullptr;
    GameObj_Base* m_GameObj_Complite = nullptr;

    // Within this distance of the aim point the flight has arrived.
    static constexpr float kArriveDistance = 0.05f;

    void Init_AtStart() override { b_Busy = false; }
    // A timed routine; the starter owns it, so an active owner can launch a
    // mover whose object is still switched off.
    engine::Routine IPlay(bool _visible, engine::Vec3 _startPos, engine::Transform* _target, int _Coins,
                          float _delay, ESound _soundStart);
    bool Flying() const { return m_enabled; }
    void LateUpdate() override;
};
