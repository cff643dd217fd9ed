// The browser's C library lacks malloc_trim. A WebAssembly memory never
// shrinks, so handing freed pages back has nothing to do here.
#pragma once

#include_next <malloc.h>

#ifdef __cplusplus
inline int malloc_trim(size_t) { return 0; }
#else
static inline int malloc_trim(size_t pad) { (void)pad; return 0; }
#endif
