// Puts a non-sprite renderer (a text label) into the front of the Default
// sorting layer at start-up.
#pragma once

#include "base/game_obj_base.h"

namespace engine {
class Renderable;
}

class scr_MeshRender_SortLayer : public GameObj_Base {
    ENGINE_CLASS(scr_MeshRender_SortLayer, GameObj_Base)
public:
    engine::Renderable* m_render = nullptr;
    int i_sort_order = 15000;

    // Deliberately leaves the base initialisation out.
    void Init() override;
};
