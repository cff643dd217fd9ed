// The one touch reader. It polls the primary pointer twice a frame (during
// the updates and after them), keeps the shared gesture record and hands it
// to every registered receiver in registration order.
//
// Because of the two polls every phase reaches the receivers twice a frame,
// and a released tap arrives once as `tap` and once, 0 s later, as
// `doubleTap`: a receiver that acts on `tap` acts once per tap.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "input/c_gesture.h"

class TouchReceiver;

class InputClass : public engine::Component {
    ENGINE_CLASS(InputClass, engine::Component)
public:
    static InputClass* insta;

    std::vector<TouchReceiver*> m_TouchReceivers;
    CGesture _gesture;
    float doubleTouchTime = 0.25f;
    float m_TouchTime = 0;
    int i_MaxTouches = 1;

    InputClass();
    ~InputClass() override;

    // Called once by the scene manager while it collects the scene. The
    // platform's pointer service already lets the first finger drive the
    // pointer, so there is nothing to switch on here.
    void Init();

    // Appends the receiver unless it is already registered.
    void AddController(TouchReceiver* _touch);
    // Removes the receiver if registered. Safe during a dispatch: receivers
    // not yet called in the current walk are still called.
    void RemoveController(TouchReceiver* _touch);
    bool IsRegistered(const TouchReceiver* _touch) const;

    // One poll of the pointer; true if it dispatched.
    bool MouseCheck();
    void SendGesture(engine::Vec2 start, engine::Vec2 end, float timer, int tapCount, TouchPhase phase,
                     engine::Vec2 deltaPos);
    void SendTouchToControllers(CGesture& _gesture);

    float m_double_time() const { return doubleTouchTime; }

    void Update() override { MouseCheck(); }
    void LateUpdate() override { MouseCheck(); }

private:
    // The walks over the receivers now running (a handler may poll again),
    // innermost first, so a removal can keep every one of them in step.
    struct Walk {
        std::ptrdiff_t pos;
        Walk* outer;
    };
    Walk* walk_ = nullptr;
};
