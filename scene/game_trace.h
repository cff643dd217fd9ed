// The game trace lives in base/game_trace.h now, below the folders that use it; this
// header stays so code that names the old place still builds.
#pragma once

#include "base/game_trace.h"
