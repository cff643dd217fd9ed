// The basket the helper paw brings for a harvest (carrots in 3-3, ears of
// grain in 4-1). It is a drop target, not a thing to drag: the paw leaves it
// on the ground, where it stays until the paw takes it away with everything
// in it. Things dropped over it glide to its mouth (m_Point0), then each to a
// landing point of its own inside (GetPoint2), and become its children.
//
// Configured from a builder with BuildBasket and a BasketSetup:
//
//   BasketSetup s;
//   s.pos = {hw + 4, pawY, -3.4f};    // built where the paw picks it up, off screen
//   s.offset = {-1.2f, 0, -0.3f};     // in the paw's hand (m_Offset), local
//   s.kind = ETarget::t2;             // the e_NeedTarget of what goes in
//   s.order = 40;                     // back at order, rim in front at order + 20
//   G33_Basket& basket = BuildBasket(b, root, s);
//   paw.m_items.push_back(BasketPawEntry(basket));   // the paw's entry for it
//   manager.m_Items.push_back(&basket);
//
// Landing points default to a grid of twelve over the basket's floor; things
// put in draw between its back (order) and its rim (order + 20). Its look
// (back, front), picture size, target box and mouth are all in the setup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "houses/common/landing_target.h"
#include "input/g_following_item.h"
#include "pieces/g12_lapa.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class SectionBuild;

class G33_Basket : public G_Landing_Target {
    ENGINE_CLASS(G33_Basket, G_Landing_Target)
public:
    void Init_AtStart() override;
    void ItemCarriedOn() override;
    // A landing point no earlier call has given since the last entry. With
    // more things than points the points are given out again, so nothing is
    // ever left without a place.
    engine::Vec3 GetPoint2();
};

struct BasketSetup {
    std::string name = "m_Busket";
    engine::Vec3 pos{};           // where it is made (local to the parent)
    engine::Vec3 offset{};        // m_Offset: its place in the paw's hand
    engine::Vec2 size{2.1f, 1.5f};  // of the picture; its pivot is the middle of the bottom
    const engine::Sprite* back = nullptr;   // behind what is put in; a woven basket when empty
    const engine::Sprite* front = nullptr;  // the rim and side in front
    engine::Vec2 targetSize{0, 0};          // 0: a little larger than the picture (small fingers)
    engine::Vec2 targetOffset{0, 0};
    engine::Vec3 mouth{0, 0, 0};            // 0: just above the rim
    std::vector<engine::Vec3> landing;      // local; empty: a grid of twelve
    ETarget kind = ETarget::t1;
    int order = 40;
};

G33_Basket& BuildBasket(SectionBuild& b, engine::GameObject& parent, const BasketSetup& s);
// The paw's entry for a basket: slides in, stays until sent away, slides out.
G01Item BasketPawEntry(G33_Basket& basket, float slideIn = 0.8f, float slideOut = 0.8f);
// The default woven basket, pivot at the middle of its bottom.
const engine::Sprite& WovenBasketBack(engine::Vec2 size);
const engine::Sprite& WovenBasketFront(engine::Vec2 size);
