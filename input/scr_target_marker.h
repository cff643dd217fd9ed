// Marks a drop or catch target. It sits on the object that carries the
// target's 2D collider (tagged "Target"); an item fits the targets whose kind
// equals the kind it needs.
#pragma once

#include "engine/core/component.h"

// The kinds carry no meaning of their own: each screen assigns them in its scene data.
enum class ETarget : int { none = 0, t1 = 1, t2 = 2, t3 = 3, t4 = 4, t5 = 5, t6 = 6 };

const char* ToString(ETarget t);

class scr_Target_Marker : public engine::Component {
    ENGINE_CLASS(scr_Target_Marker, engine::Component)
public:
    ETarget e_Target = ETarget::none;
};
