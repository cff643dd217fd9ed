/*
 * Local_move keeps a centre and an angle: LateUpdate advances the angle, and Apply turns its sine
 * into an offset from the centre. Stop leaves the object where it is and keeps the angle, so a
 * later Spawn carries on from that phase. LocalMoveOneTime runs a routine that adds curve values
 * to the rest position stored by Init.
 */
#include "effects/local_move.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "engine/core/world.h"

void Local_move::RegisterMethods(engine::MethodBuilder<Local_move>& m) {
    m.Method("Spawn", static_cast<void (Local_move::*)()>(&Local_move::Spawn));
    m.Method("Stop", &Local_move::Stop);
}

void Local_move::Init() {
    GameObj_Base::Init();
    _start_pos = transform().LocalPosition();
}

void Local_move::Init_AtStart() {
    if (b_OnlyStartPosition) transform().SetLocalPosition(_start_pos);
    if (b_Autostart) {
        // Here m_Offset.x is a starting angle in radians, so objects given different values swing
        // out of step.
        _angle = m_Offset.x;
        const engine::Vec3 p = transform().LocalPosition();
        Spawn(engine::Vec2{p.x, p.y});
    }
}

void Local_move::Spawn() {
    _start_pos = transform().LocalPosition();
    m_activated = true;
}

void Local_move::Spawn(engine::Vec2 _pos) {
    m_activated = true;
    // The zero z is harmless because Apply keeps the object's own z.
    if (!b_OnlyStartPosition) _start_pos = {_pos.x, _pos.y, 0};
}

// Moves the object at once, even while the swing is off.
void Local_move::RandomAnglePosition(float _ang) {
    _angle = world().random().Value() * _ang;
    Apply();
}

void Local_move::Apply() {
    const float s = std::sin(_angle);
    const float z = transform().LocalPosition().z;
    transform().SetLocalPosition({_start_pos.x + s * _Ampl.x, _start_pos.y + s * _Ampl.y, z});
}

void Local_move::LateUpdate() {
    if (!m_activated) return;
    _angle += world().time().deltaTime * _Speed;
    Apply();
}

void LocalMoveOneTime::RegisterMethods(engine::MethodBuilder<LocalMoveOneTime>& m) {
    m.Method("Play", &LocalMoveOneTime::Play);
    m.Routine("IMove", &LocalMoveOneTime::IMove);
}

void LocalMoveOneTime::Init() {
    GameObj_Base::Init();
    v_start_point = transform().LocalPosition();
}

void LocalMoveOneTime::Play() {
    StartRoutine("IMove");
}

engine::Routine LocalMoveOneTime::IMove() {
    const EffectClock clock(*this, f_move_time);
    float t = 0;
    while (t < 1) {
        const float c = m_move_curve.Evaluate(t);
        transform().SetLocalPosition(
            v_start_point + engine::Vec3{b_X_axis ? c * m_Offset.x : 0, b_Y_axis ? c * m_Offset.y : 0, 0});
        co_await engine::NextFrame();
        t = clock.Progress();
    }
    // The loop ends without drawing t at or past 1, so the rest point is restored exactly here.
    transform().SetLocalPosition(v_start_point);
}
