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

}  // namespace engine
