// The drag controller. Its own object follows the finger: a finger landing
// on an item that may be taken makes the item its child, so the item moves
// with the finger; lifting the finger hands the item back to its own drop
// decision (ItemFree). Items worked in place instead of carried get the raw
// gestures, and buttons among the items are pressed on touch-down.
//
// Screens switch it on with Initilization when play starts; the screen
// switch switches it off, which also puts back whatever it still carries.
#pragma once

#include "engine/physics/physics_2d.h"
#include "input/touch_receiver.h"

namespace engine {
class Camera;
}
class G_Following_Item;

class TouchItemControl : public TouchReceiver {
    ENGINE_CLASS(TouchItemControl, TouchReceiver)
public:
    bool b_Block = false;
    engine::Camera* m_Camera = nullptr;
    engine::RaycastHit2D hitInfo{};
    int m_ItemMask = 1 << 8;  // the "Item" layer
    G_Following_Item* _fol_Item = nullptr;
    G_Following_Item* m_follow_Item = nullptr;
    engine::Transform* m_follow_Target = nullptr;

    // Length of the pick-up glide and of the release shrink.
    static constexpr float kLiftTime = 0.1f;

    void Init() override;
    void OnGesture(const CGesture& gesture) override;
    void OnDisable() override;

    void ItemCatch(engine::Vec2 _point);
    // Drops what is carried; items and screens also call it to take an item out of the child's hand.
    void ItemFree();

    engine::Routine IItemOffset(G_Following_Item* _item);
    engine::Routine IItemBackScale(G_Following_Item* _item);

private:
    void MoveTo(engine::Vec2 screenPoint);
    static void RestoreScale(G_Following_Item* item);
    G_Following_Item* shrinking_ = nullptr;  // the item of a running release shrink
};
