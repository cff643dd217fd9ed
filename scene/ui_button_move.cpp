/*
 * Slides a part between two resting points along one axis, with a delay, an eased path and a sound
 * each way. Init_AtStart must run first, with the scene manager's anchors in place: it works out
 * screenPos, endPos and f_dir, which both slides share. GetOn and GetAway run the slides as named
 * routines. Both slides switch the box off at their start, and a finished slide-on switches it
 * back on, so a moving part takes no press.
 */
#include "scene/ui_button_move.h"

#include "engine/core/world.h"
#include "engine/physics/box_collider_3d.h"
#include "scene/button_base.h"
#include "scene/scene_manager.h"

void UI_Button_Move::RegisterMethods(engine::MethodBuilder<UI_Button_Move>& m) {
    m.Method("GetOn", &UI_Button_Move::GetOn);
    m.Method("GetAway", &UI_Button_Move::GetAway);
}

void UI_Button_Move::Init() {
    GameObj_Base::Init();
    m_col = gameObject().GetComponent<engine::BoxCollider3D>();
}

void UI_Button_Move::SetCollider(bool on) {
    if (m_col) m_col->SetEnabled(on);
}

float UI_Button_Move::AxisOf(engine::Vec3 p) const {
    return b_X ? p.x : p.y;
}

// Local position = endPos moved along the sliding axis.
void UI_Button_Move::SetAxis(float along) {
    engine::Vec3 p = endPos;
    if (b_X)
        p.x += along;
    else if (b_Y)
        p.y += along;
    transform().SetLocalPosition(p);
}

// For b_X the sign of m_Offset.x picks the left or right anchor. With an offset of {3.2, -2.4} and
// the right anchor at x = 8, endPos.x is 11.2, screenPos.x is 5.6 and f_dir is -5.6, the signed
// way from off screen to on screen.
void UI_Button_Move::Init_AtStart() {
    engine::Transform& tr = transform();
    screenPos = tr.Position();
    Scene_Manager* sm = Scene_Manager::insta;
    if (b_X && m_Offset.x != 0 && sm) {
        engine::Transform* anchor = m_Offset.x < 0 ? sm->m_AnchorLeft : sm->m_AnchorRight;
        const float ax = anchor ? anchor->Position().x : 0.0f;
        endPos = {ax + m_Offset.x, screenPos.y, screenPos.z};
        screenPos = {ax + m_Offset.y, screenPos.y, screenPos.z};
        f_dir = screenPos.x - endPos.x;
    } else if (b_Y && m_Offset.x != 0 && sm) {
        const float ay = sm->m_AnchorCenterUp ? sm->m_AnchorCenterUp->Position().y : 0.0f;
        const float shift = m_Offset.x > 0 ? 0.0f : -2.0f;
        endPos = {screenPos.x, ay + m_Offset.x + shift, screenPos.z};
        screenPos.y = ay + m_Offset.y + shift;
        f_dir = screenPos.y - endPos.y;
    }
    // The points so far are in world space; standing the part at each in turn reads them back as
    // local ones, which the slides use.
    tr.SetPosition(endPos);
    endPos = tr.LocalPosition();
    tr.SetPosition(screenPos);
    screenPos = tr.LocalPosition();
    if (b_startAtEndPos) AtEndPos();
}

void UI_Button_Move::NewOffset(engine::Vec3 _offset) {
    m_Offset = _offset;
    Init_AtStart();
}

void UI_Button_Move::GetOn() {
    if (OnScreen() || !gameObject().ActiveInHierarchy()) return;
    // One slide at a time: a new slide-on replaces a slide still under way.
    StopRoutine("IGetOn");
    StopRoutine("IGetAway");
    StartRoutine(IGetOn(), "IGetOn");
}

void UI_Button_Move::GetAway() {
    if (!gameObject().ActiveInHierarchy() || !OnScreen()) return;
    // A tap just before leaving would otherwise still call, and turn the box back on, mid-slide.
    if (m_Button) m_Button->CancelPress();
    StopRoutine("IGetOn");
    StartRoutine(IGetAway(), "IGetAway");
}

void UI_Button_Move::AtEndPos() {
    StopRoutine("IGetOn");
    StopRoutine("IGetAway");
    transform().SetLocalPosition(endPos);
    SetCollider(false);
}

// The exact comparison works because a finished slide-on sets this very value. A part still
// sliding in counts as off screen, so GetAway ignores it.
bool UI_Button_Move::OnScreen() const {
    return transform().LocalPosition() == screenPos;
}

engine::Routine UI_Button_Move::IGetOn() {
    SetCollider(false);
    transform().SetLocalPosition(endPos);
    b_snd_moveOn = false;
    co_await engine::WaitSeconds(f_On_Delay);
    const double start = world().time().time;
    for (;;) {
        // A move time of zero or less gives 1 at once, so the part jumps. The tiny addition lets a
        // frame landing on the end count as finished despite rounding.
        const double t = f_MoveTime.x > 0 ? (world().time().time - start + 1e-6) / f_MoveTime.x : 1.0;
        // Tested before the loop ends, so a long frame that skips from 0.8 to past 1 still sounds.
        if (!b_snd_moveOn && t >= f_time_moveOn_snd) {
            b_snd_moveOn = true;
            if (SoundManager* snd = SoundManager::insta) {
                if (a_On_sound != ESound::s_None)
                    snd->PlaySound(a_On_sound, this);
                else
                    snd->PlaySound(a_On_sound_2, this);
            }
        }
        if (t >= 1) break;
        SetAxis(anim_curve.Evaluate(static_cast<float>(t)) * f_dir);
        co_await engine::NextFrame();
    }
    transform().SetLocalPosition(screenPos);
    SetCollider(true);
}

engine::Routine UI_Button_Move::IGetAway() {
    SetCollider(false);
    transform().SetLocalPosition(screenPos);
    co_await engine::WaitSeconds(f_Away_Delay);
    if (SoundManager* snd = SoundManager::insta) {
        if (a_Off_sound != ESound::s_None)
            snd->PlaySound(a_Off_sound, this);
        else
            snd->PlaySound(a_Off_sound_2, this);
    }
    const double start = world().time().time;
    for (;;) {
        const double t = f_MoveTime.y > 0 ? (world().time().time - start + 1e-6) / f_MoveTime.y : 1.0;
        if (t >= 1) break;
        // The distance from endPos shrinks from f_dir, which is screenPos, to 0.
        SetAxis(f_dir - anim_curve.Evaluate(static_cast<float>(t)) * f_dir);
        co_await engine::NextFrame();
    }
    transform().SetLocalPosition(endPos);
}
