// The slide finger: presses at one point, slides to another and lifts, over
// and over, to ask for a drag or a swipe along that line.
#pragma once

#include <string>

#include "input/touch_receiver.h"

class C_FingerSlide : public TouchReceiver {
    ENGINE_CLASS(C_FingerSlide, TouchReceiver)
public:
    // x: lifted at the start point; y: the slide; z: lifted at the end point.
    engine::Vec3 m_Time{0.15f, 1, 0.25f};
    engine::Vec3 startPos{};
    bool m_swiped = false;
    float f_TouchTime = 0;
    CGesture::EType m_BreakType = CGesture::EType::swipe;
    engine::Component* m_sender = nullptr;
    std::string m_function;
    bool m_AutoDisable = false;
    bool m_StartFromCurrentPo = true;
    engine::GameObject* _fingerOff = nullptr;
    engine::GameObject* _fingerOn = nullptr;
    engine::Transform* m_First_Pos = nullptr;
    engine::Transform* m_Second_Pos = nullptr;
    // The slide vector (end minus start) lives in the inherited m_Offset.

    static void RegisterMethods(engine::MethodBuilder<C_FingerSlide>& m);

    void Start_Finger(engine::Transform* _start_pos, engine::Transform* _end_pos, engine::Vec3 _time,
                      engine::Component* _sender, std::string _func);
    void Start_Finger();

    void OnGesture(const CGesture& gesture) override;

private:
    void ReadPoints();
    void ShowPressed(bool pressed);
    void SwipeEnd();
    engine::Routine ISlide();
    engine::Routine IDelayedEnd(float _delay);
    int starts_ = 0;
};
