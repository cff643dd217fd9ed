/*
 * Blends a set of sprites between two colours, using the sine of a phase in degrees that
 * LateUpdate advances by frame time. Play resets phase, colour and visibility, then starts the
 * optional timers and sets the target angle for a counted blink. The derived classes only supply
 * the sprites through Renders().
 */
#include "effects/sin_color_blinker.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

void SinColorBlinkBase::RegisterMethods(engine::MethodBuilder<SinColorBlinkBase>& m) {
    m.Method("Play", &SinColorBlinkBase::Play);
    m.Method("Stop", &SinColorBlinkBase::Stop);
    m.Method("StopBlinking", &SinColorBlinkBase::StopBlinking);
}

void SinColorBlinkBase::SetAll(engine::Color c) {
    for (engine::SpriteRenderer* r : Renders())
        if (r) r->color = c;
}

void SinColorBlinkBase::ShowAll(bool on) {
    for (engine::SpriteRenderer* r : Renders())
        if (r) r->SetEnabled(on);
}

void SinColorBlinkBase::Init() {
    GameObj_Base::Init();
    const auto renders = Renders();
    // Only the first sprite's colour is kept, so every restore paints the whole set with it.
    if (!renders.empty() && renders[0]) m_Color = renders[0]->color;
    yAngle = -90;
}

void SinColorBlinkBase::Init_AtStart() {
    m_enabled = false;
}

void SinColorBlinkBase::Play() {
    // A new start replaces the timers of the previous one.
    StopAllRoutines();
    // The sine is -1 at -90 degrees, which makes k 0, so a blink starts at m_Color1.
    yAngle = -90;
    SetAll(m_Color);
    ShowAll(true);
    if (gameObject().ActiveInHierarchy()) {
        if (f_disableAfter > 0) StartRoutine(IDisableObj(f_disableAfter), "IDisableObj");
        if (f_disableSpriteAfter > 0) StartRoutine(IDisableSprites(f_disableSpriteAfter), "IDisableSprites");
    }
    // One blink is a full turn from trough to trough: two blinks end at -90 + 720 = 630 degrees,
    // which takes 7.2 s at the default speed of 100.
    if (i_disableBlinkCounter > 0) f_needAngle = -90.0f + static_cast<float>(i_disableBlinkCounter) * 360.0f;
    m_enabled = true;
}

void SinColorBlinkBase::Stop() {
    StopAllRoutines();
    SetAll(m_Color);
    m_enabled = false;
}

// Ends a counted blink; beyond what Stop does, it can switch another object on and this one off.
void SinColorBlinkBase::StopBlinking() {
    StopAllRoutines();
    SetAll(m_Color);
    m_enabled = false;
    if (m_Enable_Obj_At_End) m_Enable_Obj_At_End->SetActive(true);
    if (b_disableBlink_Obj) gameObject().SetActive(false);
}

void SinColorBlinkBase::LateUpdate() {
    if (!m_enabled) return;
    yAngle += world().time().deltaTime * f_ColorSpeed;
    const float k = std::sin(yAngle * engine::mathf::kDeg2Rad) * 0.5f + 0.5f;
    SetAll(engine::Color::Lerp(m_Color1, m_Color2, k));
    // Checked after the blend is drawn, so the rest colour set by StopBlinking is the last one
    // written.
    if (i_disableBlinkCounter > 0 && yAngle >= f_needAngle) StopBlinking();
}

engine::Routine SinColorBlinkBase::IDisableObj(float _time) {
    co_await engine::WaitSeconds(_time);
    gameObject().SetActive(false);
}

engine::Routine SinColorBlinkBase::IDisableSprites(float _time) {
    co_await engine::WaitSeconds(_time);
    // Only hides the sprites; m_enabled stays set, so the phase and a counted blink carry on
    // unseen.
    ShowAll(false);
}
