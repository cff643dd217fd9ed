/*
 * Keeps an item's spawn and rest points and runs the timed glides to and from them. Init derives
 * both points and the screen-scaled glide speed, so it has to run before a move. Each glide shuts
 * the collider, steps the position once a frame against an EffectClock, sets the exact end point
 * and then calls a hook, through which the current Game_Manager or a subclass learns that the move
 * is over. b_mayTaken tells the drag controller whether a press may pick the item up. Verify
 * answers drop tests and leaves its findings in hitInfo and m_target.
 */
#include "input/g_following_item.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"

namespace {

// Normalised linear interpolation along the shorter way round.
engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so flipping b on a negative dot keeps
    // the turn but takes the short arc.
    const float s = dot < 0 ? -1.0f : 1.0f;
    const float u = 1 - t;
    return engine::Quat{u * a.x + t * s * b.x, u * a.y + t * s * b.y, u * a.z + t * s * b.z,
                        u * a.w + t * s * b.w}
        .Normalized();
}

}  // namespace

void G_Following_Item::RegisterMethods(engine::MethodBuilder<G_Following_Item>& m) {
    m.Routine("I_FollowToRespPoint", &G_Following_Item::I_FollowToRespPoint);
    m.Routine("I_Item_Move_On_Screen", &G_Following_Item::I_Item_Move_On_Screen);
    m.Routine("I_Item_Move_Off_Screen", &G_Following_Item::I_Item_Move_Off_Screen);
    m.Routine("I_delayed_Move", &G_Following_Item::I_delayed_Move);
}

Game_Manager* G_Following_Item::Manager() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_current_manager : nullptr;
}

void G_Following_Item::PlayItemSound(ESound s) {
    if (s != ESound::s_None && SoundManager::insta) SoundManager::insta->PlaySound(s, this);
}

// Takes the present rotation, scale and height as the defaults, so a run while the item is tilted,
// enlarged or off its rest height makes that state the new default.
void G_Following_Item::Init() {
    GameObj_Base::Init();
    m_col = gameObject().GetComponent<engine::Collider2D>();
    q_StartRotation = transf->Rotation();
    m_Item_ScaleDefault = transf->LocalScale();

    float anchorX = 0;
    if (Scene_Manager* sm = Scene_Manager::insta) {
        engine::Transform* anchor = transf->LocalPosition().x > 0 ? sm->m_AnchorRight : sm->m_AnchorLeft;
        if (anchor) anchorX = anchor->Position().x;
    }
    const engine::Vec3 p = transf->Position();
    // With the anchor at x 5 and m_Offset (3, -2), the spawn x is 8 and the rest x is 3. Without
    // an anchor the offsets count from world x 0.
    m_Spawn_Point = {anchorX + m_Offset.x, p.y, p.z};
    m_Resp_Point = {anchorX + m_Offset.y, p.y, p.z};

    // The paw runs Init again at every screen entry. The screen-shape factor
    // scales the scene's value, never the last result, or on a wide screen
    // the glides would grow longer visit after visit. A value set anew since
    // the last Init is the new scene value.
    if (!sceneSpeedKept_ || f_Activated_speed != appliedActivatedSpeed_) {
        sceneActivatedSpeed_ = f_Activated_speed;
        sceneSpeedKept_ = true;
    }
    f_Activated_speed = sceneActivatedSpeed_;
    const engine::AppServices& s = world().services();
    if (s.ScreenWidth() > 0 && s.ScreenHeight() > 0) {
        const float aspect = static_cast<float>(s.ScreenWidth()) / static_cast<float>(s.ScreenHeight());
        // On a 2:1 screen the factor is 2 / 1.77875, about 1.124, so a scene value of 1 becomes
        // 1.124 seconds per unit.
        f_Activated_speed = sceneActivatedSpeed_ * aspect / kTunedAspect;
    }
    appliedActivatedSpeed_ = f_Activated_speed;
}

