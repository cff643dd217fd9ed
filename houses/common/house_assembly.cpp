/*
 * Mixes and resets the lists of parts, looks for an idle hint on the panel, and lends the Next
 * button a place for the length of a visit. AssemblyEnter and DisableManager form a pair around
 * that visit: the first saves the button's offset and moves it, the second puts it back and hides
 * the panel. Between them, ItemTaken and ItemFree pass opposite values to the panel's
 * UnBlockItems.
 */
#include "houses/common/house_assembly.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/layers.h"
#include "input/g_following_item.h"
#include "input/g_helper.h"
#include "scene/button_base.h"
#include "scene/idle_help.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

void House_Assembly_manager::ShuffleItems(std::vector<G_Following_Item*>& _items, int _swaps, int _first,
                                          int _last, engine::Random& _random) {
    _last = std::min(_last, static_cast<int>(_items.size()) - 1);
    // An empty list makes _last -1 and ends here too; no random number is drawn for a range with
    // fewer than two entries.
    if (_first < 0 || _last <= _first) return;
    const float span = static_cast<float>(_last - _first);
    for (int i = 0; i < _swaps; ++i) {
        // Rounding gives the two end entries half the chance of the inner ones. With _first 2 and
        // _last 5 the span is 3: r = 0.1 gives 0.3, so entry 2, and r = 0.5 gives 1.5, so entry 4.
        // Both draws may name the same entry, and that swap changes nothing.
        const int a = _first + static_cast<int>(std::lround(_random.Value() * span));
        const int b = _first + static_cast<int>(std::lround(_random.Value() * span));
        std::swap(_items[static_cast<size_t>(a)], _items[static_cast<size_t>(b)]);
    }
}

void House_Assembly_manager::HideParts(const std::vector<G_Following_Item*>& _items) {
    for (G_Following_Item* item : _items) {
        if (!item) continue;
        item->gameObject().SetActive(false);
        // A part placed on an earlier visit left its place's glow unwanted; this visit wants it again.
        for (G_Helper* h : item->m_Help_Obj)
            if (h) h->Init_AtStart();
    }
}

void House_Assembly_manager::ResetChoices(const std::vector<G_Following_Item*>& _items) {
    for (G_Following_Item* item : _items) {
        if (!item) continue;
        item->Init_AtStart();
        item->gameObject().SetActive(false);
    }
}

void House_Assembly_manager::AssemblyEnter() {
    if (m_Panel) {
        m_Panel->m_GameManager = this;
        m_Panel->Init_AtStart();
    }
    if (UI_Manager::insta && UI_Manager::insta->but_Next) {
        UI_Button_Move& next = *UI_Manager::insta->but_Next;
        // Screens that do not place the Next button themselves must not find it where this one put it.
        if (!nextOffsetMoved_) nextOffsetBefore_ = next.m_Offset;
        // Stays set until DisableManager, so entering twice in a row keeps the button's earlier
        // offset instead of saving v_NextOffset over it.
        nextOffsetMoved_ = true;
        next.NewOffset(v_NextOffset);
    }
}

void House_Assembly_manager::ShowOutlines(int _index) {
    for (size_t i = 0; i < m_Outlines.size(); ++i)
        if (m_Outlines[i]) m_Outlines[i]->SetActive(static_cast<int>(i) == _index);
}

bool House_Assembly_manager::PanelHint(IdleGesture& out) const {
    if (!m_Panel || m_Panel->Moving() || m_Panel->Sliding() || !DraggingEnabled()) return false;
    const int itemLayer = engine::Layers::NameToLayer("Item");
    for (G_Following_Item* item : m_Panel->m_Items) {
        if (!item || !item->gameObject().ActiveInHierarchy()) continue;
        // Tested before the drag conditions, because a choice has b_mayTaken cleared once it is
        // carried on and would be skipped by them.
        if (item->gameObject().GetComponent<ButtonBase>()) {
            out = IdleGesture::TapOn(item->transform().Position());
            return true;
        }
        // A part on another layer, such as a closing piece still waiting, is passed over and the
        // search goes on.
        if (!item->b_mayTaken || item->b_followed || item->gameObject().layer != itemLayer) continue;
        if (item->m_Help_Obj.empty() || !item->m_Help_Obj[0]) continue;
        out = IdleGesture::Drag(item->transform().Position(), item->m_Help_Obj[0]->transform().Position());
        return true;
    }
    return false;
}

void House_Assembly_manager::ItemTaken() {
    if (m_Panel) m_Panel->UnBlockItems(false);
}

void House_Assembly_manager::ItemFree() {
    if (m_Panel) m_Panel->UnBlockItems(true);
}

void House_Assembly_manager::DisableManager() {
    // Without the flag, a call with no AssemblyEnter before it would move the button to an offset
    // that was never saved.
    if (nextOffsetMoved_ && UI_Manager::insta && UI_Manager::insta->but_Next) {
        UI_Manager::insta->but_Next->NewOffset(nextOffsetBefore_);
        nextOffsetMoved_ = false;
    }
    if (!m_Panel) return;
    m_Panel->Init_AtStart();
    m_Panel->gameObject().SetActive(false);
}
