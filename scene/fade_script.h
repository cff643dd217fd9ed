// The fader: a sprite covering the screen in front of everything, with a
// blocking collider in front of the buttons. It animates its alpha and calls
// back by method name when a fade ends.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
class Transform;
class BoxCollider3D;
}  // namespace engine

class FadeScript : public engine::Component {
    ENGINE_CLASS(FadeScript, engine::Component)
public:
    engine::SpriteRenderer* m_render = nullptr;
    engine::AnimationCurve m_curve = engine::AnimationCurve::Linear();
    engine::Transform* m_collider_transf = nullptr;
    engine::BoxCollider3D* m_collider = nullptr;  // the blocking box, in front of the buttons
    engine::Color m_Color{0, 0, 0, 1};
    float t = 0;
    bool m_active = false;
    engine::Component* m_Receiver = nullptr;
    std::string m_Func;

    void Init(float _alpha);
    void StartFade(float _targetAlpha, float _time);
    void StartFade(float _targetAlpha, float _time, engine::AnimationCurve _curve);
    void AddCBFunc(engine::Component* _receiver, std::string _func);
    void RunCB();
    void ClearCB() { m_Receiver = nullptr; }

    engine::Routine Fade(float aValue, float aTime, engine::AnimationCurve _curve);

private:
    void ApplyColor();
    void SetVisible(bool on);
};
