// Blinks sprites between two colours along a sine, for hint objects: once
// started it can stop after a number of blinks (back at the rest colour),
// switch something on at the end, or switch itself off after a time.
// SinColorBlinker drives one sprite, SinColorBlinkers several in step.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "base/game_obj_base.h"

namespace engine {
class SpriteRenderer;
}

// The shared blink; the two components differ only in how many sprites they hold.
class SinColorBlinkBase : public GameObj_Base {
    ENGINE_CLASS(SinColorBlinkBase, GameObj_Base)
public:
    engine::Color m_Color{};
    engine::Color m_Color1{};
    engine::Color m_Color2{};
    float yAngle = -90;  // degrees
    float f_ColorSpeed = 100;
    float f_disableAfter = 0;
    float f_disableSpriteAfter = 0;
    int i_disableBlinkCounter = 0;
    bool b_disableBlink_Obj = false;
    engine::GameObject* m_Enable_Obj_At_End = nullptr;
    float f_needAngle = -11111;

    static void RegisterMethods(engine::MethodBuilder<SinColorBlinkBase>& m);
    void Init() override;
    void Init_AtStart() override;
    void Play();
    void Stop();
    void StopBlinking();
    void LateUpdate() override;

protected:
    // The sprites it blinks; empty entries are skipped.
    virtual std::span<engine::SpriteRenderer* const> Renders() const = 0;
    void SetAll(engine::Color c);
    void ShowAll(bool on);

private:
    engine::Routine IDisableObj(float _time);
    engine::Routine IDisableSprites(float _time);
};

class SinColorBlinker : public SinColorBlinkBase {
    ENGINE_CLASS(SinColorBlinker, SinColorBlinkBase)
public:
    engine::SpriteRenderer* m_render = nullptr;

protected:
    std::span<engine::SpriteRenderer* const> Renders() const override { return {&m_render, 1}; }
};

class SinColorBlinkers : public SinColorBlinkBase {
    ENGINE_CLASS(SinColorBlinkers, SinColorBlinkBase)
public:
    std::vector<engine::SpriteRenderer*> m_render;

protected:
    std::span<engine::SpriteRenderer* const> Renders() const override { return m_render; }
};
