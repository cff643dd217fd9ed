// A pressable button: on a press it plays a sound, runs a short scale
// animation and calls a method by name on its receiver. Its collider is off
// from the press until the call, so a double tap reacts once.
#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "base/game_obj_base.h"

namespace engine {
class AudioClip;
class BoxCollider3D;
class Collider2D;
}  // namespace engine
class TimeScale;

// The parameter record a button can send with its call.
struct CButton_Prm {
    int _int = 0;
    float _float = 0;
    std::string _string;
    engine::Color _color{};
};

class ButtonBase : public GameObj_Base {
    ENGINE_CLASS(ButtonBase, GameObj_Base)
public:
    bool b_activated = true;
    engine::Vec3 v_defaultScale{1, 1, 1};
    engine::BoxCollider3D* m_col = nullptr;  // the tap target, a box hit by the camera ray
    engine::Collider2D* m_col2d = nullptr;   // only when there is no 3D one
    TimeScale* m_TimeScale = nullptr;
    engine::AnimationCurve m_curveActivate = engine::AnimationCurve::Constant(1);
    float m_timeActivated = 0.75f;
    engine::AnimationCurve m_curvePress = DefaultPressCurve();
    float m_timePressed = 0.5f;
    bool m_receiveAtEnd = true;
    bool m_blockControl = false;
    float m_AfterScaleDelay = 0.2f;
    engine::Component* m_receiver = nullptr;
    std::string m_function;
    bool m_send_params = false;
    CButton_Prm m_params;
    const engine::AudioClip* a_Sound = nullptr;
    const engine::AudioClip* a_Sound_2 = nullptr;

    void Init() override;
    // A press cut short by the object going off (its section left in the
    // middle of the animation) would leave the collider off for good.
    void OnDisable() override;
    virtual void ButtonEnable(bool value);
    virtual void ButtonActivated();
    virtual void ButtonPressed();
    // Drops a press whose call has not been made yet: its button has been sent
    // away (the back button as the house is finished), so the call would act on
    // a screen that no longer offers it. The collider stays as it is.
    void CancelPress();

    // A quick dip and overshoot of the rest scale.
    static engine::AnimationCurve DefaultPressCurve();

protected:
    engine::Routine IScaleAnimation(engine::AnimationCurve _curve, float _time, bool _withCall);
    void MakeCall();
    void SetColliderEnabled(bool on);

private:
    bool pressing_ = false;  // from the press until the collider is back on
};
