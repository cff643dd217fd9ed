// Fixture for scenario tests of the whole game scene on the headless clock.
#pragma once

#include <string>

#include "headless_fixture.h"
#include "scene/game_manager.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/placeholder_flow.h"
#include "scene/scene_manager.h"
#include "services/zarn_ads.h"

// A mini-game screen reduced to what the scene spine relies on: the next
// button slides in once the screen has control and its press moves on
// through the section table. Tests of the spine use it in place of the real
// mini-games, so they test the switching and not the games.
class StandIn_manager : public Game_Manager {
    ENGINE_CLASS(StandIn_manager, Game_Manager)
public:
    void ActivateControl() override { Placeholder_ActivateControl(*this); }
    void NextButton() override { Placeholder_NextButton(*this); }
};

// Puts a stand-in in the slot of every mini-game section (call after
// BuildGameScene, before the first frame). The real sections stay in the
// world, renamed and never entered.
inline void UseStandIns(Scene_Manager& sm) {
    for (const SectionRow& r : Scene_Manager::Sections()) {
        if (r.house == 0) continue;
        engine::GameObject* real = sm.*r.scene;
        if (real) real->name += "_real";
        engine::GameObject& root = sm.world().CreateObject(r.field);
        root.SetActive(false);
        auto& m = root.AddComponent<StandIn_manager>();
        m.m_BackButton_Scene = sm.m_Choose_Section;
        m.b_NextButton = true;
        sm.*r.scene = &root;
        sm.*r.manager = &m;
    }
    sm.f_CollectAllObjects();
}

class GameSceneTest : public HeadlessTest {
protected:
    TraceRecorder trace;
    Scene_Manager* sm = nullptr;

    // A fresh run: the advertising client starts over, as in a new process.
    void Build(const std::string& start = "") {
        ZarnAds::Reset();
        sm = &BuildGameScene(world, GameSceneOptions{start});
        UseStandIns(*sm);
        if (!start.empty()) sm->m_StartScene = sm->SectionByName(start);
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
