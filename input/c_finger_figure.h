// The figure finger: traces a path through a list of points to ask the child
// to follow it. It hides itself when answered.
#pragma once

#include <string>
#include <vector>

#include "input/touch_receiver.h"

class C_FingerFigure : public TouchReceiver {
    ENGINE_CLASS(C_FingerFigure, TouchReceiver)
public:
    // After the last point the hand lifts and starts again at the first;
    // false: it goes on from the last point back to the first without lifting.
    bool m_BreakLoop = true;
    float f_TouchTime = 0;
    float f_startTouchTime = 0;
    // With none, every press and every hold answers the hint.
    CGesture::EType m_BreakType = CGesture::EType::none;
    std::vector<engine::Transform*> m_points;
    float t_TimeMove = 0.5f;
    int _pointNum = 0;
    engine::Vec3 point1{};
    engine::Vec3 point2{};
    engine::Component* m_sender = nullptr;
    std::string m_function;
    engine::GameObject* _fingerOff = nullptr;
    engine::GameObject* _fingerOn = nullptr;
    bool _used = false;

    static void RegisterMethods(engine::MethodBuilder<C_FingerFigure>& m);

    // Needs at least two points.
    void Start_Finger(std::vector<engine::Transform*> _points, engine::Component* _sender, std::string _func);
    void Start_Finger();

    void OnGesture(const CGesture& gesture) override;

private:
    void ShowPressed(bool pressed);
    engine::Vec3 PointAt(int i) const;
    // The next segment; true when it starts a new pass with the hand lifted.
    bool NextSegment();
    void FigureEnd();
    engine::Routine ITrace();
    engine::Routine IDelayedEnd(float _delay);
    int starts_ = 0;
};
