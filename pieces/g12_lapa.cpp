/*
 * Slides a paw in and out at the right side of the screen to deliver the items of a list or to
 * collect one back. m_state carries the cycle: 0 before or during the way in, 1 waiting on screen,
 * 2 on the way out, 3 gone. GetHandOn and GetHandOff set 0 and 2 and start IMoveHand, which adds
 * one on arrival and lets WaitOrHide decide what follows. m_need_Item tells a collection from a
 * delivery. Init has to run before Init_AtStart, since it works out the two x positions the paw
 * slides between.
 */
#include "pieces/g12_lapa.h"

#include <cmath>
#include <utility>

#include "content/art/paw.h"
#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/g_following_item.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/section_build.h"
#include "scene/scene_manager.h"

namespace {

// Null while there is no scene manager or it has no current screen, so callers test the result.
Game_Manager* CurrentManager() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_current_manager : nullptr;
}

}  // namespace

void G12_Lapa::RegisterMethods(engine::MethodBuilder<G12_Lapa>& m) {
    m.Method("NextItem", &G12_Lapa::NextItem);
    m.Method("GetHandOff", &G12_Lapa::GetHandOff);
    m.Method("VerifyHandOff", &G12_Lapa::VerifyHandOff);
    m.Method("DefaultAllItems", &G12_Lapa::DefaultAllItems);
    m.Method("SetItemNumberNext", &G12_Lapa::SetItemNumberNext);
    m.Method("SetItemNumberLast", &G12_Lapa::SetItemNumberLast);
    m.Routine("IDelayedCarrieOn", &G12_Lapa::IDelayedCarrieOn);
    m.Routine("IDelayedGetHand", &G12_Lapa::IDelayedGetHand);
}

void G12_Lapa::Init() {
    GameObj_Base::Init();
    if (m_Hand_Collider) m_Items_Point = &m_Hand_Collider->transform();
    w_WaitCarriOn = 0.05f;
    RespPoint = transf->Position();
    const engine::Transform* right = Scene_Manager::insta ? Scene_Manager::insta->m_AnchorRight : nullptr;
    const float rightX = right ? right->Position().x : 0;
    // movePoints holds two x positions, not a point: x is the hidden end of the slide and y the
    // end on screen. With the right anchor at 8.9 and an offset of 2.6, the hidden end is 11.5.
    movePoints.x = rightX + moveXoffset;
    movePoints.y = b_CustomXto ? moveXto : rightX;
}

void G12_Lapa::Init_AtStart() {
    StopAllRoutines();
    coroutine_Wait = {};
    m_currentItem = -1;
    m_state = 0;
    m_need_Item = false;
    delayedNextItem = false;
    for (G01Item& e : m_items) {
        if (!e._item) continue;
        // An item left in the hand by a visit cut short goes home first, so
        // its own start-up reads its real parent and not the hand.
        e._item->DefaultParent();
        e._item->Init();
        e._item->gameObject().SetActive(e._item->b_enableAtStart);
    }
    // Each range shuffles only its own stretch of the list, so entries outside every range keep
    // their places.
    for (engine::Vec2 range : m_RandomItems) RandomizeItems(range);
    const engine::Vec3 p = transf->Position();
    transf->SetPosition({movePoints.x, p.y, p.z});
    if (m_Hand_Collider) m_Hand_Collider->SetEnabled(false);
    ShowRender(false);
}

void G12_Lapa::RandomizeItems(engine::Vec2 _range) {
    if (m_items.empty()) return;
    engine::Random& rnd = world().random();
    const long last = static_cast<long>(m_items.size()) - 1;
    // Ten attempts at swapping two entries. Rounding turns a range of 1 to 3 into the indices 1, 2
    // and 3; a pick outside the list or a pair of equal picks uses up its attempt without a swap.
    for (int i = 0; i < 10; ++i) {
        const long a = std::lround(rnd.Range(_range.x, _range.y));
        const long b = std::lround(rnd.Range(_range.x, _range.y));
        if (a < 0 || b < 0 || a > last || b > last || a == b) continue;
        std::swap(m_items[static_cast<size_t>(a)], m_items[static_cast<size_t>(b)]);
    }
}

void G12_Lapa::DefaultAllItems() {
    for (G01Item& e : m_items)
        if (e._item) e._item->DefaultParent();
}

const G01Item* G12_Lapa::Current() const {
    // The index is -1 before the first delivery, and SetItemNumberNext and SetItemNumberLast move
    // it without a check, so list access goes through this test.
    if (m_currentItem < 0 || m_currentItem >= static_cast<int>(m_items.size())) return nullptr;
    return &m_items[static_cast<size_t>(m_currentItem)];
}

