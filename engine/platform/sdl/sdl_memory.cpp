/*
 * Replaces SDL's allocator: large blocks come from mmap, small ones from the functions SDL used
 * before. Take serves a request from the kept blocks or maps a new one; Give moves a freed block
 * from live to kept and unmaps the oldest above the budget. A pointer missing from live belongs to
 * the earlier allocator and is passed on to it. One mutex guards the lists and counters, and it is
 * not held during mmap or munmap.
 */
#include "engine/platform/sdl/sdl_memory.h"

#include <SDL.h>

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#if defined(__unix__)
#include <sys/mman.h>
#define LH_POOL_MAPS 1
#endif

namespace engine {

#if defined(LH_POOL_MAPS)
namespace {

// A freed block that is still mapped; len is its whole mapped length, and a lower stamp means it
// was freed earlier.
struct Kept {
    void* p;
    size_t len;
    unsigned long stamp;
};

struct Pool {
    std::mutex m;
    // Address to mapped length of each block SDL holds from the pool.
    std::unordered_map<void*, size_t> live;
    std::vector<Kept> kept;
    unsigned long stamp = 0;
    SdlBlockPoolStats stats;
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
};

// Never destroyed: SDL frees from its own threads up to the very end.
Pool& ThePool() {
    static Pool* p = new Pool;
    return *p;
}

size_t PageRound(size_t n) {
    const size_t page = 4096;
    // 131073 bytes become 33 pages, 135168 bytes.
    return (n + page - 1) / page * page;
}

// A kept block that fits without wasting more than a quarter; else a new map.
void* Take(Pool& pool, size_t n, bool* fresh) {
    const size_t len = PageRound(n);
    {
        std::lock_guard<std::mutex> lock(pool.m);
        size_t best = pool.kept.size();
        for (size_t i = 0; i < pool.kept.size(); ++i) {
            const size_t l = pool.kept[i].len;
            // The tightest fit wins: a 400 KiB request takes the shortest kept block from 400 to
            // 500 KiB. An index equal to kept.size() means none found yet.
            if (l >= len && l <= len + len / 4 && (best == pool.kept.size() || l < pool.kept[best].len)) best = i;
        }
        if (best != pool.kept.size()) {
            const Kept k = pool.kept[best];
            // Age is in the stamp, not the position, so the last entry can fill the gap.
            pool.kept[best] = pool.kept.back();
            pool.kept.pop_back();
            pool.stats.keptBytes -= k.len;
            pool.stats.liveBytes += k.len;
            ++pool.stats.reused;
            // The block's full length is recorded, not the requested one, because munmap needs it
            // later.
            pool.live.emplace(k.p, k.len);
            *fresh = false;
            return k.p;
        }
    }
    void* p = mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    std::lock_guard<std::mutex> lock(pool.m);
    pool.live.emplace(p, len);
    pool.stats.liveBytes += len;
    ++pool.stats.mapped;
    *fresh = true;
    return p;
}

// True when `p` was the pool's; it is kept, and the oldest kept go back to the system.
bool Give(Pool& pool, void* p) {
    std::vector<Kept> drop;
    {
        std::lock_guard<std::mutex> lock(pool.m);
        auto it = pool.live.find(p);
        if (it == pool.live.end()) return false;
        const size_t len = it->second;
        pool.live.erase(it);
        pool.stats.liveBytes -= len;
        pool.kept.push_back({p, len, ++pool.stamp});
        pool.stats.keptBytes += len;
        // The new block is already in the list and can go too: a freed 30 MiB block pushes out the
        // older ones, then itself.
        while (pool.stats.keptBytes > kSdlPoolKeepBytes) {
            size_t oldest = 0;
            for (size_t i = 1; i < pool.kept.size(); ++i)
                if (pool.kept[i].stamp < pool.kept[oldest].stamp) oldest = i;
            drop.push_back(pool.kept[oldest]);
            pool.stats.keptBytes -= pool.kept[oldest].len;
            pool.kept[oldest] = pool.kept.back();
            pool.kept.pop_back();
        }
    }
    // These blocks are in neither list now, so no other thread can be given them while they are
    // unmapped.
    for (const Kept& k : drop) munmap(k.p, k.len);
    return true;
}

size_t LiveLength(Pool& pool, void* p) {
    std::lock_guard<std::mutex> lock(pool.m);
    auto it = pool.live.find(p);
    return it == pool.live.end() ? 0 : it->second;
}

void* SDLCALL PoolMalloc(size_t n) {
    Pool& pool = ThePool();
    if (n < kSdlPoolMinBytes) return pool.malloc_(n);
    bool fresh = false;
    return Take(pool, n, &fresh);
}

void* SDLCALL PoolCalloc(size_t count, size_t size) {
    Pool& pool = ThePool();
    // Rejects a product that would wrap round to a small size; the test for 0 avoids a division by
    // zero.
    if (size != 0 && count > static_cast<size_t>(-1) / size) return nullptr;
    const size_t n = count * size;
    if (n < kSdlPoolMinBytes) return pool.calloc_(count, size);
    bool fresh = false;
    void* p = Take(pool, n, &fresh);
    if (p && !fresh) std::memset(p, 0, n);  // a new map is zero already
    return p;
}

void* SDLCALL PoolRealloc(void* p, size_t n) {
    Pool& pool = ThePool();
    if (!p) return PoolMalloc(n);
    const size_t len = LiveLength(pool, p);
    // Such a block stays with its old allocator even when it grows past the pool's minimum, since
    // its length is unknown here.
    if (len == 0) return pool.realloc_(p, n);  // the heap's (or made before the pool)
    // Shrinking, or growing within the mapped length, keeps the address.
    if (n <= len && n != 0) return p;
    void* q = n ? PoolMalloc(n) : nullptr;
    if (q) std::memcpy(q, p, std::min(len, n));
    // If no new block was found, the old one stays valid, as realloc promises. A size of 0 frees
    // it and returns null.
    if (q || n == 0) Give(pool, p);
    return q;
}

void SDLCALL PoolFree(void* p) {
    if (!p) return;
    Pool& pool = ThePool();
    if (!Give(pool, p)) pool.free_(p);
}

}  // namespace

void UseSdlBlockPool() {
    static std::once_flag once;
    std::call_once(once, [] {
        Pool& pool = ThePool();
        // The old functions must be saved before the swap, since the pool's own call them.
        SDL_GetMemoryFunctions(&pool.malloc_, &pool.calloc_, &pool.realloc_, &pool.free_);
        SDL_SetMemoryFunctions(PoolMalloc, PoolCalloc, PoolRealloc, PoolFree);
    });
}

SdlBlockPoolStats SdlBlockPoolNow() {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.m);
    return pool.stats;
}

#else

void UseSdlBlockPool() {}
SdlBlockPoolStats SdlBlockPoolNow() {
    return {};
}

#endif

}  // namespace engine
