// The penguin of 2-1 with its rod. A touch anywhere casts: the swinging line
// stops and runs down until the hook catches a fish or reaches the bottom.
// A caught fish is pulled up and tossed spinning onto the ice; an empty
// hook winds back. Then the line swings again for the next cast.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/touch_receiver.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine
class SinRotate;
class TimeScale;
class G21_Fish;
class G21_FishHookDetector;

class G21_Pinguin : public TouchReceiver {
    ENGINE_CLASS(G21_Pinguin, TouchReceiver)
public:
    engine::Animator* m_Animator = nullptr;
    engine::Transform* m_Fishing_Rod = nullptr;
    engine::Vec3 v_Fishing_Rod_Scale{0.05f, 10, 50};
    float f_Fish_Rod_rolloff_angle = -66.7f;
    SinRotate* m_Fishing_Rod_rotator = nullptr;
    float f_X_koef = 0.5f;
    float f_Catch_speed = 50;
    float f_Back_speed = 50;
    float f_FishRod_UpDown_time = 0.25f;
    float f_Fish_drop_time = 0.5f;
    engine::Vec2 v_Fish_Rotate_Angle{270, 400};
    float f_z = 0;
    G21_FishHookDetector* m_Fishing_Hook = nullptr;
    bool b_catching = false;
    G21_Fish* m_Fish = nullptr;
    // x is drawn between the x and width fields, y between the y and height fields.
    engine::Rect Catched_Fish_Zone{};
    TimeScale* m_Think_Bubble = nullptr;
    const engine::AudioClip* a_Rod_On = nullptr;
    const engine::AudioClip* a_Rod_Off = nullptr;
    const engine::AudioClip* a_Fish_On_ice = nullptr;

    static void RegisterMethods(engine::MethodBuilder<G21_Pinguin>& m);

    void Init() override;
    void Init_AtStart() override;
    void Initilization() override;
    void OnGesture(const CGesture& gesture) override;
    void LateUpdate() override;

    void InitFishingRod();
    void TryCatch();
    void FishingEnable(bool value);
    void Catch(G21_Fish* _fish);
    void FailCatch();
    void FishRodOff();
    void Freeze();
    void StopAnimation();
    void Thinking(bool _value);

    engine::Routine ICatch();
    engine::Routine IFishGotoIce();
    engine::Routine IFailCatch();
    engine::Routine IFishRodOff();

    // The line's local x scale, its length.
    float LineLength() const;

private:
    float f_rest_angle = 0;  // the line's hanging angle, where its swing is centred
    void SetLine(float length);
};
