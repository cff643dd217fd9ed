// Buttons pressed by a tap through the camera ray.
#include "input/input_raycast.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider_3d.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "headless_fixture.h"
#include "input/input_class.h"
#include "scene/button_base.h"

namespace {

class CountingButton : public ButtonBase {
public:
    int presses = 0;
    void ButtonPressed() override { ++presses; }
};

// Screen 1280x720, camera of half-height 5 at the origin: 72 pixels a unit,
// the screen centre (640, 360) is world (0, 0). The button is a 2x2 box at
// world (3, 0): pixels x 784..928, y 288..432.
class RaycastTest : public HeadlessTest {
protected:
    InputRaycast* ray = nullptr;
    CountingButton* button = nullptr;
    engine::GameObject* buttonObj = nullptr;

    void SetUp() override {
        auto& cam = Make("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>();
        auto& inputObj = Make("Input");
        inputObj.AddComponent<InputClass>().Init();
        buttonObj = &Make("but_Play");
        buttonObj->layer = engine::Layers::NameToLayer("Button");
        buttonObj->transform().SetPosition({3, 0, 0});
        auto& box = buttonObj->AddComponent<engine::BoxCollider3D>();
        box.size = {2, 2, 0.2f};
        button = &buttonObj->AddComponent<CountingButton>();
        button->Init();
        ray = &inputObj.AddComponent<InputRaycast>();
        ray->m_ButtonLayer = engine::Layers::GetMask({"Button"});
        ray->Init();
        Seconds(1);
    }
    void Press(engine::Vec2 from, engine::Vec2 to) {
        platform.pointer().Down(from);
        Frames(1);
        platform.pointer().Move(to);
        Frames(1);
        platform.pointer().Up();
        Frames(1);
    }
};

TEST_F(RaycastTest, RegistersInInitAndUsesTheMainCamera) {
    EXPECT_TRUE(InputClass::insta->IsRegistered(ray));
    EXPECT_NE(ray->m_Camera, nullptr);
}

TEST_F(RaycastTest, OneTapPressesTheButtonOnceThoughItArrivesTwice) {
    Press({856, 360}, {856, 360});
    EXPECT_EQ(button->presses, 1);
    Press({790, 300}, {790, 300});  // near a corner, still on the box
    EXPECT_EQ(button->presses, 2);
}

TEST_F(RaycastTest, WhatTheRayHitsDecides) {
    struct Case {
        const char* what;
        engine::Vec2 from, to;
        int presses;
    };
    const Case cases[] = {
        {"beside the button", {700, 360}, {700, 360}, 0},
        {"a swipe across it", {856, 360}, {856 + 60, 360}, 0},
        // The ray goes through the press position: ending 20 px off the box still presses.
        {"starts on it, ends just off", {920, 360}, {940, 360}, 1},
        {"starts just off, ends on it", {940, 360}, {920, 360}, 0},
    };
    for (const Case& c : cases) {
        button->presses = 0;
        Press(c.from, c.to);
        EXPECT_EQ(button->presses, c.presses) << c.what;
    }
}

TEST_F(RaycastTest, ZoneIsTestedOnTheEndPoint) {
    ray->activeZone = {0, 0, 0.72f, 1};  // up to x = 921.6
    ray->Init();
    Press({915, 360}, {925, 360});  // ends outside the zone
    EXPECT_EQ(button->presses, 0);
    Press({925, 360}, {915, 360});  // ends inside: the ray through 925 still hits
    EXPECT_EQ(button->presses, 1);
}

TEST_F(RaycastTest, OtherLayersAndObjectsWithoutAButtonAreNotPressed) {
    buttonObj->layer = 0;
    Press({856, 360}, {856, 360});
    EXPECT_EQ(button->presses, 0);
    buttonObj->layer = engine::Layers::NameToLayer("Button");
    auto& plain = Make("plain");
    plain.layer = buttonObj->layer;
    plain.transform().SetPosition({-3, 0, 0});
    plain.AddComponent<engine::BoxCollider3D>().size = {2, 2, 0.2f};
    Press({424, 360}, {424, 360});
    EXPECT_EQ(button->presses, 0);
}

}  // namespace
