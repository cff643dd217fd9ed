// The round side buttons: a glossy coloured plate with a plain pictogram and
// no text, so a child who cannot read still knows play from exit.
#pragma once

namespace engine {
class Sprite;
}

namespace menu_buttons {

enum class Kind { Play, Exit, Site, Rate, Back, Next };

// The plate and pictogram, `diameter` wide, pivot at the centre.
const engine::Sprite& Button(Kind kind, float diameter);

}  // namespace menu_buttons
