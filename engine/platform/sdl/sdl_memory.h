// SDL's software renderer stretches (and turns) a sprite through scratch
// surfaces it allocates and frees on every draw: megabytes a frame. From the C
// heap that churn stays resident long after; handed straight back to the
// system, every frame faults its scratch pages in again. So SDL's large
// blocks come from a pool of mapped blocks that reuses them as they are and
// unmaps what is over a small budget.
#pragma once

#include <cstddef>

namespace engine {

struct SdlBlockPoolStats {
    size_t liveBytes = 0;  // large blocks SDL holds now
    size_t keptBytes = 0;  // freed and kept for reuse
    size_t mapped = 0;     // blocks the pool asked the system for
    size_t reused = 0;     // requests met by a kept block
};

// Routes SDL's allocations through the pool. Idempotent; call before SDL
// starts a thread of its own (audio, video). Blocks SDL allocated before go
// back to the allocator that made them.
void UseSdlBlockPool();

SdlBlockPoolStats SdlBlockPoolNow();

// Blocks at least this large come from the pool; smaller ones from the heap.
inline constexpr size_t kSdlPoolMinBytes = 128 * 1024;
// Freed blocks kept for reuse, at most.
inline constexpr size_t kSdlPoolKeepBytes = 24 * 1024 * 1024;

}  // namespace engine
