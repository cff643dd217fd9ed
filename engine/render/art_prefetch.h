// Art of a screen made before it is shown: when a switch starts, the art of
// the section being entered is drawn on worker threads while the fader
// covers the screen, so the first frames of the new screen only upload it.
// Every sprite asked for is marked with the prefetch's generation; what the
// previous screens alone held can then be let go (Art::ReleasePixelsExcept).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Sprite;

class ArtPrefetch {
public:
    // The process's one prefetcher (its workers start on first use).
    static ArtPrefetch& Instance();
    // Waits for the process's prefetcher if one was started (before art is dropped).
    static void WaitIfStarted();

    explicit ArtPrefetch(int threads);
    ~ArtPrefetch();
    ArtPrefetch(const ArtPrefetch&) = delete;
    ArtPrefetch& operator=(const ArtPrefetch&) = delete;

    // Starts a new generation and queues the art of every sprite renderer
    // under `root` (inactive ones too) and of the sprite swaps of its
    // animators, at the density `screenPpu` times each object's scale.
    // `shared`: art of every screen, kept when a screen is left.
    void Section(const GameObject& root, float screenPpu, bool shared = false);
    // Whether art asked for by this generation may still be being made: a
    // renderer can leave it out of a covered frame instead of making it itself.
    static bool Making(const Sprite& sprite);
    // Queues one sprite at a density (marked with the current generation).
    void Add(const Sprite& sprite, float ppu, bool shared = false);
    int Generation() const { return generation_; }
    // Hands over the pictures made since the last call (this generation's),
    // so a renderer can upload them a few a frame before they are drawn.
    static void TakeMade(std::vector<std::pair<const Sprite*, float>>& out);
    // Blocks until every queued picture is made (tests, shutdown).
    void Wait();
    size_t Pending();

private:
    void Work();

    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<const Sprite*, float>> queue_;
    std::vector<std::pair<const Sprite*, float>> made_;
    size_t busy_ = 0;
    bool stop_ = false;
    int generation_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace engine
