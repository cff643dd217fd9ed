#include "input/touch_item_control.h"

#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "input/g_following_item.h"
#include "scene/button_base.h"
#include "base/game_trace.h"

void TouchItemControl::Init() {
    TouchReceiver::Init();
    m_Camera = engine::Camera::MainOf(world());
}

void TouchItemControl::MoveTo(engine::Vec2 screenPoint) {
    if (!m_Camera) m_Camera = engine::Camera::MainOf(world());
    const engine::Vec3 w = m_Camera ? m_Camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                                    : engine::Vec3{screenPoint.x, screenPoint.y, 0};
    const float z = transform().Position().z;
    transform().SetPosition({w.x, w.y, z});
}

void TouchItemControl::OnGesture(const CGesture& gesture) {
    if (b_Block) return;
    TouchReceiver::OnGesture(gesture);
    if (m_follow_Item) m_follow_Item->OnGesture(gesture);
    switch (gesture.phase) {
        case TouchPhase::Began:
            ItemCatch(gesture.startPoint);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            MoveTo(gesture.endPoint);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            ItemFree();
            break;
    }
}

void TouchItemControl::ItemCatch(engine::Vec2 _point) {
    MoveTo(_point);
    // The hand already holds something (the press arrives twice a frame, and
    // a press can follow a lost release): it keeps it and takes nothing else.
    if (m_follow_Target) return;
    const engine::Vec3 at = transform().Position();
    hitInfo = engine::Physics2D::Of(world()).CastRay({at.x, at.y}, {0, 0}, 0, m_ItemMask);
    if (!hitInfo) return;
    engine::GameObject& hit = hitInfo.collider->gameObject();
    _fol_Item = hit.GetComponent<G_Following_Item>();
    if (G_Following_Item* item = _fol_Item) {
        if (item->b_mayTaken) {
            m_follow_Target = &item->transform();
            m_follow_Target->SetParent(&transform(), true);
            GameTrace::Emit("take", {{"item", item->gameObject().name}});
            item->Taken();
            // Taken may have handed the item elsewhere already.
            if (m_follow_Target && gameObject().ActiveInHierarchy())
                StartRoutine(IItemOffset(item), "IItemOffset");
        } else if (item->b_OnGesture && !m_follow_Item) {
            m_follow_Item = item;
            item->ItemControllerTouched();
        }
    }
    if (ButtonBase* button = hit.GetComponent<ButtonBase>()) button->ButtonPressed();
}

void TouchItemControl::ItemFree() {
    StopRoutine("IItemOffset");
    if (!m_follow_Target) return;
    G_Following_Item* item = _fol_Item;
    // Emptied before the item decides, so an item that drops itself again from its ItemFree ends here.
    _fol_Item = nullptr;
    m_follow_Target = nullptr;
    if (!item) return;
    GameTrace::Emit("drop", {{"item", item->gameObject().name}});
    item->ItemFree();
    item->DefaultParent();
    if (gameObject().ActiveInHierarchy()) StartRoutine(IItemBackScale(item), "IItemBackScale");
}

void TouchItemControl::RestoreScale(G_Following_Item* item) {
    if (item->m_Item_ScaleOffset != engine::Vec3{})
        item->transform().SetLocalScale(item->m_Item_ScaleDefault);
}

void TouchItemControl::OnDisable() {
    TouchReceiver::OnDisable();
    // Switched off while carrying (a screen switch): the item goes back under
    // its own parent at its own size, without a drop decision for a screen
    // that is being left. A release shrink cut short ends at the default size too.
    if (m_follow_Target && _fol_Item) {
        _fol_Item->DefaultParent();
        RestoreScale(_fol_Item);
    }
    if (shrinking_) RestoreScale(shrinking_);
    shrinking_ = nullptr;
    _fol_Item = nullptr;
    m_follow_Target = nullptr;
    m_follow_Item = nullptr;
}

engine::Routine TouchItemControl::IItemOffset(G_Following_Item* _item) {
    engine::Transform& tr = _item->transform();
    const engine::Vec3 p0 = tr.LocalPosition();
    const engine::Vec3 s0 = tr.LocalScale();
    const engine::Vec3 p1 = p0 + _item->m_ItemOffset;
    const bool scaling = _item->m_Item_ScaleOffset != engine::Vec3{};
    const engine::Vec3 s1 = s0 + _item->m_Item_ScaleOffset;
    const EffectClock clock(*this, kLiftTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        if (tr.Parent() != &transform()) co_return;  // taken out of the hand meanwhile
        tr.SetLocalPosition(engine::Vec3::Lerp(p0, p1, t));
        if (scaling) tr.SetLocalScale(engine::Vec3::Lerp(s0, s1, t));
        co_await engine::NextFrame();
    }
    if (tr.Parent() != &transform()) co_return;
    tr.SetLocalPosition(p1);
    if (scaling) tr.SetLocalScale(s1);
}

engine::Routine TouchItemControl::IItemBackScale(G_Following_Item* _item) {
    engine::Transform& tr = _item->transform();
    const bool scaling = _item->m_Item_ScaleOffset != engine::Vec3{};
    const engine::Vec3 s0 = tr.LocalScale();
    const engine::Vec3 s1 = _item->m_Item_ScaleDefault;
    const EffectClock clock(*this, kLiftTime);
    shrinking_ = _item;
    for (float t = 0; t < 1; t = clock.Progress()) {
        if (scaling) tr.SetLocalScale(engine::Vec3::Lerp(s0, s1, t));
        co_await engine::NextFrame();
    }
    if (scaling) tr.SetLocalScale(s1);
    if (shrinking_ == _item) shrinking_ = nullptr;
}
