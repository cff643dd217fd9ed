// A draggable item. This is the shape the screen managers rely on (every
// item is hidden when its section is entered); picking up and dropping come
// with its own component.
#pragma once

#include "scene/game_obj_base.h"

class G_Following_Item : public GameObj_Base {
    ENGINE_CLASS(G_Following_Item, GameObj_Base)
public:
};
