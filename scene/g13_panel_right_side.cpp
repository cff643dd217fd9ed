/*
 * Slides a tray of items between a hidden and a shown x and keeps its slots filled from the top.
 * SetItems loads a list, then StartMove jumps to one end and hands over to IMove, which locks the
 * items, animates, and reports to the manager on arrival. RemoveItem takes one item out and starts
 * ISlideUpItems to close the gap. Update polls ItemsTakeable each frame to fade the veil. Init has
 * to come first, because it derives movePoints from the right screen anchor.
 */
#include "scene/g13_panel_right_side.h"

#include <algorithm>

#include "content/art/building_site.h"
#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "input/g_following_item.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"

void G13_Panel_RightSide::Init() {
    GameObj_Base::Init();
    const float anchor = Scene_Manager::insta && Scene_Manager::insta->m_AnchorRight
                             ? Scene_Manager::insta->m_AnchorRight->Position().x
                             : 0;
    // With the anchor at 8 and the offsets from BuildSidePanel, the panel is shown at 8 - 1.05 =
    // 6.95 and hidden at 8 + 1.4 = 9.4.
    movePoints = {anchor + m_Offset.x, anchor + m_Offset.y};
    Init_AtStart();
}

void G13_Panel_RightSide::SetX(float x) {
    const engine::Vec3 p = transform().Position();
    transform().SetPosition({x, p.y, p.z});
}

void G13_Panel_RightSide::Init_AtStart() {
    StopAllRoutines();
    SetX(movePoints.y);
    SetItems(nullptr);
    gameObject().SetActive(false);
}

engine::Vec3 G13_Panel_RightSide::SlotPosition(int i) const {
    // For a half height of 5 the built range is {3.95, -0.98, -0.25}, so slots 0, 1 and 2 lie at y
    // 3.95, 2.97 and 1.99.
    return {0, v_Items_range.x + v_Items_range.y * static_cast<float>(i), v_Items_range.z};
}

void G13_Panel_RightSide::SetItems(const std::vector<G_Following_Item*>* _items) {
    // The old items are reset before the new ones are placed, so an item found in both lists ends
    // up active in its new slot.
    for (G_Following_Item* item : m_Items) {
        if (!item) continue;
        item->Init_AtStart();
        item->gameObject().SetActive(false);
    }
    m_Items.clear();
    if (!_items) return;
    // The list is copied, so RemoveItem can erase from m_Items without changing the caller's list.
    // The argument must not be m_Items itself, which has just been cleared.
    m_Items = *_items;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        G_Following_Item* item = m_Items[i];
        if (!item) continue;
        item->transform().SetParent(&transform(), true);
        item->transform().SetLocalPosition(SlotPosition(static_cast<int>(i)));
        item->gameObject().SetActive(true);
    }
}

void G13_Panel_RightSide::StartMove(bool _onScreen) {
    // Each slide starts from its far end, wherever the panel stood before, so it covers the full
    // distance.
    SetX(_onScreen ? movePoints.y : movePoints.x);
    if (SoundManager::insta) SoundManager::insta->PlaySound(_onScreen ? a_On_Sound : a_Off_Sound, this);
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    // The panel lives with the shared objects; while they are switched off there is nothing to slide.
    if (!gameObject().ActiveInHierarchy()) return;
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 to{_onScreen ? movePoints.x : movePoints.y, from.y, from.z};
    StartRoutine(IMove(from, to, _onScreen), "IMove");
}

void G13_Panel_RightSide::ItemsEnable() {
    for (G_Following_Item* item : m_Items)
        if (item) item->ItemCarriedOn();
}

bool G13_Panel_RightSide::ItemsTakeable() const {
    if (Moving() || !Game_Manager::DraggingEnabled()) return false;
    // A carried item counts as well, so the veil stays away during a drag even if no other item
    // may be taken.
    for (const G_Following_Item* item : m_Items)
        if (item && item->gameObject().ActiveInHierarchy() && (item->b_mayTaken || item->b_followed)) return true;
    return false;
}

void G13_Panel_RightSide::Update() {
    if (!m_Veil) return;
    const float target = ItemsTakeable() ? 0 : f_VeilAlpha;
    // The full alpha is crossed in f_VeilFade seconds: 0.6 over 0.2 s is 3 per second, or 0.06 in
    // a 0.02 s frame. The lower bound avoids dividing by zero.
    const float step = world().time().deltaTime * f_VeilAlpha / std::max(f_VeilFade, 0.01f);
    engine::Color c = m_Veil->color;
    c.a = c.a < target ? std::min(target, c.a + step) : std::max(target, c.a - step);
    m_Veil->color = c;
    const bool shown = c.a > 0.001f;
    if (m_Veil->Enabled() != shown) m_Veil->SetEnabled(shown);
}

void G13_Panel_RightSide::UnBlockItems(bool _value) {
    for (G_Following_Item* item : m_Items)
        if (item) item->b_mayTaken = _value;
}

