#include "engine/render/art_prefetch.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/heap.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
std::atomic<ArtPrefetch*> g_instance{nullptr};
}

ArtPrefetch& ArtPrefetch::Instance() {
    // One core stays with the main thread, which plays the fade meanwhile.
    static ArtPrefetch p(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3));
    g_instance = &p;
    return p;
}

void ArtPrefetch::WaitIfStarted() {
    if (ArtPrefetch* p = g_instance.load()) p->Wait();
}

ArtPrefetch::ArtPrefetch(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { Work(); });
}

ArtPrefetch::~ArtPrefetch() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

bool ArtPrefetch::Making(const Sprite& sprite) {
    ArtPrefetch* p = g_instance.load();
    if (!p || p->Pending() == 0) return false;
    return sprite.generation == p->generation_ || sprite.shared;
}

void ArtPrefetch::Add(const Sprite& sprite, float ppu, bool shared) {
    sprite.generation = generation_;
    if (shared) sprite.shared = true;
    {
        std::lock_guard<std::mutex> lock(m_);
        queue_.emplace_back(&sprite, ppu);
    }
    wake_.notify_one();
}

void ArtPrefetch::TakeMade(std::vector<std::pair<const Sprite*, float>>& out) {
    ArtPrefetch* p = g_instance.load();
    if (!p) return;
    std::lock_guard<std::mutex> lock(p->m_);
    out.insert(out.end(), p->made_.begin(), p->made_.end());
    p->made_.clear();
}

void ArtPrefetch::Section(const GameObject& root, float screenPpu, bool shared) {
    ++generation_;
    {
        // What the last screen's prefetch made and nobody took is drawn (and uploaded) when needed.
        std::lock_guard<std::mutex> lock(m_);
        made_.clear();
    }
    auto& obj = const_cast<GameObject&>(root);
    for (SpriteRenderer* r : obj.GetComponentsInChildren<SpriteRenderer>(true)) {
        if (!r->sprite) continue;
        const Vec3 s = r->transform().LossyScale();
        Add(*r->sprite, screenPpu * std::max(std::fabs(s.x), std::fabs(s.y)), shared);
    }
    for (Animator* a : obj.GetComponentsInChildren<Animator>(true)) {
        const AnimatorController* c = a->Controller();
        if (!c) continue;
        const Vec3 s = a->transform().LossyScale();
        const float ppu = screenPpu * std::max(std::fabs(s.x), std::fabs(s.y));
        for (int i = 0; i < c->StateCount(); ++i)
            for (const Sprite* f : c->State(i).frames)
                if (f) Add(*f, ppu, shared);
    }
}

void ArtPrefetch::Work() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Art for the next screen is drawn while the frame is drawn on the same
    // cores; the frame, which a child is watching, goes first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        auto [sprite, ppu] = queue_.front();
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        // Already made at that density: nothing to do beyond the lookup.
        if (sprite->Scalable()) sprite->PixelsAt(ppu);
        lock.lock();
        made_.emplace_back(sprite, ppu);  // ready to go up, drawn art or a fixed picture
        --busy_;
        if (queue_.empty() && busy_ == 0) {
            // Drawing leaves large freed buffers in the workers' heaps; hand them back.
            lock.unlock();
            ReturnFreedMemory();
            lock.lock();
            if (queue_.empty() && busy_ == 0) idle_.notify_all();
        }
    }
}

void ArtPrefetch::Wait() {
    std::unique_lock<std::mutex> lock(m_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

size_t ArtPrefetch::Pending() {
    std::lock_guard<std::mutex> lock(m_);
    return queue_.size() + busy_;
}

}  // namespace engine
