// The makers' emblem for the logo screen: a round badge with a little house
// under a heart, drawn as shapes (no text), sharp at any size.
#pragma once

namespace engine {
class Sprite;
}

namespace makers_emblem {

// The badge, `diameter` wide, pivot at the centre.
const engine::Sprite& Emblem(float diameter);

}  // namespace makers_emblem