void G13_Panel_RightSide::RemoveItem(G_Following_Item* _item) {
    auto it = std::find(m_Items.begin(), m_Items.end(), _item);
    if (it == m_Items.end()) return;  // not on the panel: nothing to close
    // After the erase this index belongs to the item that followed the removed one. Taking slot 1
    // of four leaves the old slots 2 and 3 at indices 1 and 2, and those are the ones to slide.
    const int slot = static_cast<int>(it - m_Items.begin());
    m_Items.erase(it);
    if (gameObject().ActiveInHierarchy()) StartRoutine(ISlideUpItems(slot), "ISlideUpItems");
}

void G13_Panel_RightSide::GetFakeRespPos(const std::vector<G_Following_Item*>& _items) {
    SetItems(&_items);
    // Puts the panel straight at its shown place before ItemsEnable, the same order as at the end
    // of a slide-in, but without animation, sound or a report to the manager.
    SetX(movePoints.x);
    ItemsEnable();
}

engine::Routine G13_Panel_RightSide::IMove(engine::Vec3 _pos1, engine::Vec3 _pos2, bool _onScreen) {
    UnBlockItems(false);
    const engine::Vec3 offset = _pos2 - _pos1;
    const EffectClock clock(*this, f_MoveTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        // The curve may exceed 1, which carries the panel past its target: from 9.4 to 6.95 a
        // value of 1.04 gives 6.85 before it settles back.
        transform().SetPosition(_pos1 + offset * m_Move_Curve.Evaluate(t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(_pos2);
    if (_onScreen) ItemsEnable();
    if (m_GameManager) m_GameManager->Complite("panel_R", _onScreen);
}

engine::Routine G13_Panel_RightSide::ISlideUpItems(int _num) {
    struct Slide {
        G_Following_Item* item;
        engine::Vec3 from, to;
    };
    std::vector<Slide> slides;
    const engine::Vec3 step{0, v_Items_range.y, 0};
    for (size_t i = static_cast<size_t>(std::max(_num, 0)); i < m_Items.size(); ++i) {
        G_Following_Item* item = m_Items[i];
        if (!item) continue;
        const engine::Vec3 from = item->transform().LocalPosition();
        // The step is negative, so subtracting it moves up: an item at 2.97 goes to 3.95. The list
        // of slides is fixed here, before the first wait, and does not depend on later changes to
        // m_Items.
        slides.push_back({item, from, from - step});
    }
    const EffectClock clock(*this, f_SlideTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        for (const Slide& s : slides)
            // An item taken meanwhile is in the child's hand, not on the panel.
            if (s.item->transform().Parent() == &transform())
                s.item->transform().SetLocalPosition(engine::Vec3::Lerp(s.from, s.to, t));
        co_await engine::NextFrame();
    }
    for (const Slide& s : slides) {
        if (s.item->transform().Parent() == &transform()) s.item->transform().SetLocalPosition(s.to);
        // An item that was taken during the slide gets its new point too, so its return place
        // matches the closed gap.
        s.item->NewRespPoint(transform().TransformPoint(s.to));
    }
    UnBlockItems(true);
}

G13_Panel_RightSide& BuildSidePanel(SectionBuild& b, engine::GameObject& panel) {
    auto& p = panel.AddComponent<G13_Panel_RightSide>();
    const float hh = b.HalfHeight();
    // Shown: a tray two units wide whose far side runs on past the right edge, so
    // no sliver of sky shows beside it on any screen shape; hidden: fully past it.
    p.m_Offset = {-1.05f, 1.4f, 0};
    p.v_Items_range = {hh - 1.05f, -0.98f, -0.25f};
    p.m_Move_Curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.75f, 1.04f, 0, 0}, {1, 1, 0, 0}});
    engine::GameObject& tray = b.Object(panel, "m_Panel_Tray", {0.15f, 0, 0.2f});
    // Centred at 0.15 and 2.2 wide, the tray spans -0.95 to 1.25 around the panel. Shown, it
    // reaches from 2 units inside the anchor to 0.2 beyond it; hidden, its near edge is 0.45
    // beyond.
    auto& r = tray.AddComponent<engine::SpriteRenderer>(building_site_art::PanelTray({2.2f, hh * 2 + 0.6f}));
    r.sortingLayer = engine::SortingLayer::Front;
    r.sortingOrder = -10;
    // In front of the items on the tray; a carried item is never under it,
    // since the veil is only there while nothing can be carried.
    engine::GameObject& veil = b.Object(panel, "m_Veil", {0.15f, 0, 0.1f});
    auto& v = veil.AddComponent<engine::SpriteRenderer>(engine::Art::RoundRect(
        "panel:veil", {2.2f, hh * 2 + 0.6f}, 0.2f, engine::Paint::Solid(engine::Color::Hex(0xF3EAD6))));
    v.sortingLayer = engine::SortingLayer::Front;
    v.sortingOrder = 10;
    v.color = engine::Color(1, 1, 1, p.f_VeilAlpha);
    p.m_Veil = &v;
    return p;
}
