// A few threads that draw a CPU frame together, each a band of rows at a
// time: drawing a row touches that row only, so bands need no locks.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterCrew {
public:
    // `helpers` threads besides the caller's own.
    explicit RasterCrew(int helpers);
    ~RasterCrew();
    RasterCrew(const RasterCrew&) = delete;
    RasterCrew& operator=(const RasterCrew&) = delete;

    // Helpers for this process: the cores it may use less its own, at most three.
    static int HelpersForThisMachine();

    // Calls fn(y0, y1) over [0, rows) in bands, on the helpers and the
    // caller; returns when every band is drawn.
    void Run(int rows, const std::function<void(int, int)>& fn);

private:
    void Work();
    void DoBands();

    std::mutex m_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(int, int)>* job_ = nullptr;
    int rows_ = 0, bandRows_ = 1, bands_ = 0;
    std::atomic<int> next_{0}, finished_{0};
    int active_ = 0;  // helpers inside a job's bands
    unsigned long generation_ = 0;
    bool stop_ = false;
};

}  // namespace engine
