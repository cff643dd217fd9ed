#include "effects/obj_shaker.h"

#include "effects/effect_clock.h"
#include "engine/core/world.h"

void Obj_Shaker::RegisterMethods(engine::MethodBuilder<Obj_Shaker>& m) {
    m.Method("Play", &Obj_Shaker::Play);
    m.Method("Stop", &Obj_Shaker::Stop);
    m.Routine("IShake", &Obj_Shaker::IShake);
    m.Routine("IShakeLocal", &Obj_Shaker::IShakeLocal);
}

void Obj_Shaker::Init() {
    GameObj_Base::Init();
    time_shake = f_ShakeTime * 0.5f;
}

engine::Vec3 Obj_Shaker::Pos(bool local) const {
    return local ? transform().LocalPosition() : transform().Position();
}

void Obj_Shaker::SetPos(bool local, engine::Vec3 p) {
    if (local)
        transform().SetLocalPosition(p);
    else
        transform().SetPosition(p);
}

void Obj_Shaker::Play() {
    // The rest point is taken only when not already shaking (a stopped shake
    // counts as still shaking), so repeated touches never walk the object away.
    if (!b_work) {
        m_Resp_pos = Pos(b_Local);
        b_work = true;
    }
    i_current_counter = 0;
    if (!gameObject().ActiveInHierarchy()) return;
    // One shake routine at a time: a second one alongside would end the shaking
    // while the first still moves the object off its rest point.
    Stop();
    StartRoutine(b_Local ? "IShakeLocal" : "IShake");
}

void Obj_Shaker::Stop() {
    StopRoutine("IShake");
    StopRoutine("IShakeLocal");
}

void Obj_Shaker::OnDisable() {
    Stop();
}

engine::Routine Obj_Shaker::IShake() {
    return Shakes(false);
}
engine::Routine Obj_Shaker::IShakeLocal() {
    return Shakes(true);
}

engine::Routine Obj_Shaker::Shakes(bool local) {
    do {
        engine::Random& rnd = world().random();
        const float s1 = rnd.Value() >= 0.5f ? 1.0f : -1.0f;
        const float s2 = rnd.Value() >= 0.5f ? 1.0f : -1.0f;
        const engine::Vec3 rest = m_Resp_pos;
        const engine::Vec3 target = rest + engine::Vec3{m_Offset.x * s1, m_Offset.y * s2, 0};
        for (int leg = 0; leg < 2; ++leg) {
            const engine::Vec3 from = leg == 0 ? rest : target;
            const engine::Vec3 to = leg == 0 ? target : rest;
            const EffectClock clock(*this, time_shake);
            float t = 0;
            while (t < 1) {
                SetPos(local, engine::Vec3::LerpUnclamped(from, to, t));
                co_await engine::NextFrame();
                t = clock.Progress();
            }
            SetPos(local, to);
        }
        ++i_current_counter;
    } while (i_current_counter < i_TargetShakeCounter);
    b_work = false;
}
