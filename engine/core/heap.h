// Gives the memory the heap keeps after frees back to the system. Worker
// threads (art, sound) free into heaps of their own, which otherwise stay
// resident however little of them is in use; a few milliseconds, so only at
// moments nobody watches (a screen covered by the fader, a finished job).
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

inline void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Threads share a few heaps: what a worker frees (a picture, a song's mix) is
// reused by the next job instead of staying resident in a heap of its own.
// Call first thing, before any thread starts.
inline void KeepHeapLean() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 4);
    // Fixed thresholds: left dynamic, freeing one large picture raises them to
    // tens of megabytes, and a worker's heap then keeps that much free at its
    // top, where trimming never reaches. Large blocks are mapped afresh each
    // time; nothing large is allocated a frame (the CPU frame's buffers are kept).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}

}  // namespace engine
