// Shared headless fixture: a world, the virtual clock, a scripted pointer.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"

// Each test gets a fresh world whose time moves when the test steps frames or seconds.
class HeadlessTest : public ::testing::Test {
protected:
    engine::World world;
    // Must stay declared after the world it binds to, so it is destroyed first.
    engine::HeadlessPlatform platform{world};
    engine::LogCapture log;

    void Frames(int n = 1) { platform.StepFrames(n); }
    void Seconds(double s) { platform.StepSeconds(s); }
    engine::GameObject& Make(const char* name, engine::GameObject* parent = nullptr) {
        // A null parent is passed on as null, not dereferenced.
        return world.CreateObject(name, parent ? &parent->transform() : nullptr);
    }
};
