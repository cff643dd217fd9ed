/*
 * Swings a sprite's alpha with world time for as long as m_enabled is set. Play restores the
 * stored colour, activates the object and starts the optional timers, which run as routines beside
 * LateUpdate and act on m_enabled, the renderer or the whole object.
 */
#include "effects/sin_alpha_color.h"

#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

void SinAlphaColor::RegisterMethods(engine::MethodBuilder<SinAlphaColor>& m) {
    m.Method("Play", &SinAlphaColor::Play);
    m.Method("Stop", &SinAlphaColor::Stop);
    m.Method("FadeDisable", &SinAlphaColor::FadeDisable);
    m.Routine("IFadeDisable", &SinAlphaColor::IFadeDisable);
}

void SinAlphaColor::Init() {
    GameObj_Base::Init();
    if (!m_render) m_render = gameObject().GetComponent<engine::SpriteRenderer>();
    // Play and Stop go back to this colour; the pulse replaces only its alpha.
    if (m_render) m_Color = m_render->color;
}

void SinAlphaColor::Init_AtStart() {
    m_enabled = b_Autoplay;
    if (m_enabled) StartTimers();
}

void SinAlphaColor::StartTimers() {
    // A new start replaces the timers of the previous one, so a hint shown
    // again does not vanish on the old schedule.
    StopAllRoutines();
    if (!gameObject().ActiveInHierarchy()) return;
    // A time of zero leaves that timer out.
    if (f_disableAfterTime != 0) StartRoutine(IDisableObj(f_disableAfterTime), "IDisableObj");
    if (f_StopAfterTime != 0) StartRoutine(IStopPulse(f_StopAfterTime), "IStopPulse");
    if (f_disableSpriteAfterTime != 0)
        StartRoutine(IDisableSprite(f_disableSpriteAfterTime), "IDisableSprite");
}

void SinAlphaColor::Play() {
    if (m_render) {
        m_render->color = m_Color;
        m_render->SetEnabled(true);
    }
    // Activation has to come before StartTimers, which starts nothing while the object is inactive
    // in the hierarchy.
    gameObject().SetActive(true);
    m_enabled = true;
    StartTimers();
}

void SinAlphaColor::Stop() {
    StopAllRoutines();
    if (m_render) m_render->color = m_Color;
    m_enabled = false;
}

void SinAlphaColor::FadeDisable() {
    // The pulse must be off first, or LateUpdate would overwrite the fading alpha.
    m_enabled = false;
    if (gameObject().ActiveInHierarchy()) StartRoutine("IFadeDisable");
}

void SinAlphaColor::LateUpdate() {
    if (!m_enabled || !m_render) return;
    const float t = static_cast<float>(world().time().time) * m_AlfaRange.z;
    // PingPong climbs from 0 to y and back, so the default range swings alpha between 0.25 and
    // 0.5, taking 0.5 s each way.
    m_render->color = m_Color.WithAlpha(m_AlfaRange.x + engine::mathf::PingPong(t, m_AlfaRange.y));
}

engine::Routine SinAlphaColor::IFadeDisable() {
    // Starting from the colour now on the sprite keeps a fade begun in mid-pulse from jumping.
    const engine::Color from = m_render ? m_render->color : m_Color;
    const engine::Color to = from.WithAlpha(0);
    const EffectClock clock(*this, f_fadeDisableTime);
    float t = 0;
    while (t < 1) {
        if (m_render) m_render->color = engine::Color::Lerp(from, to, t);
        co_await engine::NextFrame();
        t = clock.Progress();
    }
    // The loop ends without drawing progress 1, so the fully transparent colour is set here.
    if (m_render) m_render->color = to;
    gameObject().SetActive(false);
}

engine::Routine SinAlphaColor::IDisableObj(float _time) {
    co_await engine::WaitSeconds(_time);
    gameObject().SetActive(false);
}

engine::Routine SinAlphaColor::IStopPulse(float _time) {
    co_await engine::WaitSeconds(_time);
    // Leaves the alpha wherever the pulse had got to, unlike Stop, which restores m_Color.
    m_enabled = false;
}

engine::Routine SinAlphaColor::IDisableSprite(float _time) {
    co_await engine::WaitSeconds(_time);
    if (m_render) m_render->SetEnabled(false);
}
