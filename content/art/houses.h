// The six animals' houses for the house choice, composed from catalogue
// shapes: the monkey's treehouse of leaves, the penguin's igloo, the rabbit's
// burrow, the jerboa's straw house, the cow's barn and the bear's log cabin.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Sprite;
}

namespace houses {

// Every house picture is this size, pivot at its bottom centre.
constexpr engine::Vec2 kSize{3.6f, 3.6f};

// House 1..6 (monkey, penguin, rabbit, jerboa, cow, bear).
const engine::Sprite& Picture(int house);
// The emoji of the house's animal.
const char* Animal(int house);
// Where the animal stands in its doorway, relative to the picture's pivot
// (x, y of the emoji's centre) and how tall it is drawn (z).
engine::Vec3 Doorway(int house);

}  // namespace houses
