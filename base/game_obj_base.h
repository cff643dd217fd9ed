// The base of game components: caches the component's own object, transform
// and parent once, and offers the eight virtual entry points through which
// managers and other components drive a component without knowing its class.
//
// C++ hides base overloads that a subclass does not override: a subclass that
// overrides one Spawn or Complite overload adds `using GameObj_Base::Spawn;`.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

class GameObj_Base : public engine::Component {
    ENGINE_CLASS(GameObj_Base, engine::Component)
public:
    engine::GameObject* Obj = nullptr;
    engine::Transform* transf = nullptr;
    engine::Vec3 m_Offset{};
    bool b_inited = false;
    bool m_enabled = false;
    engine::Transform* m_parent = nullptr;

    // Slot 1: called once at start-up for every component, inactive ones included.
    virtual void Init() {
        Obj = &gameObject();
        transf = &transform();
        m_enabled = false;
        m_parent = transf->Parent();
        b_inited = true;
    }
    // Slot 2: each time the component's section is entered.
    virtual void Init_AtStart() {}
    virtual void Spawn() {}
    virtual void Spawn(engine::Vec2 /*_pos*/) {}
    virtual void Spawn(engine::Vec3 /*_pos*/) {}
    virtual void Touched() {}
    virtual void Complite() {}
    virtual void Complite(int /*_value*/) {}
};
