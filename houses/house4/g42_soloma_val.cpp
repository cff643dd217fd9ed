#include "houses/house4/g42_soloma_val.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "effects/move_point_to_point.h"
#include "effects/scr_local_rotation.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "input/find.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G42_SolomaVal::RegisterMethods(engine::MethodBuilder<G42_SolomaVal>& m) {
    m.Routine("IBallMaked", &G42_SolomaVal::IBallMaked);
    m.Routine("IHide_Hidden", &G42_SolomaVal::IHide_Hidden);
}

void G42_SolomaVal::Init() {
    G_Following_Item::Init();
    m_Camera = engine::Camera::MainOf(world());
    if (m_Mover && m_Mover->m_Point1) {
        const Scene_Manager* sm = Scene_Manager::insta;
        const float right = sm && sm->m_AnchorRight ? sm->m_AnchorRight->Position().x : 0;
        const engine::Vec3 p = m_Mover->m_Point1->Position();
        m_Mover->m_Point1->SetPosition({right + 0.25f + f_Spawn_Outside, p.y, p.z});
    }
    if (m_Cutted_Item) m_cutted_resp_pos = m_Cutted_Item->transform().LocalPosition();
}

void G42_SolomaVal::Init_AtStart() {
    StopAllRoutines();
    m_cut_numbers = 0;
    i_Slide = -1;
    m_enabled = false;
    b_OnGesture = false;
    b_mayTaken = false;
    EnableCollider(false);
    if (m_Rub_PS) m_Rub_PS->Stop();
    if (m_Rotator) m_Rotator->Rotation(false);
    if (m_Ball_tr) {
        m_Ball_tr->SetRotation(engine::Quat::Identity());
        m_Ball_tr->SetLocalScale(v_ScaleStart);
    }
    if (m_Icon) m_Icon->SetActive(false);
    if (m_Hided_Item) m_Hided_Item->SetActive(false);
    if (m_Hided_item_render) m_Hided_item_render->color = engine::Color::White();
    if (m_Cutted_Item) {
        m_Cutted_Item->SetActive(false);
        m_Cutted_Item->transform().SetLocalPosition(m_cutted_resp_pos);
        m_Cutted_Item->transform().SetLocalScale({1, 1, 1});
    }
    if (m_Kontur) m_Kontur->SetActive(false);
    if (m_Work) m_Work->SetActive(true);
}

void G42_SolomaVal::ItemCarriedOn() {
    m_Panel_parent = transform().Parent();
    NewRespPoint(transform().Position());
    m_First_Resp_Point = transform().Position();
    if (transform().Parent() != m_parent) transform().SetParent(m_parent, true);
}

void G42_SolomaVal::Spawn() {
    if (m_Mover && m_Mover->m_Point1) {
        const engine::Vec3 p = m_Mover->m_Point1->Position();
        transform().SetPosition({p.x, p.y, transform().Position().z});
    }
    if (m_Ball_tr) m_Ball_tr->SetLocalScale(v_ScaleStart);
    b_OnGesture = false;
    EnableCollider(false);
    gameObject().SetActive(true);
    if (m_Mover) m_Mover->Play(true, false);
    if (m_Rotator) m_Rotator->Rotation(true);
    if (a_SolomaVal_Spawn && SoundManager::insta) SoundManager::insta->PlaySound(a_SolomaVal_Spawn, this);
}

void G42_SolomaVal::Complite() {
    if (m_enabled) return;
    b_OnGesture = true;
    EnableCollider(true);
    m_BallPoint = transform().Position();
    f_Y_down_delta = f_Y_Down_Point - m_BallPoint.y;
    m_BallPointL = m_BallPoint.x + m_X_Slide_Range.x;
    m_BallPointR = m_BallPoint.x + m_X_Slide_Range.y;
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController)
        sm->m_itemController->m_follow_Item = this;
    m_enabled = true;
}

float G42_SolomaVal::Progress() const {
    if (m_need_cut_numbers <= 0) return 1;
    return std::fmin(static_cast<float>(m_cut_numbers) / static_cast<float>(m_need_cut_numbers), 1.0f);
}

void G42_SolomaVal::StopRubSound() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    if (m_Rub_PS) m_Rub_PS->Stop();
}

void G42_SolomaVal::StartRub(int _slide, const engine::AudioClip* _clip) {
    if (i_Slide == _slide) return;
    if (SoundManager* snd = SoundManager::insta) {
        snd->StopSoundLoop();
        if (_clip) snd->PlaySoundLoop(_clip, this);
    }
    if (m_Rub_PS) m_Rub_PS->Play();
    i_Slide = _slide;
}

