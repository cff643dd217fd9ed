// A bare stage for the carpentry tools: a scene manager that only lends its
// anchors, its current manager and the finger (it never starts), a manager
// that records what the tools report, and frame stepping until a condition.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "headless_fixture.h"
#include "input/scr_target_marker.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"

class ToolManager : public Game_Manager {
    ENGINE_CLASS(ToolManager, Game_Manager)
public:
    std::vector<std::string> calls;
    void ItemTaken() override { calls.push_back("ItemTaken"); }
    void ItemFree() override { calls.push_back("ItemFree"); }
    void ItemOnResp() override { calls.push_back("ItemOnResp"); }
    void JobComplite() override {
        Game_Manager::JobComplite();
        calls.push_back("JobComplite");
    }
    void Complite(std::string s, bool v) override { calls.push_back(s + (v ? ":true" : ":false")); }
    int Count(const std::string& c) const {
        int n = 0;
        for (const std::string& s : calls) n += s == c;
        return n;
    }
};

class CarpentryTest : public HeadlessTest {
protected:
    static constexpr double kFrame = 1.0 / 60;
    engine::GameObject& smObj = Make("Scene_Manager");
    Scene_Manager* sm = nullptr;
    engine::GameObject& section = Make("section");
    engine::GameObject& finger = Make("finger");
    ToolManager* manager = nullptr;

    void SetUp() override {
        smObj.SetActive(false);
        sm = &smObj.AddComponent<Scene_Manager>();
        sm->m_AnchorLeft = &Make("left").transform();
        sm->m_AnchorRight = &Make("right").transform();
        sm->m_AnchorLeft->SetPosition({-8.9f, 0, 0});
        sm->m_AnchorRight->SetPosition({8.9f, 0, 0});
        finger.SetActive(false);
        sm->m_itemController = &finger.AddComponent<TouchItemControl>();
        finger.transform().SetPosition({-8, 4, 0});  // over nothing unless a test moves it
        manager = &section.AddComponent<ToolManager>();
        sm->m_current_manager = manager;
        platform.SetScreenSize(1920, 1080);
    }

    // An object of the section on a layer, with a trigger box or circle.
    engine::GameObject& MakeBody(const char* name, engine::Vec3 at, const char* layer, float radius) {
        engine::GameObject& o = Make(name, &section);
        o.transform().SetPosition(at);
        o.layer = engine::Layers::NameToLayer(layer);
        auto& c = o.AddComponent<engine::CircleCollider2D>();
        c.radius = radius;
        c.isTrigger = true;
        return o;
    }
    static void MarkTarget(engine::GameObject& o, ETarget kind) {
        o.tag = "Target";
        o.AddComponent<scr_Target_Marker>().e_Target = kind;
    }

    template <class F>
    double SecondsUntil(F f, double limit = 20) {
        const double t0 = world.time().time;
        while (!f() && world.time().time - t0 < limit) Frames(1);
        return world.time().time - t0;
    }
    static float Flat(engine::Vec3 a, engine::Vec3 b) {
        return engine::Vec2{a.x - b.x, a.y - b.y}.Magnitude();
    }
};
