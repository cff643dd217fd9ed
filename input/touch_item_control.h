// The drag controller: carries the draggable item under the finger. This is
// the shape the screen switch relies on (drop the item, block flag); the
// dragging itself comes with its own component.
#pragma once

#include "input/touch_receiver.h"

class G_Following_Item;

class TouchItemControl : public TouchReceiver {
    ENGINE_CLASS(TouchItemControl, TouchReceiver)
public:
    bool b_Block = false;
    G_Following_Item* _fol_Item = nullptr;
    G_Following_Item* m_follow_Item = nullptr;
    engine::Transform* m_follow_Target = nullptr;
};
