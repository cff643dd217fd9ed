// The side item panel at the right edge of the screen, shared by all
// screens (Scene_Manager::m_SidePanel). A screen fills it with a list of
// draggable items, slides it in, lets the child take the items one by one
// and slides it out to change the list. A placed item leaves the panel and
// the items below it close the gap.
//
// The panel does not own its items: they belong to the screen's lists and
// go back under their own parents when the panel lets them go.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "base/game_obj_base.h"
#include "sound/sound_manager.h"

namespace engine {
class SpriteRenderer;
}
class Game_Manager;
class G_Following_Item;
class SectionBuild;

class G13_Panel_RightSide : public GameObj_Base {
    ENGINE_CLASS(G13_Panel_RightSide, GameObj_Base)
public:
    ESound a_On_Sound = ESound::Panel_On_Screen;
    ESound a_Off_Sound = ESound::Panel_Off_Screen;
    engine::AnimationCurve m_Move_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vec2 movePoints{};  // x: shown x, y: hidden x
    float f_MoveTime = 0.5f;
    float f_SlideTime = 0.2f;
    Game_Manager* m_GameManager = nullptr;
    std::vector<G_Following_Item*> m_Items;
    engine::Vec3 v_Items_range{0.6f, 0.3f, -0.25f};
    // A pale veil over the tray while its items cannot be taken (the panel
    // moving in, dragging still off), gone as soon as they can: what looks
    // takeable is takeable.
    engine::SpriteRenderer* m_Veil = nullptr;
    float f_VeilAlpha = 0.6f;
    float f_VeilFade = 0.2f;

    void Init() override;
    void Init_AtStart() override;
    // nullptr only empties the panel.
    void SetItems(const std::vector<G_Following_Item*>* _items);
    void SetItems(const std::vector<G_Following_Item*>& _items) { SetItems(&_items); }
    void StartMove(bool _onScreen);
    void Update() override;
    // Whether the child can take an item from the panel now (or carries one).
    bool ItemsTakeable() const;
    void ItemsEnable();
    void UnBlockItems(bool _value);
    void RemoveItem(G_Following_Item* _item);
    void GetFakeRespPos(const std::vector<G_Following_Item*>& _items);

    // The local position of slot i.
    engine::Vec3 SlotPosition(int i) const;
    bool Moving() const { return IsRoutineRunning("IMove"); }
    bool Sliding() const { return IsRoutineRunning("ISlideUpItems"); }

    engine::Routine IMove(engine::Vec3 _pos1, engine::Vec3 _pos2, bool _onScreen);
    engine::Routine ISlideUpItems(int _num);

private:
    void SetX(float x);
};

// Gives the shared panel its look and layout: a bamboo tray along the right
// edge, slots spaced for house parts.
G13_Panel_RightSide& BuildSidePanel(SectionBuild& b, engine::GameObject& panel);