G_Following_Item* G12_Lapa::GetCurrentItem() const {
    const G01Item* e = Current();
    return e ? e->_item : nullptr;
}

engine::Vec3 G12_Lapa::GetCurrentItemMoveTimes() const {
    const G01Item* e = Current();
    return e ? e->_moveTimes : engine::Vec3{};
}

float G12_Lapa::CurrentZ() const {
    const G01Item* e = Current();
    // Starts from the depth saved in Init rather than the present one, so the offsets of
    // successive items don't add up.
    return RespPoint.z + (e ? e->_z_Offset : 0);
}

void G12_Lapa::ShowRender(bool on) {
    if (m_render) m_render->SetEnabled(on);
}

void G12_Lapa::NextItem() {
    // A paw that is waiting or leaving can't start a new delivery. The request is kept, and
    // WaitOrHide serves it once the paw is gone; several requests in that time count as one.
    if (m_state != 0 && m_state != 3) {
        delayedNextItem = true;
        return;
    }
    delayedNextItem = false;
    ++m_currentItem;
    if (!Current()) {
        // Past the end of the list: a scene fault, not a reason to crash.
        GameTrace::Emit("lapa_no_item", {{"index", m_currentItem}});
        return;
    }
    // The item is hung in the hand and placed before it is made active and before the paw sets
    // off, so it rides in with the paw.
    TakeItem(false);
    if (G_Following_Item* item = GetCurrentItem()) item->gameObject().SetActive(true);
    GetHandOn(false);
}

void G12_Lapa::TakeItem(bool _needItem) {
    m_need_Item = _needItem;
    // Closes the hand, so it can't meet a second item while it holds this one.
    if (m_Hand_Collider) m_Hand_Collider->SetEnabled(false);
    G_Following_Item* item = GetCurrentItem();
    if (!item) return;
    item->Init_AtStart();
    if (m_Items_Point) item->transform().SetParent(m_Items_Point, true);
    // A collected item stays where it was let go and the paw is told to leave; only a delivered
    // one is set to its place in the hand.
    if (_needItem) {
        VerifyHandOff();
        return;
    }
    item->transform().SetLocalPosition(item->m_Offset);
}

void G12_Lapa::GetHandOn(bool _need) {
    const G01Item* e = Current();
    if (!e) return;
    const float y = transf->Position().y;
    const engine::Vec3 from{movePoints.x, y, CurrentZ()};
    const engine::Vec3 to{movePoints.y, y, CurrentZ()};
    // Must be 0 before the slide, because IMoveHand only adds one and WaitOrHide expects 1 on
    // arrival.
    m_state = 0;
    ShowRender(true);
    if (SoundManager::insta) SoundManager::insta->PlaySound(e_Sound_On_Screen, this);
    GameTrace::Emit("lapa", {{"on", true}, {"need", _need}, {"item", m_currentItem}});
    StartRoutine(IMoveHand(from, to, e->_moveTimes.x, e->f_preDelay), "IMoveHand");
    if (m_Hand_Collider) m_Hand_Collider->SetEnabled(false);
    // Setting this after the start is in time: IMoveHand waits at least one frame before
    // WaitOrHide reads it.
    m_need_Item = _need;
}

void G12_Lapa::GetHandOff() {
    const G01Item* e = Current();
    m_state = 2;
    const float y = transf->Position().y;
    const engine::Vec3 from{movePoints.y, y, CurrentZ()};
    const engine::Vec3 to{movePoints.x, y, CurrentZ()};
    if (SoundManager::insta) SoundManager::insta->PlaySound(e_Sound_Off_Screen, this);
    GameTrace::Emit("lapa", {{"on", false}, {"item", m_currentItem}});
    // The way out has no pre-delay and takes the z time; without a current entry the time is 0.
    StartRoutine(IMoveHand(from, to, e ? e->_moveTimes.z : 0, 0), "IMoveHand");
}

engine::Routine G12_Lapa::IMoveHand(engine::Vec3 _pos1, engine::Vec3 _pos2, float _time, float _preDelay) {
    if (_preDelay > 0) co_await engine::WaitSeconds(_preDelay);
    transf->SetPosition(_pos1);
    const EffectClock clock(*this, _time);
    // A slide of no length still takes a frame, so arrival never happens inside the call that sent the paw.
    co_await engine::NextFrame();
    for (float t = clock.Progress(); t < 1; t = clock.Progress()) {
        transf->SetPosition(engine::Vec3::Lerp(_pos1, _pos2, t));
        co_await engine::NextFrame();
    }
    transf->SetPosition(_pos2);
    // Turns 0 into 1 after the way in and 2 into 3 after the way out.
    ++m_state;
    WaitOrHide();
}

