// The base of every component that takes gestures from InputClass. Each has
// a zone on the screen, given in fractions of the screen and turned into
// pixels once in Init; on every gesture it learns whether the finger's latest
// position lies inside.
//
// The zone follows the screen: when a desktop window is resized, InputClass
// has it recomputed before the next gesture (a phone's screen never changes).
//
// A receiver is registered by Initilization() and unregistered when it is
// disabled (its object leaving the active hierarchy counts). Subclasses that
// override OnDisable must call TouchReceiver::OnDisable.
#pragma once

#include "engine/core/math.h"
#include "input/c_gesture.h"
#include "base/game_obj_base.h"

class TouchReceiver : public GameObj_Base {
    ENGINE_CLASS(TouchReceiver, GameObj_Base)
public:
    engine::Rect activeZone{0, 0, 1, 1};
    engine::Rect m_Resolution{};
    bool m_InZone = false;

    ~TouchReceiver() override;

    // The base initialisation, then the zone in pixels at today's screen size.
    void Init() override;
    // Makes this object active and registers with InputClass.
    virtual void Initilization();
    // The base sets m_InZone from the gesture's end point; overrides call it first.
    virtual void OnGesture(const CGesture& gesture);

    void OnDisable() override;

    // Recomputes m_Resolution if it was computed for another screen size.
    void FollowScreen(int width, int height) {
        if (width != zoneScreenW_ || height != zoneScreenH_) ComputeZone(width, height);
    }

private:
    void ComputeZone(int width, int height);
    int zoneScreenW_ = 0, zoneScreenH_ = 0;
};
