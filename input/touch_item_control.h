// The drag controller: carries the draggable item under the finger. This is
// the shape the screen switch relies on (drop the item, block flag); the
// dragging itself comes with its own component.
#pragma once

#include "scene/game_obj_base.h"

class G_Following_Item;

class TouchItemControl : public GameObj_Base {
    ENGINE_CLASS(TouchItemControl, GameObj_Base)
public:
    bool b_Block = false;
    G_Following_Item* _fol_Item = nullptr;
    G_Following_Item* m_follow_Item = nullptr;
    engine::Transform* m_follow_Target = nullptr;

    // Activates the controller's object so it receives gestures.
    virtual void Initilization() { gameObject().SetActive(true); }
};
