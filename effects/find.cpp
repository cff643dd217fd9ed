/*
 * Update measures the real time since the last frame, runs the suspend timer on it and turns the
 * timer's progress into the multiplier behind dt and dtf. SuspendGame and ResumeGame only choose
 * the direction and restart the timer. The multiplier itself moves in the next Update and keeps
 * its last value once the timer stops.
 */
#include "effects/find.h"

#include "engine/core/world.h"

void Find::RegisterMethods(engine::MethodBuilder<Find>& m) {
    m.Method("SuspendGame", &Find::SuspendGame);
    m.Method("ResumeGame", &Find::ResumeGame);
}

void Find::Reset() {
    dts = dt = dtf = 0;
    isGameSuspended = false;
    timeMultiplierPause = 1;
    hiddenPoint = {8888, 8888, 0};
}

void Find::OnCreate() {
    tSuspendGame = CTimer(0, false);
}

void Find::Init() {
    Reset();
    tSuspendGame = CTimer(0, false);
    // Otherwise the first dts would span the whole clock reading.
    m_LastRealTime = world().time().realTime;
}

void Find::SuspendGame(float override_time) {
    isGameSuspended = true;
    tSuspendGame.Start(override_time);
}

void Find::ResumeGame(float override_time) {
    isGameSuspended = false;
    tSuspendGame.Start(override_time);
}

void Find::Update() {
    const engine::Time& t = world().time();
    dts = static_cast<float>(t.realTime - m_LastRealTime);
    m_LastRealTime = t.realTime;
    if (tSuspendGame.active) {
        const bool expired = tSuspendGame.Update(dts);
        // A quarter of the way through, w is 0.25: suspending gives 0.75, resuming gives 0.25.
        if (isGameSuspended)
            timeMultiplierPause = expired ? 0.0f : 1.0f - tSuspendGame.w;
        else
            timeMultiplierPause = expired ? 1.0f : tSuspendGame.w;
    }
    dt = t.deltaTime * timeMultiplierPause;
    // The fixed step is constant, so the value for the coming fixed steps is known here.
    dtf = t.fixedDeltaTime * timeMultiplierPause;
}
