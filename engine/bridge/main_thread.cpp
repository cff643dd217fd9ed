/*
 * Holds closures posted under one mutex in a single process-wide queue until the frame loop takes
 * and runs them, one batch per Drain.
 */
#include "engine/bridge/main_thread.h"

#include <utility>

namespace engine {

namespace {
std::mutex& QueueLock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> action) {
    // Calling an empty std::function throws, so one never enters the queue.
    if (!action) return;
    std::lock_guard<std::mutex> lock(QueueLock());
    Queue().push_back(std::move(action));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(QueueLock());
        // The swap leaves the shared queue empty, so whatever a running action posts lands in the
        // next batch.
        batch.swap(Queue());
    }
    // Run outside the lock: an action may post again or be slow.
    for (auto& a : batch) a();
    return static_cast<int>(batch.size());
}

size_t MainThread::Pending() {
    std::lock_guard<std::mutex> lock(QueueLock());
    return Queue().size();
}

void MainThread::Clear() {
    // Declared before the lock, so the dropped closures are destroyed after the mutex is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(QueueLock());
    dropped.swap(Queue());
}

MainThreadPump& MainThreadPump::Install(World& world) {
    if (auto* p = world.GetSystem<MainThreadPump>()) return *p;
    return world.AddSystem<MainThreadPump>();
}

}  // namespace engine
