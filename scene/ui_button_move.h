// The sliding part of a side button: it moves between an off-screen point and
// an on-screen point placed relative to the screen anchors. m_Offset.x is the
// off-screen point and m_Offset.y the on-screen point, both from an anchor.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "base/game_obj_base.h"
#include "sound/sound_manager.h"

class ButtonBase;
namespace engine {
class BoxCollider3D;
}

class UI_Button_Move : public GameObj_Base {
    ENGINE_CLASS(UI_Button_Move, GameObj_Base)
public:
    ButtonBase* m_Button = nullptr;
    bool b_startAtEndPos = false;
    engine::Vec3 screenPos{};
    engine::Vec3 endPos{};
    float f_On_Delay = 0.25f;
    float f_Away_Delay = 0.25f;
    engine::Vec2 f_MoveTime{1, 0.5f};
    bool b_X = false;
    bool b_Y = false;
    float f_dir = 1;
    engine::AnimationCurve anim_curve = engine::AnimationCurve::EaseInOut();
    engine::BoxCollider3D* m_col = nullptr;
    float f_time_moveOn_snd = 0.85f;
    bool b_snd_moveOn = false;
    ESound a_On_sound = ESound::s_SideButton_On;
    const engine::AudioClip* a_On_sound_2 = nullptr;
    ESound a_Off_sound = ESound::s_SideButton_Off;
    const engine::AudioClip* a_Off_sound_2 = nullptr;

    static void RegisterMethods(engine::MethodBuilder<UI_Button_Move>& m);

    void Init() override;
    void Init_AtStart() override;
    void NewOffset(engine::Vec3 _offset);
    void GetOn();
    void GetAway();
    void AtEndPos();
    bool OnScreen() const;

    engine::Routine IGetOn();
    engine::Routine IGetAway();

private:
    void SetCollider(bool on);
    void SetAxis(float along);
    float AxisOf(engine::Vec3 p) const;
};
