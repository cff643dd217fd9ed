// Frame-by-frame animation made of child objects, one object per frame:
// exactly one frame object is switched on at a time. Frames are paced by the
// game frame time (Find::dt), so a suspended game freezes them.
#pragma once

#include <string>
#include <vector>

#include "effects/c_timer.h"
#include "engine/core/math.h"
#include "base/game_obj_base.h"

namespace engine {
class SpriteRenderer;
}

enum class EAnim : int {
    none = 0,
    anim_Rotation = 1,
    anim_Idle = 2,
    anim_Run = 3,
    anim_Jump = 4,
    anim_Hitted = 5
};

// One animation: its frames, rate and position.
class C_Animation {
public:
    EAnim m_animName = EAnim::none;
    float m_FPS = 24;
    float m_frame_delay = 1.0f / 24.0f;
    bool m_Loop = false;
    bool m_forward = true;
    std::vector<engine::GameObject*> m_Frames;
    std::vector<engine::SpriteRenderer*> m_sprRenders;
    int m_currentFrame = 0;
    bool b_last_Frame = false;

    void Init();
    void Play() { Play(true); }
    void Play(bool _playForward);
    // Steps one frame; false when a non-looping animation has run out.
    bool NextFrame();
    void SetColor(engine::Color _color);
    void ChangeFpsOffset(float x);
};

class SpriteObjAnimation : public GameObj_Base {
    ENGINE_CLASS(SpriteObjAnimation, GameObj_Base)
public:
    enum EState : int { stop = 0, play = 1, pause = 2 };

    EAnim m_autostartAnim = EAnim::none;
    bool m_autoPlay = false;
    bool m_autodisable = false;
    bool m_forward = true;
    bool b_last_frame_stop = false;
    std::vector<C_Animation> m_animations;
    int currentAnimation = 0;
    CTimer t_Delay;
    EState m_state = stop;
    engine::Component* m_Receiver = nullptr;
    std::string m_Func;

    static void RegisterMethods(engine::MethodBuilder<SpriteObjAnimation>& m);

    void Init() override;
    void Init_AtStart() override;
    void PlayAnimation();
    void PlayAnimation(EAnim _anim);
    void Pause(bool value);
    void StopAnimation();
    void StopAnimationLastFrame();
    void AddCBFunc(engine::Component* _receiver, std::string _func);
    void ClearCB();

    void LateUpdate() override;
    void OnDisable() override;

private:
    void StartFrameTimer();
};
