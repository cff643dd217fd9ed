// Pieces the three screens of the jerboa's house build alike: the steppe
// after the harvest under a warm sky, and the helper paw at the right edge.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class G12_Lapa;
class G33_Basket;
class SectionBuild;
struct BasketSetup;

// Sorting orders of the steppe, back to front; a screen's own things go above kField.
namespace house4_order {
inline constexpr int kSky = -100;
inline constexpr int kSun = -98;
inline constexpr int kCloud = -97;
inline constexpr int kDunes = -95;
inline constexpr int kField = -85;
inline constexpr int kSheaf = -80;
inline constexpr int kPaw = 60;
inline constexpr int kTool = 64;
}  // namespace house4_order

// The ground's top edge, where the field meets the dunes.
inline constexpr float kSteppeHorizon = -1.3f;

void BuildSteppe(SectionBuild& b, engine::GameObject& root);
// The paw, reaching in at height y; its open hand stops `reach` units in from the right edge.
G12_Lapa& BuildHouse4Paw(SectionBuild& b, engine::GameObject& root, float y, float reach);

// The paw that sets a woven basket down with its foot at (x, groundY) and
// goes; the setup gives the basket's size, order and target. The paw's entry
// for it is the paw's only one.
struct House4Basket {
    G12_Lapa* paw = nullptr;
    G33_Basket* basket = nullptr;
};
House4Basket BuildHouse4Basket(SectionBuild& b, engine::GameObject& root, float x, float groundY, BasketSetup s);
