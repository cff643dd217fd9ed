#include "scene/fade_script.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/render/sprite_renderer.h"

void FadeScript::ApplyColor() {
    if (m_render) m_render->color = m_Color;
}

void FadeScript::SetVisible(bool on) {
    if (m_render) m_render->SetEnabled(on);
    if (m_collider) m_collider->SetEnabled(on);
}

void FadeScript::Init(float _alpha) {
    m_render = gameObject().GetComponent<engine::SpriteRenderer>();
    if (m_render) m_Color = m_render->color;
    m_Color.a = _alpha;
    ApplyColor();
    SetVisible(_alpha > 0.05f);
}

void FadeScript::StartFade(float _targetAlpha, float _time) {
    StartFade(_targetAlpha, _time, m_curve);
}

void FadeScript::StartFade(float _targetAlpha, float _time, engine::AnimationCurve _curve) {
    SetVisible(true);
    // One fade at a time; the callback of a finished fade may start the next one.
    StopRoutine("Fade");
    StartRoutine(Fade(_targetAlpha, _time, std::move(_curve)), "Fade");
}

void FadeScript::AddCBFunc(engine::Component* _receiver, std::string _func) {
    m_Receiver = _receiver;
    m_Func = std::move(_func);
}

void FadeScript::RunCB() {
    if (m_Receiver) {
        // The fader's receiver must have the method: a missing one is a programming error.
        if (!m_Receiver->HasMethod(m_Func))
            engine::Log::Error("fader: the receiver has no method '" + m_Func + "'");
        else
            m_Receiver->CallByName(m_Func);
    }
}

engine::Routine FadeScript::Fade(float aValue, float aTime, engine::AnimationCurve _curve) {
    m_active = true;
    const float a0 = m_Color.a;
    t = 0;
    // Progress from elapsed game time: a float running sum of frame times ends a frame late.
    const double start = world().time().time;
    for (;;) {
        m_Color.a = _curve.Evaluate(engine::mathf::Lerp(a0, aValue, t));
        ApplyColor();
        co_await engine::NextFrame();
        t = aTime > 0 ? static_cast<float>((world().time().time - start + 1e-6) / aTime) : 1.0f;
        if (t >= 1) break;
    }
    t = 1;
    m_Color.a = aValue;
    // The sprite takes the exact end value too: a cover left at 98% would let the swap show through.
    ApplyColor();
    // Marked idle before the callback, which may start the next fade.
    m_active = false;
    // Hidden before the callback, so a callback that blocks control again keeps its block.
    if (aValue <= 0.05f) SetVisible(false);
    RunCB();
}
