/*
 * Sways an object by easing its local z angle towards a sine of a running phase, and lets a second
 * component boost that sway for a while. The accelerator writes directly into zAmpl and zSpeed of
 * its target, and SinRotate picks the new values up in its next LateUpdate.
 */
#include "effects/sin_rotate.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "engine/core/world.h"
#include "effects/find.h"

void SinRotate::RegisterMethods(engine::MethodBuilder<SinRotate>& m) {
    m.Method("Play", &SinRotate::Play);
    m.Method("Stop", &SinRotate::Stop);
}

void SinRotate::Init() {
    GameObj_Base::Init();
    startRot = {0, 0, transform().LocalEulerZ()};
    zAngle = 0;
    // A non-zero m_Offset gives a random whole-number starting phase between its x and y.
    if (m_Offset != engine::Vec3{}) zAngle = std::nearbyint(world().random().Range(m_Offset.x, m_Offset.y));
    // Overrides the m_Offset phase; the value is kept in f_rnd_angle so that Init_AtStart can
    // return to it.
    if (b_Random_Angle) {
        f_rnd_angle = world().random().Range(0.0f, 359.0f);
        zAngle = f_rnd_angle;
    }
    // Saved so that Init_AtStart can undo changes to the live values, such as an accelerator's
    // boost.
    zSpeed_def = zSpeed;
    zAmpl_def = zAmpl;
}

void SinRotate::Init_AtStart() {
    zAmpl = zAmpl_def;
    zSpeed = zSpeed_def;
    if (b_Random_Angle) {
        zAngle = f_rnd_angle;
        transform().SetLocalEulerZ(startRot.z + std::sin(f_rnd_angle) * zAmpl);
    }
    m_enabled = b_Autostart;
}

void SinRotate::LateUpdate() {
    if (!m_enabled) return;
    zAngle += Find::dt * zSpeed;
    const float target = startRot.z + std::sin(zAngle * kPhaseFactor) * zAmpl;
    tRot = engine::Quat::EulerZ(target);
    // A blend of two turns about z is a blend of their angles the short way round.
    const float cur = transform().LocalEulerZ();
    // The share of the gap closed this frame: at 0.02 s it is 0.1, so a gap of 10 degrees shrinks
    // by 1. The clamp keeps frames longer than 0.2 s from overshooting.
    const float f = engine::mathf::Clamp01(world().time().deltaTime * 5);
    transform().SetLocalEulerZ(cur + engine::mathf::DeltaAngle(cur, target) * f);
}

void SinRotateAccelerator::RegisterMethods(engine::MethodBuilder<SinRotateAccelerator>& m) {
    m.Method("Play", &SinRotateAccelerator::Play);
    m.Routine("IAccelerate", &SinRotateAccelerator::IAccelerate);
}

void SinRotateAccelerator::Init() {
    GameObj_Base::Init();
    if (!m_SinRotate) return;
    // The target's values at this moment count as normal; an amplitude of 2 with a factor of 5
    // gives {2, 10}.
    v_Ampl = {m_SinRotate->zAmpl, m_SinRotate->zAmpl * f_Mult.x};
    v_Speed = {m_SinRotate->zSpeed, m_SinRotate->zSpeed * f_Mult.y};
}

void SinRotateAccelerator::Play() {
    StartRoutine("IAccelerate");
}

void SinRotateAccelerator::Apply(float t) {
    if (!m_SinRotate) return;
    m_SinRotate->zAmpl = engine::mathf::LerpUnclamped(v_Ampl.x, v_Ampl.y, t);
    m_SinRotate->zSpeed = engine::mathf::LerpUnclamped(v_Speed.x, v_Speed.y, t);
}

engine::Routine SinRotateAccelerator::IAccelerate() {
    // A tenth of the time goes to each ramp and eight tenths to the full boost: with the default 2
    // s that is 0.2 up, 1.6 held and 0.2 down.
    const float ramp = f_time_work / 10;
    const EffectClock up(*this, ramp);
    float t = 0;
    while (t < 1) {
        Apply(t);
        co_await engine::NextFrame();
        t = up.Progress();
    }
    Apply(1);
    co_await engine::WaitSeconds(f_time_work * 8 / 10);
    const EffectClock down(*this, ramp);
    t = 0;
    while (t < 1) {
        Apply(1 - t);
        co_await engine::NextFrame();
        t = down.Progress();
    }
    // The loop stops short of progress 1, so this last call is what brings back the exact normal
    // values.
    Apply(0);
}
