// Fixture for scenario tests of the whole game scene on the headless clock.
#pragma once

#include <string>

#include "headless_fixture.h"
#include "scene/game_manager.h"
#include "scene/game_scene.h"
#include "scene/game_trace.h"
#include "scene/global.h"
#include "scene/scene_manager.h"
#include "services/zarn_ads.h"

class GameSceneTest : public HeadlessTest {
protected:
    TraceRecorder trace;
    Scene_Manager* sm = nullptr;

    // A fresh run: game-wide values and the advertising client start over.
    void Build(const std::string& start = "") {
        Global::Reset();
        ZarnAds::Reset();
        sm = &BuildGameScene(world, GameSceneOptions{start});
    }
    // Builds and runs the start-up until the first screen has control.
    void StartGame(const std::string& start = "") {
        Build(start);
        Seconds(1.1);
    }
    Game_Manager* Current() const { return sm->m_current_manager; }
    // Runs frames until the child has control or the time runs out; returns the seconds taken.
    double RunUntilControl(double limit = 10) {
        const double t0 = world.time().time;
        while (!ChildHasControl() && world.time().time - t0 < limit) Frames(1);
        return world.time().time - t0;
    }
};
