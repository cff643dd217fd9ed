/*
 * IPlay waits out the delay, places the object, works out the optional side kick and sets
 * m_enabled last, which hands the flight to LateUpdate. LateUpdate aims afresh at the target's
 * current position each frame, so a moving target is followed. b_Busy goes up before the delay and
 * therefore covers the wait as well.
 */
#include "effects/move_pos_to_point.h"

#include <cmath>

#include "effects/effect_sound.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "effects/find.h"

engine::Routine MovePosToPoint::IPlay(bool _visible, engine::Vec3 _startPos, engine::Transform* _target,
                                      int _Coins, float _delay, ESound _soundStart) {
    b_Busy = true;
    co_await engine::WaitSeconds(_delay);
    EffectSound::Play(_soundStart, this);
    i_Coins_Count = _Coins;
    m_Start_Pos = _startPos;
    m_TargretPoint = _target;
    transform().SetPosition(_startPos);
    if (b_RandomKick && _target) {
        const engine::Vec3 tp = _target->Position();
        const engine::Vec2 d = engine::Vec2{tp.x - _startPos.x, tp.y - _startPos.y}.Normalized();
        v_Move_Direction = engine::Vec3{d.x, d.y, 0} * f_Move_force;
        const engine::Vec2 range = _startPos.y < 0.9f ? v_random_angle_range : v_random_angle_range2;
        const float a = world().random().Range(range.x, range.y) * engine::mathf::kDeg2Rad;
        // Rotates the unit direction by a: (1, 0) turned by 90 degrees becomes (0, 1).
        const float c = std::cos(a), s = std::sin(a);
        v_Random_Direction = engine::Vec3{d.x * c - d.y * s, d.x * s + d.y * c, 0} * f_random_force;
    }
    if (m_TimeScale) m_TimeScale->Play();
    if (m_SpriteRender) m_SpriteRender->SetEnabled(_visible);
    if (m_PS_obj) m_PS_obj->SetActive(_visible);
    gameObject().SetActive(true);
    m_enabled = true;
}

void MovePosToPoint::LateUpdate() {
    if (!m_enabled) return;
    if (!m_TargretPoint) {
        m_enabled = false;
        return;
    }
    const engine::Vec3 tp = m_TargretPoint->Position();
    // Taking z from the start keeps the flight in one plane, so the target's depth cannot hold off
    // arrival.
    const engine::Vec3 aim{tp.x, tp.y, m_Start_Pos.z};
    engine::Vec3 p = transform().Position();
    v_Move_Direction = (aim - p).Normalized() * f_Move_force;
    const float step = Find::dt;
    const float before = engine::Vec3::Distance(p, aim);
    p += (v_Random_Direction + v_Move_Direction) * step;
    // Applied once per frame: a factor of 0.9 leaves about 35% of the kick after ten frames.
    v_Random_Direction *= f_random_dump;
    // A homing step longer than the arrival radius could hop over the target
    // for ever; a step that reaches it counts as arriving.
    const bool reached = before <= f_Move_force * step;
    // With a force of 6 and a step of 0.02 the reach is 0.12, so an object 0.1 away lands exactly
    // on the aim.
    if (reached) p = aim;
    transform().SetPosition(p);
    if (!reached && engine::Vec3::Distance(p, aim) > kArriveDistance) return;
    // Cleared before the calls below, so Flying() is already false inside them.
    m_enabled = false;
    if (m_TouchGameObj_at_end) m_TouchGameObj_at_end->Touched();
    if (m_GameObj_Complite) m_GameObj_Complite->Complite(i_Coins_Count);
    if (b_AutoDisable) {
        b_Busy = false;
        gameObject().SetActive(false);
    }
}
