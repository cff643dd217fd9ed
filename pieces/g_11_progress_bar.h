// A horizontal bar that shows how much of a screen's counted job is done.
// The fill is one stretched picture: its length is the local x scale of
// m_Line. Values are fractions (0 empty, 1 full) and are not clamped.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "base/game_obj_base.h"

class SectionBuild;
namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class g_11_ProgressBar : public GameObj_Base {
    ENGINE_CLASS(g_11_ProgressBar, GameObj_Base)
public:
    engine::Transform* m_Line = nullptr;
    engine::Vec2 v_Scale_Range{0, 1};
    float f_scale_len = 1;
    float f_Value = 0;
    bool b_Instantly = true;
    float f_time_scale = 0.2f;
    // The picture at the end of the bar that says what is counted; each
    // counting screen may show its own, the bar's own is kept for the others.
    engine::SpriteRenderer* m_Icon = nullptr;
    const engine::Sprite* m_Icon_Default = nullptr;

    void Init() override;
    void Init_AtStart() override;
    void SetValue(float _value);
    // Shows this icon; none brings back the bar's own.
    void SetIcon(const engine::Sprite* _icon);
    engine::Routine ISetScale(float _value);

    // The length the fill has for a value.
    float LengthOf(float _value) const { return v_Scale_Range.x + f_scale_len * _value; }
};

// The one bar the counting screens share (1-1, 2-1, 6-1): it rides on the
// shared bar holder (UI_Manager's m_ProgressBar) that slides in and out.
// Made on first call, found on the next ones.
g_11_ProgressBar& SharedProgressBar(SectionBuild& b);
