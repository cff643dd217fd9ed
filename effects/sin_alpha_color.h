// Pulses the transparency of its sprite between a low and a high alpha, with
// optional timers that stop the pulse, hide the sprite or switch the object
// off, and a short fade-out on request.
#pragma once

#include "engine/core/math.h"
#include "base/game_obj_base.h"

namespace engine {
class SpriteRenderer;
}

class SinAlphaColor : public GameObj_Base {
    ENGINE_CLASS(SinAlphaColor, GameObj_Base)
public:
    bool b_Autoplay = false;
    engine::SpriteRenderer* m_render = nullptr;
    engine::Color m_Color{};
    engine::Vec3 m_AlfaRange{0.25f, 0.25f, 0.5f};  // lowest alpha, range on top, speed
    float f_disableAfterTime = 0;
    float f_StopAfterTime = 0;
    float f_disableSpriteAfterTime = 0;
    float f_fadeDisableTime = 0.1f;

    static void RegisterMethods(engine::MethodBuilder<SinAlphaColor>& m);
    void Init() override;
    void Init_AtStart() override;
    void Play();
    void Stop();
    void FadeDisable();
    void LateUpdate() override;

    engine::Routine IFadeDisable();

private:
    void StartTimers();
    engine::Routine IDisableObj(float _time);
    engine::Routine IStopPulse(float _time);
    engine::Routine IDisableSprite(float _time);
};