void G_Following_Item::Init_AtStart() {
    Helps_Off();
    if (transf && transf->Parent() != m_parent) transf->SetParent(m_parent);
    b_mayTaken = false;
    m_enabled = false;
    b_followed = false;
    b_OnScreen = false;
    EnableCollider(false);
}

void G_Following_Item::Activate() {
    EnableCollider(true);
    b_mayTaken = true;
}

void G_Following_Item::DeActivate() {
    EnableCollider(false);
    b_mayTaken = false;
}

void G_Following_Item::DefaultParent() {
    if (transf && transf->Parent() != m_parent) transf->SetParent(m_parent);
}

void G_Following_Item::Taken() {
    b_mayTaken = false;
    if (a_Take != ESound::s_None && SoundManager::insta) SoundManager::insta->PlayVaried(a_Take, this);
    // Only hints still wanted are shown, whereas Helps_Off hides them whatever their m_enabled
    // says.
    for (G_Helper* h : m_Help_Obj)
        if (h && h->m_enabled) h->Spawn();
}

void G_Following_Item::Helps_Off() {
    for (G_Helper* h : m_Help_Obj)
        if (h) h->gameObject().SetActive(false);
}

// The base makes no drop test. The drag controller calls this before DefaultParent, while the item
// is still its child, so an override can use VerifyDrop here.
void G_Following_Item::ItemFree() {
    if (b_Follow_to_resp && gameObject().ActiveInHierarchy())
        StartRoutine(I_FollowToRespPoint(), "I_FollowToRespPoint");
}

void G_Following_Item::On_Resp() {
    if (Game_Manager* gm = Manager()) gm->ItemOnResp();
}

void G_Following_Item::Item_Move_On_Screen() {
    // Placed before it is switched on, so the item does not appear where it was last left.
    transform().SetPosition(m_Spawn_Point);
    gameObject().SetActive(true);
    if (!gameObject().ActiveInHierarchy()) return;  // its section is off: nothing to show
    StartRoutine(I_Item_Move_On_Screen(), "I_Item_Move_On_Screen");
    if (a_MoveOn != ESound::s_None) StartRoutine(I_delayed_Move(), "I_delayed_Move");
}

void G_Following_Item::Item_Move_Off_Screen() {
    // An inactive item gets no glide and hence no Off_Screen call; the sound is requested either
    // way.
    if (gameObject().ActiveInHierarchy()) StartRoutine(I_Item_Move_Off_Screen(), "I_Item_Move_Off_Screen");
    PlayItemSound(a_MoveOff);
}

void G_Following_Item::On_Screen() {
    b_OnScreen = true;
    if (Game_Manager* gm = Manager()) gm->Event1_On_Screen();
}

void G_Following_Item::Off_Screen() {
    b_OnScreen = false;
    if (Game_Manager* gm = Manager()) gm->Event2_Off_Screen();
}

bool G_Following_Item::Verify(engine::Vec3 _ver_Point) {
    return Verify(_ver_Point, m_RayMask, e_NeedTarget);
}

bool G_Following_Item::Verify(engine::Vec3 _ver_Point, int _mask, ETarget _target) {
    // A ray of zero length tests just the point, with z ignored. Only the one hit returned is
    // examined.
    hitInfo = engine::Physics2D::Of(world()).CastRay({_ver_Point.x, _ver_Point.y}, {0, 0}, 0, _mask);
    if (!hitInfo || !hitInfo.collider->CompareTag("Target")) return false;
    // Set even when the kind then fails to match, and left as it was when the checks above fail,
    // so read m_target only after a true result.
    m_target = hitInfo.collider->gameObject().GetComponent<scr_Target_Marker>();
    return m_target && m_target->e_Target == _target;
}

