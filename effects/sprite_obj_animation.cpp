/*
 * Plays flip-book animations by switching frame objects on and off. SpriteObjAnimation finds a
 * C_Animation by its EAnim, starts t_Delay and, when LateUpdate sees that delay run out, steps a
 * frame and starts the delay again; without that restart the animation stands still. C_Animation
 * holds the frame index and direction, while m_state decides whether a finished delay steps a
 * frame.
 */
#include "effects/sprite_obj_animation.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "effects/find.h"

// ------------------------------------------------------------ C_Animation

void C_Animation::Init() {
    b_last_Frame = false;
    // A rate of zero or less gives a delay of 0 instead of a division by zero.
    m_frame_delay = m_FPS > 0 ? 1.0f / m_FPS : 0.0f;
    m_sprRenders.clear();
    for (engine::GameObject* f : m_Frames) {
        // Null entries keep this list in step with the indices of m_Frames; SetColor skips them.
        m_sprRenders.push_back(f ? f->GetComponent<engine::SpriteRenderer>() : nullptr);
        if (f) f->SetActive(false);
    }
}

void C_Animation::Play(bool _playForward) {
    m_forward = _playForward;
    b_last_Frame = false;
    for (engine::GameObject* f : m_Frames)
        if (f) f->SetActive(false);
    if (m_Frames.empty()) return;
    m_currentFrame = _playForward ? 0 : static_cast<int>(m_Frames.size()) - 1;
    if (engine::GameObject* f = m_Frames[static_cast<size_t>(m_currentFrame)]) f->SetActive(true);
}

bool C_Animation::NextFrame() {
    const int n = static_cast<int>(m_Frames.size());
    if (n == 0) return false;
    const int prev = m_currentFrame;
    int next = prev + (m_forward ? 1 : -1);
    // Taken before the wrap below: going forward through four frames, the step from 2 to 3 sets it
    // and the step from 3 back to 0 clears it.
    b_last_Frame = next == n - 1;
    if (next < 0 || next >= n) {
        // Returns before any frame is switched, so the final frame stays visible when a
        // non-looping animation runs out.
        if (!m_Loop) return false;
        next = m_forward ? 0 : n - 1;
    }
    if (prev >= 0 && prev < n && m_Frames[static_cast<size_t>(prev)])
        m_Frames[static_cast<size_t>(prev)]->SetActive(false);
    m_currentFrame = next;
    if (engine::GameObject* f = m_Frames[static_cast<size_t>(next)]) f->SetActive(true);
    return true;
}

void C_Animation::SetColor(engine::Color _color) {
    for (engine::SpriteRenderer* r : m_sprRenders)
        if (r) r->color = _color;
}

void C_Animation::ChangeFpsOffset(float x) {
    // The offset counts from m_FPS, not from the current delay, so repeated calls do not add up:
    // 24 with -12 gives 1/12 s each time.
    const float fps = m_FPS + x;
    m_frame_delay = fps > 0 ? 1.0f / fps : 0.0f;
}

// ------------------------------------------------------- SpriteObjAnimation

void SpriteObjAnimation::RegisterMethods(engine::MethodBuilder<SpriteObjAnimation>& m) {
    // The cast selects the overload without parameters.
    m.Method("PlayAnimation",
             static_cast<void (SpriteObjAnimation::*)()>(&SpriteObjAnimation::PlayAnimation));
    m.Method("StopAnimation", &SpriteObjAnimation::StopAnimation);
    m.Method("StopAnimationLastFrame", &SpriteObjAnimation::StopAnimationLastFrame);
}

void SpriteObjAnimation::Init() {
    GameObj_Base::Init();
    for (C_Animation& a : m_animations) a.Init();
    t_Delay = CTimer(m_animations.empty() ? 0.0f : m_animations[0].m_frame_delay, false);
}

void SpriteObjAnimation::Init_AtStart() {
    m_state = stop;
    b_last_frame_stop = false;
    if (m_autoPlay) {
        PlayAnimation();
        return;
    }
    if (m_animations.empty()) return;
    C_Animation& a = m_animations[0];
    // Init has switched all the frames off, so without autoplay the first one is shown as a still
    // picture.
    for (size_t i = 0; i < a.m_Frames.size(); ++i)
        if (a.m_Frames[i]) a.m_Frames[i]->SetActive(i == 0);
    a.m_currentFrame = 0;
}

void SpriteObjAnimation::StartFrameTimer() {
    // Paced by the first animation's delay, whichever is playing.
    t_Delay.Start(m_animations.empty() ? 0.0f : m_animations[0].m_frame_delay);
}

void SpriteObjAnimation::PlayAnimation() {
    // Asking for none, or for a name not in the list, leaves whatever is playing untouched; if two
    // entries share a name, the first one wins.
    if (m_autostartAnim == EAnim::none) return;
    for (size_t i = 0; i < m_animations.size(); ++i) {
        if (m_animations[i].m_animName != m_autostartAnim) continue;
        m_state = play;
        b_last_frame_stop = false;
        currentAnimation = static_cast<int>(i);
        gameObject().SetActive(true);
        m_animations[i].Play(m_forward);
        StartFrameTimer();
        return;
    }
}

void SpriteObjAnimation::PlayAnimation(EAnim _anim) {
    // The choice is stored, so a later PlayAnimation() without an argument repeats it.
    m_autostartAnim = _anim;
    PlayAnimation();
}

void SpriteObjAnimation::Pause(bool value) {
    // Switches only between play and pause; a stopped animation is not revived by Pause(false).
    if (value && m_state == play)
        m_state = pause;
    else if (!value && m_state == pause)
        m_state = play;
}

void SpriteObjAnimation::StopAnimation() {
    StopAllRoutines();
    // The frame delay is left running; when it runs out, LateUpdate sees the state and does not
    // start it again.
    m_state = stop;
}

void SpriteObjAnimation::StopAnimationLastFrame() {
    // Only a request: LateUpdate acts on it when the last frame comes up, and the next
    // PlayAnimation clears it.
    b_last_frame_stop = true;
}

void SpriteObjAnimation::AddCBFunc(engine::Component* _receiver, std::string _func) {
    m_Receiver = _receiver;
    m_Func = std::move(_func);
}

void SpriteObjAnimation::ClearCB() {
    m_Receiver = nullptr;
    m_Func.clear();
}

void SpriteObjAnimation::OnDisable() {
    // m_state is left alone, so after the object is enabled again frames advance only once
    // something restarts the delay.
    t_Delay.Stop();
}

void SpriteObjAnimation::LateUpdate() {
    if (!t_Delay.active || !t_Delay.Update(Find::dt)) return;
    if (m_state == pause) {
        // The delay keeps cycling during a pause, so play picks up again within one frame delay of
        // Pause(false).
        StartFrameTimer();
        return;
    }
    if (m_state != play) return;
    if (currentAnimation < 0 || currentAnimation >= static_cast<int>(m_animations.size())) return;
    C_Animation& a = m_animations[static_cast<size_t>(currentAnimation)];
    if (a.NextFrame()) {
        // Called before the restart check below, so a receiver that deactivates this object or
        // asks for a last-frame stop takes effect at once. It must not resize m_animations,
        // because a still refers into it.
        if (a.b_last_Frame && m_Receiver) m_Receiver->CallByName(m_Func);
        if (!(b_last_frame_stop && a.b_last_Frame) && IsActiveAndEnabled()) StartFrameTimer();
    } else if (m_autodisable) {
        gameObject().SetActive(false);
    }
}
