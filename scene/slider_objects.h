// The strip of houses on the house choice: wider than the screen, swiped
// left and right two houses at a time. Its position, in house spacings, is
// kept in Global::f_Choose_X_last so a later visit shows the same part.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "input/touch_receiver.h"

namespace engine {
class AudioClip;
}

class Slider_objects : public TouchReceiver {
    ENGINE_CLASS(Slider_objects, TouchReceiver)
public:
    std::vector<engine::Transform*> m_Objects;
    engine::Vec2 v_X_range{};
    engine::Vec2 v_X_range_2{};
    float f_Slide_Time = 0.25f;
    engine::AnimationCurve m_X_Curve = engine::AnimationCurve::EaseInOut();
    bool b_Block_UI = true;
    float _deltaX = 0;
    const engine::AudioClip* a_Swipe_Sound = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Slider_objects>& m);
    void Init() override;
    void Init_AtStart() override;
    void Initilization() override;
    void OnGesture(const CGesture& gesture) override;
    // Slides by two houses to the right (+1) or left (-1).
    engine::Routine IMove(int _dir);
    bool Sliding() const { return IsRoutineRunning("IMove"); }

private:
    bool m_blocked_ui = false;
};