// With the finger at (2, 3) and an m_ItemOffset of (0, 1), the item is at (2, 4); a target
// covering only (2, 3) still passes through the second test.
bool G_Following_Item::VerifyDrop(engine::Vec3 itemPoint) {
    if (Verify(itemPoint)) return true;
    engine::Vec3 finger;
    return CarriedFingerPoint(finger) && Verify(finger);
}

bool G_Following_Item::CarriedFingerPoint(engine::Vec3& out) const {
    const engine::Transform* parent = transform().Parent();
    if (!parent || !parent->gameObject().GetComponent<TouchItemControl>()) return false;
    // The controller moves its own object to the finger, so the parent's position is the finger's,
    // free of m_ItemOffset.
    out = parent->Position();
    return true;
}

void G_Following_Item::EnableCollider(bool value) {
    if (m_col) m_col->SetEnabled(value);
}

engine::Routine G_Following_Item::I_Item_Move_On_Screen() {
    EnableCollider(false);
    b_mayTaken = false;
    const engine::Vec3 from = m_Spawn_Point;
    const engine::Vec3 to = m_Resp_Point;
    const EffectClock clock(*this, (from - to).Magnitude() * f_Activated_speed);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    // Reads the field again, not the copy in `to`: a NewRespPoint call during the glide takes
    // effect here.
    transform().SetPosition(m_Resp_Point);
    EnableCollider(true);
    b_mayTaken = true;
    On_Screen();
}

engine::Routine G_Following_Item::I_Item_Move_Off_Screen() {
    EnableCollider(false);
    b_mayTaken = false;
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 to{m_Spawn_Point.x, m_Spawn_Point.y, from.z};
    const EffectClock clock(*this, (from - to).Magnitude() * f_Activated_speed);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(m_Spawn_Point);
    // Called before the switch-off, which ends the routines running on the item.
    Off_Screen();
    gameObject().SetActive(false);
}

engine::Routine G_Following_Item::I_FollowToRespPoint() {
    PlayItemSound(a_ToResp);
    b_followed = true;
    EnableCollider(false);
    const engine::Vec3 from = transform().Position();
    // The flight keeps the item's own z, and the rest point's z is taken only on landing.
    const engine::Vec3 to{m_Resp_Point.x, m_Resp_Point.y, from.z};
    const engine::Quat rotFrom = transform().Rotation();
    const engine::Quat rotTo = q_StartRotation;
    const EffectClock clock(*this, (from - to).Magnitude() * f_follow_ToResp_speed);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        if (b_Follow_rotation) transform().SetRotation(Nlerp(rotFrom, rotTo, t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(m_Resp_Point);
    if (b_Follow_rotation) transform().SetRotation(q_StartRotation);
    EnableCollider(true);
    // b_followed is still true during this hook. b_mayTaken is left alone by the flight; Activate
    // is one way to set it again.
    On_Resp();
    b_followed = false;
}

engine::Routine G_Following_Item::I_Item_Move_To_Target_Position(engine::Vec3 _pos2, float _timeMove,
                                                                 engine::Quat _rotation) {
    // Collider and b_mayTaken stay off after landing, so On_Target_Position has to restore them if
    // the item is to be taken again.
    EnableCollider(false);
    b_mayTaken = false;
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 to{_pos2.x, _pos2.y, from.z};
    const engine::Quat rotFrom = transform().Rotation();
    // With _timeMove 0 and the default 0.35, a glide of 4 units lasts 1.4 seconds.
    const float factor = _timeMove == 0 ? f_follow_ToResp_speed : _timeMove;
    const EffectClock clock(*this, (from - to).Magnitude() * factor);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        transform().SetRotation(Nlerp(rotFrom, _rotation, t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(to);
    transform().SetRotation(_rotation);
    On_Target_Position();
}

engine::Routine G_Following_Item::I_delayed_Move() {
    // Runs beside the glide, so the delay counts from the start of the move, not its end.
    co_await engine::WaitSeconds(f_preDelayMoveOn);
    PlayItemSound(a_MoveOn);
}
