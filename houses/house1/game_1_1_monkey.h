// The monkey of 1-1: runs left or right towards the held finger carrying its
// basket, catches bananas, and when the job is done is sad in the rain and
// dreams of a house.
#pragma once

#include "engine/core/math.h"
#include "input/touch_receiver.h"

namespace engine {
class Camera;
class Animator;
class AudioClip;
}  // namespace engine
class g_11_Busket;
class TimeScale;

class g_11_Monkey : public TouchReceiver {
    ENGINE_CLASS(g_11_Monkey, TouchReceiver)
public:
    engine::Camera* m_Camera = nullptr;
    engine::Animator* m_Animator = nullptr;
    engine::Transform* m_Monkey_Body = nullptr;
    g_11_Busket* m_Busket = nullptr;
    engine::Vec3 m_Move_Speed{6, 0, 0};
    float f_speed = 0;
    float f_dir = 1;
    TimeScale* m_Think_Bubble = nullptr;
    engine::Transform* m_Bubble = nullptr;
    engine::Transform* m_House = nullptr;
    engine::Vec3 v_resp_pos{};
    const engine::AudioClip* a_Move_Sound = nullptr;
    // How far the monkey may run (world x); keeps it on the beach.
    engine::Vec2 v_Move_Limits{-7.5f, 7.5f};

    static void RegisterMethods(engine::MethodBuilder<g_11_Monkey>& m);

    void Init() override;
    void Init_AtStart() override;
    void OnGesture(const CGesture& gesture) override;
    void LateUpdate() override;

    void Set_Move();
    void StopMove();
    void Block(bool _value);
    void Catching(bool _value);
    void CollectBananas();
    void StopAnimation();
    void Frozen();
    void Think_Bubble();

    static constexpr const char* kTriggers[] = {"_idle_B",  "_run_B", "_catch_On",  "_catch_Off",
                                                "_collect", "_sad",   "_idle_Happy"};

private:
    // The finger's world x: the run stops there instead of passing it and
    // turning about on the next frame (which would shake a banana loose).
    float f_target_x = 0;
    bool b_has_target = false;
};
