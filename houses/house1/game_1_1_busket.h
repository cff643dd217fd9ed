// The basket the monkey carries. Its object holds the "Target" collider that
// a falling banana must touch from above to be caught.
#pragma once

#include "scene/game_obj_base.h"

class g_11_Monkey;
class g_11_Banan;

class g_11_Busket : public GameObj_Base {
    ENGINE_CLASS(g_11_Busket, GameObj_Base)
public:
    g_11_Monkey* m_Monkey = nullptr;
    engine::Transform* m_Point_0 = nullptr;   // the mouth
    engine::Transform* m_Point_In = nullptr;  // inside; its local position is in the basket's space
    g_11_Banan* m_Banan = nullptr;            // the banana being caught

    void Init() override {
        GameObj_Base::Init();
        m_Banan = nullptr;
    }
    void Init_AtStart() override { m_Banan = nullptr; }
};
