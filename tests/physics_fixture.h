// Helpers shared by the physics tests: a recorder of trigger calls and object makers.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/headless_fixture.h"

// Keeps trigger calls in the order they arrive. Entries hold only the other object's name, so
// objects in one test need different names to be told apart.
struct TriggerLog : engine::Component {
    std::vector<std::string> calls;  // "enter:<other object>" / "exit:<other object>"
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        calls.push_back("enter:" + other.gameObject().name);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        calls.push_back("exit:" + other.gameObject().name);
    }
    // Empties the log as it returns it, so the next check sees only the calls made since.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// None means a collider without any Rigidbody2D, which serves as fixed ground; Static adds a real
// body of static type.
enum class Body { None, Dynamic, Kinematic, Static };

class PhysicsTest : public HeadlessTest {
protected:
    using V = std::vector<std::string>;
    engine::Physics2D& physics() { return engine::Physics2D::Of(world); }

    // Makes a trigger unless told otherwise, so tests of solid contact must pass false.
    engine::GameObject& Box(const char* name, engine::Vec2 pos, Body body = Body::None, bool trigger = true,
                            engine::Vec2 size = {1, 1}) {
        auto& o = Make(name);
        o.transform().SetPosition({pos.x, pos.y, 0});
        auto& c = o.AddComponent<engine::BoxCollider2D>();
        c.size = size;
        c.isTrigger = trigger;
        AddBody(o, body);
        o.AddComponent<TriggerLog>();
        return o;
    }
    // Returns null for None. Dynamic needs no type call because a new body already is dynamic.
    static engine::Rigidbody2D* AddBody(engine::GameObject& o, Body body) {
        if (body == Body::None) return nullptr;
        auto& rb = o.AddComponent<engine::Rigidbody2D>();
        rb.SetGravityScale(0);
        if (body == Body::Kinematic) rb.SetBodyType(engine::RigidbodyType2D::Kinematic);
        if (body == Body::Static) rb.SetBodyType(engine::RigidbodyType2D::Static);
        return &rb;
    }
    // The object must carry a TriggerLog, as those from Box do; the pointer is not checked.
    static TriggerLog& Log(engine::GameObject& o) { return *o.GetComponent<TriggerLog>(); }
    // Also sets z to 0, so a test that relies on depth has to set the transform directly.
    static void MoveTo(engine::GameObject& o, engine::Vec2 p) { o.transform().SetPosition({p.x, p.y, 0}); }
};
