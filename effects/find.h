// The game's own frame time. Effects that should freeze when the game is
// suspended read Find::dt instead of the engine's frame time; a suspension
// fades it to zero over a stretch of real time, so the slowdown itself is
// smooth even though game time is what it slows.
#pragma once

#include "effects/c_timer.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class Find : public engine::Component {
    ENGINE_CLASS(Find, engine::Component)
public:
    static inline float dts = 0;  // real seconds between the last two frames
    static inline float dt = 0;   // engine frame time x timeMultiplierPause
    static inline float dtf = 0;  // the same for the fixed physics step
    double m_LastRealTime = 0;    // double: a float clock drifts within minutes
    CTimer tSuspendGame;
    static inline bool isGameSuspended = false;
    static inline float timeMultiplierPause = 1;
    static inline engine::Vec3 hiddenPoint{8888, 8888, 0};

    static void RegisterMethods(engine::MethodBuilder<Find>& m);

    // Called first at start-up. Also brings the shared values back to those
    // of a fresh run, so a second game in one process starts unsuspended.
    void Init();
    void SuspendGame(float override_time);
    void ResumeGame(float override_time);

    // Back to the values of a fresh run.
    static void Reset();

    void OnCreate() override;
    void Update() override;
};
