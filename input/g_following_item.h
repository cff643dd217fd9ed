// A tool or item the child moves with one finger. It rests at a point on the
// screen, glides on from and off to a point beside the screen, flies back to
// its rest point when let go in the wrong place, and glides onto a target
// when its own drop test (Verify) finds one that fits. The drag controller,
// the helper paw, the side panel and the screens drive it through the
// virtual hooks below; each mini-game's item overrides the ones it needs.
//
// Moves are timed per distance (seconds per world unit) and run as timed
// routines on the item itself, so switching the item off ends a move where
// it is, without its end hook.
//
// Scene data a screen gives an item: a 2D collider on the item's own object,
// which sits on the "Item" layer (the drag controller looks nowhere else);
// m_Offset.x and .y, the spawn and rest x from the anchor of the item's side;
// e_NeedTarget. Its targets carry a collider tagged "Target" on the "Target"
// layer (the default m_RayMask) and a scr_Target_Marker. The screen calls the
// drag controller's Initilization when play starts. A carried item sits
// m_ItemOffset away from the finger, so a bot drops it over a target by
// lifting the finger at the target minus that offset.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_2d.h"
#include "input/c_finger_prms.h"
#include "input/c_gesture.h"
#include "input/scr_target_marker.h"
#include "base/game_obj_base.h"
#include "sound/sound_manager.h"

namespace engine {
class AudioClip;
class Collider2D;
}  // namespace engine
class G_Helper;
class Game_Manager;

class G_Following_Item : public GameObj_Base {
    ENGINE_CLASS(G_Following_Item, GameObj_Base)
public:
    engine::Vec3 m_ItemOffset{};
    engine::Vec3 m_Item_ScaleOffset{};
    engine::Vec3 m_Item_ScaleDefault{1, 1, 1};
    std::vector<CFingerPrms> m_Help_Fingers;
    std::vector<G_Helper*> m_Help_Obj;
    ESound a_MoveOn = ESound::s_None;
    float f_preDelayMoveOn = 0.75f;
    ESound a_MoveOff = ESound::s_None;
    ESound a_Take = ESound::s_None;
    ESound a_ToResp = ESound::s_Item_To_Resp;
    const engine::AudioClip* a_Work_Sound = nullptr;
    const engine::AudioClip* a_Work_Sound_2 = nullptr;
    engine::Vec3 m_Spawn_Point{};
    bool b_enableAtStart = false;
    bool b_Follow_to_resp = true;
    bool b_followed = false;
    engine::Vec3 m_Resp_Point{};
    engine::Vec3 m_First_Resp_Point{};
    float f_follow_ToResp_speed = 0.35f;
    bool b_Follow_rotation = false;
    engine::Quat q_StartRotation{};
    float f_Activated_speed = 1;
    engine::Collider2D* m_col = nullptr;
    bool b_mayTaken = false;
    bool b_OnGesture = false;
    bool b_OnScreen = false;
    // Layers of the target colliders Verify looks at. The default takes only
    // the "Target" layer: a wider mask would find the item's own collider.
    int m_RayMask = 1 << 9;
    engine::RaycastHit2D hitInfo{};
    scr_Target_Marker* m_target = nullptr;
    ETarget e_NeedTarget = ETarget::none;
    ETarget e_NeedTarget_2 = ETarget::none;
    int i_Need_Jobs_Counter = 0;

    // The aspect ratio the glide speeds were tuned for (a little above 16:9).
    static constexpr float kTunedAspect = 1.77875f;

    static void RegisterMethods(engine::MethodBuilder<G_Following_Item>& m);

    void Init() override;
    void Init_AtStart() override;
    using GameObj_Base::Complite;
    using GameObj_Base::Spawn;

    virtual void Activate();
    virtual void DeActivate();
    virtual void DefaultParent();
    virtual void ItemCarriedOn() {}
    virtual void Taken();
    virtual void Helps_Off();
    virtual void ItemControllerTouched() {}
    virtual void ItemFree();
    virtual void On_Resp();
    virtual void Item_Move_On_Screen();
    virtual void Item_Move_Off_Screen();
    virtual void On_Screen();
    virtual void Off_Screen();
    // Whether a "Target" collider of the mask whose marker has the needed kind lies under the point.
    virtual bool Verify(engine::Vec3 _ver_Point);
    virtual bool Verify(engine::Vec3 _ver_Point, int _mask, ETarget _target);
    // The drop test of a carried item: a fitting target under `itemPoint` (the
    // item, or its working point such as a blade) or under the finger. A
    // child puts the finger on the target as often as the item.
    bool VerifyDrop(engine::Vec3 itemPoint);
    // Where the finger is while the drag controller carries the item; false when it is not carried.
    bool CarriedFingerPoint(engine::Vec3& out) const;
    virtual void On_Target_Position() {}
    virtual void OnGesture(const CGesture& /*gesture*/) {}
    virtual void Work(float /*value*/) {}
    virtual void WorkSetup(bool /*value*/) {}
    virtual void WorkCancel() {}
    virtual void WorkComplite() {}

    void EnableCollider(bool value);
    void NewRespPoint(engine::Vec3 _tpos) { m_Resp_Point = _tpos; }
    engine::Vec3 GetFirstRespPoint() const { return m_First_Resp_Point; }

    // The flight back to the rest point.
    engine::Routine I_FollowToRespPoint();
    // The glide onto a target: _timeMove is seconds per world unit (0: f_follow_ToResp_speed).
    engine::Routine I_Item_Move_To_Target_Position(engine::Vec3 _pos2, float _timeMove,
                                                   engine::Quat _rotation);
    engine::Routine I_Item_Move_On_Screen();
    engine::Routine I_Item_Move_Off_Screen();
    engine::Routine I_delayed_Move();

protected:
    // The current screen manager, or nullptr.
    static Game_Manager* Manager();
    void PlayItemSound(ESound s);

private:
    bool sceneSpeedKept_ = false;
    float sceneActivatedSpeed_ = 1;    // f_Activated_speed as the scene set it
    float appliedActivatedSpeed_ = 1;  // what the last Init made of it
};
