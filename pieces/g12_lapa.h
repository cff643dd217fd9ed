// The helper paw: reaches in from the right edge of the screen either to
// bring the next item of its list and let go of it for the child (delivery),
// or with an open hand that waits until the child gives an item back, then
// carries it away (collection). The items belong to the screen; the paw only
// hangs them in its hand for a while. The screen manager drives the paw and
// hears of its arrival (Lapa_OnScreen) and its departure (Event2_Off_Screen).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "base/game_obj_base.h"
#include "sound/sound_manager.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Collider2D;
}  // namespace engine
class SectionBuild;
class G_Following_Item;

// One entry of the paw's list.
struct G01Item {
    std::string _name;  // for the scene's authors only
    G_Following_Item* _item = nullptr;
    float f_preDelay = 0;
    // x: slide in; y: stay after arriving (0: leave at once, 888: stay until
    // sent away); z: slide out. Seconds.
    engine::Vec3 _moveTimes{0.5f, 888, 0.5f};
    float _z_Offset = 0;
};

class G12_Lapa : public GameObj_Base {
    ENGINE_CLASS(G12_Lapa, GameObj_Base)
public:
    // A stay time that keeps the paw on screen until it is sent away.
    static constexpr float kStayUntilSent = 888;

    ESound e_Sound_On_Screen = ESound::s_Item_OnScreen;
    ESound e_Sound_Off_Screen = ESound::s_Item_OffScreen;
    engine::SpriteRenderer* m_render = nullptr;
    engine::Transform* m_Items_Point = nullptr;
    engine::Collider2D* m_Hand_Collider = nullptr;
    std::vector<G01Item> m_items;
    float moveXoffset = -0.85f;
    bool b_CustomXto = false;
    float moveXto = 0;
    engine::Vec2 movePoints{};
    engine::Vec3 RespPoint{};
    int m_currentItem = -1;
    int m_state = 0;
    bool m_need_Item = false;
    std::vector<engine::Vec2> m_RandomItems;
    float w_WaitCarriOn = 0;
    bool delayedNextItem = false;
    engine::RoutineHandle coroutine_Wait{};

    static void RegisterMethods(engine::MethodBuilder<G12_Lapa>& m);

    void Init() override;
    void Init_AtStart() override;
    void DefaultAllItems();
    void NextItem();
    void GetHandOn(bool _need);
    void GetHandOff();
    void TakeItem(bool _needItem);
    void VerifyHandOff();
    void SetItemNumber(int _num) { m_currentItem = _num; }
    void SetItemNumberNext() { ++m_currentItem; }
    void SetItemNumberLast() { --m_currentItem; }
    G_Following_Item* GetCurrentItem() const;
    int GetCurrentItemNumber() const { return m_currentItem; }
    engine::Vec3 GetCurrentItemMoveTimes() const;

    engine::Routine IMoveHand(engine::Vec3 _pos1, engine::Vec3 _pos2, float _time, float _preDelay);
    engine::Routine IWait(float _timer);
    engine::Routine IDelayedCarrieOn();
    engine::Routine IDelayedGetHand();

private:
    void WaitOrHide();
    void RandomizeItems(engine::Vec2 _range);
    const G01Item* Current() const;
    float CurrentZ() const;
    void ShowRender(bool on);
};

// The paw of a screen, "m_Lapa" under `root`: a paw of the given fur and palm drawn at
// `order`, reaching in from the right at height `y` until its palm is `reach` from the right
// edge, with the open hand's collider (tag "GameController") that items meet when the paw
// collects them.
G12_Lapa& BuildPaw(SectionBuild& b, engine::GameObject& root, engine::Color fur, engine::Color palm, int order,
                   float y, float reach);
