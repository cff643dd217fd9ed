// The side item panel at the right edge of the screen, shared by all
// screens. The screen switch only hides it; the panel's behaviour comes with
// its own component.
#pragma once

#include "scene/game_obj_base.h"

class G13_Panel_RightSide : public GameObj_Base {
    ENGINE_CLASS(G13_Panel_RightSide, GameObj_Base)
public:
};