void G12_Lapa::WaitOrHide() {
    coroutine_Wait = {};
    if (m_state == 1) {
        if (Game_Manager* gm = CurrentManager()) gm->Lapa_OnScreen();
        if (!m_need_Item) {
            if (G_Following_Item* item = GetCurrentItem()) {
                // The item moves from the hand to the paw's own parent, so it stays on screen when
                // the paw leaves.
                item->transform().SetParent(transf->Parent(), true);
                StartRoutine(IDelayedCarrieOn(), "IDelayedCarrieOn");
            }
        } else if (m_Hand_Collider) {
            // The hand opens only now, so a collection can't happen while the paw is still sliding
            // in.
            m_Hand_Collider->SetEnabled(true);
        }
        // A stay of 0 leaves at once, 888 waits to be sent away, and 1.5 makes a delivering paw
        // leave after 1.5 seconds. A collecting paw gets no timer and leaves through VerifyHandOff
        // when it has its item.
        const float w = Current() ? Current()->_moveTimes.y : kStayUntilSent;
        if (w == kStayUntilSent) return;
        if (w == 0) {
            GetHandOff();
        } else if (!m_need_Item) {
            coroutine_Wait = StartRoutine(IWait(w), "IWait");
        }
        return;
    }
    if (m_state == 3) {
        ShowRender(false);
        // A collected item is put away before anything else, also when a
        // deferred delivery follows: it must not ride back in with the next one.
        if (m_need_Item) {
            if (G_Following_Item* item = GetCurrentItem()) {
                item->DefaultParent();
                item->gameObject().SetActive(false);
            }
        }
        // Cleared before NextItem, which may start the next slide from here. In that case the
        // manager isn't told of a departure, as the return below skips Event2_Off_Screen.
        m_need_Item = false;
        if (delayedNextItem) {
            delayedNextItem = false;
            NextItem();
            return;
        }
        if (Game_Manager* gm = CurrentManager()) gm->Event2_Off_Screen();
    }
}

engine::Routine G12_Lapa::IWait(float _timer) {
    co_await engine::WaitSeconds(_timer);
    coroutine_Wait = {};
    GetHandOff();
}

engine::Routine G12_Lapa::IDelayedCarrieOn() {
    co_await engine::WaitSeconds(w_WaitCarriOn);
    // The item is looked up after the wait, so the index must not change during those 0.05 seconds
    // or another item would get the call.
    if (G_Following_Item* item = GetCurrentItem()) item->ItemCarriedOn();
}

void G12_Lapa::VerifyHandOff() {
    // Does nothing unless the paw is waiting on screen. The delay in the routine keeps the paw
    // there a quarter of a second after it takes the item.
    if (m_state == 1) StartRoutine(IDelayedGetHand(), "IDelayedGetHand");
}

engine::Routine G12_Lapa::IDelayedGetHand() {
    co_await engine::WaitSeconds(0.25);
    // Only a paw still waiting on screen leaves: one already gone must not slide out again.
    if (m_state != 1) co_return;
    // A stay timer left running would call GetHandOff a second time.
    if (coroutine_Wait) StopRoutine(coroutine_Wait);
    coroutine_Wait = {};
    GetHandOff();
}

G12_Lapa& BuildPaw(SectionBuild& b, engine::GameObject& root, engine::Color fur, engine::Color palm, int order,
                   float y, float reach) {
    // The x here is provisional: Init_AtStart moves the paw to the hidden end of its slide.
    // m_Items_Point isn't set here because Init takes it from the hand's collider.
    engine::GameObject& pawObj = b.Object(root, "m_Lapa", {b.HalfWidth() + 4, y, -3});
    auto& paw = pawObj.AddComponent<G12_Lapa>();
    paw.m_render = &DrawArt(b.Object(pawObj, "picture"), paw_art::Paw(7.5f, fur, palm), order);
    engine::GameObject& hand = b.Object(pawObj, "m_Hand_Collider");
    hand.tag = "GameController";
    auto& handCol = hand.AddComponent<engine::CircleCollider2D>();
    handCol.isTrigger = true;
    handCol.radius = 0.6f;
    paw.m_Hand_Collider = &handCol;
    paw.moveXoffset = 2.6f;  // hidden: the hand and what it holds are past the edge
    paw.b_CustomXto = true;
    // With a half width of 8.9 and a reach of 3, the paw stops at x 5.9.
    paw.moveXto = b.HalfWidth() - reach;
    return paw;
}
