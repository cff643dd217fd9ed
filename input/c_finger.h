// The touch finger: a hand that pulses over a spot to ask for a tap there, or
// hops between several spots. Any gesture of the break type anywhere on the
// screen answers it, once per start. With a touch time, a press or hold
// answers after that delay; presses and holds arrive twice a frame, so only
// one such delayed answer waits at a time. A callback that starts a new hint
// on the same hand keeps that hint shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "input/touch_receiver.h"

class SpriteObjAnimation;

class C_Finger : public TouchReceiver {
    ENGINE_CLASS(C_Finger, TouchReceiver)
public:
    SpriteObjAnimation* m_anim = nullptr;
    engine::GameObject* m_DisableOnStart = nullptr;
    float m_Time = 1;
    float start_Time_Offset = 0;
    bool m_loop = true;
    float f_TouchTime = 0;
    CGesture::EType m_BreakType = CGesture::EType::tap;
    engine::AnimationCurve scaleCurve = DefaultScaleCurve();
    bool m_toched = false;
    engine::Component* m_sender = nullptr;
    std::string m_function;
    bool m_AutoDisable = false;
    engine::Transform* m_Start_Pos = nullptr;
    std::vector<engine::Transform*> m_Start_Pos_all;
    int i_Curr = -1;
    float f_change_delay = 0;
    int i_DisableCountTarget = 0;
    int i_DisableCount = 0;

    static void RegisterMethods(engine::MethodBuilder<C_Finger>& m);

    // One spot; the hand hides after _disableCounter pulses (rounded, halves to even; 0 never).
    void Start_Finger(engine::Transform* _start_pos, engine::Component* _sender, std::string _func,
                      float _disableCounter);
    // Several spots, _change_pos_delay seconds at each.
    void Start_Finger_Double(std::vector<engine::Transform*> _points, float _change_pos_delay,
                             engine::Component* _sender, std::string _func);
    // Again with the current settings.
    void Start_Finger();

    void OnGesture(const CGesture& gesture) override;

    // A gentle press: in, a little past the rest size, and back.
    static engine::AnimationCurve DefaultScaleCurve();

private:
    void CommonStart();
    void TapEnd();
    void PlaceAt(const engine::Transform* spot);
    engine::Routine IPulse(float _from, float _duration);
    engine::Routine IChangeSpot();
    engine::Routine IDelayedEnd(float _delay);
    int starts_ = 0;  // counts starts, so an end whose callback restarted the hint leaves it shown
};
