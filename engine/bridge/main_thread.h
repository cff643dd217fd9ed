// Work handed to the frame loop from other threads. The platform plug-ins
// answer on threads of their own; their answers are queued here and run at
// the start of the next frame, on the thread that runs the game.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> action);
    // Runs everything queued so far, in order; what those actions post waits for the next call.
    static int Drain();
    static size_t Pending();
    // Forgets what is queued (a fresh run, for tests).
    static void Clear();
};

// Drains the queue first in every frame of the world it is installed in.
class MainThreadPump : public System {
public:
    static MainThreadPump& Install(World& world);
    void BeginFrame(World&) override { MainThread::Drain(); }
};

}  // namespace engine
