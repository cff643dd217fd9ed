#include "engine/platform/sdl/raster_crew.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

RasterCrew::RasterCrew(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Work(); });
}

RasterCrew::~RasterCrew() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int RasterCrew::HelpersForThisMachine() {
    unsigned n = std::thread::hardware_concurrency();
#if defined(__linux__)
    // The cores this process may run on (a container, taskset): more threads
    // than those would only wait for each other's bands.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) n = static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return n <= 1 ? 0 : static_cast<int>(std::min(3u, n - 1));
}

void RasterCrew::Run(int rows, const std::function<void(int, int)>& fn) {
    // Small pictures are not worth waking anyone for.
    if (threads_.empty() || rows < 64) {
        if (rows > 0) fn(0, rows);
        return;
    }
    {
        std::unique_lock<std::mutex> lock(m_);
        done_.wait(lock, [&] { return active_ == 0; });  // nobody still reading the last job
        job_ = &fn;
        rows_ = rows;
        // Several bands a thread: the rows' work is uneven (sky above, the busy ground below).
        const int wanted = static_cast<int>(threads_.size() + 1) * 4;
        bandRows_ = (rows + wanted - 1) / wanted;
        bands_ = (rows + bandRows_ - 1) / bandRows_;
        next_ = 0;
        finished_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    DoBands();
    std::unique_lock<std::mutex> lock(m_);
    done_.wait(lock, [&] { return finished_.load() == bands_; });
    job_ = nullptr;
}

void RasterCrew::DoBands() {
    for (;;) {
        const int b = next_.fetch_add(1);
        if (b >= bands_) return;
        const int y0 = b * bandRows_, y1 = std::min(rows_, y0 + bandRows_);
        (*job_)(y0, y1);
        if (finished_.fetch_add(1) + 1 == bands_) {
            std::lock_guard<std::mutex> lock(m_);
            done_.notify_all();
        }
    }
}

void RasterCrew::Work() {
    unsigned long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            ++active_;
        }
        DoBands();
        std::lock_guard<std::mutex> lock(m_);
        --active_;
        done_.notify_all();
    }
}

}  // namespace engine