void G42_SolomaVal::OnGesture(const CGesture& gesture) {
    if (!m_enabled) return;
    if (!m_Camera) m_Camera = engine::Camera::MainOf(world());
    gesturePoint = m_Camera ? m_Camera->ScreenToWorldPoint({gesture.endPoint.x, gesture.endPoint.y, 0})
                            : engine::Vec3{gesture.endPoint.x, gesture.endPoint.y, 0};
    const engine::Vec3 pos = transform().Position();
    if (gesture.phase == TouchPhase::Ended || gesture.phase == TouchPhase::Canceled || pos.x <= m_BallPointL ||
        pos.x >= m_BallPointR) {
        StopRubSound();
        i_Slide = -1;
        return;
    }
    const float step = f_move_speed * Find::dt * (gesturePoint.x - pos.x);
    const float c = pos.x + step;
    // A step stays strictly inside the range: a roll left exactly on a limit
    // would count as outside and never answer the finger again.
    bool apply = false;
    if (gesturePoint.x < pos.x) {
        StartRub(1, a_Work_Sound);
        apply = c > m_BallPointL;
    } else if (gesturePoint.x > pos.x) {
        StartRub(2, a_Work_Sound_2);
        apply = c < m_BallPointR;
    } else {
        StopRubSound();
        i_Slide = -1;
    }
    if (apply) {
        ++m_cut_numbers;
        const float p = Progress();
        transform().SetPosition({c, m_BallPoint.y + p * f_Y_down_delta, pos.z});
        if (m_Ball_tr) m_Ball_tr->SetLocalScale(engine::Vec3::Lerp(v_ScaleStart, v_ScaleEnd, p));
    }
    const float zero = m_Rotator ? m_Rotator->f_Zero_X_pos : m_BallPoint.x;
    if (m_cut_numbers >= m_need_cut_numbers && std::fabs(transform().Position().x - zero) < kCentreTolerance)
        StartRoutine("IBallMaked");
}

engine::Routine G42_SolomaVal::IBallMaked() {
    StopRubSound();
    m_enabled = false;
    i_Slide = -1;
    b_OnGesture = false;
    if (m_Ball_tr) m_Ball_tr->SetLocalScale(v_ScaleEnd);
    EnableCollider(false);
    const engine::Vec3 from = transform().Position();
    const float zero = m_Rotator ? m_Rotator->f_Zero_X_pos : from.x;
    const engine::Vec3 to{zero, from.y, from.z};
    const EffectClock clock(*this, kCentreTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(to);
    if (m_Rotator) m_Rotator->Rotation(false);
    if (m_Ball_tr) m_Ball_tr->SetRotation(engine::Quat::Identity());
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController &&
                                                  sm->m_itemController->m_follow_Item == this)
        sm->m_itemController->m_follow_Item = nullptr;
    if (Game_Manager* gm = Manager()) gm->Complite("soloma", false);
}

void G42_SolomaVal::WorkComplite() {
    if (m_Kontur) m_Kontur->SetActive(false);
    if (m_Hided_Item) m_Hided_Item->SetActive(true);
    if (m_Cutted_Item) m_Cutted_Item->SetActive(true);
    if (m_Work) m_Work->SetActive(false);
    if (gameObject().ActiveInHierarchy()) StartRoutine("IHide_Hidden");
}

engine::Routine G42_SolomaVal::IHide_Hidden() {
    const engine::Vec3 from = m_cutted_resp_pos;
    const engine::Vec3 to{0, 0, m_cutted_resp_pos.z};
    const EffectClock clock(*this, kRevealTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        if (m_Hided_item_render) m_Hided_item_render->color = engine::Color(1, 1, 1, 1 - t);
        if (m_Cutted_Item) m_Cutted_Item->transform().SetLocalPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    if (m_Hided_item_render) m_Hided_item_render->color = engine::Color(1, 1, 1, 0);
    if (m_Cutted_Item) m_Cutted_Item->transform().SetLocalPosition(to);
    if (m_Hided_Item) m_Hided_Item->SetActive(false);
    co_await engine::WaitSeconds(kRevealPause);
    if (Game_Manager* gm = Manager()) gm->Complite("soloma", true);
}

void G42_SolomaVal::ItemFree() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Item_To_Resp, this);
    transform().SetPosition(transform().Position() + m_Offset);
    G_Following_Item::ItemFree();
    // The bale shrinks on its way, so it lands in its slot at the icon's size.
    const engine::Vec3 p = transform().Position();
    const float flight = engine::Vec3{m_Resp_Point.x - p.x, m_Resp_Point.y - p.y, 0}.Magnitude() *
                         f_follow_ToResp_speed;
    if (gameObject().ActiveInHierarchy()) StartRoutine(IShrinkToIcon(flight), "IShrinkToIcon");
}

engine::Routine G42_SolomaVal::IShrinkToIcon(float _time) {
    if (!m_Cutted_Item) co_return;
    engine::Transform& piece = m_Cutted_Item->transform();
    const engine::Vec3 from = piece.LocalScale();
    const engine::Vec3 to{f_Icon_Scale, f_Icon_Scale, 1};
    const EffectClock clock(*this, _time);
    for (float t = 0; t < 1; t = clock.Progress()) {
        piece.SetLocalScale(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    piece.SetLocalScale(to);
}

void G42_SolomaVal::On_Resp() {
    if (m_Panel_parent) transform().SetParent(m_Panel_parent, true);
    if (m_Cutted_Item) {
        m_Cutted_Item->SetActive(false);
        m_Cutted_Item->transform().SetLocalScale({1, 1, 1});
    }
    if (m_Icon) m_Icon->SetActive(true);
    EnableCollider(false);
    b_mayTaken = false;
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
}

void G42_SolomaVal::DefaultParent() {
    G_Following_Item::DefaultParent();
    gameObject().SetActive(false);
}
